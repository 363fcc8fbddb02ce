// Evaluation speed of compiled expressions: the parser's evaluation list,
// muParser's bytecode and hand-written C++, on
//   sin(x)*cos(y)+x^2/(1+y)
// and a 20-term polynomial in x, written in Horner form and as a sum of
// powers. Each benchmark compiles once and evaluates 10^6 times, x changing
// between evaluations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <muParser.h>

#include "core/math/Rodu387.h"
#include "tools/parser/QmatParseExpr.h"

namespace {

constexpr int64_t Evaluations = 1000000;
const std::string Trig = "sin(x)*cos(y)+x^2/(1+y)";

double Coefficient(int k) { return 1.0 / (k + 1); }

std::string Number(double X) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.17g", X);
    return Text;
}

std::string HornerText() {
    std::string S(19, '(');
    S += Number(Coefficient(19));
    for (int k = 18; k >= 0; --k) {
        S += ")*x+";
        S += Number(Coefficient(k));
    }
    return S;
}

std::string PowerSumText() {
    std::string S = Number(Coefficient(0));
    for (int k = 1; k < 20; ++k) {
        S += '+';
        S += Number(Coefficient(k));
        S += "*x^";
        S += std::to_string(k);
    }
    return S;
}

inline double NextX(int64_t i) { return 0.5 + static_cast<double>(i & 1023) * 1e-4; }

template <class Evaluate>
void Run(benchmark::State& State, double& X, Evaluate Eval) {
    int64_t i = 0;
    for (auto _ : State) {
        X = NextX(i++);
        benchmark::DoNotOptimize(Eval());
    }
}

void Kelrune(benchmark::State& State, const std::string& Text) {
    double X = 0.5;
    double Y = 0.25;
    Kelrune::TQmatExpression E;
    E.DefineVariable("x", &X);
    E.DefineVariable("y", &Y);
    E.SetOptimize(true);
    E.Add(Text);
    Run(State, X, [&] { return E.Evaluate(); });
    State.counters["nodes"] = E.ExpressionSize();
}

void MuParser(benchmark::State& State, const std::string& Text) {
    double X = 0.5;
    double Y = 0.25;
    mu::Parser P;
    P.DefineVar("x", &X);
    P.DefineVar("y", &Y);
    P.SetExpr(Text);
    P.Eval();
    Run(State, X, [&] { return P.Eval(); });
}

double HornerNative(double X) {
    double S = Coefficient(19);
    for (int k = 18; k >= 0; --k)
        S = S * X + Coefficient(k);
    return S;
}

void BM_Trig_Kelrune(benchmark::State& State) { Kelrune(State, Trig); }
void BM_Trig_MuParser(benchmark::State& State) { MuParser(State, Trig); }
void BM_Trig_Native(benchmark::State& State) {
    double X = 0.5;
    double Y = 0.25;
    benchmark::DoNotOptimize(Y);
    Run(State, X, [&] { return std::sin(X) * std::cos(Y) + X * X / (1 + Y); });
}
// The same arithmetic with the library's own sine and cosine, which the
// evaluator calls (extended precision, rounded once).
void BM_Trig_NativeLibrarySinCos(benchmark::State& State) {
    double X = 0.5;
    double Y = 0.25;
    benchmark::DoNotOptimize(Y);
    Run(State, X, [&] { return Kelrune::Sin(X) * Kelrune::Cos(Y) + X * X / (1 + Y); });
}

void BM_Horner_Kelrune(benchmark::State& State) { Kelrune(State, HornerText()); }
void BM_Horner_MuParser(benchmark::State& State) { MuParser(State, HornerText()); }
void BM_PowerSum_Kelrune(benchmark::State& State) { Kelrune(State, PowerSumText()); }
void BM_PowerSum_MuParser(benchmark::State& State) { MuParser(State, PowerSumText()); }
void BM_Polynomial_Native(benchmark::State& State) {
    double X = 0.5;
    Run(State, X, [&] { return HornerNative(X); });
}

} // namespace

BENCHMARK(BM_Trig_Kelrune)->Iterations(Evaluations);
BENCHMARK(BM_Trig_MuParser)->Iterations(Evaluations);
BENCHMARK(BM_Trig_Native)->Iterations(Evaluations);
BENCHMARK(BM_Trig_NativeLibrarySinCos)->Iterations(Evaluations);
BENCHMARK(BM_Horner_Kelrune)->Iterations(Evaluations);
BENCHMARK(BM_Horner_MuParser)->Iterations(Evaluations);
BENCHMARK(BM_PowerSum_Kelrune)->Iterations(Evaluations);
BENCHMARK(BM_PowerSum_MuParser)->Iterations(Evaluations);
BENCHMARK(BM_Polynomial_Native)->Iterations(Evaluations);
