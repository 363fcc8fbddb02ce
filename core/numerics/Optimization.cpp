// The module's state and start-up, and what its minimizers share: the
// convergence test, the line restriction and the progress lines.
#include "kelrune/core/numerics/Optimization.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kelrune/core/numerics/OptimizationShared.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/ModuleCounter.h"
#include "kelrune/framework/Strings.h"

namespace Kelrune {
inline namespace Optimization {

namespace {

TModuleCounter Counter;

// (2^-52)^(1/7) / 4, the start-up value of GradStepSize.
double DefaultGradStepSize() { return std::exp(std::log(std::ldexp(1.0, -52)) / 7) / 4; }

// FloatToStrF never shows more decimals than this.
constexpr int32_t MaxDecimals = 18;

// The decimal digits of |Value| (17 significant, enough to identify a double)
// and its decimal exponent, so that |Value| = 0.Digits * 10^Exponent.
void DecimalDigits(double Value, std::string& Digits, int32_t& Exponent) {
    char Buf[40];
    std::snprintf(Buf, sizeof Buf, "%.16e", std::fabs(Value));
    Digits.assign(1, Buf[0]);
    const char* P = Buf + 2;
    while (*P != 'e')
        Digits += *P++;
    Exponent = static_cast<int32_t>(std::strtol(P + 1, nullptr, 10)) + 1;
}

// Rounds the digit string to Keep digits, half away from zero as the
// framework's decimal conversion does; a carry out of the first digit raises
// Exponent. Keep = 0 leaves "1" (with Exponent + 1) or nothing.
void RoundDigits(std::string& Digits, int32_t& Exponent, int32_t Keep) {
    if (Keep < 0) {
        Digits.clear();
        return;
    }
    const auto K = static_cast<std::size_t>(Keep);
    if (K >= Digits.size())
        return;
    const bool Up = Digits[K] >= '5';
    Digits.resize(K);
    if (Up) {
        std::size_t i = K;
        while (i > 0 && Digits[i - 1] == '9')
            Digits[--i] = '0';
        if (i == 0) { // all nines: the next power of ten
            Digits.assign(1, '1');
            ++Exponent;
        } else {
            ++Digits[i - 1];
        }
    }
    while (!Digits.empty() && Digits.back() == '0')
        Digits.pop_back();
}

} // namespace

std::atomic<double> GradStepSize{DefaultGradStepSize()};

void InitOptimization() {
    if (!Counter.Enter())
        return;
    GradStepSize = DefaultGradStepSize();
}

void DoneOptimization() {
    if (!Counter.Leave())
        return;
}

bool Converged(std::span<const double> Old, std::span<const double> New, double Tol) {
    const std::size_t n = std::min(Old.size(), New.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double Bound = Old[i] == 0 ? Tol : Tol * std::fabs(Old[i]);
        if (std::fabs(New[i] - Old[i]) >= Bound)
            return false;
    }
    return true;
}

double LineFunction(std::span<const double> Pars, std::span<const double> Consts, std::span<void* const> ObjConst) {
    const std::size_t Last = ObjConst.size() - 4;
    const TRealFunction Fun = *static_cast<const TRealFunction*>(ObjConst[Last]);
    const auto& X0 = *static_cast<const TVec*>(ObjConst[Last + 1]);
    const auto& D = *static_cast<const TVec*>(ObjConst[Last + 2]);
    auto& W = *static_cast<TVec*>(ObjConst[Last + 3]);
    const double a = Pars[0];
    const int32_t n = X0.Length();
    W.Size(n, false);
    const double* x = X0.ValuesPtr();
    const double* d = D.ValuesPtr();
    double* w = W.ValuesPtr();
    for (int32_t i = 0; i < n; ++i)
        w[i] = x[i] + a * d[i];
    return Fun(W.Values(), Consts, ObjConst);
}

std::vector<void*> LineObjConst(std::span<void* const> ObjConst, const TRealFunction& Fun, const TVec& X0,
                                const TVec& D, TVec& W) {
    std::vector<void*> Result(ObjConst.begin(), ObjConst.end());
    Result.push_back(const_cast<TRealFunction*>(&Fun));
    Result.push_back(const_cast<TVec*>(&X0));
    Result.push_back(const_cast<TVec*>(&D));
    Result.push_back(&W);
    return Result;
}

std::string FormatFixed(double Value, int32_t Precision, int32_t Digits) {
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value > 0 ? "INF" : "-INF";
    Digits = std::clamp(Digits, 0, MaxDecimals);
    Precision = std::clamp(Precision, 1, 17); // a double has no more digits to show
    std::string Mantissa;
    int32_t Exponent = 0;
    if (Value != 0) {
        DecimalDigits(Value, Mantissa, Exponent);
        RoundDigits(Mantissa, Exponent, std::min(Precision, Exponent + Digits));
    }
    const std::string Sign = Value < 0 && !Mantissa.empty() ? "-" : "";
    if (!Mantissa.empty() && Exponent > Precision) {
        std::string Text = Sign;
        Text += Mantissa[0];
        if (Mantissa.size() > 1) {
            Text += '.';
            Text.append(Mantissa, 1);
        }
        Text += 'E';
        Text += std::to_string(Exponent - 1);
        return Text;
    }
    // Fixed point: the integer digits (at least "0"), then Digits decimals.
    std::string Text = Sign;
    auto DigitAt = [&](int32_t Pos) { // Pos 0 is the first digit after "0."
        return Pos >= 0 && Pos < static_cast<int32_t>(Mantissa.size()) ? Mantissa[static_cast<std::size_t>(Pos)] : '0';
    };
    if (Mantissa.empty() || Exponent <= 0)
        Text += '0';
    else
        for (int32_t i = 0; i < Exponent; ++i)
            Text += DigitAt(i);
    if (Digits > 0) {
        Text += '.';
        for (int32_t i = 0; i < Digits; ++i)
            Text += Mantissa.empty() ? '0' : DigitAt(Exponent + i);
    }
    return Text;
}

TProgressLog::TProgressLog(TStrings* Verbose, double Tol) : FVerbose(Verbose), FDecimals(MaxDecimals) {
    // A tolerance of 0 (or a negative or NaN one) has no finite logarithm;
    // it asks for every decimal there is rather than for an error.
    const double Log = std::log10(Tol);
    if (std::isfinite(Log))
        FDecimals = static_cast<int32_t>(std::min(std::fabs(std::nearbyint(Log)), double{MaxDecimals}));
}

void TProgressLog::Header(const char* Method, const char* Columns) {
    if (!FVerbose)
        return;
    FVerbose->Add(Method);
    FVerbose->Add(Columns);
}

std::string TProgressLog::Prefix(int32_t Iteration) const {
    char Buf[24];
    std::snprintf(Buf, sizeof Buf, "%04d      ", static_cast<int>(Iteration));
    return Buf;
}

void TProgressLog::Line(int32_t Iteration, double Value) {
    if (FVerbose)
        FVerbose->Add(Prefix(Iteration) + FormatFixed(Value, 1, FDecimals));
}

void TProgressLog::Line(int32_t Iteration, double Value, double Second) {
    if (FVerbose)
        FVerbose->Add(Prefix(Iteration) + FormatFixed(Value, 1, FDecimals) + "  " + FormatFixed(Second, 1, FDecimals));
}

} // namespace Optimization
} // namespace Kelrune
