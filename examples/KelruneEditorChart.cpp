// A small Qt program: a signal in the library's grid editor (library
// QmatTools), charted by the library's chart module (KelruneChart, on
// QCustomPlot). Linking the chart module adds its items to every editor's
// Chart menu: "Series in cols" draws the grid's columns, here the one column
// of the signal, in the shared chart window.
//
// Usage: KelruneEditorChart [--quit-after-show]
// With --quit-after-show (the test) it types a value into one cell, charts
// the grid through the menu item, checks the chart shows the edit and quits.
#include <cmath>
#include <cstdio>
#include <cstring>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <qcustomplot.h>

#include "kelrune/Kelrune.h"
#include "kelrune/chart/KelruneTee.h"
#include "kelrune/tools/components/QmatEditForm.h"
#include "kelrune/tools/components/QmatEditItems.h"

using namespace Kelrune;

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const bool QuitAfterShow = argc > 1 && std::strcmp(argv[1], "--quit-after-show") == 0;
    // The editor keeps its window settings per user; a test run keeps them
    // in a folder of its own instead of changing the user's.
    QTemporaryDir TestSettings;
    if (QuitAfterShow)
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, TestSettings.path());

    // The signal: a damped oscillation of 40 samples.
    TVec Signal;
    Signal.Size(40, false);
    for (int32_t i = 0; i < Signal.Length(); ++i)
        Signal[i] = std::exp(-0.08 * i) * std::cos(0.5 * i);

    // The grid editor, not modal, with the grid editable: a vector is shown
    // as one column under a numbered header row.
    TKelruneEditForm Editor;
    Editor.VectorMode = true;
    Editor.Matrix->CopyVec(Signal, Signal.Length());
    Editor.ReadSettings(false);
    Editor.setWindowTitle("Signal (edit a value, then Chart > Series in cols)");
    Editor.FillGrid();
    Editor.SetEditable(true);
    Editor.ShowWindow(false);

    if (!QuitAfterShow)
        return App.exec();

    // What a user would do: type 2.5 into element 3 (grid row 4, column 1,
    // after the headers) and choose Chart > Series in cols. The chart window
    // is modal: the check runs once it shows, then closes it.
    QCoreApplication::processEvents();
    QAbstractItemModel& Grid = *Editor.StringGrid1->model();
    Grid.setData(Grid.index(4, 1), "2.5", Qt::EditRole);
    bool Followed = false;
    int Points = 0;
    QTimer::singleShot(0, [&] {
        if (QCustomPlot* Chart = DrawItChart(); Chart && Chart->graphCount() == 1) {
            const QCPGraphDataContainer& Data = *Chart->graph(0)->data();
            Points = Data.size();
            Followed = Points == Signal.Length() && Data.at(3)->value == 2.5 && Data.at(4)->value == Signal[4];
        }
        if (DrawItWindow())
            DrawItWindow()->close();
    });
    for (const auto& Item : Editor.ChartItems())
        if (Item->Action()->text() == "Series in cols")
            Item->Action()->trigger();

    std::printf("  grid rows (with the header): %d, chart points: %d\n", Grid.rowCount(), Points);
    std::printf("  chart follows the edited grid: %s\n", Followed ? "yes" : "no");
    return Followed && Editor.isVisible() ? 0 : 1;
}
