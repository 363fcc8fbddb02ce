// The chart module's two items of the grid editor.
#include "kelrune/chart/QmatEditItems.h"

#include <QAction>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace KelruneTee {

namespace {

// A one-row or one-column matrix drawn as the vector of its elements.
void DrawAsVector(const TQmat& Values) {
    TVec* V = nullptr;
    TCacheGuard Guard(V);
    V->CopyQmat(Values);
    DrawIt(*V, "", false);
}

} // namespace

// ---- "Series in rows" and "Series in cols" ---------------------------------------------

bool SeriesInRowsEnabled(const TQmat& Working) { return Working.Cols() > 1; }
bool SeriesInColsEnabled(const TQmat& Working) { return Working.Rows() > 1; }

void DrawSeriesInRows(const TQmat& Values) {
    if (Values.Rows() == 1) {
        DrawAsVector(Values);
        return;
    }
    DrawIt(Values, "");
}

void DrawSeriesInCols(const TQmat& Values) {
    if (Values.Cols() == 1) {
        DrawAsVector(Values);
        return;
    }
    TQmat* Transposed = nullptr;
    TCacheGuard Guard(Transposed);
    Transposed->Transp(Values);
    DrawIt(*Transposed, "");
}

namespace {

// Reads the editor's values into a cached matrix and draws them.
void DrawHostValues(TQmatEditHost& Form, void (*Draw)(const TQmat&)) {
    TQmat* Values = nullptr;
    TCacheGuard Guard(Values);
    Form.ChartValues(*Values);
    Draw(*Values);
}

} // namespace

TTeeItemDrawRows::TTeeItemDrawRows(TQmatEditHost& Form) : TQmatEditTeeItem(Form) {
    Action()->setText("Series in rows");
    QObject::connect(Action(), &QAction::triggered, Action(), [&Form] { DrawHostValues(Form, DrawSeriesInRows); });
}

TQmatEditTeeItem* TTeeItemDrawRows::Create(TQmatEditHost& Form) { return new TTeeItemDrawRows(Form); }

void TTeeItemDrawRows::Update() { Action()->setEnabled(SeriesInRowsEnabled(Form().WorkingMatrix())); }

TTeeItemDrawCols::TTeeItemDrawCols(TQmatEditHost& Form) : TQmatEditTeeItem(Form) {
    Action()->setText("Series in cols");
    QObject::connect(Action(), &QAction::triggered, Action(), [&Form] { DrawHostValues(Form, DrawSeriesInCols); });
}

TQmatEditTeeItem* TTeeItemDrawCols::Create(TQmatEditHost& Form) { return new TTeeItemDrawCols(Form); }

void TTeeItemDrawCols::Update() { Action()->setEnabled(SeriesInColsEnabled(Form().WorkingMatrix())); }

} // namespace KelruneTee
} // namespace Kelrune
