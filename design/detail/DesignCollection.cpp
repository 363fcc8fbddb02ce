/*
 * Builds what Designer gets from a package: one palette item per table entry, and a task-menu
 * factory that gives placeholders the "Edit values..." actions. The factory is registered on the
 * first initialize of an item for each form editor. A function-local static list keeps the items
 * of one package from registering it twice. Each action calls EditProperty for its property, and
 * the factory builds a menu only for a placeholder that has an editable property at that moment.
 */
#include "kelrune/design/detail/DesignCollection.h"

#include <QAction>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

namespace Kelrune::Detail {

TDesignWidget::TDesignWidget(TDesignEntry Entry, QString Description, QObject* Parent)
    : QObject(Parent), FEntry(std::move(Entry)), FDescription(std::move(Description)) {}

void TDesignWidget::initialize(QDesignerFormEditorInterface* Core) {
    // Only the first call on an item does any work; isInitialized reports the flag set here.
    if (FInitialized)
        return;
    FInitialized = true;
    // Each package holds its own copy of the placeholder class (the plugins are
    // loaded apart), so each registers one factory per form editor, which
    // serves its own placeholders and leaves the others to theirs.
    static QList<QDesignerFormEditorInterface*> Served;
    QExtensionManager* Manager = Core ? Core->extensionManager() : nullptr;
    // A null Core, or a form editor already served, returns early, so the later items of this
    // package register nothing for that editor.
    if (!Manager || Served.contains(Core))
        return;
    Served.append(Core);
    // The factory is created with Manager as its parent.
    Manager->registerExtensions(new TValuesTaskMenuFactory(Manager), Q_TYPEID(QDesignerTaskMenuExtension));
}

TDesignCollection::TDesignCollection(const std::vector<TDesignEntry>& Entries, const QString& Description,
                                     QObject* Parent)
    : QObject(Parent) {
    for (const TDesignEntry& Entry : Entries)
        FWidgets.append(new TDesignWidget(Entry, Description, this));
}

TValuesTaskMenu::TValuesTaskMenu(TComponentPlaceholder* Widget, QObject* Parent) : QObject(Parent) {
    const std::vector<const TPropInfo*> Properties = EditableProperties(*Widget);
    for (const TPropInfo* P : Properties) {
        QString Text = "Edit values...";
        // With one editable property the entry is plain "Edit values..."; with two, say Data and
        // Weights, they read "Edit values... Data" and "Edit values... Weights".
        if (Properties.size() > 1)
            Text += " " + QString::fromStdString(P->Name);
        auto* Action = new QAction(Text, this);
        // P points into the component class's property table, and Widget is the connection's
        // context, so the connection ends when the placeholder is destroyed.
        connect(Action, &QAction::triggered, Widget, [Widget, P] { EditProperty(*Widget, *P); });
        FActions.append(Action);
    }
}

QObject* TValuesTaskMenuFactory::createExtension(QObject* Object, const QString& Iid, QObject* Parent) const {
    auto* Widget = qobject_cast<TComponentPlaceholder*>(Object);
    // Anything but a task-menu request for a placeholder that now has an editable property gets no
    // extension, and the TValuesTaskMenu constructor evaluates EditableProperties again.
    if (Iid != Q_TYPEID(QDesignerTaskMenuExtension) || !Widget || EditableProperties(*Widget).empty())
        return nullptr;
    return new TValuesTaskMenu(Widget, Parent);
}

} // namespace Kelrune::Detail
