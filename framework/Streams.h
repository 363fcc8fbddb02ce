#pragma once
// The framework's byte streams: an abstract seekable stream, a stream over a
// growable memory block and a stream over a file, plus little-endian helpers
// for the binary formats built on them.
//
// Read and Write move at most Count bytes and return how many they moved;
// ReadBuffer and WriteBuffer insist on the whole count and raise EReadError /
// EWriteError on a short transfer. Positions and sizes are 64-bit.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kelrune/framework/Exception.h"

namespace Kelrune {

// Stream errors. Every one is a Kelrune::Exception.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};
class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
// A file that cannot be opened or created; the message names the file.
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// Where Seek counts from. The older names are kept as aliases.
enum TSeekOrigin : int { soBeginning = 0, soCurrent = 1, soEnd = 2 };
inline constexpr TSeekOrigin soFromBeginning = soBeginning;
inline constexpr TSeekOrigin soFromCurrent = soCurrent;
inline constexpr TSeekOrigin soFromEnd = soEnd;

class TComponent;

class TStream {
public:
    virtual ~TStream() = default;
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    // Move up to Count bytes; return the count moved (0 at the end, or for Count <= 0).
    virtual int64_t Read(void* Buffer, int64_t Count) = 0;
    virtual int64_t Write(const void* Buffer, int64_t Count) = 0;
    // Moves the position and returns the new one. A target before the start
    // raises EStreamError; a target past the end is allowed (a later write
    // fills the gap with zeros for memory streams, as the file system does
    // for files).
    virtual int64_t Seek(int64_t Offset, TSeekOrigin Origin) = 0;
    // Sets the stream's size; the position is kept but not beyond the new end.
    virtual void SetSize(int64_t NewSize) = 0;

    // Raise "Stream read error" / "Stream write error" unless all Count bytes move.
    void ReadBuffer(void* Buffer, int64_t Count);
    void WriteBuffer(const void* Buffer, int64_t Count);

    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t Pos) { Seek(Pos, soBeginning); }
    virtual int64_t Size();
    // Bytes from the position to the end (0 when the position is past it).
    int64_t Remaining();
    // Whether Count (>= 0) more bytes remain. A reader asks before it
    // allocates for a length read from the stream, so that a damaged header
    // cannot make it reserve gigabytes for data that is not there.
    bool Holds(int64_t Count);
    // Raises "Stream read error", as the short read would, unless Holds(Count).
    void RequireHolds(int64_t Count);

    // The binary component stream of Instance, and reading one into it
    // (framework/Filer.h).
    void WriteComponent(TComponent& Instance);
    void ReadComponent(TComponent& Instance);

protected:
    // What WriteBuffer raises on a short write; a stream that knows why the
    // write fell short says so.
    [[noreturn]] virtual void RaiseWriteError();
};

// A stream over a memory block that grows on writes.
class TMemoryStream : public TStream {
public:
    int64_t Read(void* Buffer, int64_t Count) override;
    int64_t Write(const void* Buffer, int64_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(int64_t NewSize) override;
    int64_t Size() override { return static_cast<int64_t>(FData.size()); }

    // The stream's bytes; valid until the size changes.
    uint8_t* Memory() noexcept { return FData.data(); }
    const uint8_t* Memory() const noexcept { return FData.data(); }
    // Empties the stream.
    void Clear() noexcept;
    // Replaces the contents with the whole of Stream (from its start) and
    // rewinds; writes all contents to Stream at its position.
    void LoadFromStream(TStream& Stream);
    void SaveToStream(TStream& Stream) const;
    void LoadFromFile(const std::string& FileName);
    // Through SaveFile: a failed save leaves the file as it was.
    void SaveToFile(const std::string& FileName) const;

private:
    std::vector<uint8_t> FData;
    int64_t FPosition = 0;
};

// Open modes of TFileStream: one access mode, or fmCreate, optionally or-ed
// with a share flag. Share flags are accepted and ignored (POSIX has no
// mandatory sharing modes).
inline constexpr uint16_t fmCreate = 0xFF00; // create or truncate, open for reading and writing
inline constexpr uint16_t fmOpenRead = 0x0000;
inline constexpr uint16_t fmOpenWrite = 0x0001;
inline constexpr uint16_t fmOpenReadWrite = 0x0002;
inline constexpr uint16_t fmShareCompat = 0x0000;
inline constexpr uint16_t fmShareExclusive = 0x0010;
inline constexpr uint16_t fmShareDenyWrite = 0x0020;
inline constexpr uint16_t fmShareDenyRead = 0x0030;
inline constexpr uint16_t fmShareDenyNone = 0x0040;

// A stream over an open file. A file that cannot be opened raises EFOpenError
// ("Cannot open file "<name>". <reason>"), one that cannot be created
// EFCreateError ("Cannot create file "<name>". <reason>").
class TFileStream : public TStream {
public:
    TFileStream(const std::string& FileName, uint16_t Mode);
    ~TFileStream() override;

    int64_t Read(void* Buffer, int64_t Count) override;
    int64_t Write(const void* Buffer, int64_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(int64_t NewSize) override;

    const std::string& FileName() const noexcept { return FFileName; }
    int Handle() const noexcept { return FHandle; }

protected:
    // A stream whose handle the derived class opens; FileName is the name
    // its messages give.
    explicit TFileStream(std::string FileName) noexcept : FFileName(std::move(FileName)) {}
    // Raises EWriteError with "Cannot write file "<name>". <reason>".
    [[noreturn]] void RaiseWriteError(int Error) const;
    [[noreturn]] void RaiseWriteError() override;

    std::string FFileName;
    int FHandle = -1;
    int FWriteError = 0; // errno of the last short write
};

// The file stream every save goes through, so that a failed save never costs
// the file it was to replace. A new file is written to a temporary file in
// the same folder, which Commit flushes to the disk and renames over the
// file: the old file stays whole until the new one is complete. With Append
// the bytes go to the end of the existing file (a missing one is created as
// above), and an append that is not committed is cut back to the old length;
// this needs no copy of the file, so an append still fits where only the new
// bytes do. Destroyed without Commit, the stream removes what it wrote.
//
// A symbolic link is followed: the file it points to is replaced and the link
// stays a link. The new file gets the old one's permission bits (a new name
// gets the usual ones under the umask). A target that is not a regular file
// (a device, a pipe) is written in place. Errors raise the file stream's
// exceptions, which name the file and give the system's reason.
class TFileSaveStream : public TFileStream {
public:
    explicit TFileSaveStream(const std::string& FileName, bool Append = false);
    ~TFileSaveStream() override;

    // Makes the written bytes the file's content, on the disk.
    void Commit();

private:
    void Discard() noexcept;

    std::string FTarget;       // the file replaced: FileName with links followed
    std::string FTemporary;    // the temporary file; empty when writing in place
    int64_t FKeptLength = -1;  // writing in place: the length a failure restores
};

// Write(Stream) saved as FileName through a TFileSaveStream: the file is
// replaced (or, with Append, extended) only when Write returns.
template <class F>
void SaveFile(const std::string& FileName, bool Append, F&& Write) {
    TFileSaveStream File(FileName, Append);
    Write(static_cast<TStream&>(File));
    File.Commit();
}

// True when FileName names an existing file (not a folder).
bool FileExists(const std::string& FileName);

// ---- Little-endian encoding ---------------------------------------------------
// The binary formats store numbers little-endian whatever the host order.

template <class T>
T ByteSwapped(T Value) noexcept {
    static_assert(std::is_trivially_copyable_v<T>);
    uint8_t Bytes[sizeof(T)];
    std::memcpy(Bytes, &Value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
        std::swap(Bytes[i], Bytes[sizeof(T) - 1 - i]);
    std::memcpy(&Value, Bytes, sizeof(T));
    return Value;
}

// Stores Value at Dest as little-endian bytes.
template <class T>
void StoreLE(void* Dest, T Value) noexcept {
    if constexpr (std::endian::native != std::endian::little)
        Value = ByteSwapped(Value);
    std::memcpy(Dest, &Value, sizeof(T));
}

// The value stored little-endian at Src.
template <class T>
T LoadLE(const void* Src) noexcept {
    T Value;
    std::memcpy(&Value, Src, sizeof(T));
    if constexpr (std::endian::native != std::endian::little)
        Value = ByteSwapped(Value);
    return Value;
}

// Whole values through a stream, raising on a short transfer.
template <class T>
void WriteLE(TStream& Stream, T Value) {
    uint8_t Bytes[sizeof(T)];
    StoreLE(Bytes, Value);
    Stream.WriteBuffer(Bytes, sizeof(T));
}

template <class T>
T ReadLE(TStream& Stream) {
    uint8_t Bytes[sizeof(T)];
    Stream.ReadBuffer(Bytes, sizeof(T));
    return LoadLE<T>(Bytes);
}

} // namespace Kelrune
