// Writing and reading a 2000 x 2000 double matrix in the matrix stream format,
// to a memory stream and to a file, beside plain fwrite/fread of the same
// bytes (into memory through fmemopen, and into a file).
// Goal: the stream forms within 1.5 times the plain fwrite/fread times; a
// file save within 1.5 times fwrite + fsync + rename, which it also does so
// that a failed save keeps the old file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/framework/Streams.h"

using namespace Kelrune;

namespace {

constexpr int32_t N = 2000;
constexpr int64_t ValueBytes = int64_t(N) * N * int64_t(sizeof(double));

void Fill(TQmat& A) {
    A.Size(N, N, false);
    auto V = A.Values1D();
    for (size_t K = 0; K < V.size(); ++K)
        V[K] = double(K) * 0.5;
}

std::string TempName() { return (std::filesystem::temp_directory_path() / "kelrune-bench-qmat.bin").string(); }

void CountBytes(benchmark::State& State) { State.SetBytesProcessed(int64_t(State.iterations()) * ValueBytes); }

// ---- Memory ------------------------------------------------------------------

void BM_SaveToMemoryStream(benchmark::State& State) {
    TQmat A;
    Fill(A);
    TMemoryStream S;
    A.SaveToStream(S, prDouble, rnTrunc); // grown once, as the fmemopen buffer is
    for (auto _ : State) {
        S.SetPosition(0);
        A.SaveToStream(S, prDouble, rnTrunc);
        benchmark::ClobberMemory();
    }
    CountBytes(State);
}

void BM_LoadFromMemoryStream(benchmark::State& State) {
    TQmat A, B;
    Fill(A);
    TMemoryStream S;
    A.SaveToStream(S, prDouble, rnTrunc);
    B.Size(N, N, false);
    for (auto _ : State) {
        S.SetPosition(0);
        B.LoadFromStream(S);
        benchmark::DoNotOptimize(B.ValuesPtr());
    }
    CountBytes(State);
}

void BM_FwriteToMemory(benchmark::State& State) {
    TQmat A;
    Fill(A);
    std::vector<char> Buffer(static_cast<size_t>(ValueBytes) + 4096);
    for (auto _ : State) {
        FILE* F = fmemopen(Buffer.data(), Buffer.size(), "w");
        std::fwrite(A.ValuesPtr(), 1, static_cast<size_t>(ValueBytes), F);
        std::fclose(F);
        benchmark::ClobberMemory();
    }
    CountBytes(State);
}

void BM_FreadFromMemory(benchmark::State& State) {
    TQmat A, B;
    Fill(A);
    B.Size(N, N, false);
    std::vector<char> Buffer(static_cast<const char*>(static_cast<const void*>(A.ValuesPtr())),
                             static_cast<const char*>(static_cast<const void*>(A.ValuesPtr())) + ValueBytes);
    for (auto _ : State) {
        FILE* F = fmemopen(Buffer.data(), Buffer.size(), "r");
        benchmark::DoNotOptimize(std::fread(B.ValuesPtr(), 1, static_cast<size_t>(ValueBytes), F));
        std::fclose(F);
    }
    CountBytes(State);
}

// ---- Files -------------------------------------------------------------------

void BM_SaveToFile(benchmark::State& State) {
    TQmat A;
    Fill(A);
    const std::string Name = TempName();
    for (auto _ : State)
        A.SaveToFile(Name);
    std::filesystem::remove(Name);
    CountBytes(State);
}

void BM_LoadFromFile(benchmark::State& State) {
    TQmat A, B;
    Fill(A);
    const std::string Name = TempName();
    A.SaveToFile(Name);
    B.Size(N, N, false);
    for (auto _ : State) {
        B.LoadFromFile(Name);
        benchmark::DoNotOptimize(B.ValuesPtr());
    }
    std::filesystem::remove(Name);
    CountBytes(State);
}

void BM_FwriteFile(benchmark::State& State) {
    TQmat A;
    Fill(A);
    const std::string Name = TempName();
    for (auto _ : State) {
        FILE* F = std::fopen(Name.c_str(), "wb");
        std::fwrite(A.ValuesPtr(), 1, static_cast<size_t>(ValueBytes), F);
        std::fclose(F);
    }
    std::filesystem::remove(Name);
    CountBytes(State);
}

// What a save that keeps the old file until the new one is on the disk
// costs anyway: fwrite to a temporary, flush, fsync, rename over the file.
// SaveToFile does this, so this is its peer.
void BM_FwriteSyncRenameFile(benchmark::State& State) {
    TQmat A;
    Fill(A);
    const std::string Name = TempName();
    const std::string Temporary = Name + ".new";
    for (auto _ : State) {
        FILE* F = std::fopen(Temporary.c_str(), "wb");
        std::fwrite(A.ValuesPtr(), 1, static_cast<size_t>(ValueBytes), F);
        std::fflush(F);
        fsync(fileno(F));
        std::fclose(F);
        std::rename(Temporary.c_str(), Name.c_str());
    }
    std::filesystem::remove(Name);
    CountBytes(State);
}

void BM_FreadFile(benchmark::State& State) {
    TQmat A, B;
    Fill(A);
    const std::string Name = TempName();
    A.SaveToFile(Name);
    B.Size(N, N, false);
    for (auto _ : State) {
        FILE* F = std::fopen(Name.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(B.ValuesPtr(), 1, static_cast<size_t>(ValueBytes), F));
        std::fclose(F);
    }
    std::filesystem::remove(Name);
    CountBytes(State);
}

} // namespace

BENCHMARK(BM_SaveToMemoryStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromMemoryStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreadFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteSyncRenameFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreadFile)->Unit(benchmark::kMillisecond);
