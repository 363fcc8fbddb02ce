#include "kelrune/demo/pages/DemoData.h"

#include <cmath>
#include <filesystem>

#include "kelrune/bench/SparseLaplacian.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune::Demo {

namespace {

// The side of the grid of the sparse system: 15 x 15 = 225 unknowns.
constexpr int32_t GridSide = 15;
// Any fixed seed: the file must be the same on every build.
constexpr double NoiseSeed = 20021;

std::string PathIn(const std::string& Folder, const char* Name) {
    return (std::filesystem::path(Folder) / Name).string();
}

} // namespace

void WriteSparseSystemFile(const std::string& Folder) {
    TSparseQmat Laplacian;
    KelruneBench::MakeLaplacian(GridSide, Laplacian);
    Laplacian.SaveToMatrixMarketFile(PathIn(Folder, SparseSystemFileName));
}

void WriteSignalFile(const std::string& Folder) {
    TVec Signal;
    Signal.Size(SignalLength, false);
    Signal.RandGauss(NoiseSeed, 0.0, SignalNoise);
    double* Samples = Signal.ValuesPtr();
    for (int32_t n = 0; n < SignalLength; ++n)
        for (int32_t k = 0; k < SignalSines; ++k)
            Samples[n] += SignalAmplitudes[k] * std::sin(2 * PI * SignalFrequencies[k] * n);
    Signal.SaveToFile(PathIn(Folder, SignalFileName));
}

void WriteDemoData(const std::string& Folder) {
    WriteSparseSystemFile(Folder);
    WriteSignalFile(Folder);
}

} // namespace Kelrune::Demo
