#include "kelrune/demo/pages/Multiply1.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/PageSupport.h"

namespace Kelrune::Demo {

namespace {

QCPGraph* NewLine(QCustomPlot& Chart, const char* Title, QColor Colour, QCPScatterStyle::ScatterShape Shape) {
    QCPGraph* Line = Chart.addGraph();
    Line->setName(Title);
    Line->setPen(QPen(Colour, 2));
    Line->setScatterStyle(QCPScatterStyle(Shape, Colour, 8));
    return Line;
}

} // namespace

TMult1::TMult1(QWidget* Parent)
    : TBasicForm2(Parent), FA(std::make_unique<TQmat>()), FB(std::make_unique<TQmat>()), FC(std::make_unique<TQmat>()) {
    FormCreate();
    LoadPageText(*RichEdit1, "MultTXT");

    TrackBar1 = NewTrackBar(Panel3, "TrackBar1", 1, 1000, 60, 50);
    StaticText1 = new QLabel(Panel3);
    StaticText1->setObjectName("StaticText1");
    RadioGroup1 =
        new TRadioGroup(Panel3, "RadioGroup1", "Matrix size",
                        {"Small matrix (eval. 1000 x)", "Medium matrix (eval. 100 x)", "Large matrix (eval. 1 x)"}, 1);
    Chart1 = new QCustomPlot(Panel3);
    Chart1->setObjectName("Chart1");
    Chart1->xAxis->setLabel("Dim");
    Chart1->yAxis->setLabel("time [ms]");
    Chart1->legend->setVisible(true);
    Chart1->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignHCenter);
    Series1 = NewLine(*Chart1, "Delphi", Qt::red, QCPScatterStyle::ssCross);
    Series2 = NewLine(*Chart1, "Kelrune", Qt::darkGreen, QCPScatterStyle::ssTriangleInverted);

    auto* Controls = new QVBoxLayout;
    auto* SizeLine = new QHBoxLayout;
    SizeLine->addWidget(TrackBar1, 1);
    SizeLine->addWidget(StaticText1);
    Controls->addLayout(SizeLine);
    Controls->addWidget(RadioGroup1);
    Controls->addStretch();
    auto* Layout = new QHBoxLayout(Panel3);
    Layout->addLayout(Controls);
    Layout->addWidget(Chart1, 1);
    Panel3->setMinimumHeight(260);

    Button4 = AddButton("Do comparison");

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    RadioGroup1->OnClick(this, [this] { RadioGroup1Click(); });
    OnClick(Button4, this, [this] { Button4Click(); });
    TrackBar1Change();
}

TMult1::~TMult1() = default;

int32_t TMult1::Repetitions(int32_t MaxDim) {
    if (MaxDim <= 30)
        return 1000;
    if (MaxDim <= 60)
        return 100;
    return 1;
}

void TMult1::TrackBar1Change() {
    FMaxDim = TrackBar1->value();
    StaticText1->setText(QString::number(FMaxDim));
}

void TMult1::RadioGroup1Click() {
    static const int Sizes[] = {25, 60, 400};
    const int Item = RadioGroup1->ItemIndex();
    if (Item >= 0 && Item < 3)
        TrackBar1->setValue(Sizes[Item]);
    TrackBar1Change();
}

void TMult1::Prepare(int32_t n) {
    FA->Size(n, n, false);
    FB->Size(*FA);
    FC->Size(*FA);
    FA->RandGauss(3.0, 2.0);
    FB->RandGauss(-1.0, 0.2);
    FC->SetZero();
}

void TMult1::HandLoop(int32_t n) {
    const auto a = FA->Values();
    const auto b = FB->Values();
    const auto c = FC->Values();
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            for (int32_t k = 0; k < n; ++k)
                c[i][j] = c[i][j] + a[i][k] * b[k][j];
}

void TMult1::Button4Click() {
    Prepare(FMaxDim);
    TWaitCursor Wait;
    Series1->data()->clear();
    Series2->data()->clear();
    const int32_t Runs = Repetitions(FMaxDim);
    QElapsedTimer Clock;
    for (int32_t n = 2; n <= FMaxDim; n += n < 50 ? 2 : 25) {
        Prepare(n);
        Clock.start();
        for (int32_t r = 0; r < Runs; ++r)
            HandLoop(n);
        Series1->addData(n, double(Clock.elapsed()));
        Clock.start();
        for (int32_t r = 0; r < Runs; ++r)
            FC->Mul(*FA, *FB, mtGeneral, mtGeneral, opNone, opNone);
        Series2->addData(n, double(Clock.elapsed()));
    }
    Chart1->rescaleAxes();
    Chart1->replot();
}

} // namespace Kelrune::Demo
