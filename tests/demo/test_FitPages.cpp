// The interpolation, polynomial fit and spectrum pages against scipy and
// numpy reference numbers, computed from the same known random data.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include "DemoTestSupport.h"
#include "KnownRandom.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/Interp1.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/demo/pages/QRPoly1.h"
#include "kelrune/demo/pages/YuleLevinson.h"
#include "kelrune/tests/common/TempDir.h"

using namespace Kelrune;
using namespace Kelrune::Demo;

namespace {

std::vector<double> ValuesOf(const QCPGraph& Series) {
    std::vector<double> Values;
    for (auto Point = Series.data()->constBegin(); Point != Series.data()->constEnd(); ++Point)
        Values.push_back(Point->value);
    return Values;
}

double KeyAt(const QCPGraph& Series, int Index) { return Series.data()->at(Index)->key; }

// The interpolation page on 60 known points, refined by Factor.
void Interpolate60(TInterpolating1& Page, int Kind, int Factor) {
    Page.Random = KelruneTest::KnownRandom();
    Page.ComboBox1->setCurrentIndex(Kind);
    Page.TrackBar1->setValue(60);
    Page.TrackBar2->setValue(Factor);
    Page.Button1->click();
}

} // namespace

TEST(Interpolating1, ThreeTimesFinerGridMatchesScipy) {
    // scipy.interpolate.CubicSpline (not-a-knot) and interp1d (linear,
    // extrapolated) at the fine grid's points i/3; the last two lie past the
    // last abscissa 59.
    const int Points[] = {0, 1, 2, 88, 100, 176, 178, 179};
    struct TCase {
        int Kind;
        double Expected[8];
    };
    const TCase Cases[] = {
        {0,
         {1000.0, 1053.3333333333333, 1106.6666666666667, 1320.3333333333335, 1416.9999999999995, 2373.6666666666665,
          2420.3333333333335, 2443.6666666666665}},
        {1,
         {1000.0, 1053.2482659910806, 1106.2652794595313, 1311.9466806184205, 1436.626122151875, 2293.7097864468224,
          2617.2792646155654, 2982.3217084254165}},
    };
    TInterpolating1 Page(nullptr);
    EXPECT_EQ(Page.windowTitle(), "Interpolating points");
    for (const TCase& Case : Cases) {
        Interpolate60(Page, Case.Kind, 3);
        ASSERT_EQ(Page.Series1->data()->size(), 60);
        ASSERT_EQ(Page.Series2->data()->size(), 180) << Case.Kind;
        const std::vector<double> Fit = ValuesOf(*Page.Series2);
        for (int k = 0; k < 8; ++k) {
            EXPECT_NEAR(Fit[std::size_t(Points[k])], Case.Expected[k], 1e-9 * 3000) << Case.Kind << " " << Points[k];
            EXPECT_NEAR(KeyAt(*Page.Series2, Points[k]), Points[k] / 3.0, 1e-12);
        }
        EXPECT_TRUE(Page.Label5->text().startsWith("Solved in "));
        EXPECT_TRUE(Page.Label5->text().endsWith(" ms"));
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Interpolating1, FactorOneReproducesTheData) {
    TInterpolating1 Page(nullptr);
    for (int Kind : {0, 1}) {
        Interpolate60(Page, Kind, 1);
        const std::vector<double> Data = ValuesOf(*Page.Series1);
        const std::vector<double> Fit = ValuesOf(*Page.Series2);
        ASSERT_EQ(Fit.size(), Data.size());
        EXPECT_EQ(Data[0], 1000.0);
        EXPECT_EQ(Data[59], 2397.0); // the known walk (numpy reference)
        for (std::size_t i = 0; i < Data.size(); ++i)
            EXPECT_NEAR(Fit[i], Data[i], 1e-9) << Kind << " " << i;
    }
}

TEST(Interpolating1, DownSampledCurvesKeepTheirExtremes) {
    TInterpolating1 Page(nullptr);
    Page.resize(700, 500);
    Page.Random = KelruneTest::KnownRandom();
    Page.TrackBar1->setValue(5000);
    Page.TrackBar2->setValue(8);
    Page.Button1->click();
    const std::vector<double> Full = ValuesOf(*Page.Series2);
    ASSERT_EQ(Full.size(), 40000u);

    Page.CheckDownSample->setChecked(true);
    Page.Random = KelruneTest::KnownRandom();
    Page.Button1->click();
    const std::vector<double> Envelope = ValuesOf(*Page.Series2);
    ASSERT_LT(Envelope.size(), Full.size());
    EXPECT_EQ(*std::max_element(Envelope.begin(), Envelope.end()), *std::max_element(Full.begin(), Full.end()));
    EXPECT_EQ(*std::min_element(Envelope.begin(), Envelope.end()), *std::min_element(Full.begin(), Full.end()));
    EXPECT_EQ(KeyAt(*Page.Series2, 0), 0.0);
    EXPECT_LT(Page.Series1->data()->size(), 5000);
}

TEST(LQRPoly, CubicFitMatchesNumpyPolyfit) {
    TLQRPoly Page(nullptr);
    Page.Random = KelruneTest::KnownRandom();
    Page.MakeData();
    ASSERT_EQ(Page.Series1->data()->size(), 1000);
    EXPECT_EQ(Page.Y().ValuesPtr()[999], -7198.0);
    Page.TrackBar1->setValue(3);
    Page.TrackBar2->setValue(2);
    EXPECT_FALSE(Page.Button2->isEnabled());
    Page.Button1->click();
    EXPECT_TRUE(Page.Button2->isEnabled());
    EXPECT_TRUE(Page.Button3->isEnabled());

    // numpy.polyfit(x, y, 3), the residual norm and MATLAB-style error
    // estimate from the QR factor of the Vandermonde matrix.
    const double Coeff[] = {4.363717345619466e-06, 0.01770041809353495, -33.39934969179769, 2660.142496856982};
    ASSERT_EQ(Page.Coeff().Length(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(Page.Coeff().ValuesPtr()[k], Coeff[k], 1e-7 * std::abs(Coeff[k])) << k;
    EXPECT_EQ(Page.DF(), 996);
    EXPECT_NEAR(Page.NormR(), 44799.63659645214, 1e-6);

    const int Points[] = {0, 1, 999, 1998, 1999};
    const double YCalc[] = {2660.142496856982, 2643.447247661071, -9062.744024708107, -8690.13360711201,
                            -8682.610377705289};
    const double Delta[] = {1430.7579073591842, 1430.6742840231243, 1421.1268838208277, 1430.7579073591842,
                            1430.842114312598};
    const std::vector<double> Fit = ValuesOf(*Page.Series2);
    const std::vector<double> Upper = ValuesOf(*Page.Series3);
    const std::vector<double> Lower = ValuesOf(*Page.Series4);
    ASSERT_EQ(Fit.size(), 2000u);
    for (int k = 0; k < 5; ++k) {
        const std::size_t i = std::size_t(Points[k]);
        EXPECT_NEAR(KeyAt(*Page.Series2, Points[k]), Points[k] * 0.5, 1e-12);
        EXPECT_NEAR(Fit[i], YCalc[k], 1e-6) << Points[k];
        EXPECT_NEAR(Upper[i] - Fit[i], Delta[k], 1e-6) << Points[k];
        EXPECT_NEAR(Fit[i] - Lower[i], Delta[k], 1e-6) << Points[k];
    }

    const KelruneTest::TModalWindow Coefficients = KelruneTest::ModalWindowOf([&] { Page.Button2->click(); });
    EXPECT_EQ(Coefficients.Title, "Coefficients");
    Page.CheckDownSample->setChecked(true);
    EXPECT_FALSE(Page.DownSample()); // the page never draws its fit down-sampled
    EXPECT_FALSE(Page.Button2->isEnabled());
    EXPECT_FALSE(Page.Button3->isEnabled());
}

TEST(LQRPoly, DegreesOfFreedomArePointsLessDegreeLessOne) {
    TLQRPoly Page(nullptr);
    Page.TrackBar1->setValue(30);
    Page.TrackBar2->setValue(1);
    EXPECT_FALSE(KelruneTest::ModalWindowOf([&] { Page.Button1->click(); }).Seen);
    EXPECT_EQ(Page.DF(), 969);
    EXPECT_EQ(Page.Coeff().Length(), 31);
    for (double c : Page.Coeff().Values())
        EXPECT_TRUE(std::isfinite(c));
}

// Powers up to t^100 on 1000 points cannot be told apart in double: the page
// shows the error that names the rank instead of a curve of NaN.
TEST(LQRPoly, OrderBeyondWhatThePointsDetermineIsReported) {
    TLQRPoly Page(nullptr);
    Page.TrackBar1->setValue(100);
    const KelruneTest::TModalWindow Shown = KelruneTest::ModalWindowOf([&] { Page.Button1->click(); });
    ASSERT_TRUE(Shown.Seen);
    EXPECT_EQ(Shown.Text.rfind("PolyFit : the Vandermonde matrix has numerical rank ", 0), 0u) << Shown.Text;
}

// The page opens at order 20 on the abscissae 0..999, powers up to 999^20:
// the fit is still drawn (finite), not a curve of NaN.
TEST(LQRPoly, DefaultOrderDrawsAFiniteFit) {
    TLQRPoly Page(nullptr);
    Page.Button1->click();
    EXPECT_EQ(Page.DF(), 979);
    for (double c : Page.Coeff().Values())
        EXPECT_TRUE(std::isfinite(c));
}

namespace {

// The spectrum page in a scratch current folder, where the test writes the
// signal file the page reads.
class YuleLevTest : public KelruneTest::TTempDirTest {
protected:
    void SetUp() override {
        TTempDirTest::SetUp();
        FOldDir = std::filesystem::current_path();
        std::filesystem::current_path(Dir);
    }
    void TearDown() override {
        std::filesystem::current_path(FOldDir);
        TTempDirTest::TearDown();
    }

    // Two sines in noise, Samples long, followed by Zeros zeros; the noise of
    // sample k is 0.2 (r_k / 2^31 - 0.5) of the known random sequence.
    static void WriteSignal(int Samples, int Zeros = 0, double Tail = 0.0) {
        const auto Next = KelruneTest::KnownRandom();
        TVec Signal;
        Signal.Size(Samples + Zeros, false);
        double* x = Signal.ValuesPtr();
        for (int k = 0; k < Samples; ++k)
            x[k] = std::sin(2 * M_PI * 0.1 * k) + 0.5 * std::sin(2 * M_PI * 0.27 * k) +
                   0.2 * (Next() / 2147483648.0 - 0.5);
        for (int k = Samples; k < Samples + Zeros; ++k)
            x[k] = Tail;
        Signal.SaveToFile(TYuleLev::DataFileName);
    }

    static void Calculate(TYuleLev& Page, int L, int m, int PaddingItem) {
        Page.TrackBar1->setValue(L);
        Page.TrackBar2->setValue(m);
        Page.RadioGroup1->Item(PaddingItem)->click();
        Page.Button1->click();
    }

private:
    std::filesystem::path FOldDir;
};

} // namespace

TEST_F(YuleLevTest, BothSpectraMatchNumpy) {
    WriteSignal(64);
    TYuleLev Page(nullptr);
    Calculate(Page, 50, 20, 2);
    EXPECT_EQ(Page.ZeroPadding(), 4);
    // numpy: the biased autocorrelation of the first 50 samples (20 lags),
    // scipy.linalg.solve_toeplitz for the prediction-error filter, its
    // zero-padded FFT (128) as log10(1/|A|); and log10(max(|FFT|, 1e-5)) of
    // the first 20 samples zero-padded to 128.
    const int Bins[] = {0, 5, 12, 13, 35, 63};
    const double AR[] = {0.04589506736212414, 0.16945915942723228, 1.0258267796084501,
                         1.201035020735653,   0.8276697154356828,  -0.6972659046188356};
    const double FFT[] = {-0.6751530453555372, 0.3449965996770706, 1.0020546632657896,
                          0.9951970690190591,  0.6954710823713053, -0.64090047260368};
    const std::vector<double> ARSeries = ValuesOf(*Page.Series1);
    const std::vector<double> FFTSeries = ValuesOf(*Page.Series2);
    ASSERT_EQ(ARSeries.size(), 64u);
    ASSERT_EQ(FFTSeries.size(), 64u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(ARSeries[std::size_t(Bins[k])], AR[k], 1e-9) << Bins[k];
        EXPECT_NEAR(FFTSeries[std::size_t(Bins[k])], FFT[k], 1e-9) << Bins[k];
    }
    EXPECT_TRUE(Page.Label5->text().startsWith("Time needed for Levinson YW : "));
    EXPECT_TRUE(Page.Label6->text().startsWith("Time needed for FFT : "));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(YuleLevTest, LagsAndTransformLengthsFollowTheSettings) {
    WriteSignal(64);
    struct TCase {
        int L, m, PaddingItem;
        int Bins; // half the transform length
    };
    const TCase Cases[] = {
        {50, 50, 0, 32}, // m = L: as many lags as samples; 64 is the power of two at or above 50
        {50, 20, 0, 16},
        {50, 1, 0, 1},  // a transform of at least 2 points
        {60, 3, 4, 32}, // 4 * 16 points
    };
    TYuleLev Page(nullptr);
    for (const TCase& Case : Cases) {
        Calculate(Page, Case.L, Case.m, Case.PaddingItem);
        EXPECT_EQ(Page.AutoCorr().Length(), Case.m) << Case.m;
        const std::vector<double> ARSeries = ValuesOf(*Page.Series1);
        ASSERT_EQ(ARSeries.size(), std::size_t(Case.Bins)) << Case.m;
        EXPECT_EQ(Page.Series2->data()->size(), Case.Bins) << Case.m;
        if (Case.m == 1) {
            EXPECT_EQ(ARSeries[0], 0.0); // the filter (1) has a flat spectrum
        }
    }
    Page.TrackBar1->setValue(300);
    EXPECT_EQ(Page.TrackBar2->maximum(), 300);
    EXPECT_EQ(Page.Coefficients(), 150);
    EXPECT_EQ(Page.Label4->text(), "150");
}

TEST_F(YuleLevTest, RecordShorterThanTheCorrelationLengthIsFollowedByZeros) {
    TYuleLev Reference(nullptr);
    WriteSignal(64, 36);
    Calculate(Reference, 100, 80, 1);

    TYuleLev Page(nullptr);
    WriteSignal(64, 36, 7.0); // leaves other values in the page's storage
    Calculate(Page, 100, 80, 1);
    WriteSignal(64);
    Page.Button1->click();
    EXPECT_EQ(ValuesOf(*Page.Series1), ValuesOf(*Reference.Series1));
    EXPECT_EQ(ValuesOf(*Page.Series2), ValuesOf(*Reference.Series2));
}

TEST_F(YuleLevTest, MissingFileShowsTheErrorWithTheCursorRestoredAndSeriesCleared) {
    WriteSignal(64);
    TYuleLev Page(nullptr);
    Calculate(Page, 50, 20, 0);
    ASSERT_GT(Page.Series1->data()->size(), 0);
    std::filesystem::remove(TYuleLev::DataFileName);
    const KelruneTest::TModalWindow Message = KelruneTest::ModalWindowOf([&] { Page.Button1->click(); });
    EXPECT_TRUE(Message.Seen);
    EXPECT_FALSE(Message.WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Page.Series1->data()->size(), 0);
    EXPECT_EQ(Page.Series2->data()->size(), 0);
}
