#include "kelrune/tools/parser/detail/StepProgram.h"

#include <functional>
#include <unordered_map>

#include "kelrune/core/math/Rodu387Real.h"
#include "kelrune/tools/parser/detail/Callbacks.h"

namespace Kelrune::Detail {

namespace {

// ---- Running ----------------------------------------------------------------------------

// Out of line, so that the steps that fall back on it need no stack frame.
[[gnu::noinline]] void RunNodes(PExpressionRec First, PExpressionRec Last) {
    for (PExpressionRec N = First;; N = N->Next) {
        N->Oper(N);
        if (N == Last)
            return;
    }
}

[[gnu::noinline]] const TStep* NodesStep(const TStep& S) {
    RunNodes(S.First, S.Last);
    return S.Next;
}

inline bool IsReal(const TExprOperand* P) { return !P->IsComplex; }

inline void SetReal(PExpressionRec N, double X) {
    N->Value = X;
    N->Res.IsComplex = false;
}

// How a term is scaled: Factor * T, T * Factor (the operands stay in the
// order the nodes have them, so that even a NaN's payload is the same).
enum TScale { NoScale, ScaleLeft, ScaleRight };
// How a term joins a sum: A + T, A - T, T + A, T - A.
enum TJoin { NoJoin, AddTo, SubtractFrom, AddA, SubtractA };

// What a term makes of V: V^N for N >= 0, V itself, or Fn(V).
constexpr int PlainTerm = -1;
constexpr int FunctionTerm = -2;

// A term: V^N (N >= 0, through the same IntPower as the power node), V
// itself, or a built-in function of V (through the same real function as
// its callback), scaled and joined as the nodes say.
template <int N, TScale Scale, TJoin Join>
const TStep* TermStep(const TStep& S) {
    if (!IsReal(S.V) || (N >= 0 && (!IsReal(S.E) || *S.E->PDouble != N)) || (Scale != NoScale && !IsReal(S.C)) ||
        (Join != NoJoin && !IsReal(S.A)))
        return NodesStep(S);
    double T = *S.V->PDouble;
    if constexpr (N >= 0)
        T = IntPower(T, N);
    if constexpr (N == FunctionTerm)
        T = S.Fn(T);
    if constexpr (Scale == ScaleLeft)
        T = *S.C->PDouble * T;
    if constexpr (Scale == ScaleRight)
        T = T * *S.C->PDouble;
    if constexpr (Join == AddTo)
        T = *S.A->PDouble + T;
    if constexpr (Join == SubtractFrom)
        T = *S.A->PDouble - T;
    if constexpr (Join == AddA)
        T = T + *S.A->PDouble;
    if constexpr (Join == SubtractA)
        T = T - *S.A->PDouble;
    SetReal(S.Last, T);
    return S.Next;
}

template <int N, TScale Scale>
TStepFunc TermFunc(TJoin Join) {
    switch (Join) {
    case AddTo:
        return &TermStep<N, Scale, AddTo>;
    case SubtractFrom:
        return &TermStep<N, Scale, SubtractFrom>;
    case AddA:
        return &TermStep<N, Scale, AddA>;
    case SubtractA:
        return &TermStep<N, Scale, SubtractA>;
    default:
        return &TermStep<N, Scale, NoJoin>;
    }
}

template <int N>
TStepFunc TermFunc(TScale Scale, TJoin Join) {
    return Scale == ScaleLeft ? TermFunc<N, ScaleLeft>(Join)
           : Scale == ScaleRight ? TermFunc<N, ScaleRight>(Join)
                                 : TermFunc<N, NoScale>(Join);
}

// The exponents a term step takes; others stay with the power node.
constexpr int MaxTermExponent = 4;

TStepFunc TermFunc(int N, TScale Scale, TJoin Join) {
    switch (N) {
    case 0:
        return TermFunc<0>(Scale, Join);
    case 1:
        return TermFunc<1>(Scale, Join);
    case 2:
        return TermFunc<2>(Scale, Join);
    case 3:
        return TermFunc<3>(Scale, Join);
    case 4:
        return TermFunc<4>(Scale, Join);
    case FunctionTerm:
        return TermFunc<FunctionTerm>(Scale, Join);
    default:
        return TermFunc<PlainTerm>(Scale, Join);
    }
}

[[gnu::noinline]] const TStep* IfAsNodes(const TStep& S) {
    RunNodes(S.First, S.Last);
    return S.AfterIf;
}

// The comparison of "if": the true branch follows, the false one is a jump
// away. Complex operands run the whole "if" as nodes.
template <class Compare>
const TStep* CompareStep(const TStep& S) {
    if (!IsReal(S.A) || !IsReal(S.C))
        return IfAsNodes(S);
    return Compare()(*S.A->PDouble, *S.C->PDouble) ? S.Next : S.Jump;
}

// The value of the branch taken becomes the value of "if", as FnIf copies it.
const TStep* BranchStep(const TStep& S) {
    const TExprOperand& R = *S.A;
    if (R.IsComplex) {
        S.Last->CValue = *R.PCplx;
        S.Last->Res.IsComplex = true;
    } else {
        SetReal(S.Last, *R.PDouble);
    }
    return S.Next;
}

TStepFunc CompareFunc(TDoubleFunc Oper) {
    if (Oper == &OpLess)
        return &CompareStep<std::less<double>>;
    if (Oper == &OpGreater)
        return &CompareStep<std::greater<double>>;
    if (Oper == &OpLessEqual)
        return &CompareStep<std::less_equal<double>>;
    if (Oper == &OpGreaterEqual)
        return &CompareStep<std::greater_equal<double>>;
    if (Oper == &OpEqual)
        return &CompareStep<std::equal_to<double>>;
    if (Oper == &OpNotEqual)
        return &CompareStep<std::not_equal_to<double>>;
    return nullptr;
}

// Callbacks that neither raise nor change anything but their own node: a
// branch of "if" made only of them may be skipped.
bool IsPure(TDoubleFunc Oper) {
    static const TDoubleFunc Pure[] = {&OpAdd,  &OpSub,          &OpMul,  &OpDiv,       &OpNeg,   &OpCopy,
                                       &OpPower, &OpIntPower,    &OpLess, &OpGreater,   &OpEqual, &OpNotEqual,
                                       &OpLessEqual, &OpGreaterEqual, &OpAnd, &OpOr,   &OpXor,   &OpNot,
                                       &FnIf};
    for (TDoubleFunc P : Pure)
        if (Oper == P)
            return true;
    return false;
}

// ---- Building -------------------------------------------------------------------------------

// What the builder knows of one node of the list.
struct TNodeInfo {
    // A term rooted here (TermFirst is its first node), or none.
    bool IsTerm = false;
    int TermFirst = 0;
    int N = PlainTerm;
    TScale Scale = NoScale;
    TJoin Join = NoJoin;
    const TExprOperand* A = nullptr;
    const TExprOperand* C = nullptr;
    const TExprOperand* V = nullptr;
    const TExprOperand* E = nullptr;
    // The function of a function term.
    TRealFunc Fn = nullptr;
    // Part of the term of a later node.
    bool Absorbed = false;
    // The comparison of the "if" at IfAt; the last node of the true branch
    // of the "if" at TrueEndOf; for an "if" node, its comparison.
    int IfAt = -1;
    int TrueEndOf = -1;
    int ComparisonAt = -1;
    // The steps made for an "if".
    int CompareStepAt = -1;
    int TrueStepAt = -1;
    int FalseStepAt = -1;
};

class TBuilder {
public:
    explicit TBuilder(PExpressionRec Head) {
        for (PExpressionRec N = Head; N; N = N->Next) {
            FIndex[&N->Res] = static_cast<int>(FNodes.size());
            FNodes.push_back(N);
        }
        FInfo.resize(FNodes.size());
    }

    std::unique_ptr<TStepProgram> Build(std::vector<TStep>& Steps) {
        for (int i = 0; i < Count(); ++i)
            Match(i);
        for (int i = 0; i < Count(); ++i)
            Emit(i, Steps);
        Link(Steps);
        return FSaves ? std::make_unique<TStepProgram>() : nullptr;
    }

private:
    int Count() const { return static_cast<int>(FNodes.size()); }
    // The index of the node whose result Operand is; -1 for a value word.
    int NodeOf(const TExprOperand* Operand) const {
        const auto It = FIndex.find(Operand);
        return It == FIndex.end() ? -1 : It->second;
    }
    const TExprOperand* Arg(int i, int k) const { return FNodes[i]->Args[k]; }
    TDoubleFunc Oper(int i) const { return FNodes[i]->Oper; }

    void Match(int i) {
        const TDoubleFunc Op = Oper(i);
        if (Op == &OpIntPower)
            MatchPower(i);
        else if (Op == &OpMul)
            MatchProduct(i);
        else if (Op == &OpAdd || Op == &OpSub)
            MatchSum(i, Op == &OpAdd);
        else if (Op == &FnIf)
            MatchIf(i);
        else if (const TRealFunc Fn = RealFormOf(Op))
            MatchFunction(i, Fn);
    }

    // A built-in function of one argument: a term that calls the function
    // the callback would reach.
    void MatchFunction(int i, TRealFunc Fn) {
        TNodeInfo& I = FInfo[i];
        I.IsTerm = true;
        I.TermFirst = i;
        I.N = FunctionTerm;
        I.Fn = Fn;
        I.V = Arg(i, 0);
    }

    // V ^ n with n a value word that holds a small whole number.
    void MatchPower(int i) {
        const TExprOperand* E = Arg(i, 1);
        if (NodeOf(E) >= 0 || E->IsComplex)
            return;
        const double X = *E->PDouble;
        if (!(X >= 0 && X <= MaxTermExponent && X == static_cast<int>(X)))
            return;
        TNodeInfo& I = FInfo[i];
        I.IsTerm = true;
        I.TermFirst = i;
        I.N = static_cast<int>(X);
        I.V = Arg(i, 0);
        I.E = E;
    }

    // A plain power or function just before is scaled; else the product is
    // a term of its own.
    bool IsPlainPowerAt(int j) const {
        return j >= 0 && FInfo[j].IsTerm && (FInfo[j].N >= 0 || FInfo[j].N == FunctionTerm) &&
               FInfo[j].Scale == NoScale && FInfo[j].Join == NoJoin;
    }

    void MatchProduct(int i) {
        TNodeInfo& I = FInfo[i];
        const int Left = NodeOf(Arg(i, 0));
        const int Right = NodeOf(Arg(i, 1));
        if (Right == i - 1 && IsPlainPowerAt(Right)) {
            Absorb(i, Right);
            I.Scale = ScaleLeft;
            I.C = Arg(i, 0);
        } else if (Left == i - 1 && Right < 0 && IsPlainPowerAt(Left)) {
            Absorb(i, Left);
            I.Scale = ScaleRight;
            I.C = Arg(i, 1);
        } else {
            I.IsTerm = true;
            I.TermFirst = i;
            I.Scale = ScaleLeft;
            I.C = Arg(i, 0);
            I.V = Arg(i, 1);
        }
    }

    // A term just before joins the sum.
    void MatchSum(int i, bool Add) {
        TNodeInfo& I = FInfo[i];
        const int Left = NodeOf(Arg(i, 0));
        const int Right = NodeOf(Arg(i, 1));
        const auto Joinable = [&](int j) { return j >= 0 && j == i - 1 && FInfo[j].IsTerm && FInfo[j].Join == NoJoin; };
        if (Joinable(Right)) {
            Absorb(i, Right);
            I.Join = Add ? AddTo : SubtractFrom;
            I.A = Arg(i, 0);
        } else if (Right < 0 && Joinable(Left)) {
            Absorb(i, Left);
            I.Join = Add ? AddA : SubtractA;
            I.A = Arg(i, 1);
        } else {
            // A sum of its own, in one step rather than through its callback.
            I.IsTerm = true;
            I.TermFirst = i;
            I.V = Arg(i, 1);
            I.Join = Add ? AddTo : SubtractFrom;
            I.A = Arg(i, 0);
        }
    }

    // Node i takes over the term of node j.
    void Absorb(int i, int j) {
        TNodeInfo& I = FInfo[i];
        I = FInfo[j];
        FInfo[j].Absorbed = true;
    }

    // if(comparison, T, F) whose branches may be skipped: the comparison
    // becomes a jump.
    void MatchIf(int i) {
        const int Comparison = NodeOf(Arg(i, 0));
        if (Comparison < 0 || !CompareFunc(Oper(Comparison)) || FInfo[Comparison].Absorbed)
            return;
        for (int k = Comparison + 1; k < i; ++k)
            if (!IsPure(Oper(k)))
                return;
        const int TrueRoot = NodeOf(Arg(i, 1));
        const int FalseRoot = NodeOf(Arg(i, 2));
        const int TrueEnd = TrueRoot < 0 ? Comparison : TrueRoot;
        // The branches in list order, each right after the one before.
        if (TrueEnd < Comparison || (FalseRoot < 0 ? TrueEnd != i - 1 : FalseRoot != i - 1 || TrueEnd >= FalseRoot))
            return;
        FInfo[Comparison].IfAt = i;
        FInfo[TrueEnd].TrueEndOf = i;
        FInfo[i].ComparisonAt = Comparison;
    }

    void Emit(int i, std::vector<TStep>& Steps) {
        TNodeInfo& I = FInfo[i];
        const int At = static_cast<int>(Steps.size());
        if (I.IfAt >= 0) {
            TStep S = Step(CompareFunc(Oper(i)), i, I.IfAt);
            S.A = Arg(i, 0);
            S.C = Arg(i, 1);
            Steps.push_back(S);
            FInfo[I.IfAt].CompareStepAt = At;
            FBoundary = true;
            FSaves = true;
        } else if (I.ComparisonAt >= 0) {
            TStep S = Step(&BranchStep, i, i);
            S.A = Arg(i, 2);
            Steps.push_back(S);
            I.FalseStepAt = At;
            FBoundary = true;
        } else if (I.IsTerm && !I.Absorbed) {
            TStep S = Step(TermFunc(I.N, I.Scale, I.Join), I.TermFirst, i);
            S.A = I.A;
            S.C = I.C;
            S.V = I.V;
            S.E = I.E;
            S.Fn = I.Fn;
            Steps.push_back(S);
            FBoundary = false;
            FSaves |= I.TermFirst < i || I.N >= 0;
        } else if (!I.Absorbed) {
            // Plain nodes in a row share one step, unless a jump lands between them.
            if (!FBoundary && !Steps.empty() && Steps.back().Run == &NodesStep)
                Steps.back().Last = FNodes[i];
            else
                Steps.push_back(Step(&NodesStep, i, i));
            FBoundary = false;
        }
        if (I.TrueEndOf >= 0) {
            const int If = I.TrueEndOf;
            TStep S = Step(&BranchStep, If, If);
            S.A = Arg(If, 1);
            FInfo[If].TrueStepAt = static_cast<int>(Steps.size());
            Steps.push_back(S);
            FBoundary = true;
        }
    }

    TStep Step(TStepFunc Run, int First, int Last) const {
        TStep S{};
        S.Run = Run;
        S.First = FNodes[First];
        S.Last = FNodes[Last];
        return S;
    }

    void Link(std::vector<TStep>& Steps) const {
        const auto At = [&](int k) { return k < static_cast<int>(Steps.size()) ? &Steps[k] : nullptr; };
        for (int k = 0; k < static_cast<int>(Steps.size()); ++k)
            Steps[k].Next = At(k + 1);
        for (const TNodeInfo& I : FInfo) {
            if (I.ComparisonAt < 0)
                continue;
            TStep* AfterIf = At(I.FalseStepAt + 1);
            Steps[I.CompareStepAt].Jump = At(I.TrueStepAt + 1);
            Steps[I.CompareStepAt].AfterIf = AfterIf;
            Steps[I.TrueStepAt].Next = AfterIf;
        }
    }

    std::vector<PExpressionRec> FNodes;
    std::vector<TNodeInfo> FInfo;
    std::unordered_map<const TExprOperand*, int> FIndex;
    // The next step is the target of a jump: it may not join the step before.
    bool FBoundary = false;
    // Some step does the work of several nodes or of a power node: without
    // one, running the list itself is as fast.
    bool FSaves = false;
};

} // namespace

std::unique_ptr<TStepProgram> TStepProgram::Build(PExpressionRec Head) {
    if (!Head)
        return nullptr;
    std::vector<TStep> Steps;
    std::unique_ptr<TStepProgram> Program = TBuilder(Head).Build(Steps);
    if (!Program)
        return nullptr;
    PExpressionRec Last = Head;
    while (Last->Next)
        Last = Last->Next;
    Program->FResult = &Last->Res;
    Program->FSteps = std::move(Steps);
    return Program;
}

} // namespace Kelrune::Detail
