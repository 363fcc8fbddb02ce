#include "kelrune/chart/detail/DrawItWindow.h"

#include <QVBoxLayout>

namespace Kelrune::Detail {

namespace {

TDrawItWindow* SharedWindow = nullptr;

// Resets an axis to an automatic one with its labels on its own side.
void ResetAxis(QCPAxis* Axis, bool Visible) {
    Axis->setVisible(Visible);
    Axis->setLabel(QString());
    Axis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    Axis->setRange(0.0, 5.0);
}

} // namespace

TDrawItWindow::TDrawItWindow()
    : FChart(new QCustomPlot(this)), FAxisRect(FChart->axisRect()), FSide(new QCPLayoutGrid) {
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FChart);
    // The legend stands beside the chart, never over the data, at the top of
    // a side panel that only takes room while the legend is shown.
    FAxisRect->insetLayout()->take(FChart->legend);
    FChart->plotLayout()->addElement(0, 1, FSide); // gives the panel its chart
    FSide->addElement(0, 0, FChart->legend);
    // An empty element below the legend takes the rest of the height (its
    // own size limit would keep it to one line).
    auto* Filler = new QCPTextElement(FChart, QString());
    Filler->setMaximumSize(1, 1 << 20);
    FSide->addElement(1, 0, Filler);
    FSide->setRowStretchFactor(0, 0.001);
    FChart->legend->setLayer("legend");
    SetLegendVisible(false);
}

void TDrawItWindow::SetTitle(const QString& Text) {
    if (FTitle) {
        FChart->plotLayout()->remove(FTitle);
        FTitle = nullptr;
    }
    if (!Text.isEmpty())
        FTitle = new QCPTextElement(FChart, Text, QFont(font().family(), 11, QFont::Bold));
    Relayout();
}

void TDrawItWindow::SetLegendVisible(bool Visible) {
    FLegendShown = Visible;
    FChart->legend->setVisible(Visible);
    Relayout();
}

void TDrawItWindow::Relayout() {
    QCPLayoutGrid* Layout = FChart->plotLayout();
    for (QCPLayoutElement* Element : {static_cast<QCPLayoutElement*>(FTitle), static_cast<QCPLayoutElement*>(FAxisRect),
                                      static_cast<QCPLayoutElement*>(FSide)})
        if (Element && Element->layout() == Layout)
            Layout->take(Element);
    Layout->simplify();
    int Row = 0;
    if (FTitle)
        Layout->addElement(Row++, 0, FTitle);
    Layout->addElement(Row, 0, FAxisRect);
    if (FLegendShown) {
        Layout->addElement(Row, 1, FSide);
        Layout->setColumnStretchFactor(1, 0.001);
    }
}

void TDrawItWindow::Reset() {
    SetTitle(QString());
    FChart->clearPlottables();
    FChart->setBackground(Qt::white);
    FAxisRect->setBackground(Qt::white);
    ResetAxis(FChart->xAxis, true);
    ResetAxis(FChart->yAxis, true);
    ResetAxis(FChart->xAxis2, false);
    ResetAxis(FChart->yAxis2, false);
    SetLegendVisible(false);
    // Dragging a rectangle zooms into it.
    FChart->setSelectionRectMode(QCP::srmZoom);
    FChart->selectionRect()->setBrush(QBrush(QColor(0xC0, 0xC0, 0xC0), Qt::FDiagPattern));
    FChart->selectionRect()->setPen(QPen(Qt::black));
}

void TDrawItWindow::FitChart() { FChart->setGeometry(rect()); }

TDrawItWindow& SharedDrawItWindow() {
    if (SharedWindow)
        return *SharedWindow;
    // Without owner, never freed: the window lives until the program ends.
    SharedWindow = new TDrawItWindow;
    const std::unique_ptr<QSettings> Settings = OpenRegistrySettings();
    Settings->beginGroup("DrawIt");
    const QRect Own = SharedWindow->geometry();
    SharedWindow->move(Settings->value("Left", Own.left()).toInt(), Settings->value("Top", Own.top()).toInt());
    SharedWindow->resize(Settings->value("Width", Own.width()).toInt(),
                         Settings->value("Height", Own.height()).toInt());
    return *SharedWindow;
}

TDrawItWindow* ExistingDrawItWindow() { return SharedWindow; }

} // namespace Kelrune::Detail
