#pragma once
// A save that the system cuts short: in a child process whose files may not
// grow past a limit (with SIGXFSZ ignored, a write beyond it fails with
// EFBIG, "File too large"), a save over an existing good file. The file must
// come out of it byte for byte as it was, with nothing left beside it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kelrune/tests/common/Raises.h"

namespace KelruneTest {

inline std::string FileBytes(const std::string& Name) {
    std::ifstream File(Name, std::ios::binary);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::string& Name, const std::string& Bytes) {
    std::ofstream(Name, std::ios::binary | std::ios::trunc) << Bytes;
}

// The message Action raised in a child process after Prepare ("" when it
// raised nothing), so that limits and identities set there stay there.
template <class P, class F>
std::string MessageInChildProcess(P&& Prepare, F&& Action) {
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return "no pipe";
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        Prepare();
        const std::string Message = RaisedMessage(Action);
        const bool Sent = write(Pipe[1], Message.data(), Message.size()) == static_cast<ssize_t>(Message.size());
        _exit(Sent ? 0 : 1);
    }
    close(Pipe[1]);
    std::string Message;
    char Buffer[256];
    for (ssize_t Got; (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Message.append(Buffer, static_cast<std::size_t>(Got));
    close(Pipe[0]);
    int Status = 0;
    if (Child < 0 || waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        return "the child process failed";
    return Message;
}

// The message Action raised in a child process limited to files of Limit
// bytes.
template <class F>
std::string MessageUnderFileSizeLimit(rlim_t Limit, F&& Action) {
    return MessageInChildProcess(
        [Limit] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit Size{Limit, Limit};
            setrlimit(RLIMIT_FSIZE, &Size);
        },
        Action);
}

// Save(Name) of more than 1 KiB over a file of 300 good bytes, alone in the
// folder Dir, under a file-size limit of 1 KiB.
template <class F>
void ExpectFailedSaveKeepsTheFile(const std::filesystem::path& Dir, F&& Save) {
    const std::string Name = (Dir / "good.bin").string();
    std::string Good;
    while (Good.size() < 300)
        Good += "good old bytes " + std::to_string(Good.size()) + "\n";
    WriteFileBytes(Name, Good);

    const std::string Message = MessageUnderFileSizeLimit(1024, [&] { Save(Name); });
    EXPECT_NE(Message.find("\"" + Name + "\""), std::string::npos) << Message;
    EXPECT_NE(Message.find("File too large"), std::string::npos) << Message;
    EXPECT_TRUE(FileBytes(Name) == Good);
    for (const auto& Entry : std::filesystem::directory_iterator(Dir))
        EXPECT_EQ(Entry.path().filename(), "good.bin");
}

} // namespace KelruneTest
