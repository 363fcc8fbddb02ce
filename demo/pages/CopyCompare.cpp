#include "kelrune/demo/pages/CopyCompare.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"

namespace Kelrune::Demo {

namespace {

QCPBars* NewBars(QCustomPlot& Chart, const char* Title, QColor Colour) {
    auto* Bars = new QCPBars(Chart.xAxis, Chart.yAxis);
    Bars->setName(Title);
    Bars->setBrush(Colour);
    Bars->setWidth(0.35);
    return Bars;
}

template <class Work>
double TimeRuns(int32_t Runs, Work&& Body) {
    QElapsedTimer Clock;
    Clock.start();
    for (int32_t r = 0; r < Runs; ++r)
        Body();
    return double(Clock.elapsed());
}

} // namespace

TCopyComp::TCopyComp(QWidget* Parent)
    : TBasicForm2(Parent), FA(std::make_unique<TQmat>()), FB(std::make_unique<TQmat>()) {
    setWindowTitle("CopyComp");
    resize(686, 504);
    FormCreate();
    // Every matrix of the race is made fresh, not lent by the cache.
    SetQmatCacheSize(0, 0);
    LoadPageText(*RichEdit1, "CopyCompTXT");
    FA->SetConditionCheck(false);
    FB->SetConditionCheck(false);

    Label1 = new QLabel("Matrix dimension : ", Panel3);
    Label2 = new QLabel(Panel3);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignRight);
    TrackBar1 = NewTrackBar(Panel3, "TrackBar1", 2, 1300, 30, 100);
    auto* Controls = new QWidget(Panel3);
    Controls->setFixedWidth(157);
    auto* ControlsLayout = new QVBoxLayout(Controls);
    auto* SizeLine = new QHBoxLayout;
    SizeLine->addWidget(Label1);
    SizeLine->addWidget(Label2);
    ControlsLayout->addLayout(SizeLine);
    ControlsLayout->addWidget(TrackBar1);
    ControlsLayout->addStretch();
    Label1->setParent(Controls);
    Label2->setParent(Controls);
    TrackBar1->setParent(Controls);

    Chart1 = new QCustomPlot(Panel3);
    Chart1->setObjectName("Chart1");
    QLinearGradient Back(0, 0, 0, 300);
    Back.setColorAt(0, FromTColor(0xC08000));
    Back.setColorAt(1, Qt::white);
    Chart1->setBackground(Back);
    Chart1->legend->setVisible(true);
    Chart1->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignHCenter);
    Series1 = NewBars(*Chart1, "Delphi", Qt::red);
    Series2 = NewBars(*Chart1, "Kelrune", Qt::green);
    // Side by side at each operation, not stacked over each other.
    auto* Pair = new QCPBarsGroup(Chart1);
    Series1->setBarsGroup(Pair);
    Series2->setBarsGroup(Pair);
    auto Ticks = QSharedPointer<QCPAxisTickerText>::create();
    Ticks->addTick(0, "Copy operation");
    Ticks->addTick(1, "Transp operation");
    Chart1->xAxis->setTicker(Ticks);
    Chart1->xAxis->setRange(-0.6, 1.6);

    auto* Layout = new QHBoxLayout(Panel3);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Controls);
    Layout->addWidget(Chart1, 1);
    Panel3->setMinimumHeight(260);

    Button1 = AddButton("Do comparison");

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    TrackBar1Change();
}

TCopyComp::~TCopyComp() = default;

int32_t TCopyComp::Repetitions(int32_t N) {
    struct TStep {
        int32_t UpToSize, Runs;
    };
    static const TStep Steps[] = {{14, 50000}, {29, 5000}, {49, 2000}, {79, 1000}, {199, 500}, {499, 50}};
    for (const TStep& Step : Steps)
        if (N <= Step.UpToSize)
            return Step.Runs;
    return 1;
}

void TCopyComp::TrackBar1Change() {
    FSize = TrackBar1->value();
    Label2->setText(QString::number(FSize));
}

void TCopyComp::AddBar(QCPBars& Series, double X, double Milliseconds) {
    Series.addData(X, Milliseconds);
    auto* Mark = new QCPItemText(Chart1);
    Mark->position->setCoords(X + (&Series == Series1 ? -0.18 : 0.18), Milliseconds);
    Mark->setPositionAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    Mark->setText(QString::number(Milliseconds));
}

void TCopyComp::Button1Click() {
    const int32_t n = FSize;
    Series1->data()->clear();
    Series2->data()->clear();
    Chart1->clearItems();
    TQmat& a = *FA;
    TQmat& b = *FB;
    a.Size(n, n, false);
    // Fresh storage may hold anything, denormals included, which would time
    // the processor's slow path instead of the copy.
    a.RandUniform(0.0, 1.0);
    const int32_t Runs = Repetitions(n);
    Chart1->yAxis->setLabel(QString("time [ms] (%1 executions)").arg(Runs));
    TWaitCursor Wait;
    const double HandCopy = TimeRuns(Runs, [&] {
        b.Size(a);
        for (int32_t i = 0; i < n; ++i) {
            const double* Src = a.RowPtr(i);
            double* Dst = b.RowPtr(i);
            for (int32_t j = 0; j < n; ++j)
                Dst[j] = Src[j];
        }
    });
    AddBar(*Series1, 0, HandCopy);
    AddBar(*Series2, 0, TimeRuns(Runs, [&] { b.Copy(a); }));
    const double HandTransp = TimeRuns(Runs, [&] {
        b.Size(a);
        for (int32_t i = 0; i < n; ++i) {
            const double* Src = a.RowPtr(i);
            for (int32_t j = 0; j < n; ++j)
                b.RowPtr(j)[i] = Src[j];
        }
    });
    AddBar(*Series1, 1, HandTransp);
    AddBar(*Series2, 1, TimeRuns(Runs, [&] { b.Transp(a); }));
    Chart1->yAxis->rescale();
    Chart1->yAxis->setRangeLower(0);
    Chart1->yAxis->setRangeUpper(Chart1->yAxis->range().upper * 1.2 + 1);
    Chart1->replot();
}

} // namespace Kelrune::Demo
