#pragma once
// The stand-in of a non-visual component on a Designer form. Designer has no
// non-visual components, so each one appears as a small widget that owns an
// instance of the component and carries its published properties as Qt
// dynamic properties (design/detail/PublishedBridge.h): a property written on
// the widget (by Designer's property editor, or by QUiLoader from a .ui file)
// is written into the component, and every property is then read back, so the
// widget always shows the component's own state (a refused or failing write
// leaves the old value). The widget's objectName is the component's Name.
#include <QWidget>
#include <memory>

#include "kelrune/framework/Component.h"

namespace Kelrune::Detail {

class TComponentPlaceholder : public QWidget {
    Q_OBJECT
public:
    // Info must describe a component class that can be created without owner.
    TComponentPlaceholder(const TClassInfo& Info, QWidget* Parent);
    ~TComponentPlaceholder() override;

    TComponent& Component() const noexcept { return *FComponent; }
    // The described object pointer of the component (its TPersistent base).
    void* Object() const noexcept;
    const TClassInfo& ComponentClass() const noexcept { return FInfo; }
    // The message of the last write that failed; empty after a good one.
    const QString& LastError() const noexcept { return FLastError; }

    // Reads every published property into its dynamic property.
    void Refresh();

    QSize sizeHint() const override;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void WriteProperty(const QByteArray& Name);

    const TClassInfo& FInfo;
    std::unique_ptr<TComponent> FComponent;
    bool FRefreshing = false;
    QString FLastError;
};

// The base of a component's own placeholder class. Designer takes a widget
// from a palette item only when the widget's class (its meta-object's class
// name, namespaces included) is the item's name, so each component has a
// Q_OBJECT class of its own name outside any namespace
// (design/KelruneWidgets.h), derived from this.
template <class C>
class TPlaceholderOf : public TComponentPlaceholder {
public:
    using TComponentClass = C;
    explicit TPlaceholderOf(QWidget* Parent = nullptr) : TComponentPlaceholder(C::StaticClassInfo(), Parent) {}
};

} // namespace Kelrune::Detail
