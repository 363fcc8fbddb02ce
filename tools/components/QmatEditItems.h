#pragma once
// Chart items of the vector and matrix grid editor: classes another module
// registers, of which every editor window creates one instance under its
// "Chart" menu (the chart module registers "Series in rows" and "Series in
// cols").
//
// An item sees its editor through TQmatEditHost (the working matrix, the
// values to chart and the window that owns the actions); an item is a QAction
// with an execute and an update handler. FillChartMenu rebuilds the "Chart"
// menu from the registered classes when the editor window is shown.
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace Kelrune {

class TQmat;

inline namespace KelruneEdit {

// What a grid editor window offers its chart items.
class TQmatEditHost {
public:
    virtual ~TQmatEditHost() = default;
    // The matrix the editor shows (a vector is shown as one column).
    virtual const TQmat& WorkingMatrix() const = 0;
    // Target := the values to chart, shaped and typed like WorkingMatrix:
    // the grid's cells read back when the grid is editable, else a copy of
    // the working matrix.
    virtual void ChartValues(TQmat& Target) const = 0;
    // The editor window: parent of the items' actions.
    virtual QWidget* HostWindow() = 0;
};

class TQmatEditTeeItem {
public:
    // Creates the action, owned by the host's window.
    explicit TQmatEditTeeItem(TQmatEditHost& Form);
    virtual ~TQmatEditTeeItem();
    TQmatEditTeeItem(const TQmatEditTeeItem&) = delete;
    TQmatEditTeeItem& operator=(const TQmatEditTeeItem&) = delete;

    QAction* Action() const noexcept { return FAction; }
    TQmatEditHost& Form() const noexcept { return FForm; }
    // Adds the action to Menu; its enabled state is refreshed whenever the
    // menu is about to show.
    void AddToMenu(QMenu& Menu);
    // Sets the action's enabled state from the host.
    virtual void Update() {}

private:
    TQmatEditHost& FForm;
    QAction* FAction;
};

// A registered item class: creates an item for one editor window.
using TQmatEditTeeItemClass = TQmatEditTeeItem* (*)(TQmatEditHost& Form);
using TQmatEditTeeItems = std::vector<TQmatEditTeeItemClass>;

// Appends the class (no duplicate test).
void RegisterQmatEditItem(TQmatEditTeeItemClass ItemClass);
// Removes the first occurrence; nothing when the list was never created.
void UnRegisterQmatEditItem(TQmatEditTeeItemClass ItemClass);
// The registered classes in order; nil before the first registration.
const TQmatEditTeeItems* QmatEditTeeItems();

// The editor's "Chart" menu: nothing when no class was ever registered; else
// the menu is cleared, made visible exactly when a class is registered, and
// gets one item per class in order. The returned items must live as long as
// the menu is used.
std::vector<std::unique_ptr<TQmatEditTeeItem>> FillChartMenu(TQmatEditHost& Form, QMenu& ChartMenu);

} // namespace KelruneEdit
} // namespace Kelrune
