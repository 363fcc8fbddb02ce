// The matrix picture page (row labels, the value under the mouse, the
// down-sampling methods, animation) and the sparse solver page (three
// solutions of the demo system, the solver report, a missing or too large
// system), run in a temporary current folder holding the data file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <qcustomplot.h>

#include "DemoTestSupport.h"
#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/DemoData.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/demo/pages/QmatGridSeries_Demo.h"
#include "kelrune/demo/pages/SparseTest.h"
#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tests/components/controls/QtTestApp.h"

using namespace Kelrune;
using namespace Kelrune::Demo;
using KelruneTest::ModalWindowOf;
using KelruneTest::ProcessEventsUntil;

namespace {

// The largest |A x - b| of the five-point Laplacian of the 15 x 15 grid,
// computed from the stencil.
double LaplacianResidual(const TVec& x, const TVec& b) {
    // The grid side is fixed at 15, so x and b must hold at least 225 entries; cell (r, c) sits at
    // index r*15 + c, e.g. (1, 2) is 17 with neighbours 2, 32, 16 and 18.
    constexpr int m = 15;
    double Largest = 0;
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            const int k = r * m + c;
            // Each row of A has 4 on the diagonal and -1 for each neighbour that exists; a
            // neighbour beyond an edge is left out, so the corner (0, 0) subtracts only x[15] and
            // x[1].
            double Ax = 4 * x[k];
            if (r > 0)
                Ax -= x[k - m];
            if (r + 1 < m)
                Ax -= x[k + m];
            if (c > 0)
                Ax -= x[k - 1];
            if (c + 1 < m)
                Ax -= x[k + 1];
            // The result is the largest absolute entry of A x - b over all 225 rows.
            Largest = std::max(Largest, std::abs(Ax - b[k]));
        }
    return Largest;
}

void MoveMouse(QWidget& Widget, QPointF At) {
    QMouseEvent Move(QEvent::MouseMove, At, Widget.mapToGlobal(At), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the page's mouse handler has run and its label can be checked
    // as soon as this returns.
    QApplication::sendEvent(&Widget, &Move);
}

double Sum(const TQmat& A) {
    double Total = 0;
    // Reads Rows()*Cols() consecutive values from ValuesPtr, so the dense values are taken as one
    // contiguous block.
    for (int32_t k = 0; k < A.Rows() * A.Cols(); ++k)
        Total += A.ValuesPtr()[k];
    return Total;
}

// The test runs in a folder of its own, made its current folder.
class InTempFolder : public KelruneTest::TTempDirTest {
protected:
    void SetUp() override {
        TTempDirTest::SetUp();
        FPrevious = QDir::currentPath();
        // Relative names such as the solver page's system file resolve against this folder.
        QDir::setCurrent(QString::fromStdString(Dir.string()));
    }
    void TearDown() override {
        // The previous current folder comes back before the base teardown, so the process has left
        // Dir by then.
        QDir::setCurrent(FPrevious);
        TTempDirTest::TearDown();
    }

private:
    QString FPrevious;
};

// The second and third lines start with a space after the line break; messages are compared with
// this text exactly.
const char* const AllEqual = "LU Solve solution equal to Sparse solve solution\n"
                             " LU Solve solution equal to iterative solve solution\n"
                             " sparse solve solution equal to iterative solve solution";

} // namespace

// ---- Matrix picture ---------------------------------------------------------------

class QmatGridSeriesPage : public ::testing::Test {
protected:
    QmatGridSeriesPage() {
        Page.resize(1000, 900);
        Page.show();
        // Showing and processing events gives the chart its real size; the replot then lays out
        // the axes so coordToPixel and the tick vectors match what is drawn.
        QApplication::processEvents();
        Page.Chart1->replot();
    }
    // The chart pixel at the centre of picture element (Row, Col).
    QPointF CentreOf(int32_t Row, int32_t Col) const {
        const TQmat& P = Page.Picture();
        // Columns run along the top axis, rows are flipped: with 500 rows, row 0 lies at
        // coordinate 499 and row 499 at 0.
        return {Page.Chart1->xAxis2->coordToPixel(Col), Page.Chart1->yAxis->coordToPixel(P.Rows() - 1 - Row)};
    }
    TfrmQmatGridSeries Page{nullptr};
};

TEST_F(QmatGridSeriesPage, RowLabelsCountFromTheTop) {
    ASSERT_EQ(Page.Picture().Rows(), 500);
    QString Text = "499";
    // The callback rewrites the text from the tick value, 499 becoming "0" and 0 becoming "499",
    // whatever text it was given; the top axis keeps the column number.
    Page.Chart1GetAxisLabel(Page.Chart1->yAxis, 499, Text);
    EXPECT_EQ(Text, "0");
    Page.Chart1GetAxisLabel(Page.Chart1->yAxis, 0, Text);
    EXPECT_EQ(Text, "499");
    Text = "7";
    Page.Chart1GetAxisLabel(Page.Chart1->xAxis2, 7, Text);
    EXPECT_EQ(Text, "7");
    // The labels the chart drew.
    const QVector<double> Ticks = Page.Chart1->yAxis->tickVector();
    const QVector<QString> Labels = Page.Chart1->yAxis->tickVectorLabels();
    ASSERT_FALSE(Ticks.isEmpty());
    ASSERT_EQ(Ticks.size(), Labels.size());
    // Every label the replot drew must be 499 minus its tick, the same flip the picture
    // coordinates use.
    for (int i = 0; i < Ticks.size(); ++i)
        EXPECT_EQ(Labels[i], QString::number(499 - int(Ticks[i])));
}

TEST_F(QmatGridSeriesPage, LabelShowsTheValueUnderTheMouse) {
    const TQmat& P = Page.Picture();
    // The diagonal of a diagonally dominant matrix is stored, so its
    // pixels are not empty.
    const int32_t Row = 123, Col = 123;
    const double Value = P.RowPtr(Row)[Col];
    ASSERT_GT(Value, 0.0);
    MoveMouse(*Page.Chart1, CentreOf(Row, Col));
    EXPECT_EQ(Page.Label1->text(), QString::number(Value, 'f', 2));
    MoveMouse(*Page.Chart1, QPointF(2, 2)); // over the title, off the picture
    EXPECT_EQ(Page.Label1->text(), "");
    // With CheckBox1 cleared the readout stays empty even over a stored entry.
    Page.CheckBox1->setChecked(false);
    MoveMouse(*Page.Chart1, CentreOf(Row, Col));
    EXPECT_EQ(Page.Label1->text(), "");
}

TEST_F(QmatGridSeriesPage, MethodsFillThePictureFromTheStoredEntries) {
    // A 2000 x 2000 matrix on 500 x 500 pixels: each stored entry covers a
    // sixteenth of a pixel.
    const TSparseQmat& S = Page.Matrix();
    // 2000 / 500 = 4, so each pixel gathers a 4 x 4 block of 16 elements and one stored entry
    // weighs 1/16; the default method counts each stored entry as 1, giving NonZeros/16 in total.
    const double Area = 1.0 / 16;
    EXPECT_NEAR(Sum(Page.Picture()), S.NonZeros() * Area, 1e-9 * S.NonZeros());
    double Magnitudes = 0;
    const TVec& Values = S.Values();
    for (int32_t k = 0; k < S.NonZeros(); ++k)
        Magnitudes += std::abs(Values[k]);
    Page.RadioGroup1->Item(2)->click(); // Average
    // Average weighs each entry by its magnitude, so the total is the sum of all |value| divided
    // by 16.
    EXPECT_NEAR(Sum(Page.Picture()), Magnitudes * Area, 1e-9 * Magnitudes);
    Page.RadioGroup1->Item(1)->click(); // Peak: one entry's share per pixel at most
    EXPECT_LT(Sum(Page.Picture()), Magnitudes * Area);
    EXPECT_GT(Sum(Page.Picture()), 0.0);
}

TEST_F(QmatGridSeriesPage, AnimationDrawsNewMatricesAndLocksTheMethod) {
    TQmat Before;
    // A copy rather than a reference, because the page's picture changes while the animation runs.
    Before.Copy(Page.Picture());
    Page.CheckBox2->setChecked(true);
    EXPECT_TRUE(Page.Timer1->isActive());
    EXPECT_FALSE(Page.RadioGroup1->isEnabled());
    EXPECT_FALSE(Page.CheckBox1->isChecked());
    // Events are processed so the timer can fire; a zero tolerance makes any changed element count
    // as a new picture.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Page.Picture().Equal(Before, 0); }));
    Page.CheckBox2->setChecked(false);
    EXPECT_FALSE(Page.Timer1->isActive());
    EXPECT_TRUE(Page.RadioGroup1->isEnabled());
    EXPECT_TRUE(Page.CheckBox1->isChecked());
}

// ---- Sparse solvers -------------------------------------------------------------------

using SparseTestPage = InTempFolder;

TEST_F(SparseTestPage, ThreeSolutionsOfTheDemoSystemAgreeWithSmallResiduals) {
    WriteSparseSystemFile(Dir.string());
    TfrmSparseTest Page(nullptr);
    Page.Solves = 1;
    // The page reads the system when it is constructed, so the file is written first and the load
    // result checked right after construction.
    ASSERT_EQ(Page.LoadError(), "");
    ASSERT_EQ(Page.S().Rows(), 225);
    ASSERT_EQ(Page.b().Length(), 225);
    EXPECT_EQ(Page.ComboBox1->currentText(), "prlNone");
    const KelruneTest::TModalWindow Message = ModalWindowOf([&] { Page.Button1->click(); });
    EXPECT_EQ(Message.Text, AllEqual);
    EXPECT_FALSE(Message.WaitCursor);
    // bMax is the largest |b|, so the bounds scale with the right-hand side; both direct solutions
    // must meet 1e-12 of it, the iterative one only 1e-6.
    const double bMax = std::max(Page.b().Max(), -Page.b().Min());
    EXPECT_LT(LaplacianResidual(Page.x1(), Page.b()), 1e-12 * bMax);
    EXPECT_LT(LaplacianResidual(Page.x2(), Page.b()), 1e-12 * bMax);
    EXPECT_LT(LaplacianResidual(Page.x3(), Page.b()), 1e-6 * bMax);
    EXPECT_EQ(Page.Series1->data()->size(), 3);
    ASSERT_EQ(Page.Chart1->itemCount(), 3);
    // The labels follow the order of x1, x2 and x3.
    const QString Labels[] = {"LUSolve", "Sparse\n Solve", "Sparse\n IterativeSolve"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<QCPItemText*>(Page.Chart1->item(i))->text(), Labels[i]);
    EXPECT_EQ(Page.Memo1->toPlainText(), "");
}

TEST_F(SparseTestPage, HigherReportLevelShowsTheReportOfTheLastDirectSolve) {
    WriteSparseSystemFile(Dir.string());
    TfrmSparseTest Page(nullptr);
    Page.Solves = 2;
    // The combo box index is the report level itself, and choosing it sets the matrix's level at
    // once.
    Page.ComboBox1->setCurrentIndex(prlBasic);
    EXPECT_EQ(Page.S().ReportLevel(), prlBasic);
    ModalWindowOf([&] { Page.Button1->click(); });
    const QString Report = Page.Memo1->toPlainText();
    // With two solves the line appears once, so the memo holds only the report of the last direct
    // solve.
    EXPECT_EQ(Report.count("number of rows in matrix A:       225"), 1) << Report.toStdString();
}

TEST_F(SparseTestPage, MissingFileRefusesToRun) {
    // No file was written, so construction records a load error and leaves b empty.
    TfrmSparseTest Page(nullptr);
    EXPECT_NE(Page.LoadError(), "");
    EXPECT_EQ(Page.b().Length(), 0);
    const KelruneTest::TModalWindow Message = ModalWindowOf([&] { Page.Button1->click(); });
    ASSERT_TRUE(Message.Seen);
    EXPECT_TRUE(Message.Text.starts_with("Cannot run the tests without the system in pde225.mtx: ")) << Message.Text;
    // The prefix is 55 characters with its own "pde225.mtx" at 43; searching from 50 finds the
    // name again only in the appended error detail.
    EXPECT_NE(Message.Text.find("pde225.mtx", 50), std::string::npos) << Message.Text;
    EXPECT_EQ(Page.Series1->data()->size(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SparseTestPage, SystemTooLargeForTheDenseCopyRestoresTheCursor) {
    // 400 x 400 = 160000 elements, above the dense copy's 100000.
    TSparseQmat Large;
    // Index runs 0 to 399 for rows and columns alike with value 1, giving the 400 x 400 identity,
    // saved under the name the page loads from the current folder.
    TIntArray Index(400);
    TSampleArray Ones(400, 1.0);
    for (int32_t i = 0; i < 400; ++i)
        Index[std::size_t(i)] = i;
    Large.TripletsToSparse(400, 400, Index, Index, Ones);
    Large.SaveToMatrixMarketFile(SparseSystemFileName);
    TfrmSparseTest Page(nullptr);
    const KelruneTest::TModalWindow Message = ModalWindowOf([&] { Page.Button1->click(); });
    EXPECT_EQ(Message.Text, "MaxElemCount reached!");
    EXPECT_FALSE(Message.WaitCursor);
    // The refusal still takes the override cursor back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(SparseTestComparison, EmptySolutionsAreNotEqual) {
    TVec Empty, One, Near, Far;
    for (TVec* V : {&One, &Near, &Far})
        V->Size(3, false);
    One.SetVal(1);
    // Near differs from One by 0.0005 and counts as equal; Far differs by 0.01 and does not.
    Near.SetVal(1.0005);
    Far.SetVal(1.01);
    EXPECT_EQ(TfrmSparseTest::ComparisonMessage(One, Near, One), AllEqual);
    // Empty solutions never count as equal, not even to each other.
    EXPECT_EQ(TfrmSparseTest::ComparisonMessage(Empty, Empty, Empty),
              "LU Solve solution NOT equal to Sparse solve solution\n"
              " LU Solve solution NOT equal to iterative solve solution\n"
              " sparse solve solution NOT equal to iterative solve solution");
    EXPECT_EQ(TfrmSparseTest::ComparisonMessage(One, One, Far),
              "LU Solve solution equal to Sparse solve solution\n"
              " LU Solve solution NOT equal to iterative solve solution\n"
              " sparse solve solution NOT equal to iterative solve solution");
}

// ---- The data files ---------------------------------------------------------------------

using DemoDataFiles = InTempFolder;

TEST_F(DemoDataFiles, SparseSystemIsTheFivePointLaplacian) {
    WriteDemoData(Dir.string());
    TSparseQmat S;
    S.LoadFromMatrixMarketFile(PathOf("pde225.mtx"));
    ASSERT_EQ(S.Rows(), 225);
    ASSERT_EQ(S.Cols(), 225);
    // Five entries per row less one for each missing neighbour along the four edges of 15 cells:
    // 1125 - 60 = 1065; a corner misses two, one per edge.
    EXPECT_EQ(S.NonZeros(), 225 * 5 - 4 * 15);
    // A times the unit vectors, column by column, against the stencil.
    TVec x, b;
    x.Size(225, false);
    for (int32_t k = 0; k < 225; ++k) {
        x.SetVal(0);
        x[k] = 1;
        // S times the unit vector e_k is column k; products with 0 and 1 are exact, so each column
        // must match the stencil to the last bit.
        S.MulRight(x, b);
        ASSERT_EQ(LaplacianResidual(x, b), 0.0) << k;
    }
}

TEST_F(DemoDataFiles, SignalIsTheSinesInWeakNoiseAndAlwaysTheSame) {
    WriteSignalFile(Dir.string());
    TVec Signal;
    Signal.LoadFromFile(PathOf("FFTData.vec"));
    ASSERT_EQ(Signal.Length(), SignalLength);
    ASSERT_FALSE(Signal.Complex());
    // The amplitude at frequency f: 2/N |sum x_n e^(-2 pi i f n)|; noise of
    // deviation 0.2 adds about 0.2 sqrt(2/N) = 0.003.
    const auto Amplitude = [&](double f) {
        double Re = 0, Im = 0;
        for (int32_t n = 0; n < SignalLength; ++n) {
            Re += Signal[n] * std::cos(2 * M_PI * f * n);
            Im -= Signal[n] * std::sin(2 * M_PI * f * n);
        }
        // The sums are the discrete Fourier transform at f cycles per sample; 2/N turns them into
        // the amplitude of a sine at f, e.g. 1 at 0.05.
        return 2 * std::hypot(Re, Im) / SignalLength;
    };
    // Three components of amplitude 1, 0.5 and 0.25, and two frequencies with none; 0.02 lies well
    // above the expected noise of 0.003.
    const double Expected[][2] = {{0.05, 1.0}, {0.12, 0.5}, {0.31, 0.25}, {0.2, 0.0}, {0.45, 0.0}};
    for (const auto& [f, A] : Expected)
        EXPECT_NEAR(Amplitude(f), A, 0.02) << f;
    const std::string First = PathOf("FFTData.vec"), Second = PathOf("again.vec");
    // The first file is moved aside so loading First can only read the new file; zero-tolerance
    // equality then shows each write gives the same signal.
    std::filesystem::rename(First, Second);
    WriteSignalFile(Dir.string());
    TVec Again;
    Again.LoadFromFile(First);
    EXPECT_TRUE(Again.Equal(Signal, 0));
}
