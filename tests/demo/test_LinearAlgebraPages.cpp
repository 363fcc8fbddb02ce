// The matrix and linear algebra pages, each run once with its results
// checked against values computed apart from the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>

#include "DemoTestSupport.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/CalcSqrtQmat.h"
#include "kelrune/demo/pages/EigenVectors1.h"
#include "kelrune/demo/pages/InverseQmat.h"
#include "kelrune/demo/pages/LQR1.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/demo/pages/SysLinear1.h"

using namespace Kelrune;
using namespace Kelrune::Demo;
using KelruneTest::CellValue;
using KelruneTest::ModalWindowOf;
using KelruneTest::TCells;

namespace {

// The table takes ownership of the new item and deletes any item already in that cell. Row and Col
// are raw table coordinates, so on grids with a caption row and column the first value sits at (1,
// 1).
void SetCell(QTableWidget& Table, int Row, int Col, const char* Text) {
    Table.setItem(Row, Col, new QTableWidgetItem(Text));
}

// Rows x Cols numbers of a table from cell (First, First).
std::vector<std::vector<double>> Numbers(const TCells& Cells, int First) {
    // Skips the first First rows and, in each kept row, the first First columns, which hold
    // captions. A 5 x 5 cell block read with First = 1 gives 4 x 4 numbers. std::stod throws on a
    // cell that is not a number, which fails the test.
    std::vector<std::vector<double>> Values;
    for (std::size_t r = std::size_t(First); r < Cells.size(); ++r) {
        Values.emplace_back();
        for (std::size_t c = std::size_t(First); c < Cells[r].size(); ++c)
            Values.back().push_back(std::stod(Cells[r][c]));
    }
    return Values;
}

} // namespace

// The check window repeats the captions around the product, so its numbers are read from (1, 1)
// and compared with the identity to the editor's resolution.
TEST(InvQmat, CheckMultipliesTheEditedMatrixByItsInverse) {
    TInvQmat Page(nullptr);
    ASSERT_EQ(Page.StringGrid1->rowCount(), 4);
    EXPECT_FALSE(Page.Button3->isEnabled());
    // Edit the generated matrix before inverting it.
    SetCell(*Page.StringGrid1, 0, 0, "7.5");
    SetCell(*Page.StringGrid1, 2, 3, "-4.25");
    Page.Button2->click();
    ASSERT_TRUE(Page.Button3->isEnabled());
    const KelruneTest::TModalWindow Check = ModalWindowOf([&] { Page.Button3->click(); });
    EXPECT_EQ(Check.Title, "A*A-1 = ?");
    const auto Product = Numbers(Check.Cells, 1);
    ASSERT_EQ(Product.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(Product[i][j], i == j ? 1.0 : 0.0, KelruneTest::EditorResolution);
    // The inverse shown times the matrix shown is the identity to its 4 decimals.
    double Largest = 0;
    // The product is rebuilt here from the text of both grids, apart from the page's own check.
    // Each term multiplies two rounded values, so the bound is looser than EditorResolution.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double Sum = 0;
            for (int k = 0; k < 4; ++k)
                Sum += CellValue(*Page.StringGrid1, i, k) * CellValue(*Page.StringGrid2, k, j);
            Largest = std::max(Largest, std::abs(Sum - (i == j ? 1.0 : 0.0)));
        }
    EXPECT_LT(Largest, 0.05);
}

// Moving the size slider outdates the matrix, so inverting and checking stay disabled until
// Button1 makes a new 7 x 7 matrix.
TEST(InvQmat, NewSizeDisablesTheLaterSteps) {
    TInvQmat Page(nullptr);
    Page.Button2->click();
    Page.TrackBar1->setValue(7);
    EXPECT_FALSE(Page.Button2->isEnabled());
    EXPECT_FALSE(Page.Button3->isEnabled());
    Page.Button1->click();
    EXPECT_EQ(Page.StringGrid1->rowCount(), 7);
    EXPECT_EQ(Page.StringGrid1->columnCount(), 7);
    EXPECT_TRUE(Page.Button2->isEnabled());
}

// Reference roots and shown eigenvalues are paired by nearest distance, so the order the page
// lists them in does not matter. The tolerance is relative: 1e-3 of each root's modulus.
TEST(EigVec1, EigenvaluesAreTheRootsOfTheCharacteristicPolynomial) {
    TEigVec1 Page(nullptr);
    Page.Button1->click();
    // numpy.roots of numpy.poly(A): 1, -18.33, 72.114, 190.823, -1581.4962.
    const std::complex<double> Roots[] = {{-3.836825371910338, 0},
                                          {5.172578574502815, -2.8480964455036486},
                                          {5.172578574502815, 2.8480964455036486},
                                          {11.821668222904702, 0}};
    EXPECT_EQ(Page.StringGrid2->item(0, 0)->text(), "D 4x1");
    std::vector<std::complex<double>> Shown;
    // Row 0 holds the caption; rows 1 to 4 give the real part in column 1 and the imaginary part
    // in column 2.
    for (int r = 1; r <= 4; ++r)
        Shown.emplace_back(CellValue(*Page.StringGrid2, r, 1), CellValue(*Page.StringGrid2, r, 2));
    for (const std::complex<double>& Root : Roots) {
        const auto Nearest = std::min_element(Shown.begin(), Shown.end(),
                                              [&](auto a, auto b) { return std::abs(a - Root) < std::abs(b - Root); });
        EXPECT_LT(std::abs(*Nearest - Root), 1e-3 * std::abs(Root)) << Root;
    }
    EXPECT_EQ(Page.StringGrid1->item(0, 0)->text(), "VR 4x4");
    // The speed button switches the grid from right to left eigenvectors, and the corner caption
    // follows.
    Page.SpeedButton1->click();
    EXPECT_EQ(Page.StringGrid1->item(0, 0)->text(), "VL 4x4");
    // The corner captions are shown whole, not cut to an ellipsis.
    for (const QTableWidget* Grid : {Page.StringGrid1, Page.StringGrid2}) {
        const QString Caption = Grid->item(0, 0)->text();
        EXPECT_GE(Grid->columnWidth(0), Grid->fontMetrics().horizontalAdvance(Caption)) << Caption.toStdString();
    }
}

// RadioGroup2 is enabled only while RadioGroup1 has item 1. Going back to item 0 resets it to item
// 3 even after another item was picked.
TEST(EigVec1, BalanceIsChosenOnlyForTheSchurForm) {
    TEigVec1 Page(nullptr);
    EXPECT_FALSE(Page.RadioGroup2->isEnabled());
    EXPECT_EQ(Page.RadioGroup2->ItemIndex(), 3);
    Page.RadioGroup1->Item(1)->click();
    EXPECT_TRUE(Page.RadioGroup2->isEnabled());
    Page.RadioGroup2->Item(0)->click();
    Page.RadioGroup1->Item(0)->click();
    EXPECT_EQ(Page.RadioGroup2->ItemIndex(), 3);
    EXPECT_FALSE(Page.RadioGroup2->isEnabled());
}

// Each case pairs an example index from 0 to 3 with the economy flag, eight runs in all.
class LQRDemoExamples : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(LQRDemoExamples, ProductOfTheFactorsGivesTheMatrixBack) {
    const auto [Item, Economy] = GetParam();
    TLQRDemo Page(nullptr);
    Page.RadioGroup1->Item(Item)->click();
    Page.CheckBox1->setChecked(Economy);
    const auto A = Numbers(KelruneTest::CellsOf(*Page.StringGrid1), 1);
    // Examples 0 and 2 are 2 x 4, examples 1 and 3 are 3 x 2; example 2 has a zero first column
    // and example 3 a zero first row.
    const std::size_t Rows = (Item == 0 || Item == 2) ? 2 : 3, Cols = (Item == 0 || Item == 2) ? 4 : 2;
    ASSERT_EQ(A.size(), Rows);
    ASSERT_EQ(A[0].size(), Cols);
    if (Item == 2) {
        for (std::size_t r = 0; r < Rows; ++r)
            EXPECT_EQ(A[r][0], 0.0);
    }
    if (Item == 3) {
        for (std::size_t c = 0; c < Cols; ++c)
            EXPECT_EQ(A[0][c], 0.0);
    }
    EXPECT_FALSE(Page.Button3->isEnabled());
    Page.Button1->click();
    ASSERT_TRUE(Page.Button3->isEnabled());
    // The singular value button is enabled only for examples 2 and 3.
    EXPECT_EQ(Page.Button2->isEnabled(), Item >= 2);
    const KelruneTest::TModalWindow Check = ModalWindowOf([&] { Page.Button3->click(); });
    const auto Product = Numbers(Check.Cells, 1);
    ASSERT_EQ(Product.size(), Rows);
    // The factors' product must give back the matrix in both the economy and the full form.
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < Cols; ++c)
            EXPECT_NEAR(Product[r][c], A[r][c], KelruneTest::EditorResolution);
}

INSTANTIATE_TEST_SUITE_P(AllExamples, LQRDemoExamples,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Bool()));

// Example 3 is 3 x 2 with a zero first row, so its two nonzero singular values come from the 2 x 2
// block in rows 1 and 2.
TEST(LQRDemo, SingularValuesMatchTheMatrixNorms) {
    TLQRDemo Page(nullptr);
    Page.RadioGroup1->Item(3)->click();
    const auto A = Numbers(KelruneTest::CellsOf(*Page.StringGrid1), 1);
    Page.Button1->click();
    const auto S = Numbers(ModalWindowOf([&] { Page.Button2->click(); }).Cells, 1);
    // The squared singular values sum to the squared Frobenius norm; their
    // product is |det| of the nonzero 2 x 2 block below the zero row.
    double Frobenius = 0;
    for (const auto& Row : A)
        for (double a : Row)
            Frobenius += a * a;
    ASSERT_EQ(S.size(), 3u);
    // The two singular values are read from the diagonal of the shown S.
    const double s0 = S[0][0], s1 = S[1][1];
    // The editor shows each singular value to within EditorResolution.
    const double Shown = 2 * (s0 + s1) * KelruneTest::EditorResolution;
    // Rounding each s by e moves s0² + s1² by about 2 s0 e + 2 s1 e, and s0 s1 by s1 e + s0 e. The
    // tolerance 2 (s0 + s1) e covers both.
    EXPECT_NEAR(s0 * s0 + s1 * s1, Frobenius, Shown);
    EXPECT_NEAR(s0 * s1, std::abs(A[1][0] * A[2][1] - A[1][1] * A[2][0]), Shown);
}

// Combo index 1 selects the SVD solve, which shows Panel5 in place of Panel4.
TEST(LinearSystem1, SVDSolveGivesTheMinimumNormSolution) {
    TLinearSystem1 Page(nullptr);
    Page.ComboBox1->setCurrentIndex(1);
    EXPECT_FALSE(Page.Panel4->isVisibleTo(&Page));
    EXPECT_TRUE(Page.Panel5->isVisibleTo(&Page));
    Page.Button1->click();
    // numpy.linalg.lstsq of the starting system.
    const double x[] = {0.500333277740747, -1.8940288729717853, 0.17907485053056824, 0.15100590799941213};
    const double s[] = {5.9217378750302423, 3.1670637123444312, 0.64243986596679103, 0.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(CellValue(*Page.StringGrid2, i, 0), x[i], 1e-4 * std::abs(x[i])) << i;
        // The last reference singular value is zero, so the absolute 1e-12 term lets the page show
        // a tiny rounding residue there.
        EXPECT_NEAR(CellValue(*Page.StringGrid4, i, 0), s[i], 1e-4 * s[i] + 1e-12) << i;
    }
}

TEST(LinearSystem1, LUSolveOfTheSingularStartingSystemReportsItsCondition) {
    // The starting matrix is singular in exact arithmetic, but 0.001 is not
    // exact in binary: whether LU ends on an exact zero pivot or on a rounding
    // residue depends on the LAPACK and BLAS kernels. A zero pivot raises and
    // the page shows the error, leaving the solution empty; a residue lets
    // the solve through, and the report's condition number shows the matrix
    // singular to working precision.
    TLinearSystem1 Page(nullptr);
    // Either outcome described above is accepted; the branch taken depends on whether a message
    // window appeared.
    const KelruneTest::TModalWindow Message = ModalWindowOf([&] { Page.Button1->click(); });
    if (Message.Seen) {
        EXPECT_TRUE(Message.Text.starts_with("LUSolve: LU factorization: U(")) << Message.Text;
        EXPECT_TRUE(Message.Text.ends_with(") = 0 (singular)")) << Message.Text;
        EXPECT_EQ(Page.StringGrid2->item(0, 0), nullptr);
        EXPECT_TRUE(Page.Memo2->toPlainText().isEmpty());
        return;
    }
    const QStringList Report = Page.Memo2->toPlainText().split('\n');
    ASSERT_EQ(Report.size(), 3);
    ASSERT_TRUE(Report[2].startsWith("ConditionNr = "));
    // mid(14) skips the 14 characters of "ConditionNr = ". A number under 1e-15 is read as the
    // matrix being singular to working precision.
    EXPECT_LT(Report[2].mid(14).toDouble(), 1e-15);
}

TEST(LinearSystem1, LUSolveOfARegularSystemReportsItsErrors) {
    TLinearSystem1 Page(nullptr);
    // Setting A[1][1] to 1 makes the starting matrix regular, so the solve always succeeds here.
    SetCell(*Page.StringGrid1, 1, 1, "1");
    Page.Button1->click();
    // numpy.linalg.solve with A[1][1] = 1.
    const double x[] = {3000.0, -8998.500000000004, 3498.3333333333358, -227436.66666666672};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(CellValue(*Page.StringGrid2, i, 0), x[i], 1e-4 * std::abs(x[i])) << i;
    const QStringList Report = Page.Memo2->toPlainText().split('\n');
    ASSERT_EQ(Report.size(), 3);
    EXPECT_TRUE(Report[0].startsWith("Forward error = "));
    EXPECT_TRUE(Report[1].startsWith("Backward error = "));
    EXPECT_TRUE(Report[2].startsWith("ConditionNr = "));
    // The condition line ends on its number, with no trailing space.
    EXPECT_FALSE(Report[2].endsWith(' '));
    // Without a condition norm there is no report.
    Page.RadioGroup1->Item(0)->click();
    Page.Button1->click();
    EXPECT_TRUE(Page.Memo2->toPlainText().isEmpty());
}

TEST(LinearSystem1, FailureIsShownAndTheGridsKeepTheirState) {
    TLinearSystem1 Page(nullptr);
    // The text in the right-hand side grid cannot be parsed. The solve then fails before anything
    // is written, so the solution grid keeps no item at (0, 0).
    SetCell(*Page.StringGrid3, 2, 0, "abc");
    const KelruneTest::TModalWindow Message = ModalWindowOf([&] { Page.Button1->click(); });
    EXPECT_TRUE(Message.Seen);
    EXPECT_FALSE(Message.Text.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Page.StringGrid2->item(0, 0), nullptr);
}

TEST(SqrtQmat, SymmetricRootSquaresBackToTheMatrix) {
    TfrmSqrtQmat Page(nullptr);
    Page.Button2->click();
    // A random symmetric matrix may have negative eigenvalues: the root is
    // then complex, and its square still the real matrix.
    const TQmat& R = Page.Root();
    // Root() keeps real or complex storage depending on the result; this reads either kind as
    // std::complex.
    auto Element = [&](int i, int j) {
        return R.Complex() ? std::complex<double>(R.CRowPtr(i)[j].Re, R.CRowPtr(i)[j].Im)
                           : std::complex<double>(R.RowPtr(i)[j], 0.0);
    };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            std::complex<double> Sum = 0;
            for (int k = 0; k < 3; ++k)
                Sum += Element(i, k) * Element(k, j);
            // The matrix grid has a caption row and column, hence the offset of one.
            EXPECT_NEAR(Sum.real(), CellValue(*Page.StringGrid1, i + 1, j + 1), 1e-9);
            EXPECT_NEAR(Sum.imag(), 0.0, 1e-9);
        }
    const KelruneTest::TModalWindow Check = ModalWindowOf([&] { Page.Button3->click(); });
    EXPECT_EQ(Check.Text, "Succeeded!");
    // A successful check disables its button.
    EXPECT_FALSE(Page.Button3->isEnabled());
}

TEST(SqrtQmat, EditedGeneralMatrixWithANegativeEigenvalueHasAComplexRoot) {
    TfrmSqrtQmat Page(nullptr);
    // Item 1 switches to a general matrix. The triangular matrix entered here has the eigenvalues
    // -4, 9 and 1 on its diagonal.
    Page.RadioGroup1->Item(1)->click();
    const char* Values[3][3] = {{"-4", "1", "0"}, {"0", "9", "0"}, {"0", "0", "1"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            SetCell(*Page.StringGrid1, i + 1, j + 1, Values[i][j]);
    Page.Button2->click();
    ASSERT_TRUE(Page.Root().Complex());
    // sqrt(-4) = 2i on the diagonal.
    EXPECT_NEAR(Page.Root().CRowPtr(0)[0].Re, 0.0, 1e-9);
    // Only the modulus of the imaginary part is checked, since either root of -4, 2i or -2i, may
    // be chosen.
    EXPECT_NEAR(std::abs(Page.Root().CRowPtr(0)[0].Im), 2.0, 1e-9);
    EXPECT_EQ(ModalWindowOf([&] { Page.Button3->click(); }).Text, "Succeeded!");
}

// Complex matrices are given as pairs of real and imaginary parts, element by element. In Exact,
// the imaginary 1e-5 is within the tolerance of 0.001. Imaginary puts 0.5 into element (0, 1), and
// RealOff misses 2 by 0.01; both fail. A real square matches itself.
TEST(SqrtQmat, SquareMatchesOnlyWhenTheImaginaryPartVanishesToo) {
    TQmat A, Square;
    const double Real[] = {1, 2, 3, 4};
    A.SetIt(2, 2, false, Real);
    const double Exact[] = {1, 0, 2, 0, 3, 0, 4, 1e-5};
    const double Imaginary[] = {1, 0, 2, 0.5, 3, 0, 4, 0};
    const double RealOff[] = {1, 0, 2.01, 0, 3, 0, 4, 0};
    Square.SetIt(2, 2, true, Exact);
    EXPECT_TRUE(SquareMatches(Square, A, 0.001));
    Square.SetIt(2, 2, true, Imaginary);
    EXPECT_FALSE(SquareMatches(Square, A, 0.001));
    Square.SetIt(2, 2, true, RealOff);
    EXPECT_FALSE(SquareMatches(Square, A, 0.001));
    EXPECT_TRUE(SquareMatches(A, A, 0.001));
}
