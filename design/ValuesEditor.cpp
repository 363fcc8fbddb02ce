#include "design/ValuesEditor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"

namespace Kelrune::Detail {
namespace {

QString NumberText(double X) { return QString::number(X, 'g', 15); }

QString NumberText(TCplx Z) {
    return NumberText(Z.Re) + (Z.Im < 0 || std::signbit(Z.Im) ? "-" : "+") + NumberText(std::fabs(Z.Im)) + "i";
}

// A modal dialog holding a read-only table of Rows x Cols cells, each the
// text Cell(row, col) gives.
template <class CellText>
QDialog* TableView(int Rows, int Cols, const QString& Caption, QWidget* Parent, CellText Cell) {
    auto* View = new QDialog(Parent);
    View->setWindowTitle(Caption);
    View->setModal(true);
    auto* Table = new QTableWidget(Rows, Cols, View);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int Row = 0; Row < Rows; ++Row)
        for (int Col = 0; Col < Cols; ++Col)
            Table->setItem(Row, Col, new QTableWidgetItem(Cell(Row, Col)));
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, View);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, View, &QDialog::reject);
    auto* Layout = new QVBoxLayout(View);
    Layout->addWidget(Table);
    Layout->addWidget(Buttons);
    View->resize(360, 300);
    return View;
}

void Show(QDialog* View) {
    std::unique_ptr<QDialog> Owned(View);
    Owned->exec();
}

} // namespace

QDialog* CreateValuesView(const TVec& V, const QString& Caption, QWidget* Parent) {
    return TableView(V.Length(), 1, Caption, Parent, [&V](int Row, int) {
        return V.Complex() ? NumberText(V.CValues()[static_cast<std::size_t>(Row)])
                           : NumberText(V.Values()[static_cast<std::size_t>(Row)]);
    });
}

QDialog* CreateValuesView(const TQmat& A, const QString& Caption, QWidget* Parent) {
    return TableView(A.Rows(), A.Cols(), Caption, Parent, [&A](int Row, int Col) {
        const auto At =
            static_cast<std::size_t>(Row) * static_cast<std::size_t>(A.Cols()) + static_cast<std::size_t>(Col);
        return A.Complex() ? NumberText(A.CValues1D()[At]) : NumberText(A.Values1D()[At]);
    });
}

void EditValues(TVec& V, const QString& Caption, QWidget* Parent) { Show(CreateValuesView(V, Caption, Parent)); }

void EditValues(TQmat& A, const QString& Caption, QWidget* Parent) { Show(CreateValuesView(A, Caption, Parent)); }

} // namespace Kelrune::Detail
