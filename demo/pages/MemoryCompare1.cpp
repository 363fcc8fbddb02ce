/*
 * Times how fast vectors can be obtained and released under three configurations of the
 * program-wide vector cache and by plain allocation, and shows each time as a coloured bar. Every
 * run asks Runs times for twelve vectors of FLength elements. CacheRun gets them through cache
 * guards, PlainRun through std::make_unique. SetBar writes a bar's height and colour by its index,
 * 0 to 3, and redraws the chart, so bars appear one by one as the comparison proceeds.
 */
#include "kelrune/demo/pages/MemoryCompare1.h"

#include <array>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"

namespace Kelrune::Demo {

namespace {

// Bars that each keep a colour of their own; a bar without one takes the
// series' brush.
class TColouredBars : public QCPBars {
public:
    using QCPBars::QCPBars;

    // Grows the list as needed; the gaps hold default QColors, which are invalid, so those bars
    // keep the series' brush. Setting index 3 on an empty list makes four entries, the first three
    // invalid.
    void SetColour(int Index, const QColor& Colour) {
        if (int(FColours.size()) <= Index)
            FColours.resize(std::size_t(Index + 1));
        FColours[std::size_t(Index)] = Colour;
    }
    QColor Colour(int Index) const {
        const bool Own = Index < int(FColours.size()) && FColours[std::size_t(Index)].isValid();
        return Own ? FColours[std::size_t(Index)] : brush().color();
    }

protected:
    // Draws only the bar rectangles, in data order, each with the series' pen and the colour given
    // to its position in the data.
    void draw(QCPPainter* Painter) override {
        if (!keyAxis() || !valueAxis())
            return;
        applyDefaultAntialiasingHint(Painter);
        Painter->setPen(pen());
        int Index = 0;
        for (auto Bar = data()->constBegin(); Bar != data()->constEnd(); ++Bar, ++Index) {
            Painter->setBrush(Colour(Index));
            Painter->drawPolygon(getBarRect(Bar->key, Bar->value));
        }
    }

private:
    std::vector<QColor> FColours;
};

const char* const ExplanationLines[] = {"Vec(32,1024) - preallocate 32 ",
                                        "objects each with 1024 ",
                                        "elements. Requires 32 calls to ",
                                        "Create/Destroy and ",
                                        "GetMem/FreeMem.",
                                        "",
                                        "Vec(32,0)- preallocated 32 ",
                                        "objects with no memory in ",
                                        "advance.",
                                        "",
                                        "Vec(0,0) - do not preallocated ",
                                        "objects or memory.",
                                        "",
                                        "Create/Destroy-  direct call to",
                                        "Create/Destroy and ",
                                        "GetMem/FreeMem."};

// Labels of bars 0 to 3, in the order Button3Click fills them.
const char* const BarLabels[] = {"(32,1024)", "(32,0)", "(0,0)", "(Create/Destroy)"};

} // namespace

TMemComp1::TMemComp1(QWidget* Parent) : TBasicForm2(Parent) {
    setWindowTitle("Object cache");
    FormCreate();
    LoadPageText(*RichEdit1, "MemComp1");

    TrackBar1 = NewTrackBar(Panel3, "TrackBar1", 1, 1500, 4, 50);
    Label2 = new QLabel(Panel3);
    Label2->setObjectName("Label2");
    Memo2 = new QPlainTextEdit(Panel3);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    for (const char* Line : ExplanationLines)
        Memo2->appendPlainText(Line);
    Memo2->setFixedWidth(230);

    Chart1 = new QCustomPlot(Panel3);
    Chart1->setObjectName("Chart1");
    Chart1->xAxis->setLabel("SetVecCacheSize");
    Chart1->yAxis->setLabel("time [ms]");
    // The legend in a row of its own below the axes.
    Chart1->legend->setVisible(true);
    // The legend leaves the inset inside the axes and becomes row 1 of the plot layout; its tiny
    // stretch factor leaves nearly all the height to the axes in row 0.
    Chart1->axisRect()->insetLayout()->take(Chart1->legend);
    Chart1->plotLayout()->addElement(1, 0, Chart1->legend);
    Chart1->plotLayout()->setRowStretchFactor(1, 0.001);
    auto* Bars = new TColouredBars(Chart1->xAxis, Chart1->yAxis);
    Bars->setName("CreateIt/FreeIt");
    Bars->setBrush(Qt::red);
    Bars->setWidth(0.6);
    Series1 = Bars;
    auto Ticks = QSharedPointer<QCPAxisTickerText>::create();
    // Four bars at keys 0 to 3 start at height 0, so SetBar can reach each by its index; the range
    // leaves 0.3 beside the outer bars, which are 0.6 wide.
    for (int k = 0; k < 4; ++k) {
        Series1->addData(k, 0.0);
        Ticks->addTick(k, BarLabels[k]);
    }
    Chart1->xAxis->setTicker(Ticks);
    Chart1->xAxis->setRange(-0.6, 3.6);

    auto* LengthLine = new QHBoxLayout;
    LengthLine->addWidget(new QLabel("Vector length", Panel3));
    LengthLine->addWidget(TrackBar1, 1);
    LengthLine->addWidget(Label2);
    auto* Controls = new QVBoxLayout;
    Controls->addLayout(LengthLine);
    Controls->addWidget(Memo2, 1);
    auto* Layout = new QHBoxLayout(Panel3);
    Layout->addLayout(Controls);
    Layout->addWidget(Chart1, 1);
    Panel3->setMinimumHeight(280);

    Button3 = AddButton("Do full comparison");

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    OnClick(Button3, this, [this] { Button3Click(); });
    TrackBar1Change();
}

TMemComp1::~TMemComp1() = default;

// The cast holds because Series1 is the TColouredBars made in the constructor.
QColor TMemComp1::BarColour(int Index) const { return static_cast<const TColouredBars*>(Series1)->Colour(Index); }

void TMemComp1::TrackBar1Change() {
    FLength = TrackBar1->value();
    Label2->setText(QString::number(FLength));
}

void TMemComp1::SetBar(int Index, double Milliseconds, const QColor& Colour) {
    // Bar data is kept sorted by key, and the keys are 0 to 3, so the Index-th entry is the bar
    // with key Index.
    auto Bar = Series1->data()->begin() + Index;
    Bar->value = Milliseconds;
    static_cast<TColouredBars*>(Series1)->SetColour(Index, Colour);
    Chart1->yAxis->rescale();
    // The lower end is pinned at 0 so bars are measured from zero.
    Chart1->yAxis->setRangeLower(0.0);
    Chart1->replot();
}

void TMemComp1::CacheRun(int Bar, const QColor& Colour) {
    QElapsedTimer Clock;
    Clock.start();
    // Each pass gets twelve vectors through three guards of four and resizes them; the guards end
    // with the pass, so the time covers taking, sizing and giving back.
    for (int32_t r = 0; r < Runs; ++r) {
        std::array<TVec*, 12> V{};
        TCacheGuard First(V[0], V[1], V[2], V[3]);
        TCacheGuard Second(V[4], V[5], V[6], V[7]);
        TCacheGuard Third(V[8], V[9], V[10], V[11]);
        for (TVec* Each : V)
            Each->Size(FLength, false);
    }
    SetBar(Bar, double(Clock.elapsed()), Colour);
}

void TMemComp1::PlainRun() {
    QElapsedTimer Clock;
    Clock.start();
    for (int32_t r = 0; r < Runs; ++r) {
        // Each pass creates and sizes twelve vectors directly, and all twelve are destroyed as the
        // array leaves scope.
        std::array<std::unique_ptr<TVec>, 12> V;
        for (auto& Each : V) {
            Each = std::make_unique<TVec>();
            Each->Size(FLength, false);
        }
    }
    SetBar(3, double(Clock.elapsed()), Qt::red);
}

void TMemComp1::Button3Click() {
    TWaitCursor Wait;
    // The comparison reconfigures the program-wide vector pool; every other
    // page expects the pool it had, so it is put back afterwards.
    TVecCacheRestore Restore;
    // Bars 0 to 2 each run under the cache setting named by their label.
    SetVecCacheSize(32, 1024);
    CacheRun(0, Qt::yellow);
    SetVecCacheSize(32, 0);
    CacheRun(1, Qt::green);
    SetVecCacheSize(0, 0);
    CacheRun(2, Qt::blue);
    SetVecCacheSize(0, 0);
    PlainRun();
    Chart1->replot();
}

} // namespace Kelrune::Demo
