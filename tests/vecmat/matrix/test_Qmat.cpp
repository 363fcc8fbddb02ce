/*
 * Tests TQmat's storage and copy rules: construction defaults, capacity, alignment and the
 * row-pointer table, and switching between real and complex views of the same doubles. It also
 * covers indexer and range checks, row, column and block copies, adopting caller storage,
 * read-only result fields and operand agreement checks. Errors are identified by exact message
 * through RaisedMessage, where an empty string means no raise. The pool tests rebuild the library
 * before and after each test, so lent counts and the full flag start from zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// A matrix whose doubles are 0, 1, 2, ... in storage order.
void FillCounting(TQmat& M) {
    // Values1D spans every double in storage order, two per complex element, so element (I,J) of a
    // real R x C matrix holds I*C+J.
    auto V = M.Values1D();
    std::iota(V.begin(), V.end(), 0.0);
}

// For a complex vector the count runs through re, im pairs: element k gets Start+2k and
// Start+2k+1.
void FillVec(TVec& V, int32_t Len, bool Complex, double Start) {
    V.Size(Len, Complex);
    auto D = V.Values();
    std::iota(D.begin(), D.end(), Start);
}

TEST(Qmat, NewMatrixIsEmptyRealWithDefaults) {
    TQmat M;
    EXPECT_EQ(M.Rows(), 0);
    EXPECT_EQ(M.Cols(), 0);
    EXPECT_FALSE(M.Complex());
    EXPECT_EQ(M.ActualSize(), 0);
    EXPECT_FALSE(M.Quadratic());
    EXPECT_FALSE(M.IsPowerOfTwo());
    EXPECT_EQ(M.CacheIndex(), -1);
    EXPECT_EQ(M.TriangleForm(), tfUpper);
    EXPECT_EQ(M.Balance(), btFull);
    EXPECT_EQ(M.ConditionNumber(), cnNone);
    EXPECT_EQ(M.EigGenType(), etAzBz);
    EXPECT_TRUE(M.ConditionCheck());
    EXPECT_EQ(M.Alpha().Re, 1.0);
    EXPECT_EQ(M.Beta().Re, 0.0);
    EXPECT_TRUE(M.Values().empty());
}

TEST(Qmat, CapacityFollowsShapeAndPoolMinimum) {
    struct Case {
        int32_t Rows, Cols;
        bool Complex;
        int32_t Capacity;
        bool Quadratic;
    };
    // ActualSize counts elements: a 3x3 real matrix gets 1024, a complex one 512, 40x40 its exact
    // 1600, and 1x1025 gets 1026.
    for (const Case& C : {Case{3, 3, false, 1024, true}, Case{3, 3, true, 512, true}, Case{40, 40, false, 1600, true},
                          Case{3, 5, false, 1024, false}, Case{1, 1025, false, 1026, false}}) {
        TQmat M;
        M.Size(C.Rows, C.Cols, C.Complex);
        EXPECT_EQ(M.ActualSize(), C.Capacity) << C.Rows << "x" << C.Cols;
        EXPECT_EQ(M.Quadratic(), C.Quadratic);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(M.ValuesPtr()) % 32, 0u);
        ASSERT_EQ(M.Values().size(), size_t(C.Rows));
        for (int32_t I = 0; I < C.Rows; ++I)
            EXPECT_EQ(M.Values()[I], M.ValuesPtr() + int64_t(I) * M.DoubleCols());
    }
}

TEST(Qmat, SizeWithinCapacityKeepsBlock) {
    TQmat M;
    M.Size(20, 20, false);
    const double* Block = M.ValuesPtr();
    // 10 x 30 = 300 elements fit in the 1024 already held, so the block is kept.
    M.Size(10, 30, false);
    EXPECT_EQ(M.ValuesPtr(), Block);
    EXPECT_EQ(M.ActualSize(), 1024);
}

TEST(Qmat, SizeToComplexReinterpretsFirstAndFiresTwice) {
    TQmat M;
    M.Size(4, 4, false);
    std::vector<std::pair<int32_t, int32_t>> Seen;
    M.SetOnSetSize([&](TQmat& S) { Seen.emplace_back(S.Rows(), S.Cols()); });
    // Going from 4x4 real to 4x4 complex first reads the doubles as 4x2 complex, which fires
    // OnSetSize, then grows to 4x4 and fires it again.
    M.Size(4, 4, true);
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[0], std::make_pair(4, 2));
    EXPECT_EQ(Seen[1], std::make_pair(4, 4));
}

TEST(Qmat, SetComplexPairsAdjacentRealsAndBack) {
    TQmat M;
    M.Size(4, 6, false);
    FillCounting(M);
    // Adjacent doubles pair up: element (I,J) of the 4x3 complex view has re I*6+2J and im
    // I*6+2J+1; the capacity halves to 512 complex elements, and switching back restores the 24
    // doubles in order.
    M.SetComplex(true);
    EXPECT_EQ(M.Cols(), 3);
    EXPECT_EQ(M.ActualSize(), 512);
    for (int32_t I = 0; I < 4; ++I)
        for (int32_t J = 0; J < 3; ++J) {
            EXPECT_EQ(M.CValues()[I][J].Re, I * 6 + 2 * J);
            EXPECT_EQ(M.CValues()[I][J].Im, I * 6 + 2 * J + 1);
            EXPECT_EQ(M.CRowPtr(I)[J].Re, I * 6 + 2 * J);
        }
    M.SetComplex(false);
    EXPECT_EQ(M.Cols(), 6);
    for (int32_t K = 0; K < 24; ++K)
        EXPECT_EQ(M.Values1D()[K], K);

    M.Size(2, 3, false);
    // 2x3 real has an odd column count, so the switch raises and the matrix stays real.
    EXPECT_EQ(RaisedMessage([&] { M.SetComplex(true); }), "SetComplex: Cols is odd");
    EXPECT_FALSE(M.Complex());
}

TEST(Qmat, IsPowerOfTwoNeedsBothDimensions) {
    struct Case {
        int32_t Rows, Cols;
        bool Expected;
    };
    // 1x4 gives false, so a dimension of 1 does not count here.
    for (const Case& C : {Case{2, 8, true}, Case{4, 4, true}, Case{1, 4, false}, Case{3, 4, false}}) {
        TQmat M;
        M.Size(C.Rows, C.Cols, false);
        EXPECT_EQ(M.IsPowerOfTwo(), C.Expected) << C.Rows << "x" << C.Cols;
    }
}

TEST(Qmat, IndexerChecksInOrder) {
    TQmat M;
    M.Size(2, 3, false);
    FillCounting(M);
    // Row 1, column 2 of a 2x3 counting matrix is 1*3+2 = 5.
    EXPECT_EQ(M(1, 2), 5.0);
    struct Case {
        int32_t Row, Col;
        const char* Msg;
    };
    // The checks run row high, column high, row low, column low, so (-1,-1) reports the row.
    for (const Case& C : {Case{2, 3, "Indx1 > Rows-1"}, Case{0, 3, "Indx2 > Cols-1"}, Case{-1, -1, "Indx1 < 0"},
                          Case{0, -1, "Indx2 < 0"}})
        EXPECT_EQ(RaisedMessage([&] { M(C.Row, C.Col) = 1; }), C.Msg);
}

TEST(Qmat, NegativeShapesAreRejected) {
    TQmat M;
    M.Size(2, 2, false);
    EXPECT_EQ(RaisedMessage([&] { M.Size(-1, 2, false); }), "Size: Rows < 0");
    EXPECT_EQ(RaisedMessage([&] { M.Size(2, -3, true); }), "Size: Cols < 0");
    // A failed Size leaves the previous real 2x2 in place; 2 elements is below Rows*Cols = 4.
    EXPECT_FALSE(M.Complex());
    EXPECT_EQ(RaisedMessage([&] { M.SetActualSize(-2); }), "SetActualSize: Value < 0");
    EXPECT_EQ(RaisedMessage([&] { M.SetActualSize(2); }), "SetActualSize: Value < Rows*Cols");
}

TEST(Qmat, SetRowAndSetColOnRealAndComplex) {
    for (bool Complex : {false, true}) {
        TQmat M;
        M.Size(3, 4, Complex);
        M.SetZero();
        TVec V;
        FillVec(V, 4, Complex, 1.0);
        M.SetRow(V, 1);
        TVec C;
        FillVec(C, 3, Complex, 100.0);
        M.SetCol(C, 2);
        TVec Part;
        FillVec(Part, 5, Complex, 50.0);
        M.SetRow(Part, 3, 2, 0, 2); // elements 3, 4 into row 2, columns 0, 1
        const int W = Complex ? 2 : 1;
        for (int32_t J = 0; J < 4; ++J)
            for (int K = 0; K < W; ++K) {
                // Row 1 holds V's values, but SetCol then wrote column 2, whose row-1 entry is C's
                // element 1, that is 100 + W; row 2 columns 0 and 1 hold Part's elements 3 and 4.
                const double Expect = J == 2 ? 100.0 + W + K : 1.0 + J * W + K;
                EXPECT_EQ(M.Values()[1][J * W + K], Expect) << Complex;
            }
        for (int32_t I = 0; I < 3; ++I)
            EXPECT_EQ(M.Values()[I][2 * W], 100.0 + I * W);
        EXPECT_EQ(M.Values()[2][0], 50.0 + 3 * W);
        EXPECT_EQ(M.Values()[2][W], 50.0 + 4 * W);
        EXPECT_EQ(M.Values()[0][0], 0.0);
    }
}

TEST(Qmat, RowAndColumnCopiesRaise) {
    TQmat M;
    M.Size(3, 4, false);
    TVec Row, Col, Cplx;
    FillVec(Row, 4, false, 0);
    FillVec(Col, 3, false, 0);
    FillVec(Cplx, 4, true, 0);
    EXPECT_EQ(RaisedMessage([&] { M.SetRow(Row, 3); }), "Row > Rows-1");
    EXPECT_EQ(RaisedMessage([&] { M.SetCol(Col, 4); }), "Col > (Cols-1)");
    EXPECT_EQ(RaisedMessage([&] { M.SetCol(Row, 0); }), "Vec.Length <> Vec.Rows");
    EXPECT_EQ(RaisedMessage([&] { M.SetRow(Col, 0); }), "Vec.Length <> Cols");
    EXPECT_EQ(RaisedMessage([&] { M.SetRow(Cplx, 0); }), "Complex <> Vec.Complex");
    EXPECT_EQ(RaisedMessage([&] { M.SetRow(Row, -1); }), "Row < 0");
    EXPECT_EQ(RaisedMessage([&] { M.SetCol(Col, -1); }), "Col < 0");
    EXPECT_EQ(RaisedMessage([&] { M.SetRow(Row, 0, 0, -1, 2); }), "Col < 0");
    EXPECT_EQ(RaisedMessage([&] { M.SetCol(Col, 0, 0, 0, -2); }), "Len < 0");
    EXPECT_EQ(RaisedMessage([&] { M.SetRow(Row, 0, 0, 2, 3); }), "(Col + Len) > Cols");
    EXPECT_EQ(RaisedMessage([&] { M.SetCol(Col, 1, 1, 0, 3); }), "(Row+Len) > Rows");
    EXPECT_EQ(RaisedMessage([&] { M.SetCol(Col, 2, 0, 0, 2); }), "VecIndex+ Len > Vec.Length");
    EXPECT_EQ(RaisedMessage([&] { M.SetRow(Row, 0, 0, 0, 0); }), "");
}

TEST(Qmat, BlockCopyTransposedLandsAtTarget) {
    TQmat Src, Dst;
    Src.Size(4, 3, false);
    FillCounting(Src);
    Dst.Size(4, 5, false);
    Dst.SetZero();
    // As the checks show, the source block starts at row 1, col 1 and the target block at row 2,
    // col 1; the copy is 2x2 and transposed, so Dst(2+C,1+R) takes Src(1+R,1+C).
    Dst.Copy(Src, 1, 1, 2, 1, 2, 2, true); // source rows 1-2, cols 1-2
    for (int32_t R = 0; R < 2; ++R)
        for (int32_t C = 0; C < 2; ++C)
            EXPECT_EQ(Dst(2 + C, 1 + R), Src(1 + R, 1 + C));
    EXPECT_EQ(Dst(0, 0), 0.0);
    EXPECT_EQ(RaisedMessage([&] { Dst.Copy(Src, 3, 0, 0, 0, 2, 1, false); }), "QmatRow + NrRows > Qmat.Rows");
    EXPECT_EQ(RaisedMessage([&] { Dst.Copy(Src, 0, 0, 0, 4, 1, 2, false); }), "Col + NrCols > Cols");
    EXPECT_EQ(RaisedMessage([&] { Dst.Copy(Dst, 0, 0, 0, 0, 1, 1, false); }), "Qmat = Self");
}

TEST(Qmat, CopyAndAssign) {
    TQmat A, B;
    A.SetIt(2, 2, true, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8});
    A.SetCaption("a");
    A.SetTriangleForm(tfLower);
    B.Copy(A);
    EXPECT_TRUE(B.Complex());
    EXPECT_EQ(B.CValues()[1][1].Im, 8.0);
    EXPECT_EQ(RaisedMessage([&] { B.Copy(B); }), "Qmat = Self");
    EXPECT_EQ(RaisedMessage([&] { B.Assign(B); }), "Qmat = Self");

    TQmat C;
    C.Size(3, 1, false);
    // With KelruneAssignCopyData off, Assign takes the caption and triangle form but leaves C's
    // 3x1 real shape; the global is restored at once because later tests share it.
    KelruneAssignCopyData = false;
    C.Assign(A);
    KelruneAssignCopyData = true;
    EXPECT_EQ(C.Rows(), 3);
    EXPECT_FALSE(C.Complex());
    EXPECT_EQ(C.Caption(), "a");
    EXPECT_EQ(C.TriangleForm(), tfLower);

    // A 2x2 complex matrix needs 8 doubles, not 2.
    EXPECT_EQ(RaisedMessage([&] { A.SetIt(std::vector<double>{1, 2}); }), "Rows*Cols*2 <> (High(A)+1)");
}

TEST(Qmat, CopyVecShapesAndRejectsZeroRows) {
    TQmat M;
    TVec V;
    FillVec(V, 6, false, 1.0);
    // Six values over 2 rows give a 2x3 matrix in row order, so (1,0) is the fourth value, 4.
    M.CopyVec(V, 2);
    EXPECT_EQ(M.Rows(), 2);
    EXPECT_EQ(M.Cols(), 3);
    EXPECT_EQ(M(1, 0), 4.0);
    EXPECT_EQ(RaisedMessage([&] { M.CopyVec(V, 0); }), "CopyVec: NrRows < 1");
    EXPECT_EQ(RaisedMessage([&] { M.CopyVec(V, 4); }), "Vec.Length mod NrRows <> 0");
    M.CopyVec(V, 2, 3, 0, 2); // 3, 4, 5 from flat position 2 on
    EXPECT_EQ(M(0, 2), 3.0);
    EXPECT_EQ(M(1, 1), 5.0);
    EXPECT_EQ(RaisedMessage([&] { M.CopyVec(V, 0, 3, 1, 1); }), "(StartPos +VecIndex + Len) > Qmat.Cols*Qmat.Rows");
    TVec Empty;
    // An empty vector with zero rows is accepted and empties M, unlike the non-empty case that
    // raised.
    M.CopyVec(Empty, 0);
    EXPECT_EQ(M.Rows(), 0);
}

TEST(Qmat, SetZeroRangeAndSetVal) {
    TQmat M;
    M.Size(3, 3, true);
    M.SetVal(TCplx{2, 3});
    // Rows 1 to 2 of column 1 are zeroed in both parts, and the other elements keep 2+3i; SetVal
    // with a real value then clears every imaginary part.
    M.SetZero(1, 1, 2, 1);
    EXPECT_EQ(M.CValues()[1][1].Im, 0.0);
    EXPECT_EQ(M.CValues()[2][1].Re, 0.0);
    EXPECT_EQ(M.CValues()[1][2].Im, 3.0);
    EXPECT_EQ(M.CValues()[0][1].Re, 2.0);
    M.SetVal(5.0);
    EXPECT_EQ(M.CValues()[0][0].Im, 0.0);
    EXPECT_EQ(RaisedMessage([&] { M.SetZero(0, 0, 3, 0); }), "ToRows > Rows-1");
    EXPECT_EQ(RaisedMessage([&] { M.SetZero(-1, 0, 0, 0); }), "Row < 0");
}

// Adopted storage stays the caller's: no write, free or reallocation through it.
TEST(Qmat, AdoptedStorageIsNeverWrittenOrFreed) {
    std::vector<double> A{1, 2, 3, 4, 5, 6};
    TQmat M;
    M.Size(5, 5, false);
    // Adopting reports capacity 0 and points the rows into A. Size then moves M to its own block,
    // so SetVal leaves A untouched and Disown hands back null. Reset also drops an adoption. A
    // Disown while adopted returns the pointer and shape and leaves M with 0 rows.
    M.Adopt(A.data(), 2, 3, false);
    EXPECT_TRUE(M.Adopted());
    EXPECT_EQ(M.ActualSize(), 0);
    EXPECT_EQ(M(1, 2), 6.0);
    EXPECT_EQ(M.Values()[1], A.data() + 3);
    M.Size(4, 4, false);
    M.SetVal(9.0);
    EXPECT_FALSE(M.Adopted());
    EXPECT_EQ(A, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    void* P = &A;
    int32_t R = -1, C = -1;
    bool Cplx = true;
    M.Disown(P, R, C, Cplx);
    EXPECT_EQ(P, nullptr);

    M.Adopt(A.data(), 1, 3, true);
    M.Reset();
    EXPECT_FALSE(M.Adopted());
    M.Size(1, 3, false);
    M.SetVal(0.0);
    EXPECT_EQ(A, (std::vector<double>{1, 2, 3, 4, 5, 6}));

    M.Adopt(A.data(), 3, 2, false);
    M.Disown(P, R, C, Cplx);
    EXPECT_EQ(P, A.data());
    EXPECT_EQ(R, 3);
    EXPECT_EQ(C, 2);
    EXPECT_EQ(M.Rows(), 0);
}

TEST(Qmat, ResultsAreReadOnlyToUsers) {
    TQmat M;
    // Setting Info, QmatError or BackError from outside does not change what is read back.
    M.SetInfo(5);
    M.SetQmatError("x");
    EXPECT_EQ(M.Info(), 0);
    EXPECT_EQ(M.QmatError(), "");
    M.StoreBackError(1.0);
    M.SetRefineSolution(true);
    EXPECT_EQ(M.BackError(), 0.0);
}

TEST(QmatChecks, OperandAgreementMessages) {
    TQmat A, B;
    A.Size(2, 3, false);
    B.Size(3, 2, false);
    // Rows are compared first; a 2x3 by 3x2 product agrees until B turns complex, and making A the
    // target of its own operands raises.
    EXPECT_EQ(RaisedMessage([&] { CheckSameSize(A, B); }), "Qmat1.Rows <> Qmat2.Rows");
    EXPECT_EQ(RaisedMessage([&] { CheckProductAgreement(A, B); }), "");
    B.Size(3, 2, true);
    EXPECT_EQ(RaisedMessage([&] { CheckProductAgreement(A, B); }), "Qmat1.Complex <> Qmat2.Complex");
    EXPECT_EQ(RaisedMessage([&] { CheckNotSelf(A, B, A); }), "(Self = Qmat1) or (Self = Qmat2)");
}

// ---- The matrix pool ----------------------------------------------------------------

class QmatCache : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { Restart(); }
    // DoneKelrune then InitKelrune rebuild the pool; QmatCacheFull is cleared by hand because an
    // overflow in a test leaves it set.
    static void Restart() {
        DoneKelrune();
        InitKelrune();
        QmatCacheFull = false;
    }
};

TEST_F(QmatCache, StartUpLendsSixteenPresizedMatrices) {
    // Sixteen entries, each presized to 1024 and empty, are lent in index order; the seventeenth
    // is made outside the pool with CacheIndex -1 and sets QmatCacheFull.
    EXPECT_EQ(QmatCacheCapacity(), 16);
    EXPECT_EQ(QmatCacheElements, 32);
    std::vector<TQmat*> Lent(17, nullptr);
    for (TQmat*& M : Lent)
        CreateIt(M);
    for (int I = 0; I < 16; ++I) {
        EXPECT_EQ(Lent[I]->CacheIndex(), I);
        EXPECT_EQ(Lent[I]->ActualSize(), 1024);
        EXPECT_EQ(Lent[I]->Rows(), 0);
    }
    EXPECT_EQ(Lent[16]->CacheIndex(), -1);
    EXPECT_TRUE(QmatCacheFull);
    // Resizing the pool while entry 0 is lent raises.
    EXPECT_EQ(RaisedMessage([] { SetQmatCacheSize(4, 8); }), "QmatCache[0] = Used");
    // Freeing every matrix, pooled or not, brings QmatCacheUsed and QmatCount back to 0.
    for (auto M = Lent.rbegin(); M != Lent.rend(); ++M)
        FreeIt(*M);
    EXPECT_EQ(QmatCacheUsed, 0);
    EXPECT_EQ(QmatCount, 0);
}

TEST_F(QmatCache, ReturnedMatrixIsResetAndGuardReturns) {
    TQmat* Seen = nullptr;
    {
        TQmat *A = nullptr, *B = nullptr;
        // The guard lends two matrices and returns both when the scope ends.
        TCacheGuard Guard(A, B);
        A->Size(3, 4, true);
        A->SetCaption("temp");
        A->SetConditionCheck(false);
        A->SetOnSetSize([](TQmat&) {});
        Seen = A;
        EXPECT_EQ(QmatCacheUsed, 2);
    }
    // A returned entry is reset: empty, real, no caption, condition check on, no OnSetSize
    // handler.
    EXPECT_EQ(QmatCacheUsed, 0);
    EXPECT_EQ(Seen->Rows(), 0);
    EXPECT_FALSE(Seen->Complex());
    EXPECT_EQ(Seen->Caption(), "");
    EXPECT_TRUE(Seen->ConditionCheck());
    EXPECT_FALSE(Seen->OnSetSize());
    // SetQmatConditionCheck changes pool entries and newly built matrices alike; it is restored so
    // the next test starts with checks on.
    SetQmatConditionCheck(false);
    EXPECT_FALSE(QmatCacheItem(0)->ConditionCheck());
    EXPECT_FALSE(TQmat().ConditionCheck());
    SetQmatConditionCheck(true);
}

} // namespace
