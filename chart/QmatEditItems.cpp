// The grid editor's chart items: the item base, the class registry and the
// two items of the chart module.
#include "chart/QmatEditItems.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QMenu>

#include "chart/KelruneTee.h"
#include "core/vecmat/base/ObjectCache.h"
#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace KelruneTee {

namespace {

// Registered and read in the main thread only; absent until the first
// registration.
std::optional<std::vector<TQmatEditTeeItemClass>>& ItemClasses() {
    static std::optional<std::vector<TQmatEditTeeItemClass>> Classes;
    return Classes;
}

// A one-row or one-column matrix drawn as the vector of its elements.
void DrawAsVector(const TQmat& Values) {
    TVec* V = nullptr;
    TCacheGuard Guard(V);
    V->CopyQmat(Values);
    DrawIt(*V, "", false);
}

} // namespace

// ---- Item base and registry ----------------------------------------------------------

TQmatEditTeeItem::TQmatEditTeeItem(TQmatEditHost& Form) : FForm(Form), FAction(new QAction(Form.HostWindow())) {}

TQmatEditTeeItem::~TQmatEditTeeItem() { delete FAction; }

void TQmatEditTeeItem::AddToMenu(QMenu& Menu) {
    Menu.addAction(FAction);
    QObject::connect(&Menu, &QMenu::aboutToShow, FAction, [this] { Update(); });
    Update();
}

void RegisterQmatEditItem(TQmatEditTeeItemClass ItemClass) {
    if (!ItemClasses())
        ItemClasses().emplace();
    ItemClasses()->push_back(ItemClass);
}

void UnRegisterQmatEditItem(TQmatEditTeeItemClass ItemClass) {
    if (!ItemClasses())
        return;
    auto& Classes = *ItemClasses();
    const auto At = std::find(Classes.begin(), Classes.end(), ItemClass);
    if (At != Classes.end())
        Classes.erase(At);
}

const std::vector<TQmatEditTeeItemClass>* QmatEditTeeItems() {
    return ItemClasses() ? &*ItemClasses() : nullptr;
}

std::vector<std::unique_ptr<TQmatEditTeeItem>> FillChartMenu(TQmatEditHost& Form, QMenu& ChartMenu) {
    std::vector<std::unique_ptr<TQmatEditTeeItem>> Items;
    const std::vector<TQmatEditTeeItemClass>* Classes = QmatEditTeeItems();
    if (!Classes)
        return Items;
    ChartMenu.clear();
    ChartMenu.menuAction()->setVisible(!Classes->empty());
    for (TQmatEditTeeItemClass ItemClass : *Classes) {
        Items.emplace_back(ItemClass(Form));
        Items.back()->AddToMenu(ChartMenu);
    }
    return Items;
}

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
