/*
 * Copies a matrix or vector into a string grid with numbered rows and columns and shows it in a
 * new top-level window.
 */
#include "demo/GridViewer.h"

#include <QDialog>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"
#include "demo/PageSupport.h"
#include "framework/StringGrid.h"

namespace Kelrune::Demo {

namespace {

// The window has no parent and deletes itself on close, so it owns itself once shown. Modal runs
// exec and returns after the user closes it; otherwise show returns at once and the window
// outlives this call.
void ShowGridWindow(const TStringGrid& Grid, const std::string& Caption, bool Modal, bool StayOnTop) {
    auto* Window = new QDialog;
    Window->setAttribute(Qt::WA_DeleteOnClose);
    Window->setWindowTitle(QString::fromStdString(Caption));
    if (StayOnTop)
        Window->setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* Table = NewGrid(Window, "ViewerGrid", 0, 0, false);
    ShowGrid(Grid, *Table);
    auto* Layout = new QVBoxLayout(Window);
    Layout->addWidget(Table);
    Window->resize(480, 320);
    if (Modal)
        Window->exec();
    else
        Window->show();
}

} // namespace

void ShowInGridViewer(const TQmat& A, const std::string& Caption, bool Modal, bool StayOnTop) {
    // One column and one row more than the values, for the numbering: a complex 3 by 2 matrix
    // takes 2*2+1 = 5 columns and 4 rows.
    TStringGrid Grid(A.Cols() * (A.Complex() ? 2 : 1) + 1, A.Rows() + 1);
    A.ValuesToGrid(Grid, 0, 0, "", true);
    ShowGridWindow(Grid, Caption, Modal, StayOnTop);
}

void ShowInGridViewer(const TVec& V, const std::string& Caption, bool Modal, bool StayOnTop) {
    // An index column beside the values, one more column when complex, and a header row above the
    // Length value rows.
    TStringGrid Grid(V.Complex() ? 3 : 2, V.Length() + 1);
    V.ValuesToGrid(Grid, 0, 0, "", true, true);
    ShowGridWindow(Grid, Caption, Modal, StayOnTop);
}

} // namespace Kelrune::Demo
