// Evaluation speed of compiled expressions: the parser's evaluation list,
// muParser's bytecode and hand-written C++, on
//   sin(x)*cos(y)+x^2/(1+y)
// and a 20-term polynomial in x, written in Horner form and as a sum of
// powers. Each benchmark compiles once and evaluates 10^6 times, x changing
// between evaluations.
// Also the four shapes of the speed goal, each written in both dialects (muParser
// has "?:" for "if", "_pi" for "pi"): a polynomial in powers, nested "if" with
// comparisons, and two shapes that hang on the scalar routines.
// Medians of 9 repetitions, one core (taskset), load average about 6
// (ns per evaluation, ours / muParser), with the steps of the evaluation
// program (a power times a factor joined to a sum, a comparison as a jump,
// a built-in function called as a term):
//   3*x^4+2*x^3-5*x^2+7*x-1        13.4 / 17.6 (30.9 / 20.8 when every node was
//                                  a callback)
//   nested if with comparisons     13.4 / 16.1 (23.8 / 17.3 when both branches
//                                  of every "if" were evaluated)
//   sin(x)*cos(y)+sqrt(x*x+y*y)    22.0 / 27.7 (28.6 / 28.0 with sin, cos and
//                                  sqrt as callbacks; 149 / 30.8 with Sin and
//                                  Cos in extended precision)
//   exp(-x*x/2)/sqrt(2*pi)         14.6 / 20.6
// Earlier, load average 27-29: Horner form, 20 terms 107 / 114 (164 / 112);
// sum of powers, 20 terms 176 / 278 (212 / 277).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <muParser.h>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/tools/parser/QmatParseExpr.h"

namespace {

constexpr int64_t Evaluations = 1000000;
const std::string Trig = "sin(x)*cos(y)+x^2/(1+y)";

struct TPair {
    const char* Ours;
    const char* Theirs;
};
const TPair Powers = {"3*x^4+2*x^3-5*x^2+7*x-1", "3*x^4+2*x^3-5*x^2+7*x-1"};
const TPair NestedIf = {"if(x<0.55, if(y>0.2, x+y, x-y), if(x>=0.58, x*y, y-x))",
                        "x<0.55 ? (y>0.2 ? x+y : x-y) : (x>=0.58 ? x*y : y-x)"};
const TPair TrigRoot = {"sin(x)*cos(y)+sqrt(x*x+y*y)", "sin(x)*cos(y)+sqrt(x*x+y*y)"};
const TPair Gauss = {"exp(-x*x/2)/sqrt(2*pi)", "exp(-x*x/2)/sqrt(2*_pi)"};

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

void BM_Powers_Kelrune(benchmark::State& State) { Kelrune(State, Powers.Ours); }
void BM_Powers_MuParser(benchmark::State& State) { MuParser(State, Powers.Theirs); }
void BM_NestedIf_Kelrune(benchmark::State& State) { Kelrune(State, NestedIf.Ours); }
void BM_NestedIf_MuParser(benchmark::State& State) { MuParser(State, NestedIf.Theirs); }
void BM_TrigRoot_Kelrune(benchmark::State& State) { Kelrune(State, TrigRoot.Ours); }
void BM_TrigRoot_MuParser(benchmark::State& State) { MuParser(State, TrigRoot.Theirs); }
void BM_Gauss_Kelrune(benchmark::State& State) { Kelrune(State, Gauss.Ours); }
void BM_Gauss_MuParser(benchmark::State& State) { MuParser(State, Gauss.Theirs); }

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
BENCHMARK(BM_Powers_Kelrune)->Iterations(Evaluations);
BENCHMARK(BM_Powers_MuParser)->Iterations(Evaluations);
BENCHMARK(BM_NestedIf_Kelrune)->Iterations(Evaluations);
BENCHMARK(BM_NestedIf_MuParser)->Iterations(Evaluations);
BENCHMARK(BM_TrigRoot_Kelrune)->Iterations(Evaluations);
BENCHMARK(BM_TrigRoot_MuParser)->Iterations(Evaluations);
BENCHMARK(BM_Gauss_Kelrune)->Iterations(Evaluations);
BENCHMARK(BM_Gauss_MuParser)->Iterations(Evaluations);
