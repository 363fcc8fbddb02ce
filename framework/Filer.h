#pragma once
// The binary component stream: what TStream::WriteComponent writes and
// TStream::ReadComponent reads, in the framework's form-file format.
//
// Layout (all numbers little-endian):
//
//   stream     = "TPF0" component
//   component  = [prefix] short(class name) short(name) property* 00 child* 00
//   prefix     = one byte F0 + flags (1 inherited, 2 child position, 4 inline),
//                followed by an integer value when flag 2 is set; written never
//   short      = one length byte n, then n bytes
//   property   = short(name) value; the name of a property of a published
//                sub-object is its path: "Owner.Sub.Property"
//   value      = one type byte, then:
//     00 Null, 01 List (values up to a 00), 02 Int8 (1 byte), 03 Int16 (2),
//     04 Int32 (4), 05 Extended (10-byte x87 extended), 06 String (short),
//     07 Ident (short), 08 False, 09 True, 0A Binary (Int32 count, bytes),
//     0B Set (shorts up to an empty one), 0C LString (Int32 count, bytes),
//     0D Nil, 0E Collection (items up to a 00; an item is an optional integer
//     value, then 01, its properties and 00), 0F Single (4), 10 Currency
//     (Int64 in ten-thousandths), 11 Date (double, days since 1899-12-30),
//     12 WString (Int32 count of UTF-16 units, 2 bytes each), 13 Int64 (8),
//     14 UTF8String (Int32 count, bytes), 15 Double (8)
//
// What the writer uses, by property kind: integers and 64-bit integers take
// the smallest of Int8, Int16, Int32 and Int64 that holds the value; double
// properties are Extended and single ones Single; strings are String up to 255
// bytes and LString beyond (bytes as they are: UTF-8); Booleans are False and
// True; enumerations are Ident; sets are Set; collections are Collection;
// binary properties are Binary. A published sub-object writes its own
// properties under its path. Properties travel only when they are stored
// (their stored condition holds), have a write accessor and differ from their
// default: an ordinal's declared default (none: always written), 0 for
// numbers of the other kinds, '' for strings; collections always travel.
// Component references and events do not travel.
//
// The reader accepts what the writer writes, plus Int64, Double, Single,
// Currency and integer values for floating-point properties and UTF8String
// for strings. It bounds every length and count by the bytes the stream still
// holds, checks every value against the property's type (integer ranges,
// identifiers of the enumeration, elements of the set) and raises EReadError
// on anything malformed or unknown, naming the property path. Child
// components are not read: a stream that holds any is refused.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kelrune/framework/Component.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/framework/TypeInfo.h"

namespace Kelrune {

class TReader;
class TWriter;

enum TValueType : uint8_t {
    vaNull = 0,
    vaList,
    vaInt8,
    vaInt16,
    vaInt32,
    vaExtended,
    vaString,
    vaIdent,
    vaFalse,
    vaTrue,
    vaBinary,
    vaSet,
    vaLString,
    vaNil,
    vaCollection,
    vaSingle,
    vaCurrency,
    vaDate,
    vaWString,
    vaInt64,
    vaUTF8String,
    vaDouble
};

using TReaderProc = std::function<void(TReader& Reader)>;
using TWriterProc = std::function<void(TWriter& Writer)>;
using TStreamProc = std::function<void(TStream& Stream)>;

// What DefineProperties talks to: a writer writes each defined property that
// has data, a reader hands the property it is reading to the procedure of the
// same name.
class TFiler {
public:
    virtual ~TFiler() = default;
    // A property written and read through the filer's own value calls.
    virtual void DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                                bool HasData) = 0;
    // A Binary property: WriteData writes the bytes into a stream, ReadData
    // reads them from a stream that holds exactly those bytes.
    virtual void DefineBinaryProperty(const std::string& Name, const TStreamProc& ReadData,
                                      const TStreamProc& WriteData, bool HasData) = 0;
    // Form inheritance is not streamed here: there is never an ancestor.
    const void* Ancestor() const noexcept { return nullptr; }
};

class TWriter : public TFiler {
public:
    explicit TWriter(TStream& Stream) : FStream(Stream) {}

    // "TPF0" and Component as the root of the stream, under its current Name.
    void WriteRootComponent(TComponent& Component);
    // The stored properties of Instance (sub-objects under their paths).
    void WriteProperties(TObjectRef Instance);

    void WriteValue(TValueType Value);
    void WriteInteger(int64_t Value);
    void WriteFloat(double Value);
    void WriteSingle(float Value);
    void WriteString(std::string_view Value);
    void WriteBoolean(bool Value);
    // False, True, nil and Null take their own value types.
    void WriteIdent(std::string_view Ident);
    // A short string: at most 255 bytes (longer text is cut).
    void WriteStr(std::string_view Value);
    void WriteListBegin() { WriteValue(vaList); }
    void WriteListEnd() { WriteValue(vaNull); }
    void WriteCollection(TCollection& Collection);

    void DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, const TStreamProc& ReadData, const TStreamProc& WriteData,
                              bool HasData) override;

private:
    void WriteProperty(TObjectRef Instance, const TPropInfo& Prop);
    void WritePropName(std::string_view Name);
    void WriteSet(const TEnumInfo& Elements, int64_t Bits);

    TStream& FStream;
    std::string FPropPath;
};

class TReader : public TFiler {
public:
    explicit TReader(TStream& Stream) : FStream(Stream) {}

    // Reads a root component stream into Component: the signature, the
    // header (the stored class name is not checked; the stored name becomes
    // the component's Name), every property and the empty child list.
    void ReadRootComponent(TComponent& Component);
    // One property record (path and value) into Instance.
    void ReadProperty(TObjectRef Instance);

    // The next value type without reading it.
    TValueType NextValue();
    TValueType ReadValue();
    // True (nothing read) when the next byte ends a list. Only the byte is
    // looked at: where a list goes on, a property name's length byte follows,
    // which may be any value.
    bool EndOfList();
    void ReadListBegin();
    void ReadListEnd();
    int64_t ReadInteger();
    double ReadFloat();
    std::string ReadString();
    bool ReadBoolean();
    // An identifier, or False, True, nil and Null for their own value types.
    std::string ReadIdent();
    // A short string.
    std::string ReadStr();
    // Clears Collection, then reads its items.
    void ReadCollection(TCollection& Collection);

    void DefineProperty(const std::string& Name, const TReaderProc& ReadData, const TWriterProc& WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, const TStreamProc& ReadData, const TStreamProc& WriteData,
                              bool HasData) override;

private:
    void ReadPropValue(TObjectRef Instance, const TPropInfo& Prop);
    int64_t ReadOrdinal(TObjectRef Instance, const TPropInfo& Prop);
    int64_t ReadSet(const TEnumInfo& Elements);
    // Bytes the stream still holds.
    int64_t BytesLeft() { return FStream.Remaining(); }
    // Count bytes, refused unless the stream holds them.
    std::string ReadBytes(int64_t Count);
    int32_t ReadCount();

    TStream& FStream;
    // The defined property being looked for, and whether a procedure took it.
    std::string FPropName;
    bool FPropFound = false;
};

// Raises EReadError("Invalid property value").
[[noreturn]] void PropertyValueError();

} // namespace Kelrune
