// Random fills of vectors: seeded streams against a reference computed outside
// the library (xoroshiro128++ seeded through splitmix64, Marsaglia polar),
// continuation and restarts, the unseeded start from the framework generator,
// ranges and statistical moments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Random.h"
#include "kelrune/tests/common/VecFill.h"

using namespace Kelrune;
using KelruneTest::Reals;

namespace {

// Independent reference (numpy-free Python of the published algorithms):
// the first six values of seed 12345 for uniform [-2, 3) and normal (5, 2).
const std::vector<double> Uniform12345 = {0.14598708321977583, -1.3686127942877262, 2.5538128934382254,
                                          0.11534269512717588, 0.30269443338936464, 2.231868190408556};
const std::vector<double> Gauss12345 = {4.610639674271573, 2.944810339516914,  6.665060168869372,
                                        4.688151944583336, 4.7280916940731945, 7.386700759800711};

void ExpectNearAll(const std::vector<double>& Got, const std::vector<double>& Expected, const std::string& What) {
    ASSERT_EQ(Got.size(), Expected.size()) << What;
    for (size_t I = 0; I < Got.size(); ++I)
        EXPECT_NEAR(Got[I], Expected[I], 1e-14 * std::max(1.0, std::abs(Expected[I]))) << What << " value " << I;
}

std::vector<double> Slice(const std::vector<double>& X, size_t From, size_t Count) {
    return {X.begin() + static_cast<std::ptrdiff_t>(From), X.begin() + static_cast<std::ptrdiff_t>(From + Count)};
}

// One seeded generator, seen through the vector's two seeded forms.
struct TSeededForm {
    const char* Name;
    std::function<void(TVec&, double Seed)> Fill;      // parameters fixed per form
    std::function<void(TVec&, double Seed)> FillOther; // the same seed, other parameters
};

const std::vector<TSeededForm>& SeededForms() {
    static const std::vector<TSeededForm> Forms = {
        {"uniform", [](TVec& V, double S) { V.RandUniform(S, -2.0, 3.0); },
         [](TVec& V, double S) { V.RandUniform(S, -2.0, 4.0); }},
        {"gauss", [](TVec& V, double S) { V.RandGauss(S, 5.0, 2.0); },
         [](TVec& V, double S) { V.RandGauss(S, 5.0, 3.0); }},
    };
    return Forms;
}

// N values of a fresh vector filled by one seeded call.
std::vector<double> FreshFill(const TSeededForm& Form, double Seed, int32_t N) {
    TVec V;
    V.Size(N, false);
    Form.Fill(V, Seed);
    return Reals(V);
}

} // namespace

TEST(VecRandom, SeededFormsFollowTheReferenceStreamsInRealAndComplexVectors) {
    TVec V;
    V.Size(6, false);
    V.RandUniform(12345.0, -2.0, 3.0);
    ExpectNearAll(Reals(V), Uniform12345, "real uniform");
    // A complex vector of three elements draws the same six values, real part first.
    TVec C;
    C.Size(3, true);
    C.RandUniform(12345.0, -2.0, 3.0);
    EXPECT_TRUE(C.Complex());
    EXPECT_EQ(C.Length(), 3);
    ExpectNearAll(Reals(C), Uniform12345, "complex uniform");

    V.RandGauss(12345.0, 5.0, 2.0);
    ExpectNearAll(Reals(V), Gauss12345, "real gauss");
    C.RandGauss(12345.0, 5.0, 2.0);
    ExpectNearAll(Reals(C), Gauss12345, "complex gauss");
}

TEST(VecRandom, SeededStreamContinuesAcrossCallsAndResetRandRestartsIt) {
    for (const TSeededForm& Form : SeededForms()) {
        const std::vector<double> Whole = FreshFill(Form, 7.0, 12);
        TVec V;
        // Lengths 5 then 7 (odd, so the normal generator's spare value of a
        // polar pair must carry over between calls).
        V.Size(5, false);
        Form.Fill(V, 7.0);
        ExpectNearAll(Reals(V), Slice(Whole, 0, 5), std::string(Form.Name) + " first call");
        V.Size(7, false);
        Form.Fill(V, 7.0);
        ExpectNearAll(Reals(V), Slice(Whole, 5, 7), std::string(Form.Name) + " continued");
        V.ResetRand();
        Form.Fill(V, 7.0);
        ExpectNearAll(Reals(V), Slice(Whole, 0, 7), std::string(Form.Name) + " after ResetRand");
        // Two vectors each after ResetRand hold equal values.
        TVec W;
        W.Size(7, false);
        W.ResetRand();
        Form.Fill(W, 7.0);
        EXPECT_EQ(Reals(W), Reals(V)) << Form.Name;
    }
}

TEST(VecRandom, ChangingSeedOrParametersRestartsTheStream) {
    for (const TSeededForm& Form : SeededForms()) {
        TVec V;
        V.Size(4, false);
        Form.Fill(V, 1.0);
        Form.Fill(V, 2.0);
        EXPECT_EQ(Reals(V), FreshFill(Form, 2.0, 4)) << Form.Name << ": new seed";
        Form.FillOther(V, 2.0);
        TVec Fresh;
        Fresh.Size(4, false);
        Form.FillOther(Fresh, 2.0);
        EXPECT_EQ(Reals(V), Reals(Fresh)) << Form.Name << ": new parameters";
        // Back to the first parameters with the same seed: a restart, not the old stream.
        Form.Fill(V, 2.0);
        EXPECT_EQ(Reals(V), FreshFill(Form, 2.0, 4)) << Form.Name << ": parameters back";
    }
}

// A stream started without a seed must not pass for a seeded one because the
// seed last given and the parameters match: the seeded call must start at its seed.
TEST(VecRandom, SeededCallAfterAnUnseededRestartStartsAtItsSeed) {
    TVec V;
    V.Size(6, false);
    V.RandUniform(12345.0, -2.0, 3.0);
    V.RandUniform(0.0, 1.0);  // unseeded restart with other bounds
    V.RandUniform(-2.0, 3.0); // unseeded restart with the seeded call's bounds
    V.RandUniform(12345.0, -2.0, 3.0);
    ExpectNearAll(Reals(V), Uniform12345, "uniform");

    V.RandGauss(12345.0, 5.0, 2.0);
    V.RandGauss(0.0, 1.0);
    V.RandGauss(5.0, 2.0);
    V.RandGauss(12345.0, 5.0, 2.0);
    ExpectNearAll(Reals(V), Gauss12345, "gauss");
}

// Seeds are told apart by their bits, as the generator is seeded from them.
TEST(VecRandom, SeedsAreComparedByTheirBits) {
    for (const TSeededForm& Form : SeededForms()) {
        TVec V;
        V.Size(4, false);
        Form.Fill(V, 0.0);
        Form.Fill(V, -0.0);
        EXPECT_EQ(Reals(V), FreshFill(Form, -0.0, 4)) << Form.Name << ": -0 starts its own stream";
        EXPECT_NE(Reals(V), FreshFill(Form, 0.0, 4)) << Form.Name;

        const double NaNSeed = std::numeric_limits<double>::quiet_NaN();
        const std::vector<double> Whole = FreshFill(Form, NaNSeed, 8);
        Form.Fill(V, NaNSeed);
        Form.Fill(V, NaNSeed);
        ExpectNearAll(Reals(V), Slice(Whole, 4, 4), std::string(Form.Name) + ": a NaN seed continues");
    }
}

// The unseeded start: seed Random(0x7FFEFFFF) + 0x10000 and d = Random(100) +
// 100 from the framework generator; d div L + 1 passes over the vector and d
// mod L values more are skipped. Checked against the signal layer's kernels
// driven by hand.
TEST(VecRandom, UnseededStartDrawsSeedAndSkipFromTheFrameworkGenerator) {
    struct TCase {
        int32_t Length;
        bool Complex;
    };
    for (const TCase Case : {TCase{7, false}, TCase{150, false}, TCase{300, true}, TCase{6, true}}) {
        const std::string What = "length " + std::to_string(Case.Length) + (Case.Complex ? " complex" : " real");
        const int32_t Doubles = Case.Complex ? 2 * Case.Length : Case.Length;
        SetRandSeed(20261212);
        const double Seed = Random(0x7FFEFFFF) + 0x10000;
        const int32_t D = Random(100) + 100;
        const int32_t Skipped = (D / Case.Length + 1) * Doubles + (D % Case.Length) * (Case.Complex ? 2 : 1);

        std::vector<double> Expected(static_cast<size_t>(Skipped + 2 * Doubles));
        TNSPDRandUniState Uni{};
        nspdRandUniInit(Seed, -1.0, 4.0, &Uni);
        nspdbRandUni(&Uni, Expected.data(), static_cast<int>(Expected.size()));
        std::vector<double> ExpectedGauss(Expected.size());
        TNSPDRandGausState Gau{};
        nspdRandGausInit(Seed, 3.0, 0.5, &Gau);
        nspdbRandGaus(&Gau, ExpectedGauss.data(), static_cast<int>(ExpectedGauss.size()));

        TVec V;
        V.Size(Case.Length, Case.Complex);
        SetRandSeed(20261212);
        V.RandUniform(-1.0, 4.0);
        EXPECT_EQ(Reals(V), Slice(Expected, static_cast<size_t>(Skipped), static_cast<size_t>(Doubles))) << What;
        V.RandUniform(-1.0, 4.0); // the same bounds continue without touching the framework generator
        EXPECT_EQ(Reals(V), Slice(Expected, static_cast<size_t>(Skipped + Doubles), static_cast<size_t>(Doubles)))
            << What;

        SetRandSeed(20261212);
        V.RandGauss(3.0, 0.5);
        EXPECT_EQ(Reals(V), Slice(ExpectedGauss, static_cast<size_t>(Skipped), static_cast<size_t>(Doubles))) << What;
        const uint32_t FrameworkState = RandSeed();
        V.RandGauss(3.0, 0.5);
        EXPECT_EQ(RandSeed(), FrameworkState) << What;
        EXPECT_EQ(Reals(V), Slice(ExpectedGauss, static_cast<size_t>(Skipped + Doubles), static_cast<size_t>(Doubles)))
            << What;
    }
    Randomize();
}

TEST(VecRandom, UnseededStreamsOfTwoVectorsDiffer) {
    TVec A, B;
    A.Size(64, false);
    B.Size(64, false);
    A.RandUniform();
    B.RandUniform();
    EXPECT_NE(Reals(A), Reals(B));
    A.RandGauss();
    B.RandGauss();
    EXPECT_NE(Reals(A), Reals(B));
}

// Moments over N values, bounds 5 sigma of the estimator: for the mean
// sigma/sqrt(N); for the variance of a uniform variable (b-a)^2/sqrt(180 N),
// of a normal one sigma^2 sqrt(2/N); for the mean product of two independent
// centred parts sigma^2/sqrt(N). The seeded cases are fixed streams; the
// unseeded ones fail by chance with a probability below 1e-5.
namespace {

constexpr int32_t StatCount = 100000;

struct TMoments {
    double Mean = 0, Var = 0, Min = 0, Max = 0;
};

TMoments Moments(const std::vector<double>& X) {
    TMoments M;
    M.Min = M.Max = X[0];
    for (double V : X) {
        M.Mean += V;
        M.Min = std::min(M.Min, V);
        M.Max = std::max(M.Max, V);
    }
    M.Mean /= static_cast<double>(X.size());
    for (double V : X)
        M.Var += (V - M.Mean) * (V - M.Mean);
    M.Var /= static_cast<double>(X.size() - 1);
    return M;
}

using TPartCheck = std::function<void(const std::vector<double>& Part, const std::string& What)>;

// Both parts of the complex V pass Check, and they are uncorrelated: the mean
// product of the parts less Centre is 0 within 5 sigma (Sigma of each part).
void ExpectIndependentRandomParts(const TVec& V, double Centre, double Sigma, const TPartCheck& Check) {
    std::vector<double> Re, Im;
    double Product = 0;
    for (const TCplx& Z : V.CValues()) {
        Re.push_back(Z.Re);
        Im.push_back(Z.Im);
        Product += (Z.Re - Centre) * (Z.Im - Centre);
    }
    Check(Re, "complex real parts");
    Check(Im, "complex imaginary parts");
    const double N = static_cast<double>(Re.size());
    EXPECT_NEAR(Product / N, 0.0, 5 * Sigma * Sigma / std::sqrt(N)) << "parts independent";
}

void ExpectUniformMoments(const std::vector<double>& X, double Low, double High, const std::string& What) {
    const double N = static_cast<double>(X.size()), W = High - Low;
    const TMoments M = Moments(X);
    EXPECT_GE(M.Min, Low) << What;
    EXPECT_LT(M.Max, High) << What;
    // Gaps at the ends beyond 20/N of the width have probability e^-20.
    EXPECT_LT(M.Min - Low, 20.0 * W / N) << What;
    EXPECT_LT(High - M.Max, 20.0 * W / N) << What;
    EXPECT_NEAR(M.Mean, (Low + High) / 2, 5 * W / std::sqrt(12 * N)) << What;
    EXPECT_NEAR(M.Var, W * W / 12, 5 * W * W / std::sqrt(180 * N)) << What;
}

void ExpectNormalMoments(const std::vector<double>& X, double Mean, double StdDev, const std::string& What) {
    const double N = static_cast<double>(X.size());
    const TMoments M = Moments(X);
    EXPECT_NEAR(M.Mean, Mean, 5 * StdDev / std::sqrt(N)) << What;
    EXPECT_NEAR(M.Var, StdDev * StdDev, 5 * StdDev * StdDev * std::sqrt(2 / N)) << What;
}

} // namespace

TEST(VecRandom, UniformValuesStayInRangeWithUniformMoments) {
    TVec V;
    V.Size(StatCount, false);
    V.RandUniform(3.0, -4.0, 6.0);
    ExpectUniformMoments(Reals(V), -4.0, 6.0, "seeded real");
    V.RandUniform(-4.0, 6.0);
    ExpectUniformMoments(Reals(V), -4.0, 6.0, "unseeded real");
    V.RandUniform();
    ExpectUniformMoments(Reals(V), 0.0, 1.0, "default bounds");

    TVec C;
    C.Size(StatCount, true);
    C.RandUniform(-1.0, 1.0);
    ExpectIndependentRandomParts(
        C, 0.0, std::sqrt(1.0 / 3),
        [](const std::vector<double>& Part, const std::string& What) { ExpectUniformMoments(Part, -1.0, 1.0, What); });
}

TEST(VecRandom, GaussValuesHaveTheirMeanAndDeviation) {
    TVec V;
    V.Size(StatCount, false);
    V.RandGauss(9.0, 5.0, 2.0);
    ExpectNormalMoments(Reals(V), 5.0, 2.0, "seeded");
    V.RandGauss(5.0, 2.0);
    ExpectNormalMoments(Reals(V), 5.0, 2.0, "unseeded");
    // The unseeded defaults compare with the state's mean and deviation, so
    // this call restarts with (0, 1).
    V.RandGauss();
    ExpectNormalMoments(Reals(V), 0.0, 1.0, "defaults after (5, 2)");

    TVec C;
    C.Size(StatCount, true);
    C.RandGauss(-1.0, 0.5);
    ExpectIndependentRandomParts(C, -1.0, 0.5, [](const std::vector<double>& Part, const std::string& What) {
        ExpectNormalMoments(Part, -1.0, 0.5, What);
    });
}

TEST(VecRandom, EmptyVectorIsLeftAloneAndShapeIsKept) {
    TVec Empty;
    Empty.SetComplex(true);
    Empty.RandUniform();
    Empty.RandUniform(-1.0, 1.0);
    Empty.RandUniform(1.0, -1.0, 1.0);
    Empty.RandGauss();
    Empty.RandGauss(2.0, 3.0);
    Empty.RandGauss(1.0, 2.0, 3.0);
    EXPECT_EQ(Empty.Length(), 0);
    EXPECT_TRUE(Empty.Complex());
    EXPECT_FALSE(Empty.UniformInitialized());
    EXPECT_FALSE(Empty.GaussInitialized());

    TVec V;
    V.Size(5, true);
    V.RandUniform().RandGauss(1.0, 2.0);
    EXPECT_EQ(V.Length(), 5);
    EXPECT_TRUE(V.Complex());
    EXPECT_TRUE(V.UniformInitialized());
    EXPECT_TRUE(V.GaussInitialized());
}

TEST(VecRandom, ResetAndResetRandStopTheGeneratorsAndAssignCopiesNone) {
    TVec V;
    V.Size(6, false);
    V.RandUniform(12345.0, -2.0, 3.0);
    V.RandGauss(12345.0, 5.0, 2.0);
    TVec W;
    W.Assign(V);
    EXPECT_FALSE(W.UniformInitialized());
    EXPECT_FALSE(W.GaussInitialized());

    V.ResetRand();
    EXPECT_FALSE(V.UniformInitialized());
    EXPECT_FALSE(V.GaussInitialized());

    V.RandUniform(12345.0, -2.0, 3.0);
    V.RandGauss(12345.0, 5.0, 2.0);
    V.Reset(); // as the pool does on return
    EXPECT_FALSE(V.UniformInitialized());
    EXPECT_FALSE(V.GaussInitialized());
    V.Size(6, false);
    V.RandGauss(12345.0, 5.0, 2.0);
    ExpectNearAll(Reals(V), Gauss12345, "gauss restarted after Reset");
}

TEST(VecRandom, WindowFillsOnlyItsElements) {
    TVec V;
    KelruneTest::SetReal(V, {10, 11, 12, 13, 14, 15, 16});
    V.SetSubRange(2, 3);
    V.RandUniform(12345.0, -2.0, 3.0);
    V.SetFullRange();
    const std::vector<double> Got = Reals(V);
    EXPECT_EQ(Slice(Got, 0, 2), (std::vector<double>{10, 11}));
    ExpectNearAll(Slice(Got, 2, 3), Slice(Uniform12345, 0, 3), "window");
    EXPECT_EQ(Slice(Got, 5, 2), (std::vector<double>{15, 16}));
}
