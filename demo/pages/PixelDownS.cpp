/*
 * Times two ways of plotting the same random walk: every sample drawn into one chart, and an
 * envelope built for the second chart's drawing width. The slider sets the point count, which is
 * kept in FPoints. The button makes fresh data, then times each chart fill with one clock
 * restarted between them and writes each time to its label. Axis rescaling and replotting come
 * after both clocks are read, so the times cover filling the series, not the screen redraw.
 */
#include "kelrune/demo/pages/PixelDownS.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"

namespace Kelrune::Demo {

namespace {

// Inserting row 0 pushes the axis rect down so the title sits above it; the new graph is handed
// back through Series because the page fills it later.
QCustomPlot* NewLineChart(QWidget* Parent, const char* Name, const QString& Title, QCPGraph*& Series) {
    auto* Chart = new QCustomPlot(Parent);
    Chart->setObjectName(Name);
    Chart->plotLayout()->insertRow(0);
    Chart->plotLayout()->addElement(0, 0, new QCPTextElement(Chart, Title));
    Series = Chart->addGraph();
    Series->setPen(QPen(Qt::red));
    return Chart;
}

// Shows "0000" until the first comparison writes a time.
QLabel* NewTimeLabel(QWidget* Parent, const char* Name) {
    auto* Label = new QLabel("0000", Parent);
    Label->setObjectName(Name);
    return Label;
}

} // namespace

TDownS::TDownS(QWidget* Parent)
    : TBasicForm2(Parent), FData(std::make_unique<TVec>()), FDownSampled(std::make_unique<TVec>()) {
    FormCreate();
    LoadPageText(*RichEdit1, "DownS");

    // Equal stretch: each chart takes half of the panel's height.
    Chart1 = NewLineChart(Panel3, "Chart1", "Normal", Series1);
    Chart2 = NewLineChart(Panel3, "Chart2", "Using PixelDownSample", Series2);
    auto* Charts = new QVBoxLayout(Panel3);
    Charts->setContentsMargins(0, 0, 0, 0);
    Charts->addWidget(Chart1, 1);
    Charts->addWidget(Chart2, 1);
    Panel3->setMinimumHeight(320);

    auto* Controls = new QWidget(Panel2);
    // The point count runs from 100000 to 1000000 and starts at 600000.
    TrackBar1 = NewTrackBar(Controls, "TrackBar1", 100000, 1000000, 600000, 100000);
    TrackBar1->setMinimumWidth(200);
    Label6 = new QLabel(Controls);
    Label6->setObjectName("Label6");
    Label1 = new QLabel("Time needed for \"normal\" plotting : ", Controls);
    Label2 = new QLabel("Time needed for optimized plotting : ", Controls);
    Label3 = NewTimeLabel(Controls, "Label3");
    Label4 = NewTimeLabel(Controls, "Label4");
    auto* Grid = new QGridLayout(Controls);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->addWidget(new QLabel("Number of points : ", Controls), 0, 0);
    Grid->addWidget(TrackBar1, 0, 1);
    Grid->addWidget(Label6, 0, 2);
    Grid->addWidget(Label1, 0, 3);
    Grid->addWidget(Label3, 0, 4);
    Grid->addWidget(Label2, 1, 3);
    Grid->addWidget(Label4, 1, 4);
    AddToButtonRow(Controls);
    Button1 = AddButton("Do comparison");

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    // Called once so that FPoints and Label6 hold the slider's starting value; without it FPoints
    // would stay 0 until the slider moved.
    TrackBar1Change();
}

TDownS::~TDownS() = default;

void TDownS::TrackBar1Change() {
    FPoints = TrackBar1->value();
    Label6->setText(QString::number(FPoints));
}

void TDownS::MakeData() {
    FData->Size(FPoints, false);
    // Each click draws new data; with Random empty, the generator is seeded from the time.
    RandomWalk(*FData, RandomOrTimeSeeded(Random));
}

void TDownS::Button1Click() {
    MakeData();
    TWaitCursor Wait;
    // Both charts get the same x range; for 600000 points that is 0 to 599999.
    const double LastX = FData->Length() - 1;
    QElapsedTimer Clock;

    Clock.start();
    Chart1->xAxis->setRange(0.0, LastX);
    Series1->data()->clear();
    DrawValues(*FData, *Series1, 1.0, false);
    Label3->setText(MillisecondsText(Clock));

    // Restarting the clock makes the second time cover only the envelope path.
    Clock.start();
    Chart2->xAxis->setRange(0.0, LastX);
    Series2->data()->clear();
    // Only this path needs Chart2's drawing width and the FDownSampled buffer.
    DrawEnvelope(*FData, *FDownSampled, *Series2, ChartDrawingWidth(*Chart2));
    Label4->setText(MillisecondsText(Clock));

    // Rescaling and replotting come after both times are written, so neither time includes
    // rendering.
    Chart1->yAxis->rescale();
    Chart2->yAxis->rescale();
    Chart1->replot();
    Chart2->replot();
}

} // namespace Kelrune::Demo
