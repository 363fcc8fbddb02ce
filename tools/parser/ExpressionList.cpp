/*
 * Keeps the list of compiled expression lines, each holding its text, its linked evaluation list
 * and its step program, together with the vocabulary of words those lists point into. Texts are
 * compiled through CompileLine or CompileExpression, and the list owns each line's Head, freeing
 * it on Delete, replacement or destruction. SetExpressionIndex picks the current line and caches
 * its Head and Program in FHead and FProgram, which the evaluate methods read, so the changing
 * methods re-select an index after they touch FLines. Before a word is removed, every line whose
 * list refers to it is deleted. Streams hold the texts as CRLF-ended lines after a 32-bit length.
 */
#include "kelrune/tools/parser/ExpressionList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <typeinfo>

#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/ListErrors.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tools/parser/detail/AsciiCase.h"
#include "kelrune/tools/parser/detail/Callbacks.h"
#include "kelrune/tools/parser/detail/StepProgram.h"

namespace Kelrune {
inline namespace QmatParseExpr {

namespace {

// A word counts as used when it is a node's word, either side of a string comparison, or when an
// argument slot points at its operand, because linking frees value leaves and writes their operand
// straight into the parent's slot.
bool UsesWord(PExpressionRec Head, const TExprWord* W) {
    const TExprOperand* Operand = const_cast<TExprWord*>(W)->AsPointer();
    for (PExpressionRec Node = Head; Node; Node = Node->Next) {
        const TExprWord* NodeWord = Node->NodeWord;
        if (NodeWord == W)
            return true;
        if (const auto* Comparison = dynamic_cast<const TLogicalStringOper*>(NodeWord))
            if (Comparison->Left() == W || Comparison->Right() == W)
                return true;
        // Value nodes are skipped: a single-value line keeps its leaf, and that leaf is already
        // matched through its NodeWord.
        if (Operand && !NodeWord->IsVariable())
            for (int i = 0; i < NodeWord->NFunctionArg(); ++i)
                if (Node->Args[i] == Operand)
                    return true;
    }
    return false;
}

// Every Define form binds the word to the caller's storage or callback;
// evaluation dereferences it without a check, so a null one is refused
// before the word exists.
template <class TWord, class TBinding, class... TRest>
TWord* NewBoundWord(const std::string& Name, TBinding Binding, TRest... Rest) {
    if (!Binding)
        throw EParserException("Cannot bind \"" + Name + "\" to a null pointer");
    return new TWord(Name, Binding, Rest...);
}

bool IsBoundOrGenerated(const TExprWord* W) {
    return dynamic_cast<const TGeneratedVariable*>(W) || dynamic_cast<const TDoubleVariable*>(W) ||
           dynamic_cast<const TStringVariable*>(W);
}

// A saved list is split at line breaks: a text that holds one would not
// come back as it went.
void RequireSingleLine(const std::string& S) {
    if (S.find_first_of("\r\n") != std::string::npos)
        throw EParserException("An expression may not contain a line break");
}

std::vector<std::string> LinesOf(const TStrings& Source) {
    std::vector<std::string> Texts;
    for (int32_t i = 0; i < Source.Count(); ++i)
        Texts.push_back(Source.Strings(i));
    return Texts;
}

// Compiled lists waiting to join the list; freed unless taken.
struct TPendingLines {
    // An entry's list is null until its text has compiled, and DisposeList does nothing on null,
    // so a failed compile leaves nothing to free.
    std::vector<std::pair<std::string, PExpressionRec>> Lines;
    ~TPendingLines() {
        for (auto& Line : Lines)
            TQmatExpression1::DisposeList(Line.second);
    }
};

} // namespace

// ---- Construction -------------------------------------------------------------------

TQmatExpression1::TQmatExpression1() : TQmatExpression1(TNoVocabulary{}) { FillExpressList(); }

// Arguments are split by ';' when the decimal separator is ',', so that "f(1,5;2)" still reads as
// two arguments.
TQmatExpression1::TQmatExpression1(TNoVocabulary) : FSeparator(DecimalSeparator() == ',' ? ';' : ',') {}

TQmatExpression1::~TQmatExpression1() {
    for (TLine& Line : FLines)
        DisposeList(Line.Head);
}

// ---- The list ---------------------------------------------------------------------------

const std::string& TQmatExpression1::Strings(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FLines[static_cast<std::size_t>(Index)].Text;
}

PExpressionRec TQmatExpression1::Objects(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FLines[static_cast<std::size_t>(Index)].Head;
}

// An empty text adds nothing, clears the selection and returns -1.
int32_t TQmatExpression1::Add(const std::string& S) {
    if (S.empty()) {
        SetExpressionIndex(-1);
        return -1;
    }
    RequireSingleLine(S);
    int32_t Index = CompileExpression(S);
    const int32_t Before = Count();
    KeepAtMost(FMaxExpressions);
    // Trimming deletes from the front, so the new index drops by the number of lines removed: with
    // a limit of 3 and 3 lines, the new line lands at 3, one line goes, and 2 is returned.
    Index -= Before - Count();
    SetExpressionIndex(Index);
    return Index;
}

void TQmatExpression1::KeepAtMost(int32_t Limit) {
    // At least the expression just added stays.
    while (Count() > std::max(Limit, 1))
        Delete(0);
}

void TQmatExpression1::Insert(int32_t Index, const std::string& S) {
    // Checking against Count()+1 lets Index name the position after the last line.
    CheckListIndex(Index, Count() + 1);
    const int32_t Added = Add(S);
    if (Added < 0)
        return;
    // Index is clamped because Add may have trimmed older lines, which leaves fewer positions than
    // before.
    Move(Added, std::min(Index, Count() - 1));
    SetExpressionIndex(std::min(Index, Count() - 1));
}

int32_t TQmatExpression1::AddObject(const std::string& S, PExpressionRec Obj) { return AddLine({S, Obj, nullptr}); }

// The line is appended without re-selecting; the current selection stays where it was.
int32_t TQmatExpression1::AddLine(TLine Line) {
    if (FSorted)
        ERaise("Expressions may not be sorted! (D4,D5 bug)");
    FLines.push_back(std::move(Line));
    return Count() - 1;
}

void TQmatExpression1::Delete(int32_t Index) {
    CheckListIndex(Index, Count());
    DisposeList(FLines[static_cast<std::size_t>(Index)].Head);
    FLines.erase(FLines.begin() + Index);
    SetExpressionIndex(Count() == 0 ? -1 : std::min(Count() - 1, FExpressionIndex));
}

void TQmatExpression1::Clear() {
    for (int32_t i = Count() - 1; i >= 0; --i)
        Delete(i);
    // Literals are freed only after the lines, whose lists point at them.
    FLiterals.FreeAll();
    SetExpressionIndex(-1);
}

void TQmatExpression1::PutString(int32_t Index, const std::string& S) {
    CheckListIndex(Index, Count());
    if (S.empty()) {
        Delete(Index);
        return;
    }
    RequireSingleLine(S);
    // The new text is compiled before the old list is freed, so a compile error leaves the line as
    // it was.
    TLine New = CompileLine(S);
    TLine& Line = FLines[static_cast<std::size_t>(Index)];
    DisposeList(Line.Head);
    Line = std::move(New);
    SetExpressionIndex(Index);
}

// The comparison ignores ASCII case and returns the first match.
int32_t TQmatExpression1::IndexOf(const std::string& S) const {
    const std::string Key = Detail::AsciiLower(S);
    for (int32_t i = 0; i < Count(); ++i)
        if (Detail::AsciiLower(FLines[static_cast<std::size_t>(i)].Text) == Key)
            return i;
    return -1;
}

void TQmatExpression1::Assign(const TStrings& Source) { ReplaceAll(LinesOf(Source)); }

void TQmatExpression1::AddStrings(const TStrings& Source) {
    // Copied first: Source may be this list.
    for (const std::string& S : LinesOf(Source))
        Add(S);
}

void TQmatExpression1::Move(int32_t CurIndex, int32_t NewIndex) {
    CheckListIndex(CurIndex, Count());
    CheckListIndex(NewIndex, Count());
    // The line is copied and then erased from its old place, so its Head passes to the new
    // position without being freed.
    TLine Line = FLines[static_cast<std::size_t>(CurIndex)];
    FLines.erase(FLines.begin() + CurIndex);
    FLines.insert(FLines.begin() + NewIndex, Line);
    // Refreshes the cached head and program for the same index, which may now name another line.
    SetExpressionIndex(FExpressionIndex);
}

// Compiles every text first; only when all compile does the list change.
void TQmatExpression1::ReplaceAll(const std::vector<std::string>& Texts) {
    for (const std::string& S : Texts)
        RequireSingleLine(S);
    // Counted before compiling: each compile appends its literals after this count, and those must
    // survive.
    const int32_t OldLiterals = FLiterals.Count();
    TPendingLines Pending;
    std::vector<std::shared_ptr<const Detail::TStepProgram>> Programs;
    for (const std::string& S : Texts)
        if (!S.empty()) {
            // The entry is pushed before compiling, so a compiled list goes straight into the
            // guard and is freed if a later text fails.
            Pending.Lines.push_back({S, nullptr});
            TLine Line = CompileLine(S);
            Pending.Lines.back().second = Line.Head;
            Programs.push_back(Line.Program);
        }
    // Raising here still frees every compiled list through the guard.
    if (FSorted && !Pending.Lines.empty())
        ERaise("Expressions may not be sorted! (D4,D5 bug)");

    for (int32_t i = Count() - 1; i >= 0; --i)
        Delete(i);
    // The literals made before belong to the expressions just deleted.
    for (int32_t i = 0; i < OldLiterals; ++i)
        FLiterals.AtFree(0);
    for (std::size_t k = 0; k < Pending.Lines.size(); ++k) {
        FLines.push_back({Pending.Lines[k].first, Pending.Lines[k].second, Programs[k]});
        // Clearing the pointer hands the list to FLines, so the guard's destructor leaves it
        // alone.
        Pending.Lines[k].second = nullptr;
    }
    KeepAtMost(FMaxExpressions);
    SetExpressionIndex(Count() - 1);
}

void TQmatExpression1::SaveToStream(TStream& Stream) const {
    std::string Text;
    for (const TLine& Line : FLines) {
        Text += Line.Text;
        Text += "\r\n";
    }
    // The length prefix is a signed 32-bit value, so longer text cannot be written.
    if (Text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        ERaise("Expression list too large for a stream");
    WriteLE<int32_t>(Stream, static_cast<int32_t>(Text.size()));
    Stream.WriteBuffer(Text.data(), static_cast<int64_t>(Text.size()));
}

void TQmatExpression1::LoadFromStream(TStream& Stream) {
    const int32_t N = ReadLE<int32_t>(Stream);
    Stream.RequireHolds(N);
    std::string Text(static_cast<std::size_t>(N), '\0');
    Stream.ReadBuffer(Text.data(), N);
    TStringList Lines;
    // Lines are split at their breaks and then replace the whole list, with the all-or-nothing
    // compile of ReplaceAll.
    Lines.SetText(Text);
    Assign(Lines);
}

// ---- Selection and evaluation ------------------------------------------------------------

void TQmatExpression1::SetExpressionIndex(int32_t Index) {
    FExpressionIndex = Index;
    // An index outside the list, such as -1, selects nothing and caches null for both head and
    // program.
    const bool Selected = Index >= 0 && Index < Count();
    FHead = Selected ? FLines[static_cast<std::size_t>(Index)].Head : nullptr;
    FProgram = Selected ? FLines[static_cast<std::size_t>(Index)].Program.get() : nullptr;
}

TExprOperand* TQmatExpression1::RunSteps(const Detail::TStepProgram& Program) { return Program.Run(); }

void TQmatExpression1::RaiseNoExpression() { ERaise("No expression found!"); }

TCplx TQmatExpression1::EvaluateCplx() {
    const TExprOperand& R = *EvaluateSelected();
    // A real result is returned with a zero imaginary part.
    return R.IsComplex ? *R.PCplx : TCplx{*R.PDouble, 0.0};
}

bool TQmatExpression1::EvaluateBool() {
    const double Value = Evaluate();
    if (!isBoolean())
        throw EParserException("Expression is not boolean");
    // Any result at or above 0.1 in size is true: 0.05 gives false and -1 gives true. Evaluate
    // runs first, so the list is evaluated even when it is not boolean.
    return std::fabs(Value) >= 0.1;
}

std::string TQmatExpression1::EvaluateHex() {
    // Rounding is to a signed 64-bit value that is then read as unsigned, so -1 prints as sixteen
    // F digits, which fill 16 of the 17 bytes of Digits.
    const auto Value = static_cast<uint64_t>(Detail::RoundToInt64(Evaluate(), "Hex"));
    char Digits[17];
    std::snprintf(Digits, sizeof Digits, "%llX", static_cast<unsigned long long>(Value));
    return std::string(1, FHexChar) + Digits;
}

bool TQmatExpression1::isBoolean() const {
    // Linking puts the root last, so the last node's word gives the type of the whole result; a
    // single-value line has only its leaf.
    PExpressionRec Last = FHead;
    if (!Last)
        return false;
    while (Last->Next)
        Last = Last->Next;
    return Last->NodeWord->VarType() == vtBoolean;
}

// Counts only operation nodes, so a single-value line has size 0.
int32_t TQmatExpression1::ExpressionSize() const {
    int32_t Size = 0;
    for (PExpressionRec Node = FHead; Node; Node = Node->Next)
        if (!Node->NodeWord->IsVariable())
            ++Size;
    return Size;
}

// ---- Words ------------------------------------------------------------------------------------

void TQmatExpression1::AddWord(TExprWord* W) {
    // Ownership passes to the list only when FWords.Add accepts the word; otherwise the unique_ptr
    // frees it.
    std::unique_ptr<TExprWord> New(W);
    if (FWords.Add(W))
        New.release();
}

void TQmatExpression1::RemoveWordAt(int32_t Index) {
    // Expressions using the word go first, while their pointers to it are still valid.
    DeleteExpressionsUsing(FWords.Word(Index));
    FWords.AtFree(Index);
}

void TQmatExpression1::DeleteExpressionsUsing(const TExprWord* W) {
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (UsesWord(FLines[static_cast<std::size_t>(i)].Head, W))
            Delete(i);
}

void TQmatExpression1::SetSeparator(char C) {
    FSeparator = C;
    // Only the first comma word is removed before the new one is added.
    for (int32_t i = 0; i < FWords.Count(); ++i)
        if (typeid(*FWords.Word(i)) == typeid(TComma)) {
            RemoveWordAt(i);
            break;
        }
    AddWord(new TComma(std::string(1, C)));
}

void TQmatExpression1::DefineVariable(const std::string& Name, double* P) {
    AddWord(NewBoundWord<TDoubleVariable>(Name, P));
}

void TQmatExpression1::DefineVariableCplx(const std::string& Name, TCplx* P) {
    AddWord(NewBoundWord<TDoubleVariable>(Name, P));
}

void TQmatExpression1::DefineStringVariable(const std::string& Name, std::string* P) {
    AddWord(NewBoundWord<TStringVariable>(Name, P));
}

void TQmatExpression1::DefineFunction(const std::string& Name, TDoubleFunc Oper, int32_t NArgs) {
    AddWord(NewBoundWord<TFunction>(Name, Oper, NArgs));
}

void TQmatExpression1::DefineVaryingFunction(const std::string& Name, TDoubleFunc Oper, int32_t NArgs) {
    AddWord(NewBoundWord<TVaryingFunction>(Name, Oper, NArgs));
}

bool TQmatExpression1::UnDefine(const std::string& Name) {
    for (int32_t i = 0; i < FWords.Count(); ++i)
        if (FWords.Word(i)->Name() == Name) {
            RemoveWordAt(i);
            return true;
        }
    return false;
}

void TQmatExpression1::CleanUpVariables() {
    for (int32_t i = FWords.Count() - 1; i >= 0; --i)
        if (IsBoundOrGenerated(FWords.Word(i)))
            RemoveWordAt(i);
}

void TQmatExpression1::GetGeneratedVars(TList& List) const {
    List.Clear();
    for (int32_t i = 0; i < FWords.Count(); ++i)
        if (typeid(*FWords.Word(i)) == typeid(TGeneratedVariable))
            List.Add(FWords.Word(i));
}

void TQmatExpression1::ReplaceSymbol(const std::string& Old, TExprWord* New) {
    // New is owned from here even when the old name is not found; a null New only removes.
    std::unique_ptr<TExprWord> Owned(New);
    int32_t Index;
    const std::string Key = Detail::AsciiLower(Old);
    if (FWords.Search(Key.c_str(), Index))
        RemoveWordAt(Index);
    if (Owned)
        AddWord(Owned.release());
}

// ---- Evaluation by index -----------------------------------------------------------------------

bool TQmatExpression::EvaluateBool(int32_t Index) {
    // Each index form leaves that index selected after it returns.
    SetExpressionIndex(Index);
    return EvaluateBool();
}

TCplx TQmatExpression::EvaluateCplx(int32_t Index) {
    SetExpressionIndex(Index);
    return EvaluateCplx();
}

std::string TQmatExpression::EvaluateHex(int32_t Index) {
    SetExpressionIndex(Index);
    return EvaluateHex();
}

} // namespace QmatParseExpr
} // namespace Kelrune
