/*
 * Builds a random curve of FPoints values and interpolates it, linearly or by a cubic spline, onto
 * a grid FFactor times finer. It plots both curves and times only the interpolation. The combo box
 * and the two sliders only store their settings in FIntType, FPoints and FFactor; nothing is
 * computed until Recreate calls Button1Click. With down-sampling on, both curves are reduced to
 * about the chart's drawing width before they are plotted.
 */
#include "kelrune/demo/pages/Interp1.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"

namespace Kelrune::Demo {

namespace {

// Y[0] := 1000 and every next value moves by 250 - (a random number mod 500).
void RandomCurve(TVec& Y, const TRandomInts& Next) {
    double* Values = Y.ValuesPtr();
    // An empty vector is left untouched. With Next() giving 100 and then 700, the values run 1000,
    // 1150, 1200.
    if (Y.Length() > 0)
        Values[0] = 1000;
    for (int32_t i = 1; i < Y.Length(); ++i)
        Values[i] = Values[i - 1] + 250 - Next() % 500;
}

} // namespace

TInterpolating1::TInterpolating1(QWidget* Parent) : TBasicForm1(Parent) {
    setWindowTitle("Interpolating points");
    FormCreate();
    LoadPageText(*RichEdit1, "InterPTXT");

    UntitledWithLegendOnTop(*Chart1);
    Series1 = NewPointSeries(*Chart1, "Original data", Qt::red);
    Series2 = NewLineSeries(*Chart1, "Fitted values", QPen(Qt::darkGreen));

    ComboBox1 = new QComboBox(Panel2);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({"Linear", "Cubic"});
    TrackBar1 = NewTrackBar(Panel2, "TrackBar1", 60, 100000, 5000, 5000);
    StaticText2 = new QLabel(Panel2);
    StaticText2->setObjectName("StaticText2");
    TrackBar2 = NewTrackBar(Panel2, "TrackBar2", 1, 10, 8, 1);
    StaticText3 = new QLabel(Panel2);
    StaticText3->setObjectName("StaticText3");
    Label5 = new QLabel("XXXXXXX", Panel2);
    Label5->setObjectName("Label5");
    Button1 = new QPushButton("Recreate", Panel2);
    Button1->setObjectName("Button1");

    auto* Layout = new QGridLayout(Panel2);
    Layout->addWidget(CheckDownSample, 0, 0);
    Layout->addWidget(new QLabel("Interpolation : ", Panel2), 1, 0);
    Layout->addWidget(ComboBox1, 1, 1);
    Layout->addWidget(new QLabel("Data points : ", Panel2), 0, 2);
    Layout->addWidget(TrackBar1, 0, 3);
    Layout->addWidget(StaticText2, 0, 4);
    Layout->addWidget(new QLabel("Factor : ", Panel2), 1, 2);
    Layout->addWidget(TrackBar2, 1, 3);
    Layout->addWidget(StaticText3, 1, 4);
    Layout->addWidget(new QLabel("Time needed : ", Panel2), 0, 5);
    Layout->addWidget(Label5, 0, 6);
    Layout->addWidget(Button1, 1, 5, 1, 2);
    Layout->setColumnStretch(3, 1);

    // Set before the signal is connected, so FIntType comes from the explicit call below; the
    // calls after it likewise bring each field in line with its control.
    ComboBox1->setCurrentIndex(1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    OnClick(Button1, this, [this] { Button1Click(); });
    ComboBox1Change();
    TrackBar1Change();
    TrackBar2Change();
    CheckDownSampleClick();
}

TInterpolating1::~TInterpolating1() = default;

void TInterpolating1::ComboBox1Change() { FIntType = ComboBox1->currentIndex() == 0 ? IntLinear : IntCubic; }

void TInterpolating1::TrackBar1Change() {
    FPoints = TrackBar1->value();
    StaticText2->setText(QString::number(FPoints));
}

void TInterpolating1::TrackBar2Change() {
    FFactor = TrackBar2->value();
    StaticText3->setText(QString::number(FFactor));
}

void TInterpolating1::Button1Click() {
    TVec *X, *Y, *XI, *YI;
    TCacheGuard Guard(X, Y, XI, YI);
    X->Size(FPoints, false);
    Y->Size(FPoints, false);
    TWaitCursor Wait;
    X->Ramp();
    RandomCurve(*Y, RandomOrTimeSeeded(Random));

    const int32_t Width = ChartDrawingWidth(*Chart1);
    if (FDownSample) {
        // XI and YI serve here only as scratch for the reduced data; they are resized and refilled
        // below before the interpolation reads them.
        YI->PixelDownSample(Width, *Y, X, XI, true);
        DrawValues(*XI, *YI, *Series1, true);
    } else {
        DrawValues(*Y, *Series1, 1.0, false);
    }

    QElapsedTimer Clock;
    Clock.start();
    XI->Size(FPoints * FFactor, false);
    // Grid step 1/FFactor: with 5000 points and a factor of 8, XI gets 40000 points, 0, 0.125,
    // 0.25 and so on up to 4999.875.
    XI->Ramp(0.0, 1.0 / FFactor);
    Interpolate(*Y, *XI, *YI, FIntType, true);
    Label5->setText("Solved in " + MillisecondsText(Clock));

    if (FDownSample) {
        // X and Y are free again once YI is built, so they now take the reduced interpolated data.
        Y->PixelDownSample(Width, *YI, XI, X, true);
        DrawValues(*X, *Y, *Series2, false);
    } else {
        // Step 1/FFactor lines the fine curve up with the data drawn at step 1.0 above.
        DrawValues(*YI, *Series2, 1.0 / FFactor, false);
    }
    Chart1->rescaleAxes();
    Chart1->replot();
}

} // namespace Kelrune::Demo
