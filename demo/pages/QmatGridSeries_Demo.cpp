/*
 * Fills a 2000 x 2000 sparse matrix at random, down-samples it into the picture FP and shows FP as
 * a colour map on the chart's top and left axes. DrawValues hands FP to the series once. Later
 * steps rewrite FP in place and only refresh the palette and replot. The radio group picks the
 * down-sampling method, and the timer makes a new random matrix every 100 ms. A mouse move reads
 * the picture value under the cursor through the series. The row labels on the left axis are
 * rewritten by the ticker so that they count from the top.
 */
#include "kelrune/demo/pages/QmatGridSeries_Demo.h"

#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/FloatFormat.h"

namespace Kelrune::Demo {

namespace {

constexpr int32_t MatrixSize = 2000;
constexpr int32_t MaxNonZeros = 100000;
constexpr double DensityPercent = 1;
// This is the target width handed to PixelDownSample.
constexpr int32_t PictureWidth = 500;

// Ticks at whole indexes whose labels the page may rewrite.
class TIndexTicker : public QCPAxisTickerFixed {
public:
    using TRelabel = std::function<void(double Value, QString& LabelText)>;
    explicit TIndexTicker(TRelabel Relabel) : FRelabel(std::move(Relabel)) {
        // Ticks sit at whole indexes. ssMultiples lets the axis widen the step to a whole multiple
        // of 1 when too many ticks would fit.
        setTickStep(1.0);
        setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    }

protected:
    QString getTickLabel(double Tick, const QLocale& Locale, QChar FormatChar, int Precision) override {
        // The default label is produced first, and the page's callback may overwrite it.
        QString Text = QCPAxisTickerFixed::getTickLabel(Tick, Locale, FormatChar, Precision);
        FRelabel(Tick, Text);
        return Text;
    }

private:
    TRelabel FRelabel;
};

} // namespace

TfrmQmatGridSeries::TfrmQmatGridSeries(QWidget* Parent)
    : TBasicForm2(Parent), FS(std::make_unique<TSparseQmat>()), FP(std::make_unique<TQmat>()),
      FX(std::make_unique<TVec>()), FB(std::make_unique<TVec>()) {
    FormCreate();
    LoadPageText(*RichEdit1, "QmatGridText");

    Chart1 = new QCustomPlot(Panel3);
    Chart1->setObjectName("Chart1");
    Chart1->plotLayout()->insertRow(0);
    Chart1->plotLayout()->addElement(0, 0, new QCPTextElement(Chart1, "Matrix values"));
    Chart1->setMouseTracking(true);
    // The columns are counted along the top axis, over row 0, as the series
    // draws row 0 at the top.
    Chart1->xAxis->setVisible(false);
    for (QCPAxis* Axis : {Chart1->yAxis, Chart1->xAxis2}) {
        Axis->setVisible(true);
        Axis->setLabel("Index");
        // Each axis gets its own ticker that captures the axis, so the callback can tell them
        // apart. Only the left axis is relabelled.
        Axis->setTicker(QSharedPointer<TIndexTicker>::create(
            [this, Axis](double Value, QString& LabelText) { Chart1GetAxisLabel(Axis, Value, LabelText); }));
    }
    Chart1->legend->setVisible(true);
    Series = new TQmatGridSeries(Chart1->xAxis2, Chart1->yAxis);
    Series->SetValueFormat("0.00");
    // The palette runs from the bottom colour to the top colour in ten steps.
    Series->SetBottomColor(0xFFFFFF);
    Series->SetTopColor(0x000000);
    Series->SetPaletteSteps(10);

    Panel4 = new QWidget(Panel3);
    Panel4->setObjectName("Panel4");
    CheckBox2 = new QCheckBox("Animate", Panel4);
    RadioGroup1 = new TRadioGroup(Panel4, "RadioGroup1", " DownSample method : ", {"Pattern", "Peak", "Average"}, 0);
    CheckBox1 = new QCheckBox("Matrix value at cursor = ", Panel4);
    CheckBox1->setChecked(true);
    Label1 = new QLabel(Panel4);
    Label1->setObjectName("Label1");
    Label1->setMinimumWidth(60);
    auto* Side = new QVBoxLayout(Panel4);
    Side->addWidget(CheckBox2);
    Side->addWidget(RadioGroup1);
    Side->addWidget(CheckBox1);
    Side->addWidget(Label1);
    Side->addStretch();
    auto* Layout = new QHBoxLayout(Panel3);
    Layout->addWidget(Chart1, 1);
    Layout->addWidget(Panel4);
    Panel3->setMinimumHeight(420);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    // The size must be set before RandomSparse fills the matrix.
    FS->Size(MatrixSize, MatrixSize, MaxNonZeros, false);
    MakePicture();
    // From here Series->Matrix() is used for the row labels, and the destructor clears it.
    DrawValues(*FP, *Series);
    // The range is -0.5 .. n - 0.5, so each cell is centred on its whole index. For 500 columns
    // that is -0.5 .. 499.5.
    Chart1->xAxis2->setRange(-0.5, FP->Cols() - 0.5);
    Chart1->yAxis->setRange(-0.5, FP->Rows() - 0.5);

    connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { Timer1Timer(); }); });
    RadioGroup1->OnClick(this, [this] { RadioGroup1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(Chart1, &QCustomPlot::mouseMove, this, [this](QMouseEvent* Event) {
        // The event position is in widget pixels, which is what Series->Clicked expects below.
        const QPoint At = Event->position().toPoint();
        Chart1MouseMove(At.x(), At.y());
    });
}

TfrmQmatGridSeries::~TfrmQmatGridSeries() {
    // The timer is stopped first, so no animation step starts while the page is torn down.
    Timer1->stop();
    // The chart outlives the picture it shows.
    Series->SetMatrix(nullptr);
}

void TfrmQmatGridSeries::MakePicture() {
    FS->RandomSparse(*FX, *FB, false, DensityPercent, MaxNonZeros);
    DownSample();
}

void TfrmQmatGridSeries::DownSample() {
    static const TPixelDownSample Methods[] = {pdsPattern, pdsPeak, pdsAverage};
    const int Item = RadioGroup1->ItemIndex();
    // The table's order follows RadioGroup1's items. An index outside 0 .. 2, such as -1, falls
    // back to pdsPattern.
    FS->PixelDownSample(*FP, PictureWidth, Methods[Item >= 0 && Item < 3 ? Item : 0]);
}

void TfrmQmatGridSeries::ShowPicture() {
    // The values change with every picture, so the palette is rebuilt each time before replotting.
    Series->CreateDefaultPalette();
    Chart1->replot();
}

void TfrmQmatGridSeries::Timer1Timer() {
    MakePicture();
    ShowPicture();
}

void TfrmQmatGridSeries::RadioGroup1Click() {
    DownSample();
    ShowPicture();
}

void TfrmQmatGridSeries::CheckBox2Click() {
    if (CheckBox2->isChecked())
        Timer1->start();
    else
        Timer1->stop();
    // The method cannot be changed while the animation runs.
    RadioGroup1->setEnabled(!Timer1->isActive());
    // No value display while the picture keeps changing.
    CheckBox1->setChecked(!CheckBox2->isChecked());
}

void TfrmQmatGridSeries::Chart1GetAxisLabel(const QCPAxis* Axis, double Value, QString& LabelText) const {
    if (Axis != Chart1->yAxis || !Series->Matrix())
        return;
    // Rows count from the top. With 500 rows, tick 0 becomes 499 and tick 499 becomes 0.
    // Fractional ticks are truncated first.
    LabelText = QString::number(Series->Matrix()->Rows() - int32_t(std::trunc(Value)) - 1);
}

void TfrmQmatGridSeries::Chart1MouseMove(int X, int Y) {
    if (!CheckBox1->isChecked())
        return;
    // A negative index means the cursor is outside the picture. Otherwise it indexes FP's values
    // directly.
    const int32_t Index = Series->Clicked(X, Y);
    if (Index < 0)
        Label1->clear();
    else
        Label1->setText(QString::fromStdString(FormatFloat("0.00", FP->ValuesPtr()[Index])));
}

} // namespace Kelrune::Demo
