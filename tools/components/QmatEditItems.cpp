// The grid editor's chart items: the item base and the class registry.
#include "kelrune/tools/components/QmatEditItems.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QMenu>

namespace Kelrune {
inline namespace KelruneEdit {

namespace {

// Registered and read in the main thread only; absent until the first
// registration.
std::optional<TQmatEditTeeItems>& ItemClasses() {
    static std::optional<TQmatEditTeeItems> Classes;
    return Classes;
}

} // namespace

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

const TQmatEditTeeItems* QmatEditTeeItems() { return ItemClasses() ? &*ItemClasses() : nullptr; }

std::vector<std::unique_ptr<TQmatEditTeeItem>> FillChartMenu(TQmatEditHost& Form, QMenu& ChartMenu) {
    std::vector<std::unique_ptr<TQmatEditTeeItem>> Items;
    const TQmatEditTeeItems* Classes = QmatEditTeeItems();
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

} // namespace KelruneEdit
} // namespace Kelrune
