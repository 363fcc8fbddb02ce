#pragma once
// Two conveniences around the expression list: the function evaluator
// component, which turns a formula into a result text, and the value lists
// TRealList and TCplxList, which keep one value per named line at an address
// that never moves, so that the values can be bound with DefineVariable and
// DefineVariableCplx.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kelrune/framework/Component.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tools/parser/ExpressionList.h"

namespace Kelrune {
inline namespace QmatParseExpr {

enum TFunctionResultFormat { frfDouble, frfComplex, frfBool, frfHex };
const TEnumInfo& EnumInfo(TFunctionResultFormat);

class TQmatFunctionEvaluator : public TComponent {
public:
    // Published after Name and Tag: Formula, Result, ResultFormat, all stored
    // and without default.
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TQmatFunctionEvaluator(TComponent* AOwner);
    ~TQmatFunctionEvaluator() override;

    // The text of the selected expression; empty when none is selected.
    std::string Formula() const;
    // Adds S when it is not yet a line (compiling it), else selects that
    // line; then evaluates the selection and writes Result in ResultFormat.
    // Errors propagate and leave Result as it was.
    void SetFormula(const std::string& S);
    const std::string& Result() const noexcept { return FResult; }
    void SetResult(const std::string& Value) { FResult = Value; }
    TFunctionResultFormat ResultFormat() const noexcept { return FResultFormat; }
    void SetResultFormat(TFunctionResultFormat Value) noexcept { FResultFormat = Value; }
    TQmatExpression* Expressions() const noexcept { return FExpressions.get(); }
    // Ignored: the component keeps its own expression list.
    void SetExpressions(TQmatExpression*) noexcept {}

private:
    std::unique_ptr<TQmatExpression> FExpressions;
    std::string FResult;
    TFunctionResultFormat FResultFormat = frfDouble;
};

// A string list whose every line owns one value of type T, allocated for it
// alone. Lines enter only with a value (Add, AddValue, Insert, InsertValue).
template <class T>
class TValueList : public TStrings {
public:
    int32_t Count() const override { return static_cast<int32_t>(FLines.size()); }
    const std::string& Strings(int32_t Index) const override { return Line(Index).Text; }
    void SetStrings(int32_t Index, const std::string& S) override { Line(Index).Text = S; }
    // InsertValue(Index, S, zero).
    void Insert(int32_t Index, const std::string& S) override { InsertValue(Index, S, T{}); }
    void InsertValue(int32_t Index, const std::string& S, const T& X);
    int32_t AddValue(const std::string& S, const T& X) {
        InsertValue(Count(), S, X);
        return Count() - 1;
    }
    void Delete(int32_t Index) override;
    void Clear() override { FLines.clear(); }

    T GetValue(int32_t Index) const { return *Line(Index).Value; }
    void PutValue(int32_t Index, const T& X) { *Line(Index).Value = X; }
    // The address of the line's value: fixed for the life of the line.
    T* Objects(int32_t Index) const { return Line(Index).Value.get(); }

private:
    struct TValueLine {
        std::string Text;
        std::unique_ptr<T> Value;
    };
    const TValueLine& Line(int32_t Index) const;
    TValueLine& Line(int32_t Index);
    std::vector<TValueLine> FLines;
};

using TRealList = TValueList<double>;
using TCplxList = TValueList<TCplx>;

extern template class TValueList<double>;
extern template class TValueList<TCplx>;

} // namespace QmatParseExpr
} // namespace Kelrune
