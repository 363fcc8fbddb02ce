// The object cache and plotting speed pages: the four bars and the vector
// cache put back as it was found, and the down-sampled series against the
// data it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include "DemoTestSupport.h"
#include "KnownRandom.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/MemoryCompare1.h"
#include "kelrune/demo/pages/PageData.h"
#include "kelrune/demo/pages/PixelDownS.h"

using namespace Kelrune;
using namespace Kelrune::Demo;

namespace {

// Sets the vector cache for one test and puts the program's back afterwards.
class MemComp1Test : public ::testing::Test {
protected:
    void SetUp() override {
        FItems = VecCacheCapacity();
        FElements = VecCacheElements.load();
        SetVecCacheSize(5, 16);
    }
    void TearDown() override { SetVecCacheSize(FItems, FElements); }

    void ExpectCacheAsSet() {
        EXPECT_EQ(VecCacheCapacity(), 5);
        EXPECT_EQ(VecCacheElements.load(), 16);
    }

private:
    int32_t FItems = 0;
    int32_t FElements = 0;
};

} // namespace

TEST_F(MemComp1Test, ComparisonFillsTheFourBarsAndLeavesTheCacheAsItWas) {
    TMemComp1 Page(nullptr);
    EXPECT_EQ(Page.windowTitle(), "Object cache");
    Page.TrackBar1->setValue(1);
    EXPECT_EQ(Page.Label2->text(), "1");
    for (int Round = 0; Round < 2; ++Round) {
        Page.Button3->click();
        ExpectCacheAsSet();
        EXPECT_EQ(VecCacheUsed.load(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    ASSERT_EQ(Page.Series1->data()->size(), 4);
    const QColor Colours[] = {Qt::yellow, Qt::green, Qt::blue, Qt::red};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Page.Series1->data()->at(k)->key, k);
        EXPECT_GE(Page.Series1->data()->at(k)->value, 0.0);
        EXPECT_EQ(Page.BarColour(k), Colours[k]) << k;
    }
}

TEST_F(MemComp1Test, LentVectorStopsTheComparisonWithTheCursorAndCacheRestored) {
    TMemComp1 Page(nullptr);
    TVec* Lent = nullptr;
    CreateIt(Lent);
    const KelruneTest::TModalWindow Message = KelruneTest::ModalWindowOf([&] { Page.Button3->click(); });
    FreeIt(Lent);
    EXPECT_TRUE(Message.Seen);
    EXPECT_NE(Message.Text.find("= Used"), std::string::npos) << Message.Text;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ExpectCacheAsSet();
    EXPECT_EQ(Page.BarColour(0), Qt::red); // no bar was drawn
}

TEST(DownS, EnvelopeHoldsMaximumAndMinimumPerBlockAndSpansTheData) {
    TDownS Page(nullptr);
    Page.resize(900, 700);
    // Fixed margins keep the plotting width when the tick labels change.
    Page.Chart2->axisRect()->setAutoMargins(QCP::msNone);
    Page.Chart2->axisRect()->setMargins(QMargins(60, 10, 10, 30));
    Page.Chart2->replot(); // lays the chart out, as showing it would
    Page.Random = KelruneTest::KnownRandom();
    Page.TrackBar1->setValue(100001); // one sample past whole blocks
    EXPECT_EQ(Page.Label6->text(), "100001");
    Page.Button1->click();
    EXPECT_TRUE(Page.Label3->text().endsWith(" ms"));
    EXPECT_TRUE(Page.Label4->text().endsWith(" ms"));

    const TVec& Data = Page.Data();
    ASSERT_EQ(Data.Length(), 100001);
    // The random walk of the known sequence (numpy reference).
    EXPECT_EQ(Data.ValuesPtr()[0], 665.0);
    EXPECT_EQ(Data.ValuesPtr()[3], 504.0);
    ASSERT_EQ(Page.Series1->data()->size(), 100001);
    EXPECT_EQ(Page.Series1->data()->at(100000)->key, 100000.0);

    const int32_t Width = ChartDrawingWidth(*Page.Chart2);
    const int32_t Block = 100001 / Width;
    ASSERT_GT(Block, 2);
    const int32_t Blocks = (100001 + Block - 1) / Block;
    const auto& Points = *Page.Series2->data();
    ASSERT_EQ(Points.size(), 2 * Blocks);
    const double* y = Data.ValuesPtr();
    for (int32_t c = 0; c < Blocks; ++c) {
        const double* First = y + c * Block;
        const double* Last = y + std::min<int32_t>((c + 1) * Block, 100001);
        EXPECT_EQ(Points.at(2 * c)->value, *std::max_element(First, Last)) << c;
        EXPECT_EQ(Points.at(2 * c + 1)->value, *std::min_element(First, Last)) << c;
    }
    EXPECT_EQ(Points.at(0)->key, 0.0);
    EXPECT_NEAR(Points.at(2 * Blocks - 1)->key, 100000.0, 1e-6);
    EXPECT_EQ(Page.Chart2->xAxis->range().upper, 100000.0);
}
