#pragma once
// Published properties as Qt values: the one mapping between a class's
// published-property table (framework/TypeInfo.h) and what Qt Designer and
// QUiLoader handle. Integers, 64-bit integers, floating-point numbers, strings
// and booleans map to the Qt type of the same kind; an enumeration travels as
// its identifier and a set as "[a,b]" (Designer's dynamic properties know no
// library enumerations). Class properties (sub-objects such as vectors) are
// not Qt values; Name is the widget's objectName.
#include <QString>
#include <QVariant>

#include "kelrune/framework/TypeInfo.h"

namespace Kelrune::Detail {

// Whether the property becomes a Qt property of the component's placeholder.
bool IsQtProperty(const TPropInfo& Property);

// The property's value on Object (the described object pointer).
QVariant ReadPublished(const TPropInfo& Property, void* Object);

// Writes Value into the property; false, with the object unchanged, when the
// value does not fit (no number, an unknown identifier, out of range, a
// read-only property). The setter's own errors pass on.
bool WritePublished(const TPropInfo& Property, void* Object, const QVariant& Value);

// The property as a Designer dynamic property element of a .ui file, holding
// its value on Object:  <property name="Formula" stdset="0"><string>..</string></property>
QString PropertyDomXml(const TPropInfo& Property, void* Object);

} // namespace Kelrune::Detail
