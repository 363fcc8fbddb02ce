#pragma once
// Module KelruneTools: TQmatOptimization, the minimizers of the Optimization
// module as a component. The settings are published (and so stored with the
// component stream); the objective and derivative routines are public.
// Recalculate runs the chosen method on VariableParameters, in place.
#include <cstdint>
#include <span>
#include <vector>

#include "kelrune/core/numerics/Optimization.h"
#include "kelrune/framework/TypeInfo.h"
#include "kelrune/tools/components/QmatBaseComp.h"

namespace Kelrune {

class TVec;
class TQmat;
class TStrings;

inline namespace KelruneTools {

enum TOptMethod : int32_t { optSimplex, optMarquardt, optBFGS, optDFP, optConjGradFR, optConjGradPR };
const TEnumInfo& EnumInfo(TOptMethod);

enum TNumericGradMethod : int32_t { numRichardson, numDifference };
const TEnumInfo& EnumInfo(TNumericGradMethod);

} // namespace KelruneTools

inline namespace Optimization {
const TEnumInfo& EnumInfo(TOptStopReason);
}

inline namespace KelruneTools {

class TQmatOptimization : public TQmatComponent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // Simplex, 10000 iterations, Tolerance and GradTolerance 1E-8, Lambda0
    // 1E-5, SoftSearch, the numeric derivatives installed.
    explicit TQmatOptimization(TComponent* AOwner);
    ~TQmatOptimization() override;

    // ---- Published ------------------------------------------------------------
    // Settings changed since the last Recalculate. Each setting's setter sets
    // Dirty to whether its value changed, so an unchanged value clears it.
    bool Dirty() const noexcept { return FDirty; }
    void SetDirty(bool Value) noexcept { FDirty = Value; }
    TOptMethod OptimizationMethod() const noexcept { return FOptimizationMethod; }
    void SetOptimizationMethod(TOptMethod Value);
    int32_t MaxIterations() const noexcept { return FMaxIterations; }
    void SetMaxIterations(int32_t Value);
    double Tolerance() const noexcept { return FTolerance; }
    void SetTolerance(double Value);
    // Start point in, minimizer out. Writing copies the given vector (Assign);
    // Dirty := whether it is another object than the owned one.
    TVec* VariableParameters() const noexcept { return FVariableParameters; }
    void SetVariableParameters(TVec* Value);
    // Constants handed to the objective.
    TVec* ConstantParameters() const noexcept { return FConstantParameters; }
    void SetConstantParameters(TVec* Value);
    double Lambda0() const noexcept { return FLambda0; }
    void SetLambda0(double Value);
    double GradTolerance() const noexcept { return FGradTolerance; }
    void SetGradTolerance(double Value);
    bool SoftSearch() const noexcept { return FSoftSearch; }
    void SetSoftSearch(bool Value);
    // Why the last run stopped; writing is ignored (only Recalculate sets it).
    TOptStopReason StopReason() const noexcept { return FStopReason; }
    void SetStopReason(TOptStopReason) noexcept {}
    // Which numeric gradient a nil GradProcedure installs; changing it later
    // does not replace an installed routine.
    TNumericGradMethod NumericGradMethod() const noexcept { return FNumericGradMethod; }
    void SetNumericGradMethod(TNumericGradMethod Value);

    // ---- Public -----------------------------------------------------------------
    // The objective; nil: Recalculate does nothing.
    TRealFunction RealFunction() const noexcept { return FRealFunction; }
    void SetRealFunction(TRealFunction Value) noexcept { FRealFunction = Value; }
    // The gradient of BFGS, DFP and the conjugate gradients; nil installs the
    // numeric gradient NumericGradMethod names.
    TGrad GradProcedure() const noexcept { return FGradProcedure; }
    void SetGradProcedure(TGrad Value);
    // Gradient and Hessian of Marquardt; nil installs NumericGradHess.
    TGradHess GradHessProcedure() const noexcept { return FGradHessProcedure; }
    void SetGradHessProcedure(TGradHess Value);
    // Progress lines of the minimizers (not owned); nil: none.
    void SetVerbose(TStrings* Value) noexcept { FVerbose = Value; }
    // The object pointers handed to the objective (copied); Dirty := True.
    void SetPointers(std::span<void* const> Pointers);

    // Filled by Marquardt, BFGS and DFP.
    TQmat* InverseHessian() const noexcept { return FInverseHessian; }
    int32_t Iterations() const noexcept { return FIterations; }
    double FunctionMinimum() const noexcept { return FFunctionMinimum; }

    // Runs OptimizationMethod from VariableParameters (a real vector of at
    // least one element, else "VariableParameters: real vector of length > 0
    // expected"); sets VariableParameters, FunctionMinimum, StopReason,
    // Iterations and clears Dirty. Nothing at all without a RealFunction.
    void Recalculate();

    std::string EditorClass() override { return ""; }

private:
    // Dirty := (Value differs from Field); Field := Value.
    template <class V>
    void Change(V& Field, V Value) {
        FDirty = Field != Value;
        Field = Value;
    }

    TOptMethod FOptimizationMethod = optSimplex;
    bool FDirty = false;
    int32_t FMaxIterations = 10000;
    TStrings* FVerbose = nullptr;
    std::vector<void*> FPointers;
    TVec* FConstantParameters = nullptr;
    TVec* FVariableParameters = nullptr;
    double FTolerance = 1E-8;
    double FLambda0 = 1E-5;
    double FGradTolerance = 1E-8;
    TGrad FGradProcedure = nullptr;
    TGradHess FGradHessProcedure = nullptr;
    TRealFunction FRealFunction = nullptr;
    bool FSoftSearch = true;
    TOptStopReason FStopReason = OptResNotFound;
    TNumericGradMethod FNumericGradMethod = numRichardson;
    TQmat* FInverseHessian = nullptr;
    int32_t FIterations = 0;
    double FFunctionMinimum = 0;
};

} // namespace KelruneTools
} // namespace Kelrune
