// A small Qt program: a signal in the library's grid editor (library
// QmatTools) and a line chart of it, which the editor's "Chart" menu redraws
// from the grid after the values were edited. The editor's Chart menu lists
// the chart items registered with it; this program registers its own.
//
// Usage: KelruneEditorChart [--quit-after-show]
// With --quit-after-show (the test) it edits one cell, redraws the chart
// through the menu item, checks the chart and quits.
#include <cmath>
#include <cstdio>
#include <cstring>

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>

#include "kelrune/Kelrune.h"
#include "kelrune/tools/components/QmatEditForm.h"
#include "kelrune/tools/components/QmatEditItems.h"

using namespace Kelrune;

namespace {

// A plain line chart of a real vector, drawn with QPainter and scaled to the
// window.
class TLineChart : public QWidget {
public:
    TVec Values;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.fillRect(rect(), Qt::white);
        if (Values.Length() < 2)
            return;
        const double Low = Values.Min(), High = Values.Max();
        const double Span = High > Low ? High - Low : 1.0;
        const double Margin = 10, W = width() - 2 * Margin, H = height() - 2 * Margin;
        QPolygonF Line;
        for (int32_t i = 0; i < Values.Length(); ++i)
            Line << QPointF(Margin + W * i / (Values.Length() - 1), Margin + H * (High - Values[i]) / Span);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setPen(QPen(Qt::darkBlue, 2));
        Painter.drawPolyline(Line);
    }
};

TLineChart* Chart = nullptr;

// The editor's "Chart > Line chart" item: draws the editor's current values
// (the grid's cells when it is editable) in the chart window.
class TLineChartItem : public TQmatEditTeeItem {
public:
    explicit TLineChartItem(TQmatEditHost& Form) : TQmatEditTeeItem(Form) {
        Action()->setText("Line chart");
        QObject::connect(Action(), &QAction::triggered, Action(), [&Form] {
            TQmat Values;
            Form.ChartValues(Values);
            TVec All;
            All.CopyQmat(Values); // every element, row by row
            if (All.Complex())
                Chart->Values.Mag(All);
            else
                Chart->Values.Copy(All);
            Chart->update();
            Chart->show();
        });
    }
    static TQmatEditTeeItem* Create(TQmatEditHost& Form) { return new TLineChartItem(Form); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const bool QuitAfterShow = argc > 1 && std::strcmp(argv[1], "--quit-after-show") == 0;
    // The editor keeps its window settings per user; a test run keeps them
    // in a folder of its own instead of changing the user's.
    QTemporaryDir TestSettings;
    if (QuitAfterShow)
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, TestSettings.path());

    // Registered before any editor window opens: each window makes its Chart
    // menu from the items registered when it is first shown.
    RegisterQmatEditItem(TLineChartItem::Create);

    // The signal: a damped oscillation of 40 samples.
    TVec Signal;
    Signal.Size(40, false);
    for (int32_t i = 0; i < Signal.Length(); ++i)
        Signal[i] = std::exp(-0.08 * i) * std::cos(0.5 * i);

    TLineChart ChartWindow;
    Chart = &ChartWindow;
    ChartWindow.setWindowTitle("Line chart");
    ChartWindow.resize(480, 300);
    ChartWindow.Values.Copy(Signal);
    ChartWindow.show();

    // The grid editor, not modal, with the grid editable: a vector is shown
    // as one column under a numbered header row.
    TKelruneEditForm Editor;
    Editor.VectorMode = true;
    Editor.Matrix->CopyVec(Signal, Signal.Length());
    Editor.ReadSettings(false);
    Editor.setWindowTitle("Signal (edit a value, then Chart > Line chart)");
    Editor.FillGrid();
    Editor.SetEditable(true);
    Editor.ShowWindow(false);

    if (!QuitAfterShow)
        return App.exec();

    // What a user would do: type 2.5 into element 3 (grid row 4, column 1,
    // after the headers) and choose Chart > Line chart.
    QCoreApplication::processEvents();
    QAbstractItemModel& Grid = *Editor.StringGrid1->model();
    Grid.setData(Grid.index(4, 1), "2.5", Qt::EditRole);
    Editor.ChartItems().front()->Action()->trigger();
    QCoreApplication::processEvents();

    const TVec& Drawn = ChartWindow.Values;
    const bool Followed = Drawn.Length() == Signal.Length() && Drawn[3] == 2.5 && Drawn[4] == Signal[4];
    std::printf("  grid rows (with the header): %d, chart points: %d\n", Grid.rowCount(), Drawn.Length());
    std::printf("  chart follows the edited grid: %s\n", Followed ? "yes" : "no");
    return Followed && ChartWindow.isVisible() && Editor.isVisible() ? 0 : 1;
}
