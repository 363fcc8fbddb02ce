// Renders the grid editor to PNG files for review: a real matrix, a complex
// matrix (two columns per element), a vector with the grid editable and a
// cell being edited, and the Edit menu.
// Usage: kelrune_editor_screenshots <output folder>
#include <cmath>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tools/components/QmatEditForm.h"

using namespace Kelrune;

namespace {

QString OutDir;

bool Save(QWidget& Widget, const char* Name) {
    QCoreApplication::processEvents();
    const QString Path = OutDir + "/" + Name;
    const bool Ok = Widget.grab().save(Path);
    std::printf("%s %s\n", Ok ? "wrote" : "FAILED", qPrintable(Path));
    return Ok;
}

// A window as ViewValues opens it, shown without blocking.
void Open(TKelruneEditForm& Form, const char* Caption) {
    Form.ReadSettings(false);
    Form.setWindowTitle(Caption);
    Form.FillGrid();
    Form.ShowWindow(false);
}

bool RealMatrix() {
    TQmat M;
    M.Size(12, 6, false);
    for (int32_t r = 0; r < M.Rows(); ++r)
        for (int32_t c = 0; c < M.Cols(); ++c)
            M.RowPtr(r)[c] = std::sin(0.7 * r + c) * std::pow(10.0, c - 2);
    TKelruneEditForm Form;
    Form.Matrix->Copy(M);
    Open(Form, "Real matrix");
    return Save(Form, "editor_real.png");
}

bool ComplexMatrix() {
    TQmat M;
    M.Size(6, 3, true);
    for (int32_t r = 0; r < M.Rows(); ++r)
        for (int32_t c = 0; c < M.Cols(); ++c)
            M.CRowPtr(r)[c] = TCplx{std::cos(r * 0.5 + c), -std::sin(r * 0.5 + c) * (c + 1)};
    TKelruneEditForm Form;
    Form.Matrix->Copy(M);
    Open(Form, "Complex matrix");
    return Save(Form, "editor_complex.png");
}

bool EditedVector() {
    TVec V;
    V.Size(8, false);
    for (int32_t i = 0; i < V.Length(); ++i)
        V.ValuesPtr()[i] = 1.0 / (i + 1);
    TKelruneEditForm Form;
    Form.VectorMode = true;
    Form.Matrix->CopyVec(V, V.Length());
    Open(Form, "Vector, editable");
    Form.SetEditable(true);
    const QModelIndex Cell = Form.StringGrid1->model()->index(3, 1);
    Form.StringGrid1->model()->setData(Cell, "2.5", Qt::EditRole);
    Form.StringGrid1->setCurrentIndex(Form.StringGrid1->model()->index(4, 1));
    Form.StringGrid1->edit(Form.StringGrid1->currentIndex());
    return Save(Form, "editor_vector_editing.png");
}

bool EditMenu() {
    TQmat M;
    M.Size(3, 3, true);
    TKelruneEditForm Form;
    Form.Matrix->Copy(M);
    Open(Form, "Edit menu");
    QMenu* Edit = Form.MainMenu->actions()[1]->menu();
    Edit->popup(Form.mapToGlobal(QPoint(40, 20)));
    QCoreApplication::processEvents();
    const bool Ok = Save(*Edit, "editor_edit_menu.png");
    Edit->close();
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QApplication App(argc, argv);
    OutDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(OutDir);
    // The user's own editor settings are neither read nor changed.
    QTemporaryDir Settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Settings.path());
    bool Ok = RealMatrix();
    Ok = ComplexMatrix() && Ok;
    Ok = EditedVector() && Ok;
    Ok = EditMenu() && Ok;
    return Ok ? 0 : 1;
}
