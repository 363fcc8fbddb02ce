#pragma once
// The expression list: a string list in which every line is the source text
// of one compiled expression and the line's object is the first node of its
// own evaluation list. It owns the word table, binds the application's
// variables and functions into it, compiles on Add, keeps one expression
// selected and evaluates it as a real, complex, Boolean or hexadecimal
// result.
//
// Every operation that copies or moves lines (Assign, AddStrings, Move,
// LoadFromStream) compiles the texts again or moves a line with its own list:
// a compiled list is never shared between lines. Removing a word (UnDefine,
// CleanUpVariables, ReplaceSymbol) first deletes the expressions that use it.
//
// A descendant that overrides FillExpressList constructs its base with
// TNoVocabulary and calls FillExpressList in its own constructor (a C++
// constructor does not reach the overrides of its descendants).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kelrune/framework/List.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tools/parser/QmatParseClass.h"

namespace Kelrune {

class TStream;
namespace Detail {
class TStepProgram;
}

inline namespace QmatParseExpr {

class TQmatExpression1 : public TStrings {
public:
    // The longest text and the deepest bracket nesting the compiler accepts.
    static constexpr int32_t MaxExpressionLength = 8192;
    static constexpr int32_t MaxNestingDepth = 100;

    TQmatExpression1();
    ~TQmatExpression1() override;

    // ---- The list ----
    int32_t Count() const override { return static_cast<int32_t>(FLines.size()); }
    const std::string& Strings(int32_t Index) const override;
    // PutString.
    void SetStrings(int32_t Index, const std::string& S) override { PutString(Index, S); }
    // Compiles S and appends it; an empty S selects nothing and returns -1.
    // Beyond MaxExpressions the first expression is deleted. The new
    // expression is selected and its index returned.
    int32_t Add(const std::string& S);
    // As Add, then the new expression moves to Index (clamped to the end).
    void Insert(int32_t Index, const std::string& S) override;
    // Appends S with Obj without compiling; raises "Expressions may not be
    // sorted! (D4,D5 bug)" when Sorted is set. The list takes Obj.
    int32_t AddObject(const std::string& S, PExpressionRec Obj);
    void Delete(int32_t Index) override;
    // Deletes every expression, then frees the literals.
    void Clear() override;
    const std::string& GetString(int32_t Index) const { return Strings(Index); }
    // Replaces expression Index by the compiled S (an empty S deletes it) and
    // selects it.
    void PutString(int32_t Index, const std::string& S);
    // The first node of expression Index.
    PExpressionRec Objects(int32_t Index) const;
    // The first line equal to S without regard to letter case, or -1.
    int32_t IndexOf(const std::string& S) const;
    // Replaces the whole list by Source's lines, compiled; all or nothing.
    void Assign(const TStrings& Source);
    // Adds Source's lines, each compiled.
    void AddStrings(const TStrings& Source);
    // Moves expression CurIndex, with its list, to NewIndex.
    void Move(int32_t CurIndex, int32_t NewIndex);
    bool Sorted() const noexcept { return FSorted; }
    void SetSorted(bool Value) noexcept { FSorted = Value; }

    // A 32-bit little-endian byte count, then every line followed by CR LF.
    virtual void SaveToStream(TStream& Stream) const;
    // Replaces the list by the lines of a stream written by SaveToStream. All
    // or nothing: a line that does not compile raises and leaves the list as
    // it was.
    virtual void LoadFromStream(TStream& Stream);

    // ---- Selection and evaluation ----
    int32_t ExpressionIndex() const noexcept { return FExpressionIndex; }
    void SetExpressionIndex(int32_t Index);
    int32_t MaxExpressions() const noexcept { return FMaxExpressions; }
    void SetMaxExpressions(int32_t N) noexcept { FMaxExpressions = N; }

    // The selected expression's value (the real part of a complex result).
    // Raises "No expression found!" when nothing is selected.
    double Evaluate() { return ResultReal(*EvaluateSelected()); }
    TCplx EvaluateCplx();
    // Raises "Expression is not boolean" unless isBoolean.
    bool EvaluateBool();
    // HexChar and the upper-case hexadecimal digits of Round(Evaluate).
    std::string EvaluateHex();
    // True when the selected expression's last node is a Boolean word.
    bool isBoolean() const;
    // The operations one evaluation performs; 0 when nothing is selected.
    int32_t ExpressionSize() const;

    // ---- Settings ----
    char HexChar() const noexcept { return FHexChar; }
    void SetHexChar(char C) noexcept { FHexChar = C; }
    bool Optimize() const noexcept { return FOptimize; }
    void SetOptimize(bool Value) noexcept { FOptimize = Value; }
    char Separator() const noexcept { return FSeparator; }
    // Also replaces the separator word, so that C separates arguments at once.
    void SetSeparator(char C);

    // ---- Binding words (a name already in the table makes the call do nothing) ----
    // A null storage or callback raises "Cannot bind "<Name>" to a null pointer"
    // and binds nothing.
    void DefineVariable(const std::string& Name, double* P);
    void DefineVariableCplx(const std::string& Name, TCplx* P);
    void DefineStringVariable(const std::string& Name, std::string* P);
    void DefineFunction(const std::string& Name, TDoubleFunc Oper, int32_t NArgs);
    void DefineVaryingFunction(const std::string& Name, TDoubleFunc Oper, int32_t NArgs);
    // Removes the first word named exactly Name (lower case) and the
    // expressions that use it; False when there is none.
    bool UnDefine(const std::string& Name);
    // Removes every generated, bound and string variable and the expressions
    // that use them.
    void CleanUpVariables();
    // Fills List with the generated variables (TGeneratedVariable*), in table order.
    void GetGeneratedVars(TList& List) const;
    // The word table in name order.
    TExprWord* Word(int32_t Index) const { return FWords.Word(Index); }
    int32_t WordsCount() const noexcept { return FWords.Count(); }
    // Removes and frees the word named Old (and the expressions that use it),
    // then adds New (nil adds nothing; a New whose name is taken is freed).
    void ReplaceSymbol(const std::string& Old, TExprWord* New);

    // ---- Compiling ----
    // Compiles S and appends it (AddObject); returns the new index.
    int32_t CompileExpression(const std::string& S);
    static PExpressionRec MakeRec();
    // Frees a tree that has not been linked, and a linked list.
    static void DisposeTree(PExpressionRec Node) noexcept;
    static void DisposeList(PExpressionRec Head) noexcept;

protected:
    struct TNoVocabulary {};
    explicit TQmatExpression1(TNoVocabulary);
    // Fills the word table with the vocabulary; called by the constructor.
    virtual void FillExpressList();

private:
    struct TLine {
        std::string Text;
        PExpressionRec Head;
        // What evaluation runs in place of the list; nil for the list itself.
        std::shared_ptr<const Detail::TStepProgram> Program;
    };
    using TTokens = std::unique_ptr<TExprCollection>;

    TExprOperand* EvaluateSelected() {
        if (!FHead)
            RaiseNoExpression();
        return FProgram ? RunSteps(*FProgram) : EvaluateList(FHead);
    }
    static TExprOperand* RunSteps(const Detail::TStepProgram& Program);
    static double ResultReal(const TExprOperand& R) { return R.IsComplex ? R.PCplx->Re : *R.PDouble; }
    [[noreturn]] static void RaiseNoExpression();

    // The compiler's stages.
    PExpressionRec CompileList(const std::string& S);
    // S compiled, with the steps that evaluate it.
    TLine CompileLine(const std::string& S);
    int32_t AddLine(TLine Line);
    TTokens ParseString(const std::string& S);
    void Check(TExprCollection& Tokens);
    // Surplus is set when a word got more arguments than it takes.
    PExpressionRec MakeTree(const TExprCollection& Tokens, int32_t First, int32_t Last, const std::string& Text,
                            bool& Surplus);
    bool CheckArguments(PExpressionRec Node) const;
    void CheckAssignments(PExpressionRec Node) const;
    bool ResultCanVary(PExpressionRec Node) const;
    PExpressionRec RemoveConstants(PExpressionRec Node);
    TExprWord* EvaluateDisposeTree(PExpressionRec Node);
    TExprOperand* MakeLinkedList(PExpressionRec Node, PExpressionRec& Head, PExpressionRec& Tail);
    PExpressionRec LinkTree(PExpressionRec Root);

    void AddWord(TExprWord* W);
    void RemoveWordAt(int32_t Index);
    void DeleteExpressionsUsing(const TExprWord* W);
    void ReplaceAll(const std::vector<std::string>& Texts);
    void KeepAtMost(int32_t Limit);

    std::vector<TLine> FLines;
    TExpressList FWords{200};
    TOCollection FLiterals{100};
    PExpressionRec FHead = nullptr;
    const Detail::TStepProgram* FProgram = nullptr;
    int32_t FExpressionIndex = -1;
    int32_t FMaxExpressions = 10;
    char FHexChar = '$';
    char FSeparator = ',';
    bool FOptimize = false;
    bool FSorted = false;
};

// Adds evaluation by index.
class TQmatExpression : public TQmatExpression1 {
public:
    TQmatExpression() : TQmatExpression1(TNoVocabulary{}) { FillExpressList(); }

    using TQmatExpression1::Evaluate;
    using TQmatExpression1::EvaluateBool;
    using TQmatExpression1::EvaluateCplx;
    using TQmatExpression1::EvaluateHex;
    double Evaluate(int32_t Index) {
        SetExpressionIndex(Index);
        return Evaluate();
    }
    bool EvaluateBool(int32_t Index);
    TCplx EvaluateCplx(int32_t Index);
    std::string EvaluateHex(int32_t Index);

protected:
    explicit TQmatExpression(TNoVocabulary Tag) : TQmatExpression1(Tag) {}
};

// The C-style vocabulary: a == b, a != b, a && b, a || b, !a, a % b
// (remainder), x = 5 (assignment), fact(5), perc(50), div(7, 2).
class TCStyleParser : public TQmatExpression {
public:
    TCStyleParser() : TQmatExpression(TNoVocabulary{}) { FillExpressList(); }

protected:
    explicit TCStyleParser(TNoVocabulary Tag) : TQmatExpression(Tag) {}
    void FillExpressList() override;
};

} // namespace QmatParseExpr
} // namespace Kelrune
