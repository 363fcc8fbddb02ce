/*
 * Implements the placeholder widget: the constructor makes an ownerless component from the class
 * info, ties its Name to objectName and copies every Qt property onto the widget. Afterward each
 * dynamic-property change that Refresh did not cause goes through WriteProperty into the
 * component, followed by a full Refresh. The FRefreshing flag keeps that read-back from being
 * written into the component again.
 */
#include "kelrune/design/detail/Placeholder.h"

#include <QDynamicPropertyChangeEvent>
#include <QPainter>
#include <exception>

#include "kelrune/design/detail/PublishedBridge.h"
#include "kelrune/framework/Exception.h"

namespace Kelrune::Detail {

TComponentPlaceholder::TComponentPlaceholder(const TClassInfo& Info, QWidget* Parent)
    : QWidget(Parent), FInfo(Info), FComponent(Info.Create(nullptr)) {
    setToolTip(QString::fromStdString(Info.ClassName));
    // Runs on every rename, including one made while a .ui file loads, so the component's Name
    // follows objectName.
    connect(this, &QObject::objectNameChanged, this,
            [this](const QString& Name) { FComponent->SetName(Name.toStdString()); });
    Refresh();
}

TComponentPlaceholder::~TComponentPlaceholder() = default;

// The property accessors take this void* as the TPersistent subobject, so the cast goes through
// that base first.
void* TComponentPlaceholder::Object() const noexcept { return static_cast<TPersistent*>(FComponent.get()); }

void TComponentPlaceholder::Refresh() {
    // setProperty sends its DynamicPropertyChange event synchronously, so the flag must cover the
    // whole loop.
    FRefreshing = true;
    for (const TPropInfo* P : FInfo.AllProperties())
        if (IsQtProperty(*P))
            setProperty(P->Name.c_str(), ReadPublished(*P, Object()));
    FRefreshing = false;
}

bool TComponentPlaceholder::event(QEvent* Event) {
    if (Event->type() == QEvent::DynamicPropertyChange && !FRefreshing)
        WriteProperty(static_cast<QDynamicPropertyChangeEvent*>(Event)->propertyName());
    return QWidget::event(Event);
}

void TComponentPlaceholder::WriteProperty(const QByteArray& Name) {
    const TPropInfo* P = FInfo.FindProperty(Name.toStdString());
    // Names not in the table, class properties and Name are ignored, and the exact comparison
    // keeps only a property whose table name is exactly the one written.
    if (!P || !IsQtProperty(*P) || P->Name != Name.toStdString())
        return;
    FLastError.clear();
    try {
        // A refused value and a thrown exception both end in FLastError, and the Refresh afterward
        // puts back the component's value.
        if (!WritePublished(*P, Object(), property(Name)))
            FLastError = QString("%1: invalid value").arg(QString::fromUtf8(Name));
    } catch (const std::exception& E) {
        FLastError = QString::fromUtf8(E.what());
    }
    // A write may change other properties too (a formula sets the result).
    Refresh();
}

QSize TComponentPlaceholder::sizeHint() const {
    const QFontMetrics Metrics(font());
    // Wide enough for the class name with 8 pixels on each side.
    return {Metrics.horizontalAdvance(QString::fromStdString(FInfo.ClassName)) + 16, Metrics.height() + 16};
}

void TComponentPlaceholder::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    // Shrinking by one pixel keeps the right and bottom edges of the 1-pixel dashed frame inside
    // the widget.
    const QRect Box = rect().adjusted(0, 0, -1, -1);
    Painter.fillRect(Box, palette().color(QPalette::Base));
    Painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    Painter.drawRect(Box);
    Painter.setPen(palette().color(QPalette::Text));
    Painter.drawText(Box, Qt::AlignCenter, QString::fromStdString(FInfo.ClassName));
}

} // namespace Kelrune::Detail
