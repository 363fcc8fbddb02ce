/*
 * Converts between published properties and QVariant in both directions, and renders a property as
 * a .ui element. ReadPublished picks the Qt type from the property kind. WritePublished takes
 * floats and strings directly and sends every ordinal kind through OrdinalOf, which parses
 * enumeration identifiers, set text and range-checked integers before anything is set.
 * PropertyDomXml builds on ReadPublished, so the XML holds what the placeholder shows.
 */
#include "kelrune/design/detail/PublishedBridge.h"

#include <QStringList>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace Kelrune::Detail {
namespace {

// A boolean is an enumeration whose table is the shared BooleanInfo, compared by address.
bool IsBoolean(const TPropInfo& P) { return P.Kind == tkEnumeration && P.Enum == &BooleanInfo(); }

// The range of an integer property's storage.
std::pair<int64_t, int64_t> IntegerRange(TOrdType Type) {
    // For otUByte a value of 300 is outside 0..255, so OrdinalOf refuses it; a storage type not
    // listed falls back to the signed 32-bit range.
    switch (Type) {
        case otSByte:
            return {INT8_MIN, INT8_MAX};
        case otUByte:
            return {0, UINT8_MAX};
        case otSWord:
            return {INT16_MIN, INT16_MAX};
        case otUWord:
            return {0, UINT16_MAX};
        case otSLong:
            return {INT32_MIN, INT32_MAX};
        case otULong:
            return {0, UINT32_MAX};
    }
    return {INT32_MIN, INT32_MAX};
}

QString SetText(const TEnumInfo& Enum, int64_t Bits) {
    QStringList Names;
    for (std::size_t I = 0; I < Enum.Names.size() && I < 32; ++I)
        if ((Bits >> I) & 1)
            Names << QString::fromStdString(Enum.Names[I]);
    return "[" + Names.join(',') + "]";
}

// The bits of "[a,b]" (brackets optional); -1 for an unknown identifier.
int64_t SetBits(const TEnumInfo& Enum, QString Text) {
    Text = Text.trimmed();
    // Brackets are stripped only as a pair, so " [a, b] " and "a,b" both parse, while "[a" keeps
    // its bracket and is looked up as an identifier.
    if (Text.startsWith('[') && Text.endsWith(']'))
        Text = Text.mid(1, Text.size() - 2);
    int64_t Bits = 0;
    // Empty parts are skipped, so "[]" and "" give 0, the empty set, and a repeated identifier
    // only sets its bit again.
    for (const QString& Name : Text.split(',', Qt::SkipEmptyParts)) {
        const int32_t Ord = Enum.ValueOf(Name.trimmed().toStdString());
        if (Ord < 0)
            return -1;
        Bits |= int64_t{1} << Ord;
    }
    return Bits;
}

// The ordinal Value stands for, or nothing when it does not fit.
std::optional<int64_t> OrdinalOf(const TPropInfo& P, const QVariant& Value) {
    bool Ok = false;
    switch (P.Kind) {
        case tkEnumeration: {
            if (IsBoolean(P)) {
                // A boolean arrives either as a Qt bool or as text, and text is looked up among
                // BooleanInfo's identifiers.
                if (Value.typeId() == QMetaType::Bool)
                    return Value.toBool() ? 1 : 0;
                const int32_t Ord = BooleanInfo().ValueOf(Value.toString().toStdString());
                return Ord < 0 ? std::nullopt : std::optional<int64_t>(Ord);
            }
            // Other enumerations accept only an identifier, so a number arriving as text is looked
            // up as a name.
            const int32_t Ord = P.Enum->ValueOf(Value.toString().toStdString());
            return Ord < 0 ? std::nullopt : std::optional<int64_t>(Ord);
        }
        case tkSet: {
            const int64_t Bits = SetBits(*P.Enum, Value.toString());
            return Bits < 0 ? std::nullopt : std::optional<int64_t>(Bits);
        }
        case tkInt64: {
            // Ok reports failure, so text that is not a number is refused rather than read as 0.
            const qlonglong V = Value.toLongLong(&Ok);
            return Ok ? std::optional<int64_t>(V) : std::nullopt;
        }
        case tkInteger: {
            const qlonglong V = Value.toLongLong(&Ok);
            const auto [Low, High] = IntegerRange(P.OrdType);
            // For otSByte, 127 passes and 128 is refused.
            return Ok && V >= Low && V <= High ? std::optional<int64_t>(V) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

QString Escaped(const QString& Text) { return Text.toHtmlEscaped(); }

} // namespace

// Class-valued properties are handled by the task-menu editors, and Name by the widget's
// objectName.
bool IsQtProperty(const TPropInfo& Property) { return Property.Kind != tkClass && Property.Name != "Name"; }

QVariant ReadPublished(const TPropInfo& P, void* Object) {
    switch (P.Kind) {
        case tkInteger:
            // An unsigned 32-bit value may not fit an int.
            if (P.OrdType == otULong)
                return QVariant(static_cast<uint>(P.GetOrd(Object)));
            return QVariant(static_cast<int>(P.GetOrd(Object)));
        case tkInt64:
            return QVariant(static_cast<qlonglong>(P.GetOrd(Object)));
        case tkFloat:
            return QVariant(P.GetFloat(Object));
        case tkString:
            return QVariant(QString::fromStdString(P.GetString(Object)));
        case tkEnumeration: {
            const int64_t Ord = P.GetOrd(Object);
            if (IsBoolean(P))
                return QVariant(Ord != 0);
            // An ordinal outside the identifier table reads as an empty string.
            const bool Known = Ord >= 0 && Ord < static_cast<int64_t>(P.Enum->Names.size());
            return QVariant(Known ? QString::fromStdString(P.Enum->Names[static_cast<std::size_t>(Ord)]) : QString());
        }
        case tkSet:
            return QVariant(SetText(*P.Enum, P.GetOrd(Object)));
        case tkClass:
            // A class property falls through to an invalid QVariant.
            break;
    }
    return {};
}

bool WritePublished(const TPropInfo& P, void* Object, const QVariant& Value) {
    // An invalid QVariant, which is what property() returns after a dynamic property has been
    // removed, is refused like a write to a read-only property.
    if (!P.HasSetter || !Value.isValid())
        return false;
    switch (P.Kind) {
        case tkFloat: {
            bool Ok = false;
            const double V = Value.toDouble(&Ok);
            if (!Ok)
                return false;
            P.SetFloat(Object, V);
            return true;
        }
        case tkString:
            // Any variant is taken as text here, and only the setter can refuse it.
            P.SetString(Object, Value.toString().toStdString());
            return true;
        case tkClass:
            return false;
        default: {
            // Integers, 64-bit integers, enumerations and sets all become one ordinal; for a set
            // it is the bit mask.
            const std::optional<int64_t> Ord = OrdinalOf(P, Value);
            if (!Ord)
                return false;
            P.SetOrd(Object, *Ord);
            return true;
        }
    }
}

QString PropertyDomXml(const TPropInfo& P, void* Object) {
    const QVariant V = ReadPublished(P, Object);
    QString Element;
    switch (P.Kind) {
        case tkInteger:
            // The element type matches the QVariant type that ReadPublished produced.
            Element = P.OrdType == otULong ? QString("<uint>%1</uint>").arg(V.toUInt())
                                           : QString("<number>%1</number>").arg(V.toInt());
            break;
        case tkInt64:
            Element = QString("<longlong>%1</longlong>").arg(V.toLongLong());
            break;
        case tkFloat:
            // 17 significant digits are enough for the double to read back exactly.
            Element = QString("<double>%1</double>").arg(V.toDouble(), 0, 'g', 17);
            break;
        case tkEnumeration:
            if (IsBoolean(P)) {
                Element = QString("<bool>%1</bool>").arg(V.toBool() ? "true" : "false");
                break;
            }
            // Other enumerations and sets fall through to a string element holding their
            // identifier text.
            [[fallthrough]];
        default:
            // Escaping keeps characters such as < and & in a string value from breaking the XML.
            Element = "<string>" + Escaped(V.toString()) + "</string>";
            break;
    }
    // stdset="0" marks a dynamic property, which is how the placeholder carries the value.
    return QString("<property name=\"%1\" stdset=\"0\">%2</property>").arg(QString::fromStdString(P.Name), Element);
}

} // namespace Kelrune::Detail
