/*
 * Implements the function evaluator component and the value-list template. Setting Formula looks
 * the text up in the component's own expression list, compiling and adding it when absent, then
 * evaluates the selection and stores the formatted text in Result. The value lists keep each
 * line's value behind its own unique_ptr, so growing or shrinking the vector of lines never moves
 * a value, and an address from Objects stays valid while its line exists.
 */
#include "kelrune/tools/parser/FunctionEvaluator.h"

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/ListErrors.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {
inline namespace QmatParseExpr {

const TEnumInfo& EnumInfo(TFunctionResultFormat) {
    static const TEnumInfo Info{"TFunctionResultFormat", {"frfDouble", "frfComplex", "frfBool", "frfHex"}};
    return Info;
}

const TClassInfo& TQmatFunctionEvaluator::StaticClassInfo() {
    using T = TQmatFunctionEvaluator;
    static const TClassInfo Info = TPublished<T>("TQmatFunctionEvaluator", &TComponent::StaticClassInfo())
                                       .Property("Formula", &T::Formula, &T::SetFormula)
                                       .Property("Result", &T::Result, &T::SetResult)
                                       .Property("ResultFormat", &T::ResultFormat, &T::SetResultFormat)
                                       .Build();
    return Info;
}

TQmatFunctionEvaluator::TQmatFunctionEvaluator(TComponent* AOwner)
    : TComponent(AOwner), FExpressions(std::make_unique<TQmatExpression>()) {}

TQmatFunctionEvaluator::~TQmatFunctionEvaluator() = default;

std::string TQmatFunctionEvaluator::Formula() const {
    if (!FExpressions)
        ERaise("FExpressions = nil!");
    // Any index outside the list, including -1 for no selection, yields the empty text rather than
    // an error.
    const int32_t Index = FExpressions->ExpressionIndex();
    return Index >= 0 && Index < FExpressions->Count() ? FExpressions->Strings(Index) : std::string();
}

void TQmatFunctionEvaluator::SetFormula(const std::string& S) {
    if (!FExpressions)
        ERaise("FExpressions = nil!");
    // IndexOf ignores letter case, so "SIN(x)" selects an existing "sin(x)" line instead of
    // compiling a second copy.
    const int32_t Index = FExpressions->IndexOf(S);
    if (Index < 0)
        FExpressions->Add(S);
    else
        FExpressions->SetExpressionIndex(Index);
    // When nothing ends up selected, no evaluation runs and Result keeps its previous text.
    if (FExpressions->ExpressionIndex() < 0)
        return;
    switch (FResultFormat) {
        case frfDouble:
            FResult = FloatToStr(FExpressions->Evaluate());
            break;
        case frfComplex:
            FResult = CplxToStr(FExpressions->EvaluateCplx(), 0);
            break;
        case frfBool:
            // A Boolean result is written as the single character 1 or 0.
            FResult.assign(1, FExpressions->EvaluateBool() ? '1' : '0');
            break;
        case frfHex:
            FResult = FExpressions->EvaluateHex();
            break;
    }
}

template <class T>
const typename TValueList<T>::TValueLine& TValueList<T>::Line(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FLines[static_cast<std::size_t>(Index)];
}

template <class T>
typename TValueList<T>::TValueLine& TValueList<T>::Line(int32_t Index) {
    CheckListIndex(Index, Count());
    return FLines[static_cast<std::size_t>(Index)];
}

template <class T>
void TValueList<T>::InsertValue(int32_t Index, const std::string& S, const T& X) {
    // The bound is one past Count so that Index == Count, which AddValue passes, appends at the
    // end.
    CheckListIndex(Index, Count() + 1);
    FLines.insert(FLines.begin() + Index, TValueLine{S, std::make_unique<T>(X)});
}

template <class T>
void TValueList<T>::Delete(int32_t Index) {
    CheckListIndex(Index, Count());
    FLines.erase(FLines.begin() + Index);
}

// These instantiations supply the definitions that the header's extern declarations point other
// units to.
template class TValueList<double>;
template class TValueList<TCplx>;

} // namespace QmatParseExpr
} // namespace Kelrune
