/*
 * Tests the optimization component TQmatOptimization. They cover its default settings, the rule
 * that setters raise Dirty only on a real change, how a numeric gradient routine gets installed,
 * minimizing a shifted Rosenbrock function with each method, checking the parameter vector, and a
 * round trip through the component's stream. The fixture puts a start vector, the constants and
 * the objective into one component. A Pointers array reaches the objective as its Objs span, which
 * lets a test count how often the objective is called.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Filer.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tools/components/KelruneTools.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

using Pars = std::span<const double>;
using Objs = std::span<void* const>;

// Rosenbrock's valley, shifted by the constants (a, b): minimum 0 at (a, a^2).
double Rosenbrock(Pars P, Pars C, Objs O) {
    // The first pointer, when one is passed, is an int counter that goes up by one per call. An
    // empty span, as in the direct call at the end of the method test, skips counting.
    if (!O.empty())
        ++*static_cast<int*>(O[0]);
    // With C = (1, 100) and the start point (-1.2, 1), a = 2.2 and b = 1 - 1.44 = -0.44, so the
    // value is 4.84 + 100 * 0.1936 = 24.2.
    const double a = C[0] - P[0], b = P[1] - P[0] * P[0];
    return a * a + C[1] * b * b;
}

// Makes V a real vector as long as the list and copies the values in. It returns V so it can be
// passed inline, as in SetVariableParameters(&MakeVec(...)).
TVec& MakeVec(TVec& V, std::initializer_list<double> Values) {
    V.Size(static_cast<int32_t>(Values.size()), false);
    std::copy(Values.begin(), Values.end(), V.Values().begin());
    return V;
}

// The component's stream, read back into a fresh component.
void RoundTrip(TQmatOptimization& Source, TQmatOptimization& Dest) {
    TMemoryStream Stream;
    Source.SaveToStream(Stream);
    // Writing moves the stream position to the end, so it is set back to 0 before Dest reads.
    Stream.SetPosition(0);
    Dest.LoadFromStream(Stream);
}

// Saves the component and searches its raw bytes for Text, so a match shows that the property was
// written rather than left out at its default.
bool StreamHolds(TQmatOptimization& Component, const std::string& Text) {
    TMemoryStream Stream;
    Component.SaveToStream(Stream);
    const auto* Bytes = reinterpret_cast<const char*>(Stream.Memory());
    return std::string(Bytes, static_cast<std::size_t>(Stream.Size())).find(Text) != std::string::npos;
}

class OptimizationComponent : public ::testing::Test {
protected:
    void SetUp() override {
        // From (-1.2, 1) with constants (1, 100), the minimum is 0 at (1, 1).
        MakeVec(Start, {-1.2, 1});
        MakeVec(Consts, {1, 100});
        Opt.SetVariableParameters(&Start);
        Opt.SetConstantParameters(&Consts);
        Opt.SetRealFunction(Rosenbrock);
    }
    TQmatOptimization Opt{nullptr};
    TVec Start, Consts;
};

} // namespace

TEST(QmatOptimization, NewComponentHasTheDeclaredDefaults) {
    TQmatOptimization Opt(nullptr);
    EXPECT_EQ(Opt.OptimizationMethod(), optSimplex);
    EXPECT_EQ(Opt.MaxIterations(), 10000);
    EXPECT_EQ(Opt.Tolerance(), 1E-8);
    EXPECT_EQ(Opt.GradTolerance(), 1E-8);
    EXPECT_EQ(Opt.Lambda0(), 1E-5);
    EXPECT_TRUE(Opt.SoftSearch());
    EXPECT_FALSE(Opt.Dirty());
    EXPECT_EQ(Opt.NumericGradMethod(), numRichardson);
    EXPECT_EQ(Opt.GradProcedure(), &NumericGradRichardson);
    EXPECT_EQ(Opt.GradHessProcedure(), &NumericGradHess);
    EXPECT_EQ(Opt.EditorClass(), "");
    // Defaults are not stored; properties without one are.
    EXPECT_FALSE(StreamHolds(Opt, "MaxIterations"));
    EXPECT_FALSE(StreamHolds(Opt, "OptimizationMethod"));
    EXPECT_TRUE(StreamHolds(Opt, "Tolerance"));
}

TEST(QmatOptimization, SettersMarkDirtyOnlyForChanges) {
    TQmatOptimization Opt(nullptr);
    // 1E-8 equals the current value, so Dirty stays false; 1E-10 is a change and sets it.
    Opt.SetTolerance(1E-8);
    EXPECT_FALSE(Opt.Dirty());
    Opt.SetTolerance(1E-10);
    EXPECT_TRUE(Opt.Dirty());
    Opt.SetMaxIterations(10000);
    EXPECT_FALSE(Opt.Dirty()) << "an unchanged value clears Dirty";
    Opt.SetOptimizationMethod(optBFGS);
    EXPECT_TRUE(Opt.Dirty());
    Opt.SetDirty(false);
    void* Pointers[] = {nullptr};
    // Setting pointers raises Dirty even when the array holds only nullptr.
    Opt.SetPointers(Pointers);
    EXPECT_TRUE(Opt.Dirty());
    // Assigning another vector marks it; the owned one itself does not.
    TVec Other;
    Opt.SetVariableParameters(&MakeVec(Other, {3}));
    EXPECT_TRUE(Opt.Dirty());
    EXPECT_EQ(Opt.VariableParameters()->Values()[0], 3);
    Opt.SetVariableParameters(Opt.VariableParameters());
    EXPECT_FALSE(Opt.Dirty());
    // StopReason is shown and stored, never written from outside.
    Opt.SetStopReason(OptResConverged);
    EXPECT_EQ(Opt.StopReason(), OptResNotFound);
}

TEST(QmatOptimization, NilGradientInstallsTheChosenNumericRoutine) {
    TQmatOptimization Opt(nullptr);
    // Picking a numeric method does not replace a routine that is already installed; it applies
    // only once the gradient procedure is set to nullptr.
    Opt.SetNumericGradMethod(numDifference);
    EXPECT_EQ(Opt.GradProcedure(), &NumericGradRichardson) << "an installed routine stays";
    Opt.SetGradProcedure(nullptr);
    EXPECT_EQ(Opt.GradProcedure(), &NumericGradDifference);
}

TEST_F(OptimizationComponent, RecalculateWithoutObjectiveChangesNothing) {
    // With no objective, Recalculate returns without running: Dirty stays set, StopReason is
    // untouched and the start value -1.2 is kept.
    Opt.SetRealFunction(nullptr);
    Opt.SetDirty(true);
    Opt.Recalculate();
    EXPECT_TRUE(Opt.Dirty());
    EXPECT_EQ(Opt.StopReason(), OptResNotFound);
    EXPECT_EQ(Opt.VariableParameters()->Values()[0], -1.2);
}

TEST_F(OptimizationComponent, EveryMethodMinimizesRosenbrock) {
    // DFP and the conjugate gradients need the strict line search.
    const struct {
        TOptMethod Method;
        bool SoftSearch;
        bool FillsInverseHessian;
    } Cases[] = {{optSimplex, true, false}, {optMarquardt, true, true},    {optBFGS, true, true},
                 {optDFP, false, true},     {optConjGradFR, false, false}, {optConjGradPR, false, false}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(EnumInfo(Case.Method).Names[Case.Method]);
        TQmat Untouched;
        // The inverse Hessian is emptied for each case, so the 0-row check for methods that do not
        // fill it cannot see a matrix left by an earlier case.
        Opt.InverseHessian()->Size(0, 0, false);
        // The component keeps its own copy of the parameters, which holds the previous case's
        // result. Assigning Start again makes every method begin at (-1.2, 1).
        Opt.SetVariableParameters(&Start);
        Opt.SetOptimizationMethod(Case.Method);
        Opt.SetSoftSearch(Case.SoftSearch);
        int Calls = 0;
        // Calls and Pointers are local to each case and stay alive through Recalculate, which
        // reaches Calls through the pointer.
        void* Pointers[] = {&Calls};
        Opt.SetPointers(Pointers);
        Opt.Recalculate();
        EXPECT_FALSE(Opt.Dirty());
        // Any of the three stop reasons counts as success.
        EXPECT_TRUE(Opt.StopReason() == OptResConverged || Opt.StopReason() == OptResSmallGrad ||
                    Opt.StopReason() == OptResSmallStep)
            << Opt.StopReason();
        EXPECT_GT(Opt.Iterations(), 0);
        EXPECT_GT(Calls, 0) << "the pointers reach the objective";
        // Near the valley y is about x squared, so an error of 1e-3 in x moves y by about 2e-3.
        EXPECT_NEAR(Opt.VariableParameters()->Values()[0], 1, 1e-3);
        EXPECT_NEAR(Opt.VariableParameters()->Values()[1], 1, 2e-3);
        EXPECT_NEAR(Opt.FunctionMinimum(), 0, 1e-6);
        // The check is exact equality: the reported minimum must be the objective's value at the
        // reported parameters.
        EXPECT_EQ(Opt.FunctionMinimum(), Rosenbrock(Opt.VariableParameters()->Values(), Consts.Values(), {}));
        if (Case.FillsInverseHessian) {
            ASSERT_EQ(Opt.InverseHessian()->Rows(), 2);
            ASSERT_EQ(Opt.InverseHessian()->Cols(), 2);
            EXPECT_GT((*Opt.InverseHessian())(0, 0), 0);
            EXPECT_GT((*Opt.InverseHessian())(1, 1), 0);
        } else {
            EXPECT_EQ(Opt.InverseHessian()->Rows(), 0) << "left alone";
        }
    }
}

TEST_F(OptimizationComponent, ParametersMustBeARealVectorWithElements) {
    TVec Empty, Complex;
    Complex.Size(2, true);
    // An empty vector and a complex vector are both refused, with the same message.
    for (TVec* Bad : {&Empty, &Complex}) {
        Opt.SetVariableParameters(Bad);
        EXPECT_EQ(RaisedMessage([&] { Opt.Recalculate(); }), "VariableParameters: real vector of length > 0 expected");
    }
}

TEST_F(OptimizationComponent, SettingsAndParametersRoundTripThroughTheStream) {
    Opt.SetOptimizationMethod(optConjGradPR);
    Opt.SetMaxIterations(500);
    Opt.SetTolerance(1E-10);
    Opt.SetLambda0(0.25);
    Opt.SetGradTolerance(1E-7);
    Opt.SetSoftSearch(false);
    Opt.SetNumericGradMethod(numDifference);
    // Recalculating first means the stream carries the optimized parameters and a StopReason that
    // has been set.
    Opt.Recalculate();
    TQmatOptimization Copy(nullptr);
    RoundTrip(Opt, Copy);
    EXPECT_EQ(Copy.OptimizationMethod(), optConjGradPR);
    EXPECT_EQ(Copy.MaxIterations(), 500);
    EXPECT_EQ(Copy.Tolerance(), 1E-10);
    EXPECT_EQ(Copy.Lambda0(), 0.25);
    EXPECT_EQ(Copy.GradTolerance(), 1E-7);
    EXPECT_FALSE(Copy.SoftSearch());
    EXPECT_EQ(Copy.NumericGradMethod(), numDifference);
    EXPECT_EQ(Copy.StopReason(), OptResNotFound) << "StopReason is stored but never read back into the component";
    ASSERT_EQ(Copy.VariableParameters()->Length(), 2);
    EXPECT_EQ(Copy.VariableParameters()->Values()[0], Opt.VariableParameters()->Values()[0]);
    // The constant parameters travel in the stream too.
    EXPECT_EQ(Copy.ConstantParameters()->Values()[1], 100);
}
