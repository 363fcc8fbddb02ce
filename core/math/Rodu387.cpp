#include "kelrune/core/math/Rodu387Base.h"

#include <bit>
#include <cmath>

#include "kelrune/framework/FPU.h"
#include "kelrune/framework/ModuleCounter.h"

namespace Kelrune {
inline namespace Rodu387 {

#pragma push_macro("NAN")
#undef NAN
// Stored with the sign bit set; start-up makes it positive.
double NAN = std::bit_cast<double>(uint64_t{0xFFF8000000000000});
double& NaNValue() noexcept { return NAN; }
#pragma pop_macro("NAN")

double INF = std::bit_cast<double>(uint64_t{0x7FF0000000000000});
// Their images before start-up fills them from the final NAN and INF.
TCplx CNAN{0.0, 0.0};
TCplx CINF{0.0, 0.0};

uint16_t Kelrune8087CW = 0x133F;
uint16_t Fortran8087CW = 0x123F;
uint16_t QmatSaved8087CW = 0;
std::string QmatRegistryKey = "\\Software\\Orlendt\\Kelrune";
std::string KelruneWorkingDir = "C:\\";
int32_t KelruneBlockSize = 800;

namespace {
TModuleCounter Counter;
std::array<double, 31> Factorials{};

void FillFactorials() {
    // Each product is formed in extended precision and rounded once to double,
    // so entry 30 is one unit below the correctly rounded 30!.
    Factorials[0] = 1.0;
    for (int i = 1; i <= 30; ++i)
        Factorials[i] = static_cast<double>(static_cast<long double>(i) * static_cast<long double>(Factorials[i - 1]));
}
} // namespace

void ERaise(const std::string& Msg) { throw Exception(Msg); }

uint16_t SetRoundToTrunc() noexcept {
    const uint16_t found = Get8087CW();
    Set8087CW(found | 0x0F00);
    return found;
}

void RestoreRound(uint16_t CW) noexcept { Set8087CW(CW); }

void ClearFPU() noexcept { ClearFPUFlags(); }

std::string ClockIt(TDateTime T) { return FormatDateTime("hh:nn:ss:zzz", Now() - T); }

const std::array<double, 31>& FactorialTable() noexcept { return Factorials; }

void InitRodu387() {
    if (!Counter.Enter())
        return;
    ClearFPU();
    QmatSaved8087CW = Get8087CW();
    Set8087CW(Kelrune8087CW);
    double& nan = NaNValue();
    // Every compare with a NaN is unordered, so the sign is read from its bit:
    // a start-up after a full shutdown must not turn NAN negative again.
    if (std::signbit(nan))
        nan = -nan;
    if (!(INF >= 0.0))
        INF = -INF;
    FillFactorials();
    CNAN = {nan, nan};
    CINF = {INF, INF};
    ClearFPU();
}

void DoneRodu387() {
    if (!Counter.Leave())
        return;
    QmatRegistryKey.clear();
    KelruneWorkingDir.clear();
}

} // namespace Rodu387
} // namespace Kelrune
