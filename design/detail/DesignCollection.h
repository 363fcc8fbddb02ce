#pragma once
// A design-time package as Designer sees it: a custom-widget collection made
// from the package's table (design/detail/DesignRegistry.h), and the
// task-menu extension that opens the editors of a component's vector and
// matrix properties ("Edit values...").
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <vector>

#include "kelrune/design/detail/DesignRegistry.h"

namespace Kelrune::Detail {

// One palette item.
class TDesignWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    TDesignWidget(TDesignEntry Entry, QString Description, QObject* Parent);

    QString name() const override { return FEntry.ClassName; }
    QString group() const override { return "Kelrune"; }
    QString toolTip() const override { return FEntry.ClassName; }
    QString whatsThis() const override { return FDescription; }
    QString includeFile() const override { return FEntry.IncludeFile; }
    QIcon icon() const override { return PaletteIcon(FEntry.ClassName); }
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* Parent) override { return FEntry.Create(Parent); }
    QString domXml() const override { return DomXml(FEntry); }
    bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface* Core) override;

private:
    TDesignEntry FEntry;
    QString FDescription;
    bool FInitialized = false;
};

// A package: its palette items, in table order. Description is the package's
// ("Kelrune v1 Tools"); every item repeats it as its "What's this".
class TDesignCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    TDesignCollection(const std::vector<TDesignEntry>& Entries, const QString& Description, QObject* Parent);
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return FWidgets; }

private:
    QList<QDesignerCustomWidgetInterface*> FWidgets;
};

// The "Edit values..." entries of a placeholder's task menu: one per property
// that has an editor (the property's name follows when there are several).
class TValuesTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)
public:
    TValuesTaskMenu(TComponentPlaceholder* Widget, QObject* Parent);
    QAction* preferredEditAction() const override { return FActions.isEmpty() ? nullptr : FActions.first(); }
    QList<QAction*> taskActions() const override { return FActions; }

private:
    QList<QAction*> FActions;
};

class TValuesTaskMenuFactory : public QExtensionFactory {
    Q_OBJECT
public:
    using QExtensionFactory::QExtensionFactory;

protected:
    // A TValuesTaskMenu for a placeholder whose component has an editable
    // property; nil otherwise.
    QObject* createExtension(QObject* Object, const QString& Iid, QObject* Parent) const override;
};

} // namespace Kelrune::Detail
