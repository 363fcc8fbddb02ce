// The compiler of the expression list: tokenizer, check pass, tree building
// by precedence, folding of constant subtrees and linking into the
// evaluation list.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

#include "kelrune/framework/FloatFormat.h"
#include "kelrune/tools/parser/ExpressionList.h"
#include "kelrune/tools/parser/detail/AsciiCase.h"
#include "kelrune/tools/parser/detail/Callbacks.h"
#include "kelrune/tools/parser/detail/StepProgram.h"

namespace Kelrune {
inline namespace QmatParseExpr {

namespace {

// While a tree is built, the argument slots hold child nodes.
PExpressionRec Child(PExpressionRec Node, int i) { return reinterpret_cast<PExpressionRec>(Node->Args[i]); }
void SetChild(PExpressionRec Node, int i, PExpressionRec C) { Node->Args[i] = reinterpret_cast<TExprOperand*>(C); }

// A leaf's word takes no arguments: its argument slot, if used, holds the
// word's operand record and no child.
bool IsLeaf(const PExpressionRec Node) { return Node->NodeWord && Node->NodeWord->NFunctionArg() == 0; }

// Frees a tree (or a list) when the scope is left without Release.
class TTreeGuard {
public:
    explicit TTreeGuard(PExpressionRec Node = nullptr) : FNode(Node) {}
    TTreeGuard(const TTreeGuard&) = delete;
    TTreeGuard& operator=(const TTreeGuard&) = delete;
    ~TTreeGuard() { TQmatExpression1::DisposeTree(FNode); }
    PExpressionRec Get() const { return FNode; }
    void Reset(PExpressionRec Node) { FNode = Node; }
    PExpressionRec Release() {
        PExpressionRec Node = FNode;
        FNode = nullptr;
        return Node;
    }

private:
    PExpressionRec FNode;
};

class TListGuard {
public:
    explicit TListGuard(PExpressionRec Head) : FHead(Head) {}
    TListGuard(const TListGuard&) = delete;
    TListGuard& operator=(const TListGuard&) = delete;
    ~TListGuard() { TQmatExpression1::DisposeList(FHead); }

private:
    PExpressionRec FHead;
};

[[noreturn]] void RaiseSyntaxError(const std::string& Text) {
    throw EParserException("Syntax error in expression " + Text);
}

bool IsBlankOrControl(char C) { return static_cast<unsigned char>(C) <= ' '; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsContinuationByte(char C) { return (static_cast<unsigned char>(C) & 0xC0) == 0x80; }
bool IsIdentChar(char C) { return IsDigit(C) || C == '_' || (C >= 'a' && C <= 'z'); }

std::string Trimmed(const std::string& S) {
    std::size_t First = 0;
    std::size_t Last = S.size();
    while (First < Last && IsBlankOrControl(S[First]))
        ++First;
    while (Last > First && IsBlankOrControl(S[Last - 1]))
        --Last;
    return S.substr(First, Last - First);
}

bool HasVarType(const TExprWord* W, TVariableType T) { return W && W->VarType() == T; }
bool HasName(const TExprWord* W, const char* Name) { return W && W->Name() == Name; }
bool IsValueWord(const TExprWord* W) { return W && W->IsVariable(); }

int32_t PrecedenceOf(const TExprWord* W) {
    const auto* F = dynamic_cast<const TFunction*>(W);
    return F ? F->Precedence() : 0;
}

// Advances P over a number: digits (hexadecimal ones too when Hex), the
// decimal separator and its digits, an exponent and one imaginary unit.
void ScanNumber(const std::string& T, std::size_t& P, bool Hex) {
    const std::size_t L = T.size();
    const auto Digit = [Hex](char C) { return IsDigit(C) || (Hex && C >= 'a' && C <= 'f'); };
    while (P < L && Digit(T[P]))
        ++P;
    if (P < L && T[P] == DecimalSeparator()) {
        ++P;
        while (P < L && Digit(T[P]))
            ++P;
    }
    if (!Hex && P < L && T[P] == 'e') {
        ++P;
        if (P < L && (T[P] == '+' || T[P] == '-'))
            ++P;
        while (P < L && IsDigit(T[P]))
            ++P;
    }
    if (P < L && T[P] == 'i')
        ++P;
}

// The decimal text of a hexadecimal literal (HexChar and up to 16 digits, as
// a 64-bit integer); anything else raises the conversion error.
std::string HexLiteralToDecimal(const std::string& Token) {
    const std::string Digits = Token.substr(1);
    uint64_t Value = 0;
    if (Digits.empty() || Digits.size() > 16)
        throw EConvertError("'$" + Digits + "' is not a valid integer value");
    for (char C : Digits) {
        int D;
        if (IsDigit(C))
            D = C - '0';
        else if (C >= 'a' && C <= 'f')
            D = C - 'a' + 10;
        else
            throw EConvertError("'$" + Digits + "' is not a valid integer value");
        Value = Value * 16 + static_cast<uint64_t>(D);
    }
    return std::to_string(static_cast<int64_t>(Value));
}

// The constant of a decimal literal. One too large even for the extended
// range the conversion reads through (1e99999999999999999999) is as
// infinite as one just beyond the double range (1e400, which reads as INF);
// a malformed literal ("1e") keeps its conversion error.
std::unique_ptr<TDoubleConstant> DecimalConstant(const std::string& Token) {
    try {
        return std::make_unique<TDoubleConstant>(Token, Token);
    } catch (const EConvertError&) {
        const bool Imaginary = Token.back() == 'i';
        const std::string Real = Imaginary ? Token.substr(0, Token.size() - 1) : Token;
        const std::size_t Mark = Real.find('e');
        double Mantissa = 0, Exponent = 0;
        if (Mark == std::string::npos || !TryStrToFloat(Real.substr(0, Mark), Mantissa, DecimalSeparator()) ||
            Mantissa == 0 || !TryStrToFloat(Real.substr(Mark + 1), Exponent, DecimalSeparator()) || Exponent <= 0)
            throw;
        const double Inf = std::numeric_limits<double>::infinity();
        return std::make_unique<TDoubleConstant>(Token, Imaginary ? TCplx{0.0, Inf} : TCplx{Inf, 0.0});
    }
}

// A number literal made by the tokenizer (its name is its text), not a named
// constant of the vocabulary.
bool IsNumberLiteral(const TExprWord* W) {
    if (!W || typeid(*W) != typeid(TDoubleConstant) || W->Name().empty())
        return false;
    const char C = W->Name()[0];
    return IsDigit(C) || C == DecimalSeparator();
}

// A literal whose text has no decimal separator and whose value is a whole
// real number: the exponent of an integer power.
bool IsWholeLiteral(TExprWord* W) {
    if (!IsNumberLiteral(W) || W->Name().find(DecimalSeparator()) != std::string::npos)
        return false;
    const TExprOperand* Op = W->AsPointer();
    if (Op->IsComplex)
        return false;
    const double X = *Op->PDouble;
    return std::isfinite(X) && std::trunc(X) == X;
}

bool InPrefixPosition(const TExprCollection& Tokens, int32_t i) {
    if (i == 0)
        return true;
    const TExprWord* Prev = Tokens.Word(i - 1);
    return HasVarType(Prev, vtComma) || HasVarType(Prev, vtLeftBracket) ||
           (Prev->IsOper() && Prev->NFunctionArg() == 2);
}

bool IsSign(const TExprWord* W) { return HasName(W, "-") || HasName(W, "+"); }

// The word of the node is a value word that owns its storage, so that an
// assignment can copy into it.
bool IsAssignable(const TExprWord* W) {
    return dynamic_cast<const TDoubleConstant*>(W) || dynamic_cast<const TDoubleVariable*>(W);
}

} // namespace

// ---- Nodes ------------------------------------------------------------------------

PExpressionRec TQmatExpression1::MakeRec() {
    auto* Node = new TExpressionRec{};
    Node->Res = {&Node->CValue, &Node->Value, false};
    return Node;
}

void TQmatExpression1::DisposeTree(PExpressionRec Node) noexcept {
    if (!Node)
        return;
    if (!IsLeaf(Node))
        for (int i = 0; i < MaxArgs; ++i)
            DisposeTree(Child(Node, i));
    delete Node;
}

void TQmatExpression1::DisposeList(PExpressionRec Head) noexcept {
    while (Head) {
        PExpressionRec Next = Head->Next;
        delete Head;
        Head = Next;
    }
}

// ---- The pipeline -------------------------------------------------------------------

int32_t TQmatExpression1::CompileExpression(const std::string& S) {
    TLine Line = CompileLine(S);
    try {
        return AddLine(Line);
    } catch (...) {
        DisposeList(Line.Head);
        throw;
    }
}

// Only lists of this compiler get steps: the steps rely on the order in
// which it links the nodes.
TQmatExpression1::TLine TQmatExpression1::CompileLine(const std::string& S) {
    PExpressionRec Head = CompileList(S);
    try {
        return {S, Head, Detail::TStepProgram::Build(Head)};
    } catch (...) {
        DisposeList(Head);
        throw;
    }
}

PExpressionRec TQmatExpression1::CompileList(const std::string& S) {
    if (S.size() > static_cast<std::size_t>(MaxExpressionLength))
        throw EParserException("Expression too long (more than " + std::to_string(MaxExpressionLength) +
                               " characters)");
    TTreeGuard Root;
    bool Surplus = false;
    {
        TTokens Tokens = ParseString(Detail::AsciiLower(S));
        Check(*Tokens);
        Root.Reset(MakeTree(*Tokens, 0, Tokens->Count(), S, Surplus));
    }
    // A missing argument anywhere explains a surplus one as well (1 = not 0
    // hands "not" the "=" and the 0); only a complete tree with an argument
    // left over (5!3, sin(1,2)) has too many.
    if (!CheckArguments(Root.Get()))
        throw EParserException("Syntax error: function or operand has too few arguments");
    if (Surplus)
        throw EParserException("Syntax error: function or operand has too many arguments");
    CheckAssignments(Root.Get());
    if (FOptimize)
        Root.Reset(RemoveConstants(Root.Release()));
    return LinkTree(Root.Release());
}

// ---- Tokenizer ------------------------------------------------------------------------

TQmatExpression1::TTokens TQmatExpression1::ParseString(const std::string& S) {
    const std::string T = Trimmed(Detail::AsciiLower(S));
    const char Hex = Detail::AsciiLower(std::string(1, FHexChar))[0];
    const std::size_t L = T.size();
    auto Tokens = std::make_unique<TExprCollection>();
    std::size_t P = 0;
    while (P < L) {
        while (P + 1 < L && T[P] == ' ')
            ++P;
        const std::size_t Start = P;
        const char C = T[P];
        bool Literal = false;
        if (C == Hex) {
            ++P;
            const std::size_t Digits = P;
            ScanNumber(T, P, true);
            Literal = P > Digits;
            if (!Literal)
                while (P < L && IsIdentChar(T[P]))
                    ++P;
        } else if (C == DecimalSeparator() || IsDigit(C)) {
            ScanNumber(T, P, false);
            Literal = true;
        } else if (C == '\'') {
            ++P;
            while (P < L && T[P] != '\'')
                ++P;
            if (P < L)
                ++P;
            Literal = true;
        } else if (IsIdentChar(C)) {
            while (P < L && IsIdentChar(T[P]))
                ++P;
        } else if (C == '!' || C == ':') {
            ++P;
            if (P < L && T[P] == '=')
                ++P;
        } else if (C == '&' || C == '|') {
            ++P;
            if (P < L && T[P] == C)
                ++P;
        } else if (C == '<' || C == '>' || C == '=') {
            ++P;
            if (P < L && (T[P] == '<' || T[P] == '=' || T[P] == '>'))
                ++P;
        } else {
            // One character: a UTF-8 sequence whole, so that a message
            // quoting the token never cuts it.
            ++P;
            while (P < L && IsContinuationByte(T[P]))
                ++P;
        }
        const std::string Token = Trimmed(T.substr(Start, P - Start));
        if (Token.empty())
            continue;
        TExprWord* W;
        if (Literal) {
            std::unique_ptr<TExprWord> New;
            if (Token[0] == Hex) {
                const std::string Decimal = HexLiteralToDecimal(Token);
                New = std::make_unique<TDoubleConstant>(Decimal, Decimal);
            } else if (Token[0] == '\'') {
                New = std::make_unique<TStringConstant>(Token);
            } else {
                New = DecimalConstant(Token);
            }
            FLiterals.Add(New.get());
            W = New.release();
        } else if (!(W = FWords.Find(Token))) {
            auto New = std::make_unique<TGeneratedVariable>(Token);
            FWords.Add(New.get());
            W = New.release();
        }
        Tokens->Add(W);
    }
    return Tokens;
}

// ---- Check pass ------------------------------------------------------------------------

void TQmatExpression1::Check(TExprCollection& Tokens) {
    Tokens.Check();
    int32_t Depth = 0;
    for (int32_t i = 0; i < Tokens.Count(); ++i) {
        Depth += HasVarType(Tokens.Word(i), vtLeftBracket) ? 1 : HasVarType(Tokens.Word(i), vtRightBracket) ? -1 : 0;
        if (Depth > MaxNestingDepth)
            throw EParserException("Brackets nested too deeply (more than " + std::to_string(MaxNestingDepth) +
                                   " levels)");
    }

    for (int32_t i = 0; i < Tokens.Count(); ++i) {
        // A run of signs in prefix position becomes one sign operator.
        if (IsSign(Tokens.Word(i)) && InPrefixPosition(Tokens, i)) {
            bool Negative = false;
            int32_t End = i;
            for (; End < Tokens.Count() && IsSign(Tokens.Word(End)); ++End)
                Negative ^= HasName(Tokens.Word(End), "-");
            if (TExprWord* Sign = FWords.Find(Negative ? "-@" : "+@")) {
                for (int32_t k = End - 1; k > i; --k)
                    Tokens.Delete(k);
                Tokens.SetItems(i, Sign);
            }
        }
        // A run of "not": an even one vanishes, an odd one is a single "not".
        if (HasName(Tokens.Word(i), "not") &&
            (i == 0 || HasVarType(Tokens.Word(i - 1), vtLeftBracket) || Tokens.Word(i - 1)->IsOper())) {
            int32_t End = i;
            while (End < Tokens.Count() && HasName(Tokens.Word(End), "not"))
                ++End;
            const int32_t Keep = (End - i) % 2;
            for (int32_t k = End - 1; k >= i + Keep; --k)
                Tokens.Delete(k);
            if (i >= Tokens.Count())
                break;
        }

        TExprWord* W = Tokens.Word(i);
        TExprWord* Next = i + 1 < Tokens.Count() ? Tokens.Word(i + 1) : nullptr;
        TExprWord* Prev = i > 0 ? Tokens.Word(i - 1) : nullptr;
        if (IsValueWord(W) && IsValueWord(Next))
            throw EParserException(W->Name() + " two space limited variables/constants");
        if (typeid(*W) == typeid(TGeneratedVariable) && HasVarType(Next, vtLeftBracket))
            throw EParserException(W->Name() + " is an unknown function");
        if (HasVarType(W, vtLeftBracket) && (!Next || HasVarType(Next, vtRightBracket)))
            throw EParserException("Empty brackets ()");
        if (HasVarType(W, vtRightBracket) && HasVarType(Next, vtLeftBracket))
            throw EParserException("Missing operand between )(");
        if (HasVarType(W, vtRightBracket) && IsValueWord(Next))
            throw EParserException("Missing operand between ) and constant/variable");
        if (HasVarType(W, vtLeftBracket) && IsValueWord(Prev))
            throw EParserException("Missing operand between constant/variable and (");

        if (HasName(W, "^") && IsWholeLiteral(Next))
            if (TExprWord* IntPower = FWords.Find("^@"))
                Tokens.SetItems(i, IntPower);
    }

    // String comparisons: string, operator, string.
    for (int32_t n = Tokens.Count() - 3; n >= 0; --n) {
        if (n + 2 >= Tokens.Count() || !HasVarType(Tokens.Word(n), vtString) ||
            !HasVarType(Tokens.Word(n + 2), vtString))
            continue;
        auto Comparison =
            std::make_unique<TLogicalStringOper>(Tokens.Word(n + 1)->Name(), Tokens.Word(n), Tokens.Word(n + 2));
        FLiterals.Add(Comparison.get());
        Tokens.SetItems(n, Comparison.release());
        Tokens.Delete(n + 2);
        Tokens.Delete(n + 1);
    }
    // A string anywhere else would be read as a number it does not have.
    for (int32_t i = 0; i < Tokens.Count(); ++i)
        if (HasVarType(Tokens.Word(i), vtString))
            throw EParserException(Tokens.Word(i)->Name() + " is a string: only a string comparison can use it");
}

// ---- Tree building ------------------------------------------------------------------------

namespace {

// Puts Arg into the next argument slot of Node; an argument beyond the
// word's count is freed and noted in Surplus, never silently dropped.
void AddArgument(PExpressionRec Node, int& K, PExpressionRec Arg, bool& Surplus) {
    if (K >= Node->NodeWord->NFunctionArg()) {
        TQmatExpression1::DisposeTree(Arg);
        Surplus = true;
        return;
    }
    SetChild(Node, K++, Arg);
}

} // namespace

PExpressionRec TQmatExpression1::MakeTree(const TExprCollection& Tokens, int32_t First, int32_t Last,
                                          const std::string& Text, bool& Surplus) {
    Tokens.ExtraBrackets(First, Last);
    if (Last <= First)
        RaiseSyntaxError(Text);
    if (Last - First == 1) {
        TExprWord* W = Tokens.Word(First);
        if (!W->Oper())
            RaiseSyntaxError(Text);
        PExpressionRec Leaf = MakeRec();
        Leaf->NodeWord = W;
        Leaf->Oper = W->Oper();
        if (W->IsVariable())
            Leaf->Args[0] = W->AsPointer();
        return Leaf;
    }

    TTreeGuard Node;
    for (int32_t Start = First; Start < Last;) {
        // The tree built so far becomes the left operand of the next operator.
        PExpressionRec New = MakeRec();
        int K = 0;
        if (Node.Get()) {
            SetChild(New, 0, Node.Get());
            K = 1;
        }
        Node.Reset(New);

        const int32_t P = Tokens.NextOper(Start, Last);
        if (P == Last)
            RaiseSyntaxError(Text);
        TExprWord* W = Tokens.Word(P);
        New->NodeWord = W;
        New->Oper = W->Oper();
        int32_t E;
        if (!W->IsOper()) {
            // A function where an operator is expected would drop what came before it.
            if (K > 0 || P > Start)
                throw EParserException("Syntax error: missing operator before " + W->Name());
            int32_t Pos = P + 1;
            if (Pos >= Last)
                RaiseSyntaxError(Text);
            int32_t Depth = HasVarType(Tokens.Word(Pos), vtLeftBracket) ? 1 : 0;
            int32_t ArgStart = Pos + 1;
            while (Pos < Last - 1 && Depth != 0) {
                const TExprWord* T = Tokens.Word(++Pos);
                if (HasVarType(T, vtLeftBracket)) {
                    ++Depth;
                } else if (HasVarType(T, vtRightBracket)) {
                    --Depth;
                } else if (HasVarType(T, vtComma) && Depth == 1) {
                    AddArgument(New, K, MakeTree(Tokens, ArgStart, Pos, Text, Surplus), Surplus);
                    ArgStart = Pos + 1;
                }
            }
            if (Depth != 0)
                RaiseSyntaxError(Text);
            AddArgument(New, K, MakeTree(Tokens, ArgStart, Pos, Text, Surplus), Surplus);
            E = Pos;
        } else {
            if (P > Start)
                AddArgument(New, K, MakeTree(Tokens, Start, P, Text, Surplus), Surplus);
            E = P;
        }
        // The right operand runs up to the next operator that binds no tighter.
        int32_t Q = Tokens.NextOper(E + 1, Last);
        while (Q < Last && PrecedenceOf(Tokens.Word(Q)) < PrecedenceOf(W))
            Q = Tokens.NextOper(Q + 1, Last);
        if (E + 1 < Q)
            AddArgument(New, K, MakeTree(Tokens, E + 1, Q, Text, Surplus), Surplus);
        Start = Q;
    }
    return Node.Release();
}

bool TQmatExpression1::CheckArguments(PExpressionRec Node) const {
    if (IsLeaf(Node))
        return true;
    for (int i = 0; i < Node->NodeWord->NFunctionArg(); ++i)
        if (!Child(Node, i) || !CheckArguments(Child(Node, i)))
            return false;
    return true;
}

void TQmatExpression1::CheckAssignments(PExpressionRec Node) const {
    if (IsLeaf(Node))
        return;
    for (int i = 0; i < Node->NodeWord->NFunctionArg(); ++i)
        CheckAssignments(Child(Node, i));
    if (Node->Oper == &Detail::OpAssign && !(IsLeaf(Child(Node, 0)) && IsAssignable(Child(Node, 0)->NodeWord)))
        throw EParserException("Syntax error: the left side of " + Node->NodeWord->Name() +
                               " must be a variable or a constant");
}

// ---- Folding ------------------------------------------------------------------------------

bool TQmatExpression1::ResultCanVary(PExpressionRec Node) const {
    if (Node->NodeWord->CanVary())
        return true;
    if (IsLeaf(Node))
        return false;
    for (int i = 0; i < Node->NodeWord->NFunctionArg(); ++i)
        if (ResultCanVary(Child(Node, i)))
            return true;
    return false;
}

PExpressionRec TQmatExpression1::RemoveConstants(PExpressionRec Node) {
    TTreeGuard Guard(Node);
    if (ResultCanVary(Node)) {
        if (!IsLeaf(Node))
            for (int i = 0; i < Node->NodeWord->NFunctionArg(); ++i) {
                PExpressionRec Arg = Child(Node, i);
                SetChild(Node, i, nullptr);
                SetChild(Node, i, RemoveConstants(Arg));
            }
        return Guard.Release();
    }
    if (Node->NodeWord->IsVariable())
        return Guard.Release();
    TExprWord* Constant = EvaluateDisposeTree(Guard.Release());
    PExpressionRec Leaf = MakeRec();
    Leaf->NodeWord = Constant;
    Leaf->Oper = Constant->Oper();
    Leaf->Args[0] = Constant->AsPointer();
    return Leaf;
}

TExprWord* TQmatExpression1::EvaluateDisposeTree(PExpressionRec Node) {
    PExpressionRec Head = nullptr;
    PExpressionRec Tail = nullptr;
    MakeLinkedList(Node, Head, Tail);
    TListGuard Guard(Head);
    const bool IsBoolean = Tail->NodeWord->VarType() == vtBoolean;
    const TExprOperand& R = *EvaluateList(Head);
    std::unique_ptr<TDoubleConstant> Constant;
    if (IsBoolean) {
        Constant = std::make_unique<TBooleanConstant>("", ResultReal(R));
    } else if (R.IsComplex) {
        // A complex result stays complex even with a zero imaginary part, as
        // the unfolded subtree would give it.
        Constant = std::make_unique<TDoubleConstant>("", *R.PCplx);
        Constant->SetIsComplex(true);
    } else {
        Constant = std::make_unique<TDoubleConstant>("", *R.PDouble);
    }
    FLiterals.Add(Constant.get());
    return Constant.release();
}

// ---- Linking ------------------------------------------------------------------------------

TExprOperand* TQmatExpression1::MakeLinkedList(PExpressionRec Node, PExpressionRec& Head, PExpressionRec& Tail) {
    if (!IsLeaf(Node))
        for (int i = 0; i < Node->NodeWord->NFunctionArg(); ++i)
            Node->Args[i] = MakeLinkedList(Child(Node, i), Head, Tail);
    if (Node->NodeWord->IsVariable()) {
        TExprOperand* Operand = Node->Args[0];
        delete Node;
        return Operand;
    }
    Node->Next = nullptr;
    if (Head)
        Tail->Next = Node;
    else
        Head = Node;
    Tail = Node;
    return &Node->Res;
}

PExpressionRec TQmatExpression1::LinkTree(PExpressionRec Root) {
    // A single value keeps its leaf, whose callback copies the value.
    if (Root->NodeWord->IsVariable())
        return Root;
    PExpressionRec Head = nullptr;
    PExpressionRec Tail = nullptr;
    MakeLinkedList(Root, Head, Tail);
    return Head;
}

} // namespace QmatParseExpr
} // namespace Kelrune
