#pragma once
// The data files the demonstration pages read from the current folder: the
// sparse system of the sparse solver page and the recorded signal of the
// spectrum page. The build writes them next to the program (demo/data/
// MakeDemoData.cpp); tests write the same files into a folder of their own.
#include <cstdint>
#include <string>

namespace Kelrune::Demo {

// The sparse solver page's system matrix, a Matrix Market file.
inline constexpr const char* SparseSystemFileName = "pde225.mtx";
// The spectrum page's signal, a vector stream file.
inline constexpr const char* SignalFileName = "FFTData.vec";

// The signal: a few sines in normal noise, SignalLength samples, always the
// same (the noise comes from a fixed seed). Sine k is
// SignalAmplitudes[k] * sin(2 pi SignalFrequencies[k] n) at sample n, the
// frequencies in cycles per sample.
inline constexpr int32_t SignalLength = 8192;
inline constexpr int32_t SignalSines = 3;
inline constexpr double SignalFrequencies[SignalSines] = {0.05, 0.12, 0.31};
inline constexpr double SignalAmplitudes[SignalSines] = {1.0, 0.5, 0.25};
inline constexpr double SignalNoise = 0.2; // standard deviation

// Folder/pde225.mtx: the five-point Laplacian of a 15 x 15 grid (225
// unknowns).
void WriteSparseSystemFile(const std::string& Folder);
// Folder/FFTData.vec: the signal above.
void WriteSignalFile(const std::string& Folder);
// Both files.
void WriteDemoData(const std::string& Folder);

} // namespace Kelrune::Demo
