/*
 * Writes a component's published state into the binary stream format the header describes, and
 * reads it back. TWriter walks the class's property list and emits one name-value record per
 * property that differs from its default. It descends into plain sub-objects under a dotted path
 * kept in FPropPath, writes collections as nested lists, and then lets the class add records
 * through DefineProperties. TReader checks the signature and optional prefix, then reads records
 * until a 00 byte, resolving each dotted path and checking each value against its type. Names it
 * cannot resolve go to DefineProperties, with FPropName and FPropFound marking the one being
 * sought.
 */
#include "kelrune/framework/Filer.h"

#include <cstring>
#include <limits>

#include "kelrune/framework/Published.h"

namespace Kelrune {

namespace {

// Four bytes with no terminator, so sizeof Signature is 4 for both the write and the comparison.
constexpr char Signature[4] = {'T', 'P', 'F', '0'};
// A prefix byte has F0 in its high nibble; flag 2 in its low nibble means an integer value follows
// it.
constexpr uint8_t PrefixMark = 0xF0;
constexpr uint8_t ChildPosFlag = 0x02;

// The x87 extended format of the Extended value type is long double here.
static_assert(std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10,
              "long double must be the x87 80-bit format");
// Only the ten bytes of the 80-bit value are written; any further bytes of sizeof(long double) are
// padding.
constexpr int ExtendedBytes = 10;

[[noreturn]] void InvalidStream() { throw EReadError("Invalid stream format"); }

bool IsComponent(TObjectRef Ref) { return dynamic_cast<TComponent*>(AsPersistent(Ref)) != nullptr; }
TCollection* AsCollection(TObjectRef Ref) { return dynamic_cast<TCollection*>(AsPersistent(Ref)); }

// Whether Value fits an integer property of type Type.
bool FitsOrdType(int64_t Value, TOrdType Type) {
    // An OrdType not listed falls through to false, so ReadOrdinal refuses every value for it;
    // otUByte accepts 255 but not 256 or -1.
    switch (Type) {
        case otSByte:
            return Value >= INT8_MIN && Value <= INT8_MAX;
        case otUByte:
            return Value >= 0 && Value <= UINT8_MAX;
        case otSWord:
            return Value >= INT16_MIN && Value <= INT16_MAX;
        case otUWord:
            return Value >= 0 && Value <= UINT16_MAX;
        case otSLong:
            return Value >= INT32_MIN && Value <= INT32_MAX;
        case otULong:
            return Value >= 0 && Value <= UINT32_MAX;
    }
    return false;
}

// Whether an ordinal property holds its declared default.
bool IsDefaultOrdinal(const TPropInfo& Prop, int64_t Value) {
    // A property declared with NoDefault never counts as default and so is always written; with
    // Default 0, a value of 0 is skipped.
    return Prop.Default != NoDefault && Value == Prop.Default;
}

} // namespace

void PropertyValueError() { throw EReadError("Invalid property value"); }

void TStream::WriteComponent(TComponent& Instance) { TWriter(*this).WriteRootComponent(Instance); }

void TStream::ReadComponent(TComponent& Instance) { TReader(*this).ReadRootComponent(Instance); }

// ---- Writer --------------------------------------------------------------------

void TWriter::WriteRootComponent(TComponent& Component) {
    FStream.WriteBuffer(Signature, sizeof Signature);
    WriteStr(Component.ClassName());
    WriteStr(Component.Name());
    WriteProperties(ObjectRefOf(&Component));
    // The first 00 closes the property list and the second the empty child list; no prefix byte is
    // written.
    WriteListEnd();
    WriteListEnd(); // no child components
}

void TWriter::WriteProperties(TObjectRef Instance) {
    // Properties without a setter are skipped, collections included, and so are those whose stored
    // condition fails.
    for (const TPropInfo* Prop : Instance.Class->AllProperties())
        if (Prop->HasSetter && Prop->IsStored(Instance.Object))
            WriteProperty(Instance, *Prop);
    // Defined properties follow the published ones and reach DefineProperty or
    // DefineBinaryProperty through this writer.
    if (Instance.Class->DefineProperties)
        Instance.Class->DefineProperties(Instance.Object, *this);
}

void TWriter::WriteProperty(TObjectRef Instance, const TPropInfo& Prop) {
    void* Object = Instance.Object;
    switch (Prop.Kind) {
        case tkInteger:
        case tkEnumeration:
        case tkSet: {
            const int64_t Value = Prop.GetOrd(Object);
            if (IsDefaultOrdinal(Prop, Value))
                return;
            WritePropName(Prop.Name);
            if (Prop.Kind == tkInteger)
                WriteInteger(Value);
            else if (Prop.Kind == tkSet)
                WriteSet(*Prop.Enum, Value);
            else if (Value < 0 || Value >= static_cast<int64_t>(Prop.Enum->Names.size()))
                throw EWriteError("Invalid property value: " + Prop.Name);
            else
                WriteIdent(Prop.Enum->Names[static_cast<std::size_t>(Value)]);
            return;
        }
        case tkInt64: {
            const int64_t Value = Prop.GetOrd(Object);
            if (Value == 0)
                return;
            WritePropName(Prop.Name);
            WriteInteger(Value);
            return;
        }
        case tkFloat: {
            const double Value = Prop.GetFloat(Object);
            if (Value == 0)
                return;
            WritePropName(Prop.Name);
            if (Prop.FloatType == ftSingle)
                WriteSingle(static_cast<float>(Value));
            else
                WriteFloat(Value);
            return;
        }
        case tkString: {
            const std::string Value = Prop.GetString(Object);
            if (Value.empty())
                return;
            WritePropName(Prop.Name);
            WriteString(Value);
            return;
        }
        case tkClass: {
            const TObjectRef Sub = Prop.GetObject(Object);
            if (!Sub || IsComponent(Sub))
                return;
            if (TCollection* Collection = AsCollection(Sub)) {
                WritePropName(Prop.Name);
                WriteCollection(*Collection);
                return;
            }
            const std::string OldPath = FPropPath;
            // Restoring OldPath afterwards keeps the prefix from reaching sibling properties;
            // property P of sub-object property S is written as "S.P", and deeper levels add one
            // segment each.
            FPropPath += Prop.Name + ".";
            WriteProperties(Sub);
            FPropPath = OldPath;
            return;
        }
    }
}

// The full path goes through WriteStr, so a path longer than 255 bytes is cut.
void TWriter::WritePropName(std::string_view Name) { WriteStr(FPropPath + std::string(Name)); }

void TWriter::WriteValue(TValueType Value) { WriteLE<uint8_t>(FStream, Value); }

void TWriter::WriteInteger(int64_t Value) {
    // The narrowest type that holds the value is chosen: 100 is 02 64, 200 is 03 C8 00, and -129
    // is also an Int16.
    if (Value >= INT8_MIN && Value <= INT8_MAX) {
        WriteValue(vaInt8);
        WriteLE<int8_t>(FStream, static_cast<int8_t>(Value));
    } else if (Value >= INT16_MIN && Value <= INT16_MAX) {
        WriteValue(vaInt16);
        WriteLE<int16_t>(FStream, static_cast<int16_t>(Value));
    } else if (Value >= INT32_MIN && Value <= INT32_MAX) {
        WriteValue(vaInt32);
        WriteLE<int32_t>(FStream, static_cast<int32_t>(Value));
    } else {
        WriteValue(vaInt64);
        WriteLE<int64_t>(FStream, Value);
    }
}

void TWriter::WriteFloat(double Value) {
    // Widening a double to the 64-bit-mantissa long double is exact, so WriteFloat followed by
    // ReadFloat gives back the same double.
    const long double Extended = Value;
    uint8_t Bytes[sizeof(long double)];
    std::memcpy(Bytes, &Extended, sizeof Extended);
    WriteValue(vaExtended);
    FStream.WriteBuffer(Bytes, ExtendedBytes);
}

void TWriter::WriteSingle(float Value) {
    WriteValue(vaSingle);
    WriteLE<float>(FStream, Value);
}

void TWriter::WriteString(std::string_view Value) {
    // A 255-byte string still fits a short string; from 256 bytes on, LString with its Int32 count
    // is used.
    if (Value.size() <= 255) {
        WriteValue(vaString);
        WriteStr(Value);
        return;
    }
    if (Value.size() > static_cast<std::size_t>(INT32_MAX))
        throw EWriteError("String too long for the component stream");
    WriteValue(vaLString);
    WriteLE<int32_t>(FStream, static_cast<int32_t>(Value.size()));
    FStream.WriteBuffer(Value.data(), static_cast<int64_t>(Value.size()));
}

void TWriter::WriteBoolean(bool Value) { WriteValue(Value ? vaTrue : vaFalse); }

void TWriter::WriteIdent(std::string_view Ident) {
    // Matching is case-insensitive, so an identifier "true" is stored as vaTrue and reads back as
    // "True".
    if (SameText(Ident, "False"))
        WriteValue(vaFalse);
    else if (SameText(Ident, "True"))
        WriteValue(vaTrue);
    else if (SameText(Ident, "Null"))
        WriteValue(vaNull);
    else if (SameText(Ident, "nil"))
        WriteValue(vaNil);
    else {
        WriteValue(vaIdent);
        WriteStr(Ident);
    }
}

void TWriter::WriteStr(std::string_view Value) {
    // Length is computed once and used for both the length byte and the copied bytes, which keeps
    // them in step when text is cut.
    const auto Length = static_cast<uint8_t>(std::min<std::size_t>(Value.size(), 255));
    WriteLE<uint8_t>(FStream, Length);
    FStream.WriteBuffer(Value.data(), Length);
}

void TWriter::WriteSet(const TEnumInfo& Elements, int64_t Bits) {
    WriteValue(vaSet);
    // Only bits 0 to 31 are looked at; with bits 0 and 2 set, the names of elements 0 and 2 are
    // written, then an empty short string, the single byte 00.
    for (std::size_t i = 0; i < 32; ++i) {
        if (!((Bits >> i) & 1))
            continue;
        if (i >= Elements.Names.size())
            throw EWriteError("Invalid set element of " + Elements.Name);
        WriteStr(Elements.Names[i]);
    }
    WriteStr("");
}

void TWriter::WriteCollection(TCollection& Collection) {
    // Item properties are named from the item, not from the collection's path.
    const std::string OldPath = std::exchange(FPropPath, std::string());
    WriteValue(vaCollection);
    // Each item is 01, its properties and 00, with no position integer before it; a final 00
    // closes the collection.
    for (int32_t i = 0; i < Collection.Count(); ++i) {
        WriteListBegin();
        WriteProperties(ObjectRefOf(Collection.Items(i)));
        WriteListEnd();
    }
    WriteListEnd();
    FPropPath = OldPath;
}

void TWriter::DefineProperty(const std::string& Name, const TReaderProc&, const TWriterProc& WriteData, bool HasData) {
    if (!HasData)
        return;
    WritePropName(Name);
    WriteData(*this);
}

void TWriter::DefineBinaryProperty(const std::string& Name, const TStreamProc&, const TStreamProc& WriteData,
                                   bool HasData) {
    if (!HasData)
        return;
    // The bytes are collected first because the Int32 count must precede them; when HasData is
    // false, neither name nor value is written.
    TMemoryStream Data;
    WriteData(Data);
    if (Data.Size() > INT32_MAX)
        throw EWriteError("Binary property too large: " + Name);
    WritePropName(Name);
    WriteValue(vaBinary);
    WriteLE<int32_t>(FStream, static_cast<int32_t>(Data.Size()));
    FStream.WriteBuffer(Data.Memory(), Data.Size());
}

// ---- Reader --------------------------------------------------------------------

void TReader::ReadRootComponent(TComponent& Component) {
    char Stored[sizeof Signature];
    // The length check comes first, so a stream shorter than four bytes raises EReadError here.
    if (BytesLeft() < static_cast<int64_t>(sizeof Stored))
        InvalidStream();
    FStream.ReadBuffer(Stored, sizeof Stored);
    if (std::memcmp(Stored, Signature, sizeof Signature) != 0)
        InvalidStream();
    const auto Prefix = ReadLE<uint8_t>(FStream);
    // A byte without the F0 high nibble is the class name's length byte, so the stream is stepped
    // back onto it.
    if ((Prefix & 0xF0) == PrefixMark) {
        if (Prefix & ChildPosFlag)
            ReadInteger();
    } else {
        FStream.Seek(-1, soCurrent);
    }
    ReadStr(); // the class name: the caller knows what it reads into
    Component.SetName(ReadStr());
    const TObjectRef Root = ObjectRefOf(&Component);
    while (!EndOfList())
        ReadProperty(Root);
    ReadListEnd();
    // Anything other than an immediate 00 after the properties means child components follow, and
    // those are refused.
    if (!EndOfList())
        throw EReadError("Invalid stream format: child components are not read");
    ReadListEnd();
}

void TReader::ReadProperty(TObjectRef Instance) {
    const std::string Path = ReadStr();
    try {
        TObjectRef Object = Instance;
        std::string_view Name = Path;
        // Each dot moves one level down: for "S.P", S must be a class property holding a plain
        // sub-object, neither a component nor a collection, and P is then looked up on that
        // object.
        for (auto Dot = Name.find('.'); Dot != std::string_view::npos; Dot = Name.find('.')) {
            const TPropInfo* Prop = Object.Class->FindProperty(Name.substr(0, Dot));
            if (!Prop || Prop->Kind != tkClass)
                throw EReadError("Invalid property path");
            Object = Prop->GetObject(Object.Object);
            if (!Object || IsComponent(Object) || AsCollection(Object))
                throw EReadError("Invalid property path");
            Name.remove_prefix(Dot + 1);
        }
        if (const TPropInfo* Prop = Object.Class->FindProperty(Name)) {
            ReadPropValue(Object, *Prop);
            return;
        }
        // Not published: one of the properties the object defines itself.
        const std::string OuterName = std::exchange(FPropName, std::string(Name));
        const bool OuterFound = std::exchange(FPropFound, false);
        if (Object.Class->DefineProperties)
            Object.Class->DefineProperties(Object.Object, *this);
        const bool Found = std::exchange(FPropFound, OuterFound);
        FPropName = OuterName;
        if (!Found)
            throw EReadError("Property " + std::string(Name) + " does not exist");
    } catch (const Exception& Failure) {
        // Every framework exception is re-raised as EReadError carrying the path, so a failure two
        // levels down reads "Error reading A: Error reading B: ...".
        throw EReadError("Error reading " + Path + ": " + Failure.Message());
    }
}

void TReader::ReadPropValue(TObjectRef Instance, const TPropInfo& Prop) {
    void* Object = Instance.Object;
    if (Prop.Kind == tkClass) {
        // A collection is filled in place through its getter and so needs no setter; any other
        // class property is refused.
        TCollection* Collection = AsCollection(Prop.GetObject(Object));
        if (!Collection || ReadValue() != vaCollection)
            PropertyValueError();
        ReadCollection(*Collection);
        return;
    }
    if (!Prop.HasSetter)
        throw EReadError("Property " + Prop.Name + " is read-only");
    switch (Prop.Kind) {
        case tkFloat: {
            const double Value = ReadFloat();
            Prop.SetFloat(Object, Prop.FloatType == ftSingle ? static_cast<float>(Value) : Value);
            return;
        }
        case tkString:
            Prop.SetString(Object, ReadString());
            return;
        default:
            // Integers, 64-bit integers, enumerations and sets land here; any other kind fails in
            // ReadOrdinal.
            Prop.SetOrd(Object, ReadOrdinal(Instance, Prop));
            return;
    }
}

int64_t TReader::ReadOrdinal(TObjectRef Instance, const TPropInfo& Prop) {
    int64_t Value = 0;
    switch (Prop.Kind) {
        case tkInteger:
            Value = ReadInteger();
            if (!FitsOrdType(Value, Prop.OrdType))
                PropertyValueError();
            break;
        case tkInt64:
            Value = ReadInteger();
            break;
        case tkEnumeration:
            Value = Prop.Enum->ValueOf(ReadIdent());
            if (Value < 0)
                PropertyValueError();
            break;
        case tkSet:
            if (ReadValue() != vaSet)
                PropertyValueError();
            Value = ReadSet(*Prop.Enum);
            break;
        default:
            PropertyValueError();
    }
    // Limit lets a property check a value, such as a count, against the bytes still left in the
    // stream before the value is set.
    if (Prop.Limit && !Prop.Limit(Instance.Object, Value, BytesLeft()))
        throw EReadError("Value " + std::to_string(Value) + " exceeds the data that follow");
    return Value;
}

int64_t TReader::ReadSet(const TEnumInfo& Elements) {
    int64_t Bits = 0;
    for (std::string Element = ReadStr(); !Element.empty(); Element = ReadStr()) {
        const int32_t Ordinal = Elements.ValueOf(Element);
        // Ordinals from 32 up are refused, matching the 32 bits the writer looks at.
        if (Ordinal < 0 || Ordinal >= 32)
            PropertyValueError();
        Bits |= int64_t{1} << Ordinal;
    }
    return Bits;
}

bool TReader::EndOfList() {
    const auto Next = ReadLE<uint8_t>(FStream);
    FStream.Seek(-1, soCurrent);
    return Next == vaNull;
}

TValueType TReader::NextValue() {
    const TValueType Value = ReadValue();
    FStream.Seek(-1, soCurrent);
    return Value;
}

TValueType TReader::ReadValue() {
    const auto Value = ReadLE<uint8_t>(FStream);
    if (Value > vaDouble)
        InvalidStream();
    return static_cast<TValueType>(Value);
}

void TReader::ReadListBegin() {
    if (ReadValue() != vaList)
        PropertyValueError();
}

void TReader::ReadListEnd() {
    if (ReadValue() != vaNull)
        PropertyValueError();
}

int64_t TReader::ReadInteger() {
    switch (ReadValue()) {
        case vaInt8:
            return ReadLE<int8_t>(FStream);
        case vaInt16:
            return ReadLE<int16_t>(FStream);
        case vaInt32:
            return ReadLE<int32_t>(FStream);
        case vaInt64:
            return ReadLE<int64_t>(FStream);
        default:
            PropertyValueError();
    }
}

double TReader::ReadFloat() {
    // Peeking lets the default case hand the byte to ReadInteger, which reads the type itself and
    // refuses non-integers.
    switch (NextValue()) {
        case vaExtended: {
            ReadValue();
            // Zeroing the buffer leaves the padding beyond ten bytes defined before the copy into
            // the long double.
            uint8_t Bytes[sizeof(long double)] = {};
            FStream.ReadBuffer(Bytes, ExtendedBytes);
            long double Extended;
            std::memcpy(&Extended, Bytes, sizeof Extended);
            return static_cast<double>(Extended);
        }
        case vaDouble:
        case vaDate:
            ReadValue();
            return ReadLE<double>(FStream);
        case vaSingle:
            ReadValue();
            return ReadLE<float>(FStream);
        case vaCurrency:
            ReadValue();
            // Currency is in ten-thousandths: 12345 reads as 1.2345.
            return static_cast<double>(ReadLE<int64_t>(FStream)) / 10000.0;
        default:
            return static_cast<double>(ReadInteger());
    }
}

std::string TReader::ReadString() {
    switch (ReadValue()) {
        case vaString:
            return ReadStr();
        case vaLString:
        case vaUTF8String:
            return ReadBytes(ReadCount());
        default:
            PropertyValueError();
    }
}

bool TReader::ReadBoolean() {
    switch (ReadValue()) {
        case vaFalse:
            return false;
        case vaTrue:
            return true;
        default:
            PropertyValueError();
    }
}

std::string TReader::ReadIdent() {
    switch (ReadValue()) {
        case vaIdent:
            return ReadStr();
        case vaFalse:
            return "False";
        case vaTrue:
            return "True";
        case vaNil:
            return "nil";
        case vaNull:
            return "Null";
        default:
            PropertyValueError();
    }
}

std::string TReader::ReadStr() { return ReadBytes(ReadLE<uint8_t>(FStream)); }

void TReader::ReadCollection(TCollection& Collection) {
    // Clearing first means the stream's items replace any existing ones rather than being added to
    // them.
    Collection.Clear();
    while (!EndOfList()) {
        const TValueType Next = NextValue();
        if (Next == vaInt8 || Next == vaInt16 || Next == vaInt32)
            ReadInteger(); // the item's position in an ancestor: there is none
        const TObjectRef Item = ObjectRefOf(Collection.Add());
        ReadListBegin();
        while (!EndOfList())
            ReadProperty(Item);
        ReadListEnd();
    }
    ReadListEnd();
}

std::string TReader::ReadBytes(int64_t Count) {
    // The count is checked against the remaining bytes before the string is allocated, so a count
    // larger than the stream fails before any allocation.
    FStream.RequireHolds(Count);
    std::string Bytes(static_cast<std::size_t>(Count), '\0');
    FStream.ReadBuffer(Bytes.data(), Count);
    return Bytes;
}

int32_t TReader::ReadCount() {
    const auto Count = ReadLE<int32_t>(FStream);
    FStream.RequireHolds(Count);
    return Count;
}

void TReader::DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc&, bool) {
    // The first procedure whose name matches, case-insensitively, takes the record; later matches
    // and other names are passed over.
    if (FPropFound || !SameText(Name, FPropName))
        return;
    FPropFound = true;
    ReadData(*this);
}

void TReader::DefineBinaryProperty(const std::string& Name, const TStreamProc& ReadData, const TStreamProc&, bool) {
    if (FPropFound || !SameText(Name, FPropName))
        return;
    FPropFound = true;
    if (ReadValue() != vaBinary)
        PropertyValueError();
    const std::string Bytes = ReadBytes(ReadCount());
    TMemoryStream Data;
    // The bytes are copied into a fresh memory stream that is rewound to 0, so ReadData sees
    // exactly the property's data from its start.
    Data.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
    Data.SetPosition(0);
    ReadData(Data);
}

} // namespace Kelrune
