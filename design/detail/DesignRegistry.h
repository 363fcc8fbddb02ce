#pragma once
// What a design-time package registers, as a table: one entry per palette
// item, in palette order, and the property editors of class-valued
// properties. A package's collection (TDesignCollection) turns its table into
// Designer's custom widgets; each item sits in the group "Kelrune".
//
// An item is named after the class of the widget it creates: Designer
// refuses a widget whose meta-object names another class, and writes the
// name into a .ui file, from which QUiLoader creates the widget again. So
// every item has a Q_OBJECT widget class of the component's name, outside any
// namespace (design/KelruneWidgets.h). A non-visual component is one line,
//     ComponentEntry<::TQmatFunctionEvaluator>("design/KelruneWidgets.h"),
// whose class derives from TPlaceholderOf<Kelrune::TQmatFunctionEvaluator>
// and shows the component as a placeholder widget carrying its published
// properties (design/detail/Placeholder.h); a real widget is one line too,
//     WidgetEntry<::TQmatFloatEdit>("design/KelruneWidgets.h"),
// which Designer creates as itself, its Qt properties as it declares them.
#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

#include "kelrune/design/detail/Placeholder.h"
#include "kelrune/framework/TypeInfo.h"

namespace Kelrune::Detail {

struct TDesignEntry {
    QString ClassName;
    QString IncludeFile;
    std::function<QWidget*(QWidget* Parent)> Create;
    // The published-property table of a non-visual component; nil for a real
    // widget.
    const TClassInfo* Component = nullptr;
};

template <class W>
TDesignEntry ComponentEntry(const char* IncludeFile) {
    using C = typename W::TComponentClass;
    static_assert(std::is_base_of_v<TPlaceholderOf<C>, W>, "the widget is the component's placeholder");
    static_assert(std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> && std::is_constructible_v<C, TComponent*>,
                  "a placeholder makes its component without owner");
    return {W::staticMetaObject.className(), IncludeFile, [](QWidget* Parent) -> QWidget* { return new W(Parent); },
            &C::StaticClassInfo()};
}

template <class W>
TDesignEntry WidgetEntry(const char* IncludeFile) {
    return {W::staticMetaObject.className(), IncludeFile, [](QWidget* Parent) -> QWidget* { return new W(Parent); },
            nullptr};
}

// The widget-box entry of an item: the widget with its name and geometry, and
// for a component every published property at the value a new component holds.
QString DomXml(const TDesignEntry& Entry);

// The palette picture of a class: its initials on a small tile.
QIcon PaletteIcon(const QString& ClassName);

// ---- Property editors ------------------------------------------------------------
// Edit opens the editor of a class-valued property whose object is Value
// (described by Value.Class) and returns when it has closed; Parent is the
// widget of the edited component.
using TPropertyEditor = std::function<void(TObjectRef Value, QWidget* Parent)>;

// The editor of every property whose object is of class Class, whatever the
// component and the property name. A later registration for the same class
// replaces the earlier one.
void RegisterPropertyEditor(const TClassInfo& Class, TPropertyEditor Edit);
// Nil when no editor was registered for Class.
const TPropertyEditor* FindPropertyEditor(const TClassInfo& Class);

// The class-valued properties of a placeholder's component that have an
// editor, in property order (properties holding nil are left out).
std::vector<const TPropInfo*> EditableProperties(const TComponentPlaceholder& Widget);

// Opens the editor of Property of Widget's component, then tells the form that
// the component was modified.
void EditProperty(TComponentPlaceholder& Widget, const TPropInfo& Property);

} // namespace Kelrune::Detail
