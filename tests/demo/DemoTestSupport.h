#pragma once
// Helpers of the demonstration tests: what a modal window (message box or
// grid viewer) showed while a button ran, the cells of a table and the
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

struct TModalWindow {
    bool Seen = false;
    std::string Title;
    std::string Text;        // a message box's text
    TCells Cells;            // a viewer's table
    bool WaitCursor = false; // the hourglass was still on while it showed
};

// Runs Action; the first modal window it opens is read and closed.
inline TModalWindow ModalWindowOf(const std::function<void()>& Action) {
    TModalWindow Window;
    QTimer Poll;
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal)
            return;
        if (!Window.Seen) {
            Window.Seen = true;
            Window.Title = Modal->windowTitle().toStdString();
            Window.WaitCursor = QApplication::overrideCursor() != nullptr;
            if (auto* Box = qobject_cast<QMessageBox*>(Modal))
                Window.Text = Box->text().toStdString();
            if (auto* Table = Modal->findChild<QTableWidget*>())
                Window.Cells = CellsOf(*Table);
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
