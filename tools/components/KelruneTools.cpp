/*
 * Supplies name tables for the optimizer enums, publishes TQmatOptimization's properties with
 * their defaults, and implements the component. The component owns two parameter vectors and an
 * inverse-Hessian matrix, and takes settings through setters. Recalculate picks Simplex,
 * Marquardt, BFGS or ConjGrad by OptimizationMethod, passes the variable parameters as the span to
 * minimize, and stores the iteration count, minimum and stop reason. FDirty is raised when
 * parameters or pointers are replaced, and cleared after a run.
 */
#include "kelrune/tools/components/KelruneTools.h"

#include <utility>

#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {

inline namespace Optimization {
const TEnumInfo& EnumInfo(TOptStopReason) {
    // A function-local static, built once on first call and shared by every later caller.
    static const TEnumInfo Info{"TOptStopReason",
                                {"OptResNotFound", "OptResSmallGrad", "OptResSingular", "OptResSmallStep",
                                 "OptResZeroStep", "OptResBigLambda", "OptResMaxIter", "OptResConverged"}};
    return Info;
}
} // namespace Optimization

inline namespace KelruneTools {

const TEnumInfo& EnumInfo(TOptMethod) {
    static const TEnumInfo Info{"TOptMethod",
                                {"optSimplex", "optMarquardt", "optBFGS", "optDFP", "optConjGradFR", "optConjGradPR"}};
    return Info;
}

const TEnumInfo& EnumInfo(TNumericGradMethod) {
    static const TEnumInfo Info{"TNumericGradMethod", {"numRichardson", "numDifference"}};
    return Info;
}

const TClassInfo& TQmatOptimization::StaticClassInfo() {
    using T = TQmatOptimization;
    // Built once, with TQmatComponent's class info as parent. Each Default call directly follows
    // the property it belongs to: OptimizationMethod, MaxIterations, SoftSearch and
    // NumericGradMethod.
    static const TClassInfo Info =
        TPublished<T>("TQmatOptimization", &TQmatComponent::StaticClassInfo())
            .Property("Dirty", &T::Dirty, &T::SetDirty)
            .Property("OptimizationMethod", &T::OptimizationMethod, &T::SetOptimizationMethod)
            .Default(optSimplex)
            .Property("MaxIterations", &T::MaxIterations, &T::SetMaxIterations)
            .Default(10000)
            .Property("Tolerance", &T::Tolerance, &T::SetTolerance)
            .Property("VariableParameters", &T::VariableParameters, &T::SetVariableParameters)
            .Property("ConstantParameters", &T::ConstantParameters, &T::SetConstantParameters)
            .Property("Lambda0", &T::Lambda0, &T::SetLambda0)
            .Property("GradTolerance", &T::GradTolerance, &T::SetGradTolerance)
            .Property("SoftSearch", &T::SoftSearch, &T::SetSoftSearch)
            .Default(1)
            .Property("StopReason", &T::StopReason, &T::SetStopReason)
            .Property("NumericGradMethod", &T::NumericGradMethod, &T::SetNumericGradMethod)
            .Default(numRichardson)
            .Build();
    return Info;
}

// The vectors and the matrix are the component's own (made with new, not
// lent by the object cache), since they live as long as the component.
TQmatOptimization::TQmatOptimization(TComponent* AOwner)
    : TQmatComponent(AOwner), FConstantParameters(new TVec), FVariableParameters(new TVec), FInverseHessian(new TQmat) {
    // Passing nullptr installs the numeric fallbacks, so both procedures are set once construction
    // ends.
    SetGradProcedure(nullptr);
    SetGradHessProcedure(nullptr);
}

// Frees the three objects the constructor allocated with new.
TQmatOptimization::~TQmatOptimization() {
    delete FVariableParameters;
    delete FConstantParameters;
    delete FInverseHessian;
}

void TQmatOptimization::SetOptimizationMethod(TOptMethod Value) { Change(FOptimizationMethod, Value); }
void TQmatOptimization::SetMaxIterations(int32_t Value) { Change(FMaxIterations, Value); }
void TQmatOptimization::SetTolerance(double Value) { Change(FTolerance, Value); }
void TQmatOptimization::SetLambda0(double Value) { Change(FLambda0, Value); }
void TQmatOptimization::SetGradTolerance(double Value) { Change(FGradTolerance, Value); }
void TQmatOptimization::SetSoftSearch(bool Value) { Change(FSoftSearch, Value); }
void TQmatOptimization::SetNumericGradMethod(TNumericGradMethod Value) { Change(FNumericGradMethod, Value); }

void TQmatOptimization::SetVariableParameters(TVec* Value) {
    // Copies Value's contents into the held vector. FDirty is set only when Value is a different
    // object from the held one.
    FDirty = Value != FVariableParameters;
    FVariableParameters->Assign(*Value);
}

void TQmatOptimization::SetConstantParameters(TVec* Value) {
    FDirty = Value != FConstantParameters;
    FConstantParameters->Assign(*Value);
}

void TQmatOptimization::SetGradProcedure(TGrad Value) {
    if (Value)
        FGradProcedure = Value;
    else
        FGradProcedure = FNumericGradMethod == numRichardson ? NumericGradRichardson : NumericGradDifference;
}

void TQmatOptimization::SetGradHessProcedure(TGradHess Value) { FGradHessProcedure = Value ? Value : NumericGradHess; }

void TQmatOptimization::SetPointers(std::span<void* const> Pointers) {
    // The pointer list is copied, so the caller's array need not outlive this component.
    FPointers.assign(Pointers.begin(), Pointers.end());
    FDirty = true;
}

void TQmatOptimization::Recalculate() {
    // With no function set nothing runs, and FDirty keeps its value.
    if (!FRealFunction)
        return;
    // The minimizers take the number of unknowns from the array they are
    // given: a complex vector would hand them its interleaved parts, an empty
    // one nothing to minimize.
    Require(!FVariableParameters->Complex() && FVariableParameters->Length() > 0,
            "VariableParameters: real vector of length > 0 expected");
    // A writable span over the variable parameters, passed to each minimizer.
    const std::span<double> Pars = FVariableParameters->Values();
    // as_const selects the read-only Values overload of the constant vector.
    const std::span<const double> Consts = std::as_const(*FConstantParameters).Values();
    const std::span<void* const> Pointers(FPointers);
    switch (FOptimizationMethod) {
        case optSimplex:
            // Simplex is the only branch given neither a gradient nor a Hessian procedure.
            FIterations = Simplex(FRealFunction, Pars, Consts, Pointers, FFunctionMinimum, FStopReason, FMaxIterations,
                                  FTolerance, FVerbose);
            break;
        case optMarquardt:
            FIterations =
                Marquardt(FRealFunction, FGradHessProcedure, Pars, Consts, Pointers, FFunctionMinimum, FInverseHessian,
                          FStopReason, FMaxIterations, FTolerance, FGradTolerance, FLambda0, FVerbose);
            break;
        case optBFGS:
        case optDFP:
            // BFGS and DFP share one routine; the flag is true for optDFP.
            FIterations = BFGS(FRealFunction, FGradProcedure, Pars, Consts, Pointers, FFunctionMinimum, FInverseHessian,
                               FStopReason, FOptimizationMethod == optDFP, FSoftSearch, FMaxIterations, FTolerance,
                               FGradTolerance, FVerbose);
            break;
        case optConjGradFR:
        case optConjGradPR:
            // The flag passed to ConjGrad is true for optConjGradFR and false for optConjGradPR.
            FIterations = ConjGrad(FRealFunction, FGradProcedure, Pars, Consts, Pointers, FFunctionMinimum, FStopReason,
                                   FOptimizationMethod == optConjGradFR, FSoftSearch, FMaxIterations, FTolerance,
                                   FGradTolerance, FVerbose);
            break;
    }
    // Cleared after the switch, including when FOptimizationMethod matched no case and no
    // minimizer ran.
    FDirty = false;
}

} // namespace KelruneTools
} // namespace Kelrune
