// The framework's streams over memory and over POSIX file descriptors.
#include "kelrune/framework/Streams.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <fcntl.h>
#include <limits>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kelrune {

namespace {

// The position Seek aims at, raising for one before the start or beyond int64.
int64_t SeekTarget(int64_t Offset, TSeekOrigin Origin, int64_t Current, int64_t End) {
    // Seeking from the end counts from the caller's End, which a memory stream passes as its size.
    // The default case catches a TSeekOrigin cast from an int outside the three names.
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
    // The overflow test and the sign test raise the same error. With Current 10, an Offset of -11
    // gives -1 and raises; an End near INT64_MAX plus a large Offset overflows and raises too.
    if (__builtin_add_overflow(Base, Offset, &Target) || Target < 0)
        throw EStreamError("Stream position out of range");
    return Target;
}

// The C library's text for an errno value, which the file error messages end with.
std::string SystemReason(int Error) { return std::strerror(Error); }

[[noreturn]] void RaiseCreateError(const std::string& FileName, int Error) {
    throw EFCreateError("Cannot create file \"" + FileName + "\". " + SystemReason(Error));
}

// The folder part of a path with its closing '/', or "" for a bare name.
std::string FolderOf(const std::string& Name) { return Name.substr(0, Name.rfind('/') + 1); }

// The file a chain of symbolic links from FileName ends at (FileName itself
// when it is no link), so that a save replaces that file and the links stay.
std::string LinkTarget(const std::string& FileName) {
    std::string Name = FileName;
    // At most 40 links are followed; a longer chain, or a loop, ends in EFCreateError with ELOOP.
    for (int Hop = 0; Hop < 40; ++Hop) {
        struct stat Info;
        // A missing path also ends the chain, so a dangling link yields the name it points to and
        // the save creates that file.
        if (::lstat(Name.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            return Name;
        char Link[PATH_MAX];
        const ssize_t Length = ::readlink(Name.c_str(), Link, sizeof Link);
        // readlink adds no terminator and truncates silently, so a result that fills the whole
        // buffer is treated as too long.
        if (Length < 0 || Length == static_cast<ssize_t>(sizeof Link))
            RaiseCreateError(FileName, Length < 0 ? errno : ENAMETOOLONG);
        const std::string Next(Link, static_cast<std::size_t>(Length));
        // A relative link counts from the link's own folder: /a/b/link holding c leads to /a/b/c.
        Name = Next.starts_with('/') ? Next : FolderOf(Name) + Next;
    }
    RaiseCreateError(FileName, ELOOP);
}

// A new hidden name beside Target that no other writer picks: Target's own
// name (shortened, so that the name stays within the file system's limit)
// with a random ending.
std::string TemporaryName(const std::string& Target) {
    static std::atomic<uint64_t> Counter{0};
    uint64_t Bits = 0;
    // Without random bytes, the process id in the high half keeps names from different processes
    // apart.
    if (::getrandom(&Bits, sizeof Bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof Bits))
        Bits = static_cast<uint64_t>(::getpid()) << 32;
    // The counter is mixed in so that two names drawn by one process differ even when the random
    // bytes do not.
    Bits ^= ++Counter * 0x9E3779B97F4A7C15u;
    // The buffer holds the dot and up to 16 hex digits of a 64-bit value. to_chars writes no
    // terminator, so the end comes from Written.ptr.
    char Ending[20] = ".";
    const auto Written = std::to_chars(Ending + 1, Ending + sizeof Ending, Bits, 16);
    const std::size_t Slash = Target.rfind('/') + 1;
    // The leading dot hides the file, and at most 200 characters of the target's name are kept:
    // /d/file.txt becomes /d/.file.txt.<hex>.
    return Target.substr(0, Slash) + "." + Target.substr(Slash, 200) + std::string(Ending, Written.ptr);
}

// Makes a rename in Folder last. At best effort: the file has been replaced
// when this runs, and some file systems cannot sync a folder.
void SyncFolder(const std::string& Folder) {
    // An empty folder means the current one, which is what FolderOf gives for a bare name.
    const int Handle = ::open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Handle >= 0) {
        ::fsync(Handle);
        ::close(Handle);
    }
}

// Repeats a read or write system call until Count bytes moved, the call
// reports the end or an error; retries after a signal. Returns the bytes moved.
template <class Call>
int64_t TransferAll(int64_t Count, Call Transfer) {
    int64_t Done = 0;
    while (Done < Count) {
        // Each call asks for at most 2^30 bytes; a larger Count takes several calls.
        const auto Chunk = static_cast<std::size_t>(std::min<int64_t>(Count - Done, 1 << 30));
        const ssize_t Moved = Transfer(Done, Chunk);
        // An interrupted call moved nothing and is simply repeated.
        if (Moved < 0 && errno == EINTR)
            continue;
        // Zero is end of file for a read. Zero or an error stops the loop, and the caller sees a
        // short count.
        if (Moved <= 0)
            break;
        Done += Moved;
    }
    return Done;
}

} // namespace

// ---- TStream -------------------------------------------------------------------

void TStream::ReadBuffer(void* Buffer, int64_t Count) {
    // Count 0 never calls Read; a negative Count raises, since Read then moves nothing.
    if (Count != 0 && Read(Buffer, Count) != Count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, int64_t Count) {
    // The virtual RaiseWriteError lets a file stream give the system's reason instead of the plain
    // message.
    if (Count != 0 && Write(Buffer, Count) != Count)
        RaiseWriteError();
}

void TStream::RaiseWriteError() { throw EWriteError("Stream write error"); }

int64_t TStream::Size() {
    // Measures by seeking to the end and back: with the position at 5 in a 12-byte stream it
    // returns 12 and leaves the position at 5.
    const int64_t Pos = Seek(0, soCurrent);
    const int64_t End = Seek(0, soEnd);
    Seek(Pos, soBeginning);
    return End;
}

// Clamped because a Seek may have left the position past the end.
int64_t TStream::Remaining() { return std::max<int64_t>(0, Size() - Position()); }

// A negative Count is never held, so a length that reads as negative fails as well.
bool TStream::Holds(int64_t Count) { return Count >= 0 && Count <= Remaining(); }

void TStream::RequireHolds(int64_t Count) {
    if (!Holds(Count))
        throw EReadError("Stream read error");
}

// ---- TMemoryStream ---------------------------------------------------------------

int64_t TMemoryStream::Read(void* Buffer, int64_t Count) {
    // Available is negative when a Seek left the position past the end; such a read moves nothing.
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
    // When position plus Count overflows int64, nothing is written, and WriteBuffer turns that
    // into a write error.
    if (__builtin_add_overflow(FPosition, Count, &End))
        return 0;
    // Growing through SetSize zero-fills any gap: at position 10 of a 4-byte stream, writing 2
    // bytes makes it 12 bytes with bytes 4 to 9 zero.
    if (End > Size())
        SetSize(End);
    std::memcpy(FData.data() + FPosition, Buffer, static_cast<std::size_t>(Count));
    FPosition = End;
    return Count;
}

int64_t TMemoryStream::Seek(int64_t Offset, TSeekOrigin Origin) {
    // A target past the end is accepted here; Read and Write handle that position.
    FPosition = SeekTarget(Offset, Origin, FPosition, Size());
    return FPosition;
}

void TMemoryStream::SetSize(int64_t NewSize) {
    if (NewSize < 0)
        throw EStreamError("Stream size out of range");
    // resize keeps the leading bytes and zero-fills new ones; the position is clamped so it never
    // passes the new end.
    FData.resize(static_cast<std::size_t>(NewSize));
    FPosition = std::min(FPosition, NewSize);
}

void TMemoryStream::Clear() noexcept {
    FData.clear();
    // shrink_to_fit asks for the memory to be given back, not just the bytes dropped.
    FData.shrink_to_fit();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
    // The whole source is read from its start, whatever its position was.
    Stream.SetPosition(0);
    const int64_t Count = Stream.Size();
    // Reads into a separate buffer, so a short read raises with the current contents untouched.
    std::vector<uint8_t> Data(static_cast<std::size_t>(Count));
    Stream.ReadBuffer(Data.data(), Count);
    FData = std::move(Data);
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& Stream) const {
    Stream.WriteBuffer(FData.data(), static_cast<int64_t>(FData.size()));
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
    // The share flag has no effect here; only the read access matters.
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(File);
}

void TMemoryStream::SaveToFile(const std::string& FileName) const {
    // Through SaveFile, the file is replaced only after every byte is written and committed.
    SaveFile(FileName, false, [this](TStream& File) { SaveToStream(File); });
}

// ---- TFileStream -----------------------------------------------------------------

TFileStream::TFileStream(const std::string& FileName, uint16_t Mode) : FFileName(FileName) {
    // fmCreate wins over any share bits: fmCreate | fmShareExclusive is 0xFF10, whose high byte
    // still matches. New files get 0666 under the umask.
    if (Mode == fmCreate || (Mode & 0xFF00) == fmCreate) {
        FHandle = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (FHandle < 0)
            RaiseCreateError(FileName, errno);
        return;
    }
    int Flags;
    // Only the low four bits choose the access, so share flags do not affect it; an access value
    // other than 0, 1 or 2 raises.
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
    // open succeeds on a folder opened for reading, so fstat rejects it here. The handle is closed
    // by hand because no destructor runs for a constructor that throws.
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
    // TransferAll repeats read until Count bytes move, the file ends or an error occurs; a short
    // result is returned, not raised.
    return TransferAll(Count, [&](int64_t Done, std::size_t Chunk) { return ::read(FHandle, Bytes + Done, Chunk); });
}

int64_t TFileStream::Write(const void* Buffer, int64_t Count) {
    const auto* Bytes = static_cast<const uint8_t*>(Buffer);
    // errno is cleared so that a short write with no error recorded leaves FWriteError at 0.
    errno = 0;
    const int64_t Done =
        TransferAll(Count, [&](int64_t Moved, std::size_t Chunk) { return ::write(FHandle, Bytes + Moved, Chunk); });
    FWriteError = Done < Count ? errno : 0;
    return Done;
}

void TFileStream::RaiseWriteError(int Error) const {
    throw EWriteError("Cannot write file \"" + FFileName + "\". " + SystemReason(Error));
}

void TFileStream::RaiseWriteError() {
    // Falls back to the plain stream message when the last short write recorded no errno.
    if (FWriteError != 0)
        RaiseWriteError(FWriteError);
    TStream::RaiseWriteError();
}

int64_t TFileStream::Seek(int64_t Offset, TSeekOrigin Origin) {
    // Position() lands here; its failure names the file, unlike the other seek failures.
    if (Origin == soCurrent && Offset == 0) {
        const off_t Pos = ::lseek(FHandle, 0, SEEK_CUR);
        if (Pos < 0)
            throw EStreamError("Cannot seek in file \"" + FFileName + "\". " + SystemReason(errno));
        return Pos;
    }
    if (Origin != soBeginning && Origin != soCurrent && Origin != soEnd)
        throw EStreamError("Invalid seek origin");
    const int Whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    // lseek refuses a negative target, which is reported as out of range; a target past the end is
    // accepted.
    const off_t Pos = ::lseek(FHandle, Offset, Whence);
    if (Pos < 0)
        throw EStreamError("Stream position out of range");
    return Pos;
}

void TFileStream::SetSize(int64_t NewSize) {
    if (NewSize < 0)
        throw EStreamError("Stream size out of range");
    // ftruncate leaves the file offset alone, so a position past the new end is pulled back: at
    // 100 with NewSize 40, the position becomes 40.
    const int64_t Pos = Position();
    if (::ftruncate(FHandle, NewSize) != 0)
        throw EStreamError("Cannot set the size of file \"" + FFileName + "\". " + SystemReason(errno));
    if (Pos > NewSize)
        Seek(NewSize, soBeginning);
}

// ---- TFileSaveStream -------------------------------------------------------------

TFileSaveStream::TFileSaveStream(const std::string& FileName, bool Append)
    : TFileStream(FileName), FTarget(LinkTarget(FileName)) {
    struct stat Existing;
    // Exists and Existing describe the file at the end of any links, not the link itself.
    const bool Exists = ::stat(FTarget.c_str(), &Existing) == 0;
    if (Exists && (Append || !S_ISREG(Existing.st_mode))) {
        // In place: an append keeps what the file holds, and a device or a
        // pipe cannot be replaced.
        FHandle = ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
        // For an append the failure is an open error; otherwise it is a create error, as for a new
        // file.
        if (FHandle < 0 && Append)
            throw EFOpenError("Cannot open file \"" + FileName + "\". " + SystemReason(errno));
        if (FHandle < 0)
            RaiseCreateError(FileName, errno);
        // Only a regular file can be cut back, so after appending to a pipe or device FKeptLength
        // stays -1.
        if (Append && S_ISREG(Existing.st_mode))
            FKeptLength = ::lseek(FHandle, 0, SEEK_END);
        return;
    }
    // A file its owner made read-only stays so, as it would for a write in place.
    if (Exists && ::faccessat(AT_FDCWD, FTarget.c_str(), W_OK, AT_EACCESS) != 0)
        RaiseCreateError(FileName, errno);
    // O_EXCL refuses an existing name, so each EEXIST draws a new one. After 101 attempts, or on
    // any other error, creation fails.
    for (int Attempt = 0; FHandle < 0; ++Attempt) {
        FTemporary = TemporaryName(FTarget);
        FHandle = ::open(FTemporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FHandle < 0 && (errno != EEXIST || Attempt == 100)) {
            const int Error = errno;
            // Nothing was created under this name, so it is forgotten before raising.
            FTemporary.clear();
            RaiseCreateError(FileName, Error);
        }
    }
    // The replacement takes the old file's mode bits, including setuid, setgid and sticky; a new
    // name keeps the umask default.
    if (Exists && ::fchmod(FHandle, Existing.st_mode & 07777) != 0) {
        const int Error = errno;
        // Discard closes and removes the temporary file here, since the destructor does not run
        // for a constructor that throws.
        Discard();
        RaiseCreateError(FileName, Error);
    }
}

TFileSaveStream::~TFileSaveStream() { Discard(); }

// Syncs before renaming, so the name never points at content still held in the cache.
void TFileSaveStream::Commit() {
    // fsync refuses what cannot be synced (a pipe, a device) with EINVAL:
    // there is nothing to wait for.
    if (::fsync(FHandle) != 0 && errno != EINVAL)
        RaiseWriteError(errno);
    // The handle is taken first so that Discard never closes it twice; FKeptLength is dropped so
    // that a committed append is not cut back.
    const int Handle = std::exchange(FHandle, -1);
    FKeptLength = -1;
    // If close or rename fails, FTemporary is still set: the destructor removes the temporary file
    // and the old file stays as it was.
    if (::close(Handle) != 0)
        RaiseWriteError(errno);
    // Writing in place is finished once the handle is closed.
    if (FTemporary.empty())
        return;
    // rename replaces the target in one step, so readers see either the old file or the new one.
    if (::rename(FTemporary.c_str(), FTarget.c_str()) != 0)
        RaiseWriteError(errno);
    // Cleared so that Discard cannot remove the file now standing under the target name.
    FTemporary.clear();
    // FolderOf keeps the closing slash: /a/b gives /a/. A bare name gives an empty string, so the
    // current folder is synced.
    SyncFolder(FolderOf(FTarget));
}

void TFileSaveStream::Discard() noexcept {
    // After Commit the handle is -1 and the name is empty, so the destructor's call does nothing.
    if (FHandle >= 0) {
        // Cutting back cannot fail for want of space; if it fails anyway
        // there is nothing more to do here.
        if (FKeptLength >= 0 && ::ftruncate(FHandle, FKeptLength) != 0)
            FKeptLength = -1;
        ::close(FHandle);
        FHandle = -1;
    }
    // unlink's result is ignored; the temporary name is forgotten either way.
    if (!FTemporary.empty())
        ::unlink(FTemporary.c_str());
    FTemporary.clear();
}

bool FileExists(const std::string& FileName) {
    struct stat Info;
    // stat follows links, so a dangling link counts as missing, while a device or a pipe counts as
    // a file.
    return ::stat(FileName.c_str(), &Info) == 0 && !S_ISDIR(Info.st_mode);
}

} // namespace Kelrune
