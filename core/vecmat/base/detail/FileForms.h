#pragma once
// The file forms of the binary stream formats (vectors, matrices, sparse
// matrices), written once: the file is closed on every exit, and file errors
// raise the file stream's exceptions, which name the file.
#include <string>

#include "kelrune/framework/Streams.h"

namespace Kelrune::Detail {

// Write(Stream) into FileName: created (or emptied), or with Append opened
// at its end (created when missing).
template <class F>
void WriteFileForm(const std::string& FileName, bool Append, F&& Write) {
    if (Append && FileExists(FileName)) {
        TFileStream File(FileName, fmOpenWrite);
        File.Seek(0, soEnd);
        Write(File);
    } else {
        TFileStream File(FileName, fmCreate);
        Write(File);
    }
}

// Read(Stream) from FileName opened for reading.
template <class F>
void ReadFileForm(const std::string& FileName, F&& Read) {
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    Read(File);
}

} // namespace Kelrune::Detail
