#pragma once
// The file forms of the binary stream formats (vectors, matrices, sparse
// matrices), written once: the file is closed on every exit, and file errors
// raise the file stream's exceptions, which name the file. Saving goes through
// framework/Streams.h's SaveFile.
#include <string>

#include "kelrune/framework/Streams.h"

namespace Kelrune::Detail {

// Read(Stream) from FileName opened for reading.
template <class F>
void ReadFileForm(const std::string& FileName, F&& Read) {
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    Read(File);
}

} // namespace Kelrune::Detail
