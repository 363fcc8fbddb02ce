// The probability calculator against scipy.stats: the density and the
// distribution at x ("Calc probability") and the quantile ("Calc x").
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include "DemoTestSupport.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/demo/pages/ProbCalc.h"

using namespace Kelrune::Demo;
using KelruneTest::ModalWindowOf;

namespace {

enum TItem {
    Beta = 0,
    Binomial = 1,
    Cauchy = 2,
    Chi2 = 3,
    Gamma = 6,
    Geometric = 7,
    Normal = 11,
    Poisson = 13,
    Student = 14,
    Weibull = 18
};

struct TCase {
    const char* Name;
    int Item;
    std::vector<const char*> Inputs; // Edit1, Edit2, ... (x included)
    double Pdf, Cdf;                 // at x
    const char* P;                   // probability to invert
    double X;                        // the quantile of P
};

// scipy.stats 1.10: dist.pdf(x) (pmf for Poisson), dist.cdf(x), dist.ppf(P).
const TCase Cases[] = {
    {"beta(0.25, 0.75)",
     Beta,
     {"0.25", "0.75", "0.5"},
     0.4501581580785529,
     0.7805499261695898,
     "0.3",
     0.012297932113487954},
    // Nu = 4.5 read as it is: with 4 degrees of freedom every number differs.
    {"chi2(4.5)", Chi2, {"4.5", "1.2"}, 0.12789432715168736, 0.0828051894964538, "0.3", 2.5939505448048084},
    {"chi2(5)", Chi2, {"5", "1.2"}, 0.09593652667283198, 0.05512263499787808, "0.3", 2.9999081327599066},
    {"norm(0, 1)", Normal, {"0", "1", "1"}, 0.24197072451914337, 0.8413447460685429, "0.975", 1.959963984540054},
    {"gamma(1.95, scale=5)",
     Gamma,
     {"1.95", "5", "0.32"},
     0.014058304374494785,
     0.002357875586113633,
     "0.6",
     9.838358048819808},
    // m is the location, b the scale.
    {"cauchy(loc=1.5, scale=2.12)",
     Cauchy,
     {"1.5", "2.12", "3"},
     0.1000558921045069,
     0.6960067099843021,
     "0.8",
     4.417929671398888},
    // F(x) = 1 - exp(-a x^b): weibull_min(b, scale=a^(-1/b)).
    {"weibull_min(2.5, scale=0.75^-0.4)",
     Weibull,
     {"0.75", "2.5", "1.25"},
     0.706895738559954,
     0.7302328448981372,
     "0.5",
     0.9689596205177515},
    {"t(3)", Student, {"3", "5.5"}, 0.0029921179241614577, 0.9940852042148357, "0.9", 1.637744357215907},
    {"poisson(13.2)", Poisson, {"13.2", "7"}, 0.02563892552730413, 0.04865337531482339, "0.5", 13},
};

double Number(const QLineEdit& Edit) { return std::stod(Edit.text().toStdString()); }

void ExpectClose(double Actual, double Expected, const char* What) {
    EXPECT_NEAR(Actual, Expected, 1e-9 * std::abs(Expected) + 1e-15) << What;
}

void Choose(TProb1& Page, int Item) { Page.RadioGroup1->Item(Item)->click(); }

void SetInputs(TProb1& Page, const std::vector<const char*>& Inputs) {
    QLineEdit* Edits[] = {Page.Edit1, Page.Edit2, Page.Edit3, Page.Edit4};
    for (std::size_t i = 0; i < Inputs.size(); ++i)
        Edits[i]->setText(Inputs[i]);
}

QLineEdit& XEdit(TProb1& Page, const TCase& Case) {
    QLineEdit* Edits[] = {Page.Edit1, Page.Edit2, Page.Edit3, Page.Edit4};
    return *Edits[Case.Inputs.size() - 1];
}

} // namespace

TEST(Prob1, ProbabilitiesAndQuantilesMatchScipy) {
    TProb1 Page(nullptr);
    Page.TrackBar1->setValue(16);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Choose(Page, Case.Item);
        SetInputs(Page, Case.Inputs);
        Page.Button1->click();
        ExpectClose(Number(*Page.Edit5), Case.Pdf, "PDF");
        ExpectClose(Number(*Page.Edit6), Case.Cdf, "CDF");

        Page.Edit6->setText(Case.P);
        Page.Button2->click();
        // The inverses stop within their Newton tolerance.
        EXPECT_NEAR(Number(XEdit(Page, Case)), Case.X, 1e-8 * std::abs(Case.X));
        // Only the x edit changes.
        EXPECT_EQ(Page.Edit6->text().toStdString(), Case.P);
    }
}

TEST(Prob1, DefaultsAreWrittenWithTheChosenDecimals) {
    TProb1 Page(nullptr);
    // Geometric at first, with 8 decimals.
    EXPECT_EQ(Page.RadioGroup1->ItemIndex(), Geometric);
    EXPECT_EQ(Page.Label1->text(), "p; p =[0,1]");
    EXPECT_EQ(Page.Edit1->text(), "0.15000000");
    EXPECT_EQ(Page.Edit2->text(), "2.50000000");
    EXPECT_FALSE(Page.Edit3->isVisibleTo(&Page));
    Page.TrackBar1->setValue(3);
    Choose(Page, Binomial);
    EXPECT_EQ(Page.Edit1->text(), "4");
    EXPECT_EQ(Page.Edit2->text(), "0.750");
    EXPECT_EQ(Page.Edit3->text(), "3");
    EXPECT_TRUE(Page.Edit3->isVisibleTo(&Page));
    EXPECT_FALSE(Page.Edit4->isVisibleTo(&Page));
}

// Few decimals do not cut a value's digits: 13.2 stays 13.2 and a whole 10
// or 13 is written as such, not as "1E1".
TEST(Prob1, FewDecimalsKeepEveryDigitOfTheValues) {
    TProb1 Page(nullptr);
    Page.TrackBar1->setValue(2);
    Choose(Page, Poisson);
    EXPECT_EQ(Page.Edit1->text(), "13.20");
    Page.Edit6->setText("0.5");
    Page.Button2->click();
    EXPECT_EQ(Page.Edit2->text(), "13");
    Choose(Page, 8); // Hypergeometric
    EXPECT_EQ(Page.Edit1->text(), "10");
    Page.Button1->click();
    EXPECT_FALSE(Page.Edit5->text().isEmpty());
    Page.TrackBar1->setValue(16);
    Choose(Page, Gamma);
    Page.Button1->click();
    for (QLineEdit* Edit : {Page.Edit1, Page.Edit2, Page.Edit3, Page.Edit5, Page.Edit6})
        EXPECT_EQ(Edit->text().size() - Edit->text().indexOf('.') - 1, 16) << Edit->text().toStdString();
}

TEST(Prob1, ChartShowsTheDensityRaisedToTheFloor) {
    TProb1 Page(nullptr);
    Choose(Page, Normal);
    Page.Button1->click();
    // Abscissae Mu - 10 Sigma + 0.2 Sigma i; the far tails raised to eps.
    const auto& Points = *Page.Series1->data();
    ASSERT_EQ(Points.size(), 100);
    EXPECT_DOUBLE_EQ(Points.at(0)->key, -10);
    EXPECT_DOUBLE_EQ(Points.at(0)->value, 2.220446e-16);
    EXPECT_NEAR(Points.at(50)->key, 0, 1e-12);
    EXPECT_NEAR(Points.at(50)->value, 0.3989422804014327, 1e-15);

    // Another distribution empties the results and keeps the chart until
    // the next calculation; without "Show PDF(x)" the chart stays as it is.
    Choose(Page, Chi2);
    EXPECT_TRUE(Page.Edit5->text().isEmpty());
    EXPECT_TRUE(Page.Edit6->text().isEmpty());
    EXPECT_DOUBLE_EQ(Page.Series1->data()->at(0)->key, -10);
    Page.CheckBox1->setChecked(false);
    Page.Button1->click();
    EXPECT_FALSE(Page.Edit5->text().isEmpty());
    EXPECT_DOUBLE_EQ(Page.Series1->data()->at(0)->key, -10);
    Page.CheckBox1->setChecked(true);
    Page.Button1->click();
    EXPECT_DOUBLE_EQ(Page.Series1->data()->at(0)->key, 0.02);

    // Hypergeometric with K = N = 0: the range shrinks to the one abscissa 0,
    // where no marked item is drawn for certain.
    Choose(Page, 8);
    SetInputs(Page, {"10", "0", "0", "0"});
    Page.Button1->click();
    EXPECT_DOUBLE_EQ(Number(*Page.Edit5), 1);
    ASSERT_EQ(Page.Series1->data()->size(), 100);
    for (const QCPGraphData& Point : *Page.Series1->data())
        EXPECT_EQ(Point.key, 0);
}

TEST(Prob1, TheEditLastEnteredChoosesTheButton) {
    TProb1 Page(nullptr);
    QFocusEvent Enter(QEvent::FocusIn);
    QApplication::sendEvent(Page.Edit6, &Enter);
    EXPECT_FALSE(Page.Button1->isEnabled());
    EXPECT_TRUE(Page.Button2->isEnabled());
    QApplication::sendEvent(Page.Edit2, &Enter);
    EXPECT_TRUE(Page.Button1->isEnabled());
    EXPECT_FALSE(Page.Button2->isEnabled());
}

TEST(Prob1, TextThatIsNoNumberIsReportedAndNothingWritten) {
    TProb1 Page(nullptr);
    Choose(Page, Binomial);
    Page.Edit1->setText("4.5"); // n is an integer
    auto Shown = ModalWindowOf([&] { Page.Button1->click(); });
    EXPECT_EQ(Shown.Text, "'4.5' is not a valid integer value");
    EXPECT_TRUE(Page.Edit5->text().isEmpty());
    Page.Edit1->setText("4");
    Page.Edit6->setText("half");
    Shown = ModalWindowOf([&] { Page.Button2->click(); });
    EXPECT_EQ(Shown.Text, "'half' is not a valid floating point value");
    EXPECT_EQ(Page.Edit3->text(), "3");
}
