// The framework's streams over memory and over POSIX file descriptors.
#include "kelrune/framework/Streams.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace Kelrune {

namespace {

// The position Seek aims at, raising for one before the start or beyond int64.
int64_t SeekTarget(int64_t Offset, TSeekOrigin Origin, int64_t Current, int64_t End) {
    int64_t Base = 0;
    switch (Origin) {
        case soBeginning:
            Base = 0;
            break;
        case soCurrent:
            Base = Current;
            break;
        case soEnd:
            Base = End;
            break;
        default:
            throw EStreamError("Invalid seek origin");
    }
    int64_t Target;
    if (__builtin_add_overflow(Base, Offset, &Target) || Target < 0)
        throw EStreamError("Stream position out of range");
    return Target;
}

std::string SystemReason(int Error) { return std::strerror(Error); }

// Repeats a read or write system call until Count bytes moved, the call
// reports the end or an error; retries after a signal. Returns the bytes moved.
template <class Call>
int64_t TransferAll(int64_t Count, Call Transfer) {
    int64_t Done = 0;
    while (Done < Count) {
        const auto Chunk = static_cast<std::size_t>(std::min<int64_t>(Count - Done, 1 << 30));
        const ssize_t Moved = Transfer(Done, Chunk);
        if (Moved < 0 && errno == EINTR)
            continue;
        if (Moved <= 0)
            break;
        Done += Moved;
    }
    return Done;
}

} // namespace

// ---- TStream -------------------------------------------------------------------

void TStream::ReadBuffer(void* Buffer, int64_t Count) {
    if (Count != 0 && Read(Buffer, Count) != Count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, int64_t Count) {
    if (Count != 0 && Write(Buffer, Count) != Count)
        throw EWriteError("Stream write error");
}

int64_t TStream::Size() {
    const int64_t Pos = Seek(0, soCurrent);
    const int64_t End = Seek(0, soEnd);
    Seek(Pos, soBeginning);
    return End;
}

int64_t TStream::Remaining() { return std::max<int64_t>(0, Size() - Position()); }

bool TStream::Holds(int64_t Count) { return Count >= 0 && Count <= Remaining(); }

void TStream::RequireHolds(int64_t Count) {
    if (!Holds(Count))
        throw EReadError("Stream read error");
}

// ---- TMemoryStream ---------------------------------------------------------------

int64_t TMemoryStream::Read(void* Buffer, int64_t Count) {
    const int64_t Available = Size() - FPosition;
    if (Count <= 0 || Available <= 0)
        return 0;
    const int64_t Moved = std::min(Count, Available);
    std::memcpy(Buffer, FData.data() + FPosition, static_cast<std::size_t>(Moved));
    FPosition += Moved;
    return Moved;
}

int64_t TMemoryStream::Write(const void* Buffer, int64_t Count) {
    if (Count <= 0)
        return 0;
    int64_t End;
    if (__builtin_add_overflow(FPosition, Count, &End))
        return 0;
    if (End > Size())
        SetSize(End);
    std::memcpy(FData.data() + FPosition, Buffer, static_cast<std::size_t>(Count));
    FPosition = End;
    return Count;
}

int64_t TMemoryStream::Seek(int64_t Offset, TSeekOrigin Origin) {
    FPosition = SeekTarget(Offset, Origin, FPosition, Size());
    return FPosition;
}

void TMemoryStream::SetSize(int64_t NewSize) {
    if (NewSize < 0)
        throw EStreamError("Stream size out of range");
    FData.resize(static_cast<std::size_t>(NewSize));
    FPosition = std::min(FPosition, NewSize);
}

void TMemoryStream::Clear() noexcept {
    FData.clear();
    FData.shrink_to_fit();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
    Stream.SetPosition(0);
    const int64_t Count = Stream.Size();
    std::vector<uint8_t> Data(static_cast<std::size_t>(Count));
    Stream.ReadBuffer(Data.data(), Count);
    FData = std::move(Data);
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& Stream) const {
    Stream.WriteBuffer(FData.data(), static_cast<int64_t>(FData.size()));
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(File);
}

void TMemoryStream::SaveToFile(const std::string& FileName) const {
    TFileStream File(FileName, fmCreate);
    SaveToStream(File);
}

// ---- TFileStream -----------------------------------------------------------------

TFileStream::TFileStream(const std::string& FileName, uint16_t Mode) : FFileName(FileName) {
    if (Mode == fmCreate || (Mode & 0xFF00) == fmCreate) {
        FHandle = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (FHandle < 0)
            throw EFCreateError("Cannot create file \"" + FileName + "\". " + SystemReason(errno));
        return;
    }
    int Flags;
    switch (Mode & 0x000F) {
        case fmOpenRead:
            Flags = O_RDONLY;
            break;
        case fmOpenWrite:
            Flags = O_WRONLY;
            break;
        case fmOpenReadWrite:
            Flags = O_RDWR;
            break;
        default:
            throw EFOpenError("Cannot open file \"" + FileName + "\". Invalid open mode");
    }
    FHandle = ::open(FileName.c_str(), Flags | O_CLOEXEC);
    if (FHandle < 0)
        throw EFOpenError("Cannot open file \"" + FileName + "\". " + SystemReason(errno));
    struct stat Info;
    if (::fstat(FHandle, &Info) == 0 && S_ISDIR(Info.st_mode)) {
        ::close(FHandle);
        FHandle = -1;
        throw EFOpenError("Cannot open file \"" + FileName + "\". " + SystemReason(EISDIR));
    }
}

TFileStream::~TFileStream() {
    if (FHandle >= 0)
        ::close(FHandle);
}

int64_t TFileStream::Read(void* Buffer, int64_t Count) {
    auto* Bytes = static_cast<uint8_t*>(Buffer);
    return TransferAll(Count, [&](int64_t Done, std::size_t Chunk) { return ::read(FHandle, Bytes + Done, Chunk); });
}

int64_t TFileStream::Write(const void* Buffer, int64_t Count) {
    const auto* Bytes = static_cast<const uint8_t*>(Buffer);
    return TransferAll(Count, [&](int64_t Done, std::size_t Chunk) { return ::write(FHandle, Bytes + Done, Chunk); });
}

int64_t TFileStream::Seek(int64_t Offset, TSeekOrigin Origin) {
    if (Origin == soCurrent && Offset == 0) {
        const off_t Pos = ::lseek(FHandle, 0, SEEK_CUR);
        if (Pos < 0)
            throw EStreamError("Cannot seek in file \"" + FFileName + "\". " + SystemReason(errno));
        return Pos;
    }
    if (Origin != soBeginning && Origin != soCurrent && Origin != soEnd)
        throw EStreamError("Invalid seek origin");
    const int Whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    const off_t Pos = ::lseek(FHandle, Offset, Whence);
    if (Pos < 0)
        throw EStreamError("Stream position out of range");
    return Pos;
}

void TFileStream::SetSize(int64_t NewSize) {
    if (NewSize < 0)
        throw EStreamError("Stream size out of range");
    const int64_t Pos = Position();
    if (::ftruncate(FHandle, NewSize) != 0)
        throw EStreamError("Cannot set the size of file \"" + FFileName + "\". " + SystemReason(errno));
    if (Pos > NewSize)
        Seek(NewSize, soBeginning);
}

bool FileExists(const std::string& FileName) {
    struct stat Info;
    return ::stat(FileName.c_str(), &Info) == 0 && !S_ISDIR(Info.st_mode);
}

} // namespace Kelrune
