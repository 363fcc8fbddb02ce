/*
 * Produces what Designer reads from a palette entry, its widget-box XML and its icon. It also
 * keeps the process-wide table of property editors, keyed by the address of a class info.
 * EditableProperties looks up the class of each property's current object in that table.
 * EditProperty runs the editor it finds, rereads the placeholder's properties and marks the form
 * as modified.
 */
#include "kelrune/design/detail/DesignRegistry.h"

#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <utility>

#include "kelrune/design/detail/PublishedBridge.h"

namespace Kelrune::Detail {
namespace {

std::vector<std::pair<const TClassInfo*, TPropertyEditor>>& PropertyEditors() {
    // A function-local static, so the table exists before the first registration whatever the
    // order of static initialization; lookups are linear.
    static std::vector<std::pair<const TClassInfo*, TPropertyEditor>> Editors;
    return Editors;
}

// "TQmatFunctionEvaluator1": the name Designer gives the first one on a form.
QString FirstObjectName(const QString& ClassName) { return ClassName.mid(ClassName.startsWith('T') ? 1 : 0) + "1"; }

} // namespace

QString DomXml(const TDesignEntry& Entry) {
    QString Properties;
    if (Entry.Component) {
        // A fresh component holds the values the palette item starts with.
        TComponentPlaceholder Sample(*Entry.Component, nullptr);
        // Only Qt properties go into the XML, read from a component the placeholder constructor
        // has just made, so class properties and Name are left out.
        for (const TPropInfo* P : Entry.Component->AllProperties())
            if (IsQtProperty(*P))
                Properties += PropertyDomXml(*P, Sample.Object());
    }
    // For TQmatFloatEdit with no component the result is <ui ...><widget class="TQmatFloatEdit"
    // name="QmatFloatEdit1"></widget></ui>.
    return QString("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">%3</widget></ui>")
        .arg(Entry.ClassName, FirstObjectName(Entry.ClassName), Properties);
}

QIcon PaletteIcon(const QString& ClassName) {
    // The capitals after the "TQmat" prefix: "FE" for TQmatFloatEdit.
    QString Initials = ClassName;
    // For TQmatFloatEdit, removing the prefix leaves "FloatEdit", and dropping everything but
    // capitals leaves "FE".
    Initials.remove(QRegularExpression("^TQmat|^T")).remove(QRegularExpression("[^A-Z]"));
    QPixmap Tile(24, 24);
    Tile.fill(QColor(0x00, 0x66, 0x97));
    QPainter Painter(&Tile);
    Painter.setPen(Qt::white);
    QFont Font = Painter.font();
    Font.setPixelSize(10);
    Font.setBold(true);
    Painter.setFont(Font);
    // At most three initials are drawn on the 24-pixel tile; longer runs are cut.
    Painter.drawText(Tile.rect(), Qt::AlignCenter, Initials.left(3));
    return QIcon(Tile);
}

void RegisterPropertyEditor(const TClassInfo& Class, TPropertyEditor Edit) {
    // Replacing in place keeps one entry per class, so FindPropertyEditor never meets an earlier
    // editor of the same class.
    for (auto& [Known, Editor] : PropertyEditors())
        if (Known == &Class) {
            Editor = std::move(Edit);
            return;
        }
    PropertyEditors().emplace_back(&Class, std::move(Edit));
}

// The pointer refers into the table's vector, which a registration for a new class may reallocate.
const TPropertyEditor* FindPropertyEditor(const TClassInfo& Class) {
    for (const auto& [Known, Editor] : PropertyEditors())
        if (Known == &Class)
            return &Editor;
    return nullptr;
}

std::vector<const TPropInfo*> EditableProperties(const TComponentPlaceholder& Widget) {
    std::vector<const TPropInfo*> Result;
    for (const TPropInfo* P : Widget.ComponentClass().AllProperties()) {
        // The editor is chosen by the class of the object the property holds now, not by the
        // property alone.
        if (P->Kind != tkClass)
            continue;
        const TObjectRef Value = P->GetObject(Widget.Object());
        if (Value && FindPropertyEditor(*Value.Class))
            Result.push_back(P);
    }
    return Result;
}

void EditProperty(TComponentPlaceholder& Widget, const TPropInfo& Property) {
    const TObjectRef Value = Property.GetObject(Widget.Object());
    // The editor is looked up again at click time, so a property that now holds nil or an object
    // without an editor does nothing.
    const TPropertyEditor* Edit = Value ? FindPropertyEditor(*Value.Class) : nullptr;
    if (!Edit)
        return;
    (*Edit)(Value, &Widget);
    // The editor may have changed the object in place, so Refresh rereads every Qt property for
    // Designer's property sheet. A widget outside any form skips the dirty flag.
    Widget.Refresh();
    if (QDesignerFormWindowInterface* Form = QDesignerFormWindowInterface::findFormWindow(&Widget))
        Form->setDirty(true);
}

} // namespace Kelrune::Detail
