#pragma once
// The building blocks of the expression parser: the evaluation node
// TExpressionRec with its operand reference TExprOperand, the word classes of
// the vocabulary (constants, variables, brackets, the separator, functions,
// operators and string comparisons), the token list and the word table, and
// the parser's exception.
//
// A compiled expression is a list of nodes run in order. Every node's Oper
// reads its arguments through Args[i] (operand records of other nodes or of
// value words) and writes its result into its own Value or CValue, setting
// Res.IsComplex to say which. Res always refers to the node's own Value and
// CValue. Application callbacks registered with DefineFunction follow the
// same protocol.
#include <cstdint>
#include <string>
#include <string_view>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/framework/Object.h"
#include "kelrune/tools/parser/QmatParseObjects.h"

namespace Kelrune {
inline namespace QmatParseClass {

struct TExpressionRec;
using PExpressionRec = TExpressionRec*;
// Every evaluation callback: computes one node.
using TDoubleFunc = void (*)(PExpressionRec Node);

// Through this record every value is read and written. A reader looks at
// IsComplex, then reads PCplx^ or PDouble^; the other pointer may be nil or
// stale.
struct TExprOperand {
    TCplx* PCplx;
    double* PDouble;
    bool IsComplex;
};

class TExprWord;

// One node of an evaluation list. Fields in this order; callbacks address
// them by name. While a tree is built, Args hold child nodes; after linking
// they point at the children's Res or at value words' operand records.
struct TExpressionRec {
    double Value;
    TCplx CValue;
    TDoubleFunc Oper;
    PExpressionRec Next;
    TExprOperand Res;
    TExprWord* NodeWord;
    TExprOperand* Args[8];
};

inline constexpr int MaxArgs = 8;

enum TVariableType { vtDouble, vtBoolean, vtString, vtLeftBracket, vtRightBracket, vtComma, vtCplx };
enum TOper { op_eq, op_gt, op_lt, op_ge, op_le, op_in };

// Syntax errors, "Too many arguments", string-operator errors and "Expression
// is not boolean".
class EParserException : public Exception {
public:
    using Exception::Exception;
};

// The Oper of every value word (constants, literals, variables): copies the
// value Args[0] refers to into the node. Runs only for an expression that is
// a single value.
void _Variable(PExpressionRec Node);
// The Oper of a string comparison: 1 when it holds, else 0.
void _LogString(PExpressionRec Node);

// Runs every node from Head along Next and returns the last node's Res; nil
// for a nil Head. This is the hot path: no allocation, no lookup.
inline TExprOperand* EvaluateList(PExpressionRec Head) {
    if (!Head)
        return nullptr;
    PExpressionRec Node = Head;
    for (;;) {
        Node->Oper(Node);
        if (!Node->Next)
            return &Node->Res;
        Node = Node->Next;
    }
}

// ---- Words ----------------------------------------------------------------------

class TExprWord : public TObject {
public:
    // Name is stored in lower case.
    TExprWord(std::string_view Name, TDoubleFunc Oper);

    const std::string& Name() const noexcept { return FName; }
    TDoubleFunc Oper() const noexcept { return FOper; }

    virtual bool GetIsOper() const { return false; }
    virtual std::string GetAsString() const { return {}; }
    virtual bool GetCanVary() const { return false; }
    virtual TVariableType GetVarType() const { return vtDouble; }
    virtual int32_t GetNFunctionArg() const { return 0; }
    // The word's operand record; nil for words that hold no value.
    virtual TExprOperand* AsPointer() { return nullptr; }

    bool IsOper() const { return GetIsOper(); }
    std::string AsString() const { return GetAsString(); }
    bool CanVary() const { return GetCanVary(); }
    TVariableType VarType() const { return GetVarType(); }
    int32_t NFunctionArg() const { return GetNFunctionArg(); }
    // True for value words: every constant, literal and variable.
    bool GetIsVariable() const noexcept { return FOper == &_Variable; }
    bool IsVariable() const noexcept { return GetIsVariable(); }

protected:
    std::string FName;
    TDoubleFunc FOper;
};

// The storage of a value word. The operand record comes first so that the
// assignment callback can reach the word's own value from the record.
struct TExprValueCell {
    TExprOperand Operand;
    double Value;
    TCplx CValue;
};

// A constant: value from text (StrToCplx; empty text gives NaN), from a
// double or from a complex number. It reads as complex exactly when the
// imaginary part is not 0.
class TDoubleConstant : public TExprWord {
public:
    TDoubleConstant(std::string_view Name, std::string_view ValueText);
    TDoubleConstant(std::string_view Name, double X);
    TDoubleConstant(std::string_view Name, const TCplx& Z);
    TExprOperand* AsPointer() override { return &FCell.Operand; }
    // Makes the constant read as complex (True) or real, whatever its
    // imaginary part.
    void SetIsComplex(bool Value) noexcept { FCell.Operand.IsComplex = Value; }

protected:
    void SetValue(const TCplx& Z) noexcept;

private:
    TExprValueCell FCell;
};

class TBooleanConstant : public TDoubleConstant {
public:
    using TDoubleConstant::TDoubleConstant;
    TVariableType GetVarType() const override { return vtBoolean; }
};

// An unknown identifier met by the compiler: NaN until the application
// writes a value through AsPointer or an assignment sets it.
class TGeneratedVariable : public TDoubleConstant {
public:
    explicit TGeneratedVariable(std::string_view Name);
    std::string GetAsString() const override { return FAsString; }
    bool GetCanVary() const override { return true; }
    TVariableType GetVarType() const override { return FVarType; }

private:
    std::string FAsString;
    TVariableType FVarType = vtDouble;
};

// A variable bound to the caller's double or TCplx, read at every evaluation;
// the storage must outlive the word.
class TDoubleVariable : public TExprWord {
public:
    TDoubleVariable(std::string_view Name, double* P);
    TDoubleVariable(std::string_view Name, TCplx* P);
    bool GetCanVary() const override { return true; }
    TExprOperand* AsPointer() override { return &FCell.Operand; }

private:
    TExprValueCell FCell;
};

// A quoted literal: the value is Text without its quotes when it has both.
class TStringConstant : public TExprWord {
public:
    explicit TStringConstant(std::string_view Text);
    std::string GetAsString() const override { return FValue; }
    TVariableType GetVarType() const override { return vtString; }

private:
    std::string FValue;
};

// The caller's string, read at every evaluation (one leading and one
// trailing quote stripped when it has both).
class TStringVariable : public TExprWord {
public:
    TStringVariable(std::string_view Name, std::string* P);
    std::string GetAsString() const override;
    TVariableType GetVarType() const override { return vtString; }
    bool GetCanVary() const override { return true; }

private:
    std::string* FPString;
};

class TLeftBracket : public TExprWord {
public:
    explicit TLeftBracket(std::string_view Name) : TExprWord(Name, nullptr) {}
    TVariableType GetVarType() const override { return vtLeftBracket; }
};

class TRightBracket : public TExprWord {
public:
    explicit TRightBracket(std::string_view Name) : TExprWord(Name, nullptr) {}
    TVariableType GetVarType() const override { return vtRightBracket; }
};

class TComma : public TExprWord {
public:
    explicit TComma(std::string_view Name) : TExprWord(Name, nullptr) {}
    TVariableType GetVarType() const override { return vtComma; }
};

// A function (written name(arg, ...), precedence 0) or an operator. NArgs
// above 8 raises "Too many arguments".
class TFunction : public TExprWord {
public:
    TFunction(std::string_view Name, TDoubleFunc Oper, int32_t NArgs);
    TFunction(std::string_view Name, TDoubleFunc Oper, int32_t NArgs, bool IsOper, int32_t Precedence);
    bool GetIsOper() const override { return FIsOper; }
    int32_t GetNFunctionArg() const override { return FNArgs; }
    // Smaller binds tighter.
    int32_t Precedence() const noexcept { return FPrecedence; }

private:
    bool FIsOper;
    int32_t FPrecedence;
    int32_t FNArgs;
};

// A function whose result changes between calls: never folded.
class TVaryingFunction : public TFunction {
public:
    using TFunction::TFunction;
    bool GetCanVary() const override { return true; }
};

class TBooleanFunction : public TFunction {
public:
    using TFunction::TFunction;
    TVariableType GetVarType() const override { return vtBoolean; }
};

// A comparison of two string words; Name is the operator ("=", ">", "<",
// ">=", "<=", "in"), any other raises "<Name> is not a valid string operand".
class TLogicalStringOper : public TExprWord {
public:
    TLogicalStringOper(std::string_view Name, TExprWord* Left, TExprWord* Right);
    bool GetCanVary() const override { return FLeft->CanVary() || FRight->CanVary(); }
    TVariableType GetVarType() const override { return vtBoolean; }
    // Compares Left.AsString with Right.AsString, byte by byte.
    bool Evaluate() const;
    TOper Operation() const noexcept { return FOperation; }
    TExprWord* Left() const noexcept { return FLeft; }
    TExprWord* Right() const noexcept { return FRight; }

private:
    TOper FOperation;
    TExprWord* FLeft;
    TExprWord* FRight;
};

// True when Left equals one item of the ","-separated list Right.
bool InList(const std::string& Left, const std::string& Right);

// ---- Token list and word table ------------------------------------------------------

// A list of words that owns none of them.
class TExprCollection : public TNoOwnerCollection {
public:
    TExprCollection() : TNoOwnerCollection(0) {}
    TExprWord* Word(int32_t Index) const { return static_cast<TExprWord*>(Items(Index)); }
    // Raises "Unequal brackets" unless every "(" has its ")".
    void Check() const;
    // Removes a "(" at the start and a ")" at the end while they match each other.
    void EraseExtraBrackets();
    // The same on the tokens First..Last-1: narrows the range instead.
    void ExtraBrackets(int32_t& First, int32_t& Last) const;
    // The first position at or after From whose word takes arguments, at a
    // bracket depth (counted from From) of 0 or less; Count when there is none.
    int32_t NextOper(int32_t From) const { return NextOper(From, Count()); }
    // The same among the tokens before Last; Last when there is none.
    int32_t NextOper(int32_t From, int32_t Last) const;
};

// The word table: words sorted by name without regard to letter case; owns them.
class TExpressList : public TSortedCollection {
public:
    explicit TExpressList(int32_t ACapacity) : TSortedCollection(ACapacity) {}
    int Compare(const void* Key1, const void* Key2) const override;
    const void* KeyOf(void* Item) const override;
    TExprWord* Word(int32_t Index) const { return static_cast<TExprWord*>(Items(Index)); }
    // The word named Name (any case), or nil.
    TExprWord* Find(std::string_view Name) const;
};

} // namespace QmatParseClass
} // namespace Kelrune
