/*
 * Implements the vocabulary's words, the two evaluation callbacks they use, the bracket handling
 * of the token list and the case-blind lookup of the word table. A value word's operand record
 * points either at the word's own Value and CValue or, for a bound variable, at the caller's
 * storage, and _Variable copies whichever it refers to into a node. A string comparison resolves
 * its operator name once at construction and compares both words' texts each time _LogString runs.
 * The token-list routines count bracket depth with BracketStep: +1 for a left bracket, -1 for a
 * right one.
 */
#include "kelrune/tools/parser/QmatParseClass.h"

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/tools/parser/detail/AsciiCase.h"

namespace Kelrune {
inline namespace QmatParseClass {

namespace {

// Text without one leading and one trailing quote, when it has both.
std::string Unquoted(std::string_view Text) {
    // Both ends must be quotes and the text at least two characters long: "'abc'" gives "abc",
    // while a lone "'" stays as it is.
    if (Text.size() >= 2 && Text.front() == '\'' && Text.back() == '\'')
        return std::string(Text.substr(1, Text.size() - 2));
    return std::string(Text);
}

TOper StringOperation(const std::string& Name) {
    if (Name == "=")
        return op_eq;
    if (Name == ">")
        return op_gt;
    if (Name == "<")
        return op_lt;
    if (Name == ">=")
        return op_ge;
    if (Name == "<=")
        return op_le;
    if (Name == "in")
        return op_in;
    // Any other name, such as "<>", raises here, so constructing a TLogicalStringOper with it
    // fails.
    throw EParserException(Name + " is not a valid string operand");
}

} // namespace

void _Variable(PExpressionRec Node) {
    const TExprOperand& A = *Node->Args[0];
    // Only the field that matches the source's kind is written; the other keeps its previous
    // contents.
    Node->Res.IsComplex = A.IsComplex;
    if (A.IsComplex)
        Node->CValue = *A.PCplx;
    else
        Node->Value = *A.PDouble;
}

void _LogString(PExpressionRec Node) {
    Node->Value = static_cast<TLogicalStringOper*>(Node->NodeWord)->Evaluate() ? 1.0 : 0.0;
    Node->Res.IsComplex = false;
}

// ---- Words ----------------------------------------------------------------------

TExprWord::TExprWord(std::string_view Name, TDoubleFunc Oper) : FName(Detail::AsciiLower(Name)), FOper(Oper) {}

TDoubleConstant::TDoubleConstant(std::string_view Name, std::string_view ValueText) : TExprWord(Name, &_Variable) {
    // No text: a real NaN, which the application may overwrite.
    if (ValueText.empty()) {
        SetValue(CNAN);
        // Forces the operand real whatever imaginary part CNAN carries, so the unset value reads
        // as a real NaN.
        FCell.Operand.IsComplex = false;
    } else {
        SetValue(StrToCplx(ValueText));
    }
}

TDoubleConstant::TDoubleConstant(std::string_view Name, double X) : TExprWord(Name, &_Variable) {
    SetValue(TCplx{X, 0.0});
}

TDoubleConstant::TDoubleConstant(std::string_view Name, const TCplx& Z) : TExprWord(Name, &_Variable) { SetValue(Z); }

void TDoubleConstant::SetValue(const TCplx& Z) noexcept {
    FCell.Value = Z.Re;
    FCell.CValue = Z;
    // Value mirrors the real part for real readers; only a nonzero imaginary part marks the
    // operand complex, so 3+0i reads real and 3+2i complex.
    FCell.Operand = {&FCell.CValue, &FCell.Value, Z.Im != 0.0};
}

TGeneratedVariable::TGeneratedVariable(std::string_view Name) : TDoubleConstant(Name, std::string_view()) {}

TDoubleVariable::TDoubleVariable(std::string_view Name, double* P) : TExprWord(Name, &_Variable) {
    FCell.Value = 0.0;
    FCell.CValue = C_ZERO;
    FCell.Operand = {nullptr, P, false};
}

TDoubleVariable::TDoubleVariable(std::string_view Name, TCplx* P) : TExprWord(Name, &_Variable) {
    FCell.Value = 0.0;
    FCell.CValue = C_ZERO;
    FCell.Operand = {P, nullptr, true};
}

TStringConstant::TStringConstant(std::string_view Text) : TExprWord(Text, nullptr), FValue(Unquoted(Text)) {}

TStringVariable::TStringVariable(std::string_view Name, std::string* P) : TExprWord(Name, nullptr), FPString(P) {}

std::string TStringVariable::GetAsString() const { return Unquoted(*FPString); }

TFunction::TFunction(std::string_view Name, TDoubleFunc Oper, int32_t NArgs) : TFunction(Name, Oper, NArgs, false, 0) {}

TFunction::TFunction(std::string_view Name, TDoubleFunc Oper, int32_t NArgs, bool IsOper, int32_t Precedence)
    : TExprWord(Name, Oper), FIsOper(IsOper), FPrecedence(Precedence), FNArgs(NArgs) {
    // Args holds MaxArgs (8) slots, so a word declaring more is rejected at construction.
    if (NArgs > MaxArgs)
        throw EParserException("Too many arguments");
}

TLogicalStringOper::TLogicalStringOper(std::string_view Name, TExprWord* Left, TExprWord* Right)
    : TExprWord(Name, &_LogString), FOperation(StringOperation(Detail::AsciiLower(Name))), FLeft(Left), FRight(Right) {}

bool TLogicalStringOper::Evaluate() const {
    const std::string L = FLeft->AsString();
    const std::string R = FRight->AsString();
    switch (FOperation) {
        case op_eq:
            return L == R;
        case op_gt:
            // The ordering is std::string's byte-by-byte comparison, so "B" sorts before "a".
            return L > R;
        case op_lt:
            return L < R;
        case op_ge:
            return L >= R;
        case op_le:
            return L <= R;
        case op_in:
            return InList(L, R);
    }
    return false;
}

bool InList(const std::string& Left, const std::string& Right) {
    std::string_view Rest = Right;
    // Items are compared whole and exactly, without trimming: InList("b", "a,b") is true, while
    // InList("b", "a, b") is false because the item is " b".
    for (std::size_t Comma = Rest.find(','); Comma != std::string_view::npos; Comma = Rest.find(',')) {
        if (Rest.substr(0, Comma) == Left)
            return true;
        Rest.remove_prefix(Comma + 1);
    }
    // The text after the last comma, or all of Right when it has no comma, is the final item.
    return Rest == Left;
}

// ---- Token list and word table ------------------------------------------------------

namespace {

int BracketStep(const TExprWord* W) {
    const TVariableType T = W->VarType();
    return T == vtLeftBracket ? 1 : T == vtRightBracket ? -1 : 0;
}

} // namespace

void TExprCollection::Check() const {
    int32_t Depth = 0;
    for (int32_t i = 0; i < Count(); ++i)
        Depth += BracketStep(Word(i));
    // Only the net total is compared here.
    if (Depth != 0)
        throw EParserException("Unequal brackets");
}

void TExprCollection::EraseExtraBrackets() {
    int32_t First = 0;
    int32_t Last = Count();
    // SetCount trims the tail first; each Delete(0) then shifts the remaining tokens down, so
    // First deletions strip the leading brackets.
    ExtraBrackets(First, Last);
    SetCount(Last);
    for (int32_t i = 0; i < First; ++i)
        Delete(0);
}

void TExprCollection::ExtraBrackets(int32_t& First, int32_t& Last) const {
    // Each pass peels one matching outer pair: "((a))" narrows twice, while "(a)+(b)" stays as it
    // is because its first bracket closes before the end.
    while (Last - First >= 2 && Word(First)->VarType() == vtLeftBracket &&
           Word(Last - 1)->VarType() == vtRightBracket) {
        // The first bracket must close exactly at the last token.
        int32_t Depth = 0;
        int32_t i = First;
        for (; i < Last; ++i) {
            Depth += BracketStep(Word(i));
            if (Depth == 0)
                break;
        }
        if (i != Last - 1)
            return;
        ++First;
        --Last;
    }
}

int32_t TExprCollection::NextOper(int32_t From, int32_t Last) const {
    int32_t Depth = 0;
    for (int32_t i = From; i < Last; ++i) {
        const TExprWord* W = Word(i);
        Depth += BracketStep(W);
        // Words nested inside brackets (Depth > 0) are skipped; after a ")" that closes a bracket
        // opened before From, Depth falls below 0 and words still count.
        if (W->NFunctionArg() > 0 && Depth <= 0)
            return i;
    }
    return Last;
}

int TExpressList::Compare(const void* Key1, const void* Key2) const {
    auto P1 = static_cast<const unsigned char*>(Key1);
    auto P2 = static_cast<const unsigned char*>(Key2);
    for (;; ++P1, ++P2) {
        // Upper-cased bytes are compared until they differ or the terminating 0 is reached, so
        // "Sin" and "SIN" are equal keys.
        const int C1 = Detail::AsciiUpper(*P1);
        const int C2 = Detail::AsciiUpper(*P2);
        if (C1 != C2 || C1 == 0)
            return C1 - C2;
    }
}

const void* TExpressList::KeyOf(void* Item) const { return static_cast<TExprWord*>(Item)->Name().c_str(); }

TExprWord* TExpressList::Find(std::string_view Name) const {
    // Copied into a std::string because Compare reads up to a terminating 0 byte, which a
    // string_view need not have.
    const std::string Key(Name);
    int32_t Index;
    return Search(Key.c_str(), Index) ? Word(Index) : nullptr;
}

} // namespace QmatParseClass
} // namespace Kelrune
