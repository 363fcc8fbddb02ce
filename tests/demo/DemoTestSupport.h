#pragma once
// Helpers of the demonstration tests: what a modal window (message box or
// grid editor) showed while a button ran, the cells of a table and the
// points of a chart line.
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <qcustomplot.h>

#include "kelrune/tools/components/QmatEditForm.h"
#include "kelrune/tools/components/detail/EditGridModel.h"

namespace KelruneTest {

using TCells = std::vector<std::vector<std::string>>;

inline TCells CellsOf(const QTableWidget& Table) {
    TCells Cells(std::size_t(Table.rowCount()), std::vector<std::string>(std::size_t(Table.columnCount())));
    for (int r = 0; r < Table.rowCount(); ++r)
        for (int c = 0; c < Table.columnCount(); ++c)
            if (const QTableWidgetItem* Item = Table.item(r, c))
                Cells[std::size_t(r)][std::size_t(c)] = Item->text().toStdString();
    return Cells;
}

// The grid editor's cells as its window shows them, headers included.
inline TCells CellsOf(const Kelrune::TKelruneEditForm& Editor) {
    const auto& Grid = Editor.GridModel();
    TCells Cells(std::size_t(Grid.rowCount()), std::vector<std::string>(std::size_t(Grid.columnCount())));
    for (int r = 0; r < Grid.rowCount(); ++r)
        for (int c = 0; c < Grid.columnCount(); ++c)
            Cells[std::size_t(r)][std::size_t(c)] = Grid.Cells(c, r);
    return Cells;
}

// The X values of a line series, in order.
inline std::vector<double> KeysOf(const QCPGraph& Series) {
    std::vector<double> Keys;
    for (auto Point = Series.data()->constBegin(); Point != Series.data()->constEnd(); ++Point)
        Keys.push_back(Point->key);
    return Keys;
}

inline double CellValue(const QTableWidget& Table, int Row, int Col) {
    const QTableWidgetItem* Item = Table.item(Row, Col);
    return Item ? Item->text().toDouble() : 0.0;
}

// The grid editor shows four decimals (its default format): how far a shown
// number may lie from the value behind it.
inline constexpr double EditorResolution = 0.00005 + 1e-12;

struct TModalWindow {
    bool Seen = false;
    std::string Title;
    std::string Text;        // a message box's text
    TCells Cells;            // the grid editor's cells
    bool WaitCursor = false; // the hourglass was still on while it showed
};

// Runs Action; the first modal window it opens is read and closed. WhileShown,
// when given, works in that window first (e.g. the editor's copy or paste).
inline TModalWindow ModalWindowOf(const std::function<void()>& Action,
                                  const std::function<void(QWidget& Modal)>& WhileShown = {}) {
    TModalWindow Window;
    QTimer Poll;
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal)
            return;
        if (!Window.Seen) {
            Window.Seen = true;
            if (WhileShown)
                WhileShown(*Modal);
            Window.Title = Modal->windowTitle().toStdString();
            Window.WaitCursor = QApplication::overrideCursor() != nullptr;
            if (auto* Box = qobject_cast<QMessageBox*>(Modal))
                Window.Text = Box->text().toStdString();
            if (auto* Editor = dynamic_cast<Kelrune::TKelruneEditForm*>(Modal))
                Window.Cells = CellsOf(*Editor);
        }
        if (auto* Dialog = qobject_cast<QDialog*>(Modal))
            Dialog->reject();
        else
            Modal->close();
    });
    Poll.start();
    Action();
    Poll.stop();
    return Window;
}

} // namespace KelruneTest
