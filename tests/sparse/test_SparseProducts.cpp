// Sparse products and sums against scipy.sparse (data/SparseOpsReference.h),
// products with dense matrices and vectors against numpy, and the results
// that are also operands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/detail/SparseProduct.h"
#include "kelrune/core/vecmat/base/HugePages.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/sparse/SparseRef.h"
#include "kelrune/tests/sparse/data/SparseOpsReference.h"

using namespace Kelrune;
using namespace KelruneTest;
namespace R = SparseOpsReference;

namespace {

constexpr int32_t Plenty = 1000000;

} // namespace

// ---- Sparse with sparse -------------------------------------------------------------

struct TProductCase {
    const char* Name;
    const TRef& B;
    const TRef& C;
    bool Conj;
    const TRef& Expected;
};

TEST(SparseProducts, MulMatchesScipyForEveryKind) {
    const TProductCase Cases[] = {
        {"A C", R::A, R::C, false, R::A_times_C},
        {"AZ CZ", R::AZ, R::CZ, false, R::AZ_times_CZ},
        {"A CZ", R::A, R::CZ, false, R::A_times_CZ},
        {"AZ C", R::AZ, R::C, false, R::AZ_times_C},
        {"AZ conj(CZ)", R::AZ, R::CZ, true, R::AZ_times_conjCZ},
    };
    for (const auto& Case : Cases) {
        TSparseQmat B, C, Result;
        Load(B, Case.B);
        Load(C, Case.C);
        if (Case.Conj)
            Result.ConjMul(B, C, Plenty);
        else
            Result.Mul(B, C, Plenty);
        ExpectSparse(Result, Case.Expected, Case.Name);
        // The operand conjugated for the product is left as it was.
        ExpectSparse(C, Case.C, std::string(Case.Name) + " operand");
    }
}

TEST(SparseProducts, AddAndSubMatchScipyForEveryKind) {
    const struct {
        const char* Name;
        const TRef& B;
        const TRef& C;
        bool Sub;
        const TRef& Expected;
    } Cases[] = {
        {"A + B", R::A, R::B, false, R::A_plus_B},       {"A - B", R::A, R::B, true, R::A_minus_B},
        {"AZ + BZ", R::AZ, R::BZ, false, R::AZ_plus_BZ}, {"A + BZ", R::A, R::BZ, false, R::A_plus_BZ},
        {"AZ - B", R::AZ, R::B, true, R::AZ_minus_B},
    };
    for (const auto& Case : Cases) {
        TSparseQmat B, C, Result;
        Load(B, Case.B);
        Load(C, Case.C);
        if (Case.Sub)
            Result.Sub(B, C);
        else
            Result.Add(B, C, Plenty);
        ExpectSparse(Result, Case.Expected, Case.Name);
        ExpectSparse(C, Case.C, std::string(Case.Name) + " operand");
    }
}

TEST(SparseProducts, SmallProductKeepsThreeEntriesWithoutGrowth) {
    TSparseQmat B, C, Result;
    FromRows(B, 2, 2, {1, 2, 0, 3});
    FromRows(C, 2, 2, {0, 1, 1, 0});
    // B.NonZeros + C.NonZeros = 5 slots hold the 3 entries: no limit applies.
    Result.Mul(B, C, 0);
    ExpectSparse(Result, TRef{2, 2, false, {0, 2, 3}, {0, 1, 0}, {2, 3, 1}}, "[[1,2],[0,3]] [[0,1],[1,0]]");
}

TEST(SparseProducts, EmptyShapesGiveEmptyResults) {
    TSparseQmat ZeroRows, ZeroCols, Result;
    Load(ZeroRows, TRef{0, 3, false, {0, 0, 0, 0}, {}, {}});
    Load(ZeroCols, TRef{3, 0, false, {0}, {}, {}});
    Result.Mul(ZeroCols, ZeroRows, Plenty);
    ExpectSparse(Result, TRef{3, 3, false, {0, 0, 0, 0}, {}, {}}, "3x0 times 0x3");
    Result.Mul(ZeroRows, ZeroCols, Plenty);
    ExpectSparse(Result, TRef{0, 0, false, {0}, {}, {}}, "0x3 times 3x0");
    Result.Add(ZeroRows, ZeroRows, Plenty);
    ExpectSparse(Result, TRef{0, 3, false, {0, 0, 0, 0}, {}, {}}, "0x3 + 0x3");
    TVec x, y;
    x.Size(3, false);
    ZeroRows.MulRight(x, y);
    EXPECT_EQ(y.Length(), 0);
}

TEST(SparseProducts, SizeMismatchesRaise) {
    TSparseQmat A, B, Result;
    Load(A, R::A);
    Load(B, R::B);
    EXPECT_EQ(RaisedMessage([&] { Result.Mul(A, B, Plenty); }), "B.Rows <> C.Cols");
    TSparseQmat Wide, Tall;
    FromRows(Wide, 2, 3, {1, 0, 2, 0, 3, 0});
    FromRows(Tall, 3, 2, {1, 0, 0, 2, 3, 0});
    EXPECT_EQ(RaisedMessage([&] { Result.Add(Wide, Tall, Plenty); }), "(A.Rows <> B.Rows) or (A.Cols <> B.Cols)");
}

// ---- Results that are operands ---------------------------------------------------------

TEST(SparseProducts, ResultMayBeAnOperand) {
    TSparseQmat A, B, C;
    Load(A, R::A);
    Load(B, R::B);
    B.Sub(B, B);
    // One explicit zero per position of B, not -2B.
    EXPECT_EQ(B.Ap(), R::B.Ap);
    EXPECT_EQ(B.Ai(), R::B.Ai);
    for (double v : B.Values().Values())
        EXPECT_EQ(v, 0.0);

    Load(B, R::B);
    A.Add(A, B, Plenty);
    ExpectSparse(A, R::A_plus_B, "A := A + B");

    Load(A, R::A);
    Load(C, R::C);
    A.Mul(A, C, Plenty);
    ExpectSparse(A, R::A_times_C, "A := A C");

    TSparseQmat AT, Product;
    Load(A, R::A);
    AT.Transp(A);
    A.Mul(A, AT, Plenty);
    ExpectSparse(A, R::A_times_AT, "A := A A'");

    // S conj(S) with S both operands and the result.
    TSparseQmat Z, ZH, S, ConjS, Expected;
    Load(Z, R::AZ);
    ZH.Adjung(Z);
    S.Mul(ZH, Z, Plenty);
    ConjS.Conj(S);
    Expected.Mul(S, ConjS, Plenty);
    S.ConjMul(S, S, Plenty);
    ExpectSparse(S,
                 TRef{Expected.Rows(), Expected.Cols(), true, Expected.Ap(), Expected.Ai(), Doubles(Expected.Values())},
                 "S := S conj(S)");
}

TEST(SparseProducts, SubOfACopyStoresZerosAndLeavesTheCopy) {
    TSparseQmat B, C, Result;
    Load(B, R::B);
    C.Copy(B);
    Result.Sub(B, C);
    EXPECT_EQ(Result.Ai(), R::B.Ai);
    EXPECT_EQ(Result.Values().Max(), 0.0);
    EXPECT_EQ(Result.Values().Min(), 0.0);
    ExpectSparse(C, R::B, "C after Sub");
}

// ---- Room limits -----------------------------------------------------------------------------

TEST(SparseProducts, CapacityFailureRaisesAndKeepsTheResult) {
    // A 100 x 1 column times a 1 x 100 row: 200 starting slots, 10000 entries.
    TSparseQmat Column, Row, Result, Before;
    TQmat D;
    D.Size(100, 1, false);
    D.SetVal(1.0);
    Column.DenseToSparse(D, 0);
    Row.Transp(Column);
    Load(Result, R::A);
    EXPECT_EQ(RaisedMessage([&] { Result.Mul(Column, Row, 1000); }),
              "Sparse matrix multiply: MaxNonZeroCount reached!");
    ExpectSparse(Result, R::A, "result after a failed product");
    Row.ExtendToComplex(true);
    EXPECT_EQ(RaisedMessage([&] { Result.Mul(Column, Row, 1000); }),
              "Sparse matrix multiply: MaxNonZeroCount limit reached!");
    Result.Mul(Column, Row, 12800);
    EXPECT_EQ(Result.NonZeros(), 10000);

    // The sum doubles its room when fewer than two slots stay free.
    TSparseQmat B, C;
    Load(B, R::B);
    C.Copy(B);
    EXPECT_EQ(RaisedMessage([&] { Result.Add(B, C, 19); }), "Sparse matrix add: MaxNonZeroCount reached!");
    Result.Add(B, C, 20);
    EXPECT_EQ(Result.NonZeros(), B.NonZeros());
}

TEST(SparseProducts, UnorderedOperandColumnsAreReadByRow) {
    // Column 0 holds rows 2, 0 and a duplicate 2: the values of rows 0 and 2 are 1 and 5.
    TSparseQmat U, B, Result;
    Load(U, TRef{3, 2, false, {0, 3, 4}, {2, 0, 2, 1}, {2, 1, 3, 7}});
    FromRows(B, 3, 2, {10, 0, 0, 20, 30, 0});
    Result.Add(U, B, Plenty);
    ExpectCanonical(Result, "sum");
    EXPECT_EQ(DenseOf(Result), (std::vector<double>{11, 0, 0, 27, 35, 0}));
    TSparseQmat I;
    FromRows(I, 2, 2, {1, 0, 0, 1});
    Result.Mul(U, I, Plenty);
    ExpectCanonical(Result, "product");
    EXPECT_EQ(DenseOf(Result), (std::vector<double>{1, 0, 0, 7, 5, 0}));
}

// ---- The product against the plain column method --------------------------------------------

namespace {

// The plain form of the product the library computes in two passes: for
// each column of C, every term of B's columns scaled by C's entries, summed
// per row in a dense accumulator in the order met, then the column's rows
// sorted. The library adds each entry's terms in the same order, so its
// product must equal this one exactly. Values as (re, im) pairs; real
// operands have im = 0 and take no part in the arithmetic.
struct TPlain {
    int32_t Rows = 0, Cols = 0;
    bool Complex = false;
    std::vector<int32_t> Ap, Ai;
    std::vector<TCplx> X;
};

TPlain PlainOf(const TSparseQmat& S) {
    TPlain P{S.Rows(), S.Cols(), S.Complex(), S.Ap(), S.Ai(), {}};
    for (int32_t p = 0; p < S.NonZeros(); ++p)
        P.X.push_back(S.Complex() ? S.Values().CValuesPtr()[p] : TCplx{S.Values().ValuesPtr()[p], 0});
    return P;
}

TCplx PlainTimes(const TCplx& b, bool BComplex, const TCplx& c, bool CComplex) {
    if (!BComplex && !CComplex)
        return {b.Re * c.Re, 0};
    if (!BComplex)
        return {b.Re * c.Re, b.Re * c.Im};
    if (!CComplex)
        return {b.Re * c.Re, b.Im * c.Re};
    return {b.Re * c.Re - b.Im * c.Im, b.Re * c.Im + b.Im * c.Re};
}

TPlain PlainProduct(const TPlain& B, const TPlain& C, bool ConjC) {
    TPlain R{B.Rows, C.Cols, B.Complex || C.Complex, {0}, {}, {}};
    std::vector<TCplx> Sum(static_cast<std::size_t>(B.Rows));
    std::vector<int32_t> Mark(static_cast<std::size_t>(B.Rows), -1);
    for (int32_t s = 0; s < C.Cols; ++s) {
        std::vector<int32_t> Rows;
        for (int32_t q = C.Ap[s]; q < C.Ap[s + 1]; ++q) {
            const TCplx c = ConjC ? TCplx{C.X[q].Re, -C.X[q].Im} : C.X[q];
            const int32_t k = C.Ai[q];
            for (int32_t p = B.Ap[k]; p < B.Ap[k + 1]; ++p) {
                const int32_t r = B.Ai[p];
                const TCplx Term = PlainTimes(B.X[p], B.Complex, c, C.Complex);
                if (Mark[r] != s) {
                    Mark[r] = s;
                    Sum[r] = Term;
                    Rows.push_back(r);
                } else {
                    Sum[r] = {Sum[r].Re + Term.Re, Sum[r].Im + Term.Im};
                }
            }
        }
        std::sort(Rows.begin(), Rows.end());
        for (int32_t r : Rows) {
            R.Ai.push_back(r);
            R.X.push_back(Sum[r]);
        }
        R.Ap.push_back(static_cast<int32_t>(R.Ai.size()));
    }
    return R;
}

// Rows x Cols with about PerCol entries at random rows in each column
// (values in [-1, 1), complex when asked) and every EmptyEvery-th column
// empty (none when 0).
void RandomMatrix(TSparseQmat& S, int32_t Rows, int32_t Cols, int32_t PerCol, bool Complex, int32_t EmptyEvery,
                  uint32_t Seed) {
    std::mt19937 Generator(Seed);
    std::uniform_int_distribution<int32_t> Row(0, Rows - 1);
    std::uniform_real_distribution<double> Value(-1, 1);
    TIntArray R, C;
    TCplxArray X;
    for (int32_t j = 0; j < Cols; ++j) {
        if (EmptyEvery > 0 && j % EmptyEvery == 0)
            continue;
        for (int32_t k = 0; k < PerCol; ++k) {
            R.push_back(Row(Generator));
            C.push_back(j);
            X.push_back({Value(Generator), Complex ? Value(Generator) : 0});
        }
    }
    if (Complex) {
        S.TripletsToSparse(Rows, Cols, R, C, X, 0);
    } else {
        TSampleArray Real;
        for (const TCplx& Z : X)
            Real.push_back(Z.Re);
        S.TripletsToSparse(Rows, Cols, R, C, Real, 0);
    }
}

// The row counts of ThresholdMatrices' product columns: about the switch
// from sorting a short column's rows to reading them from a bitmap.
std::vector<int32_t> ThresholdCounts() {
    const int32_t K = Detail::ShortProductColumn;
    return {K - 1, K, K + 1, 3, 2 * K};
}

// B and C whose product's column j holds ThresholdCounts()[j] rows. B's
// column k holds the rows P(k), P(k + 1), P(k + 2) of a shuffled order P,
// so a column meets its rows out of order and most of them three times;
// C's column j holds count - 2 consecutive rows.
void ThresholdMatrices(TSparseQmat& B, TSparseQmat& C, bool BComplex, bool CComplex, uint32_t Seed) {
    const std::vector<int32_t> Counts = ThresholdCounts();
    const int32_t Inner = 2 * Detail::ShortProductColumn, Rows = Inner + 2;
    const auto Cols = static_cast<int32_t>(Counts.size());
    std::mt19937 Generator(Seed);
    std::uniform_real_distribution<double> Value(-1, 1);
    std::vector<int32_t> Order(static_cast<std::size_t>(Rows));
    for (int32_t r = 0; r < Rows; ++r)
        Order[r] = r;
    std::shuffle(Order.begin(), Order.end(), Generator);
    auto Fill = [&](TSparseQmat& S, int32_t SRows, int32_t SCols, bool Complex, auto RowsOf) {
        TIntArray R, Col;
        TCplxArray X;
        for (int32_t j = 0; j < SCols; ++j)
            for (int32_t r : RowsOf(j)) {
                R.push_back(r);
                Col.push_back(j);
                X.push_back({Value(Generator), Complex ? Value(Generator) : 0});
            }
        if (Complex) {
            S.TripletsToSparse(SRows, SCols, R, Col, X, 0);
        } else {
            TSampleArray Real;
            for (const TCplx& Z : X)
                Real.push_back(Z.Re);
            S.TripletsToSparse(SRows, SCols, R, Col, Real, 0);
        }
    };
    Fill(B, Rows, Inner, BComplex, [&](int32_t k) { return std::vector<int32_t>{Order[k], Order[k + 1], Order[k + 2]}; });
    Fill(C, Inner, Cols, CComplex, [&](int32_t j) {
        std::vector<int32_t> Rows;
        const int32_t First = std::min(j, Inner - (Counts[j] - 2));
        for (int32_t k = 0; k < Counts[j] - 2; ++k)
            Rows.push_back(First + k);
        return Rows;
    });
}

void ExpectPlain(const TSparseQmat& S, const TPlain& P, const std::string& What) {
    EXPECT_EQ(S.Rows(), P.Rows) << What;
    EXPECT_EQ(S.Cols(), P.Cols) << What;
    ASSERT_EQ(S.Complex(), P.Complex) << What;
    ASSERT_EQ(S.Ap(), P.Ap) << What;
    ASSERT_EQ(S.Ai(), P.Ai) << What;
    const TPlain Got = PlainOf(S);
    for (std::size_t p = 0; p < P.X.size(); ++p) {
        ASSERT_EQ(Got.X[p].Re, P.X[p].Re) << What << " entry " << p;
        ASSERT_EQ(Got.X[p].Im, P.X[p].Im) << What << " entry " << p;
    }
}

// Sets the product's thread count for the scope, then lets it choose again.
struct TProductThreads {
    explicit TProductThreads(int32_t Count) { Detail::SetSparseProductThreads(Count); }
    ~TProductThreads() { Detail::SetSparseProductThreads(0); }
};

} // namespace

TEST(SparseProducts, MulEqualsThePlainColumnMethodWithAnyThreadCount) {
    // The shapes of the scipy references, then random patterns: short
    // columns, columns that fill the rows they span, long columns scattered
    // over many rows, and C's rows so far apart that B's columns are
    // fetched ahead as they are read.
    struct TShape {
        const char* Name;
        int32_t Rows, Inner, Cols, BPerCol, CPerCol, EmptyEvery;
    };
    const TShape Shapes[] = {
        {"short columns, some empty", 60, 40, 50, 3, 2, 4},
        {"columns that fill their span", 80, 30, 20, 30, 5, 0},
        {"long scattered columns", 20000, 60, 30, 40, 4, 7},
        {"B's columns read far apart", 2000, 1000, 40, 100, 4, 0},
    };
    struct TCase {
        std::string Name;
        TSparseQmat B, C;
    };
    std::vector<std::unique_ptr<TCase>> Cases;
    auto Add = [&](std::string Name) {
        TCase* Case = Cases.emplace_back(std::make_unique<TCase>()).get();
        Case->Name = std::move(Name);
        return Case;
    };
    for (const auto& [Name, B, C] : {std::tuple{"A C", &R::A, &R::C}, std::tuple{"AZ CZ", &R::AZ, &R::CZ},
                                     std::tuple{"A CZ", &R::A, &R::CZ}, std::tuple{"AZ C", &R::AZ, &R::C}}) {
        TCase* Case = Add(Name);
        Load(Case->B, *B);
        Load(Case->C, *C);
    }
    uint32_t Seed = 1;
    for (const TShape& S : Shapes)
        for (const auto& [BComplex, CComplex] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
            TCase* Case =
                Add(std::string(S.Name) + (BComplex ? " complex" : " real") + (CComplex ? " complex" : " real"));
            RandomMatrix(Case->B, S.Rows, S.Inner, S.BPerCol, BComplex, S.EmptyEvery, Seed++);
            RandomMatrix(Case->C, S.Inner, S.Cols, S.CPerCol, CComplex, S.EmptyEvery, Seed++);
        }
    for (const auto& [BComplex, CComplex] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        TCase* Case = Add(std::string("columns about the short-column size") + (BComplex ? " complex" : " real") +
                          (CComplex ? " complex" : " real"));
        ThresholdMatrices(Case->B, Case->C, BComplex, CComplex, Seed++);
        const TPlain Product = PlainProduct(PlainOf(Case->B), PlainOf(Case->C), false);
        std::vector<int32_t> Counts;
        for (int32_t j = 0; j < Product.Cols; ++j)
            Counts.push_back(Product.Ap[j + 1] - Product.Ap[j]);
        ASSERT_EQ(Counts, ThresholdCounts()) << Case->Name;
    }
    // Reused takes every product in turn: its storage, and the spare arrays
    // it leaves, then hold the row indices of larger earlier results (up to
    // 20000 rows) when a smaller product is written over them.
    TSparseQmat Reused;
    for (const auto& Case : Cases)
        for (bool Conj : {false, true}) {
            const TPlain Expected = PlainProduct(PlainOf(Case->B), PlainOf(Case->C), Conj);
            for (int32_t Threads : {1, 3}) {
                TProductThreads Fixed(Threads);
                const std::string What = Case->Name + (Conj ? " conj" : "") + ", " + std::to_string(Threads) + " threads";
                TSparseQmat Fresh;
                for (TSparseQmat* Result : {&Fresh, &Reused}) {
                    if (Conj)
                        Result->ConjMul(Case->B, Case->C, INT32_MAX);
                    else
                        Result->Mul(Case->B, Case->C, INT32_MAX);
                    ExpectPlain(*Result, Expected, What + (Result == &Reused ? ", reused result" : ""));
                }
            }
        }
    // A small product over a large one's row indices: the second large
    // product leaves the first one's (up to 20000 rows) spare for the small.
    const TCase& Large = *Cases[12];
    const TCase& Small = *Cases[0];
    ASSERT_EQ(Large.B.Rows(), 20000);
    for (int32_t Threads : {1, 3}) {
        TProductThreads Fixed(Threads);
        Reused.Mul(Large.B, Large.C, INT32_MAX);
        Reused.Mul(Large.B, Large.C, INT32_MAX);
        Reused.Mul(Small.B, Small.C, INT32_MAX);
        ExpectPlain(Reused, PlainProduct(PlainOf(Small.B), PlainOf(Small.C), false),
                    "small over large, " + std::to_string(Threads) + " threads");
    }
}

TEST(SparseProducts, ProductsOnHugePagesEqualThePlainColumnMethod) {
    // A result whose row indices and values pass the size from which their
    // blocks are taken on huge pages (the row index array then holds a
    // little more room than its entries), fresh and over a smaller one.
    TSparseQmat B, C, Small, Result;
    RandomMatrix(B, 200000, 2000, 8, false, 0, 101);
    RandomMatrix(C, 2000, 20000, 8, true, 0, 102);
    RandomMatrix(Small, 2000, 3, 2, false, 0, 103);
    const TPlain Expected = PlainProduct(PlainOf(B), PlainOf(C), false);
    ASSERT_GE(sizeof(int32_t) * Expected.Ai.size(), Detail::HugePagesFrom);
    for (int32_t Threads : {1, 3}) {
        TProductThreads Fixed(Threads);
        const std::string What = std::to_string(Threads) + " threads";
        TSparseQmat Fresh;
        Fresh.Mul(B, C, INT32_MAX);
        ExpectPlain(Fresh, Expected, What);
        Result.Mul(B, Small, INT32_MAX);
        Result.Mul(B, C, INT32_MAX);
        ExpectPlain(Result, Expected, What + ", over a smaller result");
    }
}

TEST(SparseProducts, ProductsWithoutEntriesKeepTheirShape) {
    // B's entries lie in column 0 only, C's in rows 1 and 2: no term meets.
    TSparseQmat B, C, Z, Result;
    FromRows(B, 3, 3, {1, 0, 0, 2, 0, 0, 0, 0, 0});
    FromRows(C, 3, 4, {0, 0, 0, 0, 5, 0, 6, 0, 0, 0, 0, 7});
    Load(Result, R::AZ);
    for (int32_t Threads : {1, 3}) {
        TProductThreads Fixed(Threads);
        Result.Mul(B, C, Plenty);
        ExpectSparse(Result, TRef{3, 4, false, {0, 0, 0, 0, 0}, {}, {}}, "B C without common rows");
        Z.Copy(C);
        Z.ExtendToComplex(true);
        Result.ConjMul(B, Z, Plenty);
        ExpectSparse(Result, TRef{3, 4, true, {0, 0, 0, 0, 0}, {}, {}}, "B conj(Z) without common rows");
    }
}

// ---- Sparse with dense --------------------------------------------------------------------------

TEST(SparseProducts, DenseProductsMatchNumpy) {
    const struct {
        const char* Name;
        const TRef& A;
        const TDenseRef& X;
        bool Left;
        const TDenseRef& Expected;
    } Cases[] = {
        {"A X", R::A, R::X, false, R::A_X},    {"AZ X", R::AZ, R::X, false, R::AZ_X},
        {"A XZ", R::A, R::XZ, false, R::A_XZ}, {"W A", R::A, R::W, true, R::W_A},
        {"W AZ", R::AZ, R::W, true, R::W_AZ},
    };
    for (const auto& Case : Cases) {
        TSparseQmat A;
        TQmat X, Y;
        Load(A, Case.A);
        Load(X, Case.X);
        if (Case.Left)
            A.MulLeft(X, Y);
        else
            A.MulRight(X, Y);
        EXPECT_EQ(Y.Rows(), Case.Expected.Rows) << Case.Name;
        EXPECT_EQ(Y.Cols(), Case.Expected.Cols) << Case.Name;
        ASSERT_EQ(Y.Complex(), Case.Expected.Complex) << Case.Name;
        ExpectDoubles({Y.ValuesPtr(), Y.ValuesPtr() + Y.DoubleCount()}, Case.Expected.X, 1e-14, Case.Name);
    }
}

TEST(SparseProducts, VectorProductsMatchNumpy) {
    const struct {
        const char* Name;
        const TRef& A;
        const TDenseRef& x;
        bool Left;
        const TDenseRef& Expected;
    } Cases[] = {
        {"A x", R::A, R::x, false, R::A_x},     {"AZ xz", R::AZ, R::xz, false, R::AZ_xz},
        {"A xz", R::A, R::xz, false, R::A_xz},  {"A' w", R::A, R::w, true, R::AT_w},
        {"AZ' w", R::AZ, R::w, true, R::AZT_w},
    };
    for (const auto& Case : Cases) {
        TSparseQmat A;
        TVec x, y;
        Load(A, Case.A);
        Load(x, Case.x);
        if (Case.Left)
            A.MulLeft(x, y);
        else
            A.MulRight(x, y);
        ASSERT_EQ(y.Complex(), Case.Expected.Complex) << Case.Name;
        ExpectDoubles(Doubles(y), Case.Expected.X, 1e-14, Case.Name);
        // The operand may be the result.
        if (Case.Left)
            A.MulLeft(x, x);
        else
            A.MulRight(x, x);
        ExpectDoubles(Doubles(x), Case.Expected.X, 1e-14, std::string(Case.Name) + " in place");
    }
}

TEST(SparseProducts, DenseOperandMayBeTheResult) {
    TSparseQmat A;
    TQmat X;
    FromRows(A, 2, 2, {1, 2, 0, 3});
    X.SetIt(2, 2, false, std::vector<double>{1, 1, 1, 0});
    A.MulRight(X, X);
    EXPECT_EQ(std::vector<double>(X.ValuesPtr(), X.ValuesPtr() + 4), (std::vector<double>{3, 1, 3, 0}));
}

TEST(SparseProducts, ShapeChecksOfDenseAndVectorForms) {
    TSparseQmat A;
    Load(A, R::A);
    TQmat X, Y;
    X.Size(4, 2, false);
    EXPECT_EQ(RaisedMessage([&] { A.MulRight(X, Y); }), "Cols <> X.Rows");
    EXPECT_EQ(RaisedMessage([&] { A.MulLeft(X, Y); }), "Cols <> X.Rows");
    EXPECT_EQ(RaisedMessage([&] { A.Add(X); }), "fRows <> Y.Rows");
    X.Size(6, 4, false);
    EXPECT_EQ(RaisedMessage([&] { A.Add(X); }), "fCols <> Y.Cols");
    TVec x, y;
    x.Size(4, false);
    EXPECT_EQ(RaisedMessage([&] { A.MulRight(x, y); }), "x.Length <> FCols");
    EXPECT_EQ(RaisedMessage([&] { A.MulLeft(x, y); }), "X.Length <> FRows");
    // A 3 x 2 matrix times a vector of 2 gives 3 elements.
    TSparseQmat Tall;
    FromRows(Tall, 3, 2, {1, 0, 0, 2, 3, 0});
    x.Size(2, false);
    x.SetVal(1.0);
    Tall.MulRight(x, y);
    EXPECT_EQ(Doubles(y), (std::vector<double>{1, 2, 3}));
}

TEST(SparseProducts, AddIntoDenseWidensARealMatrix) {
    TSparseQmat AZ;
    Load(AZ, R::AZ);
    TQmat Y;
    Y.Size(6, 5, false);
    Y.SetVal(1.0);
    AZ.Add(Y);
    ASSERT_TRUE(Y.Complex());
    std::vector<double> Expected = DenseOf(AZ);
    for (std::size_t i = 0; i < Expected.size(); i += 2)
        Expected[i] += 1;
    ExpectDoubles({Y.ValuesPtr(), Y.ValuesPtr() + Y.DoubleCount()}, Expected, 1e-15, "1 + AZ");
}

TEST(SparseProducts, ResidualNormOfAnExactSolutionIsZero) {
    TSparseQmat A;
    FromRows(A, 3, 3, {4, 1, 0, 1, 4, 1, 0, 1, 4});
    TVec X, B;
    X.SetIt(false, std::vector<double>{1, 2, 3});
    A.MulRight(X, B);
    EXPECT_EQ(A.ResidualNorm(B, X, false), 0.0);
    B.Values()[1] += 0.5;
    EXPECT_EQ(A.ResidualNorm(B, X, false), 0.5);
    // Transposed: A^H X - B, here for a complex A.
    TSparseQmat Z;
    Z.Copy(A);
    Z.ExtendToComplex(false);
    Z.Scale(TCplx{0, 1});
    TSparseQmat ZH;
    ZH.Adjung(Z);
    TVec XZ, BZ;
    XZ.SetCplx(std::vector<TCplx>{{1, 1}, {0, 2}, {-1, 0}});
    ZH.MulRight(XZ, BZ);
    EXPECT_NEAR(Z.ResidualNorm(BZ, XZ, true), 0.0, 1e-15);
}
