/*
 * Builds each class's published-property table once, in a function-local static, by chaining
 * TPublished calls; the ClassInfo overrides hand that table to the streaming code. Every Default
 * given in a table equals the matching field initializer, so a newly built component holds its
 * defaults. FillAll then moves every published value away from its default. StreamOf captures what
 * SaveToStream writes as a byte string, so two components can be compared by their saved output.
 */
#pragma once
// A component that publishes every kind the component stream carries: integers
// of each width, a 64-bit integer, single and double, strings, a Boolean, an
// enumeration, a set, a property with a stored condition, an owned persistent
// sub-object, a collection, a vector (with its DataValues), a referenced
// component and a binary property of its own. Shared by the component tests
// and the stream fuzzer.
#include <cstdint>
#include <memory>
#include <string>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Filer.h"
#include "kelrune/framework/Published.h"
#include "kelrune/tools/components/QmatBaseComp.h"

namespace KelruneTest {

using namespace Kelrune;

enum TColour { clRed, clGreen, clBlue };
// Chosen by the argument's type. The names are listed in declaration order, so each enumerator's
// value is its index in the list.
inline const TEnumInfo& EnumInfo(TColour) {
    static const TEnumInfo Info{"TColour", {"clRed", "clGreen", "clBlue"}};
    return Info;
}

enum TStyle { stBold, stItalic, stUnderline };
// The values 0 to 2 serve as bit positions in TStyles. A mask of 1 << stBold (that is, 1) is the
// set holding stBold alone.
inline const TEnumInfo& EnumInfo(TStyle) {
    static const TEnumInfo Info{"TStyle", {"stBold", "stItalic", "stUnderline"}};
    return Info;
}
using TStyles = TSet<TStyle>;

// An owned sub-object, as a font is for a control.
class TFontLike : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo() {
        // The defaults 10 and 0 (false) match FSize and FBold. Face and Height are given no
        // Default.
        static const TClassInfo Info = TPublished<TFontLike>("TFontLike", &TPersistent::StaticClassInfo())
                                           .Property("Size", &TFontLike::Size, &TFontLike::SetSize)
                                           .Default(10)
                                           .Property("Bold", &TFontLike::Bold, &TFontLike::SetBold)
                                           .Default(0)
                                           .Property("Face", &TFontLike::Face, &TFontLike::SetFace)
                                           .Property("Height", &TFontLike::Height, &TFontLike::SetHeight)
                                           .Build();
        return Info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    int32_t Size() const { return FSize; }
    void SetSize(int32_t V) { FSize = V; }
    bool Bold() const { return FBold; }
    void SetBold(bool V) { FBold = V; }
    const std::string& Face() const { return FFace; }
    void SetFace(const std::string& V) { FFace = V; }
    double Height() const { return FHeight; }
    void SetHeight(double V) { FHeight = V; }

private:
    int32_t FSize = 10;
    bool FBold = false;
    std::string FFace;
    double FHeight = 0;
};

class TKindsItem : public TCollectionItem {
public:
    static const TClassInfo& StaticClassInfo() {
        // Its two properties are streamed for each element of TKindsComponent's Items collection.
        static const TClassInfo Info = TPublished<TKindsItem>("TKindsItem", &TCollectionItem::StaticClassInfo())
                                           .Property("Value", &TKindsItem::Value, &TKindsItem::SetValue)
                                           .Property("Label", &TKindsItem::Label, &TKindsItem::SetLabel)
                                           .Build();
        return Info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    using TCollectionItem::TCollectionItem;
    int32_t Value() const { return FValue; }
    void SetValue(int32_t V) { FValue = V; }
    const std::string& Label() const { return FLabel; }
    void SetLabel(const std::string& V) { FLabel = V; }

private:
    int32_t FValue = 0;
    std::string FLabel;
};

class TKindsComponent : public TQmatComponent {
public:
    static const TClassInfo& StaticClassInfo() {
        using T = TKindsComponent;
        // The defaults -1, 0, 7, 1 (true), clGreen and 1 << stBold match the field initializers
        // below. Guarded also takes a Stored predicate, and ReadOnly is published with a getter
        // only.
        static const TClassInfo Info = TPublished<T>("TKindsComponent", &TQmatComponent::StaticClassInfo())
                                           .Property("Tiny", &T::Tiny, &T::SetTiny)
                                           .Default(-1)
                                           .Property("Octet", &T::Octet, &T::SetOctet)
                                           .Default(0)
                                           .Property("Short", &T::Short, &T::SetShort)
                                           .Property("Word", &T::Word, &T::SetWord)
                                           .Property("Count", &T::Count, &T::SetCount)
                                           .Default(7)
                                           .Property("Cardinal", &T::Cardinal, &T::SetCardinal)
                                           .Property("Big", &T::Big, &T::SetBig)
                                           .Property("Ratio", &T::Ratio, &T::SetRatio)
                                           .Property("Real", &T::Real, &T::SetReal)
                                           .Property("Text", &T::Text, &T::SetText)
                                           .Property("Flag", &T::Flag, &T::SetFlag)
                                           .Default(1)
                                           .Property("Colour", &T::Colour, &T::SetColour)
                                           .Default(clGreen)
                                           .Property("Styles", &T::Styles, &T::SetStyles)
                                           .Default(1 << stBold)
                                           .Property("Guarded", &T::Guarded, &T::SetGuarded)
                                           .Default(0)
                                           .Stored(&T::GuardedStored)
                                           .Property("ReadOnly", &T::ReadOnly, nullptr)
                                           .Property("Font", &T::Font, &T::SetFont)
                                           .Property("Items", &T::Items, &T::SetItems)
                                           .Property("Values", &T::Values, &T::SetValues)
                                           .Property("Matrix", &T::Matrix, &T::SetMatrix)
                                           .Property("Partner", &T::Partner, &T::SetPartner)
                                           .Build();
        return Info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // The factory passed to FItems builds a TKindsItem bound to that collection. As a result,
    // every item the collection adds is a TKindsItem.
    explicit TKindsComponent(TComponent* AOwner)
        : TQmatComponent(AOwner), FItems([](TCollection& C) -> TCollectionItem* { return new TKindsItem(&C); }) {}

    int8_t Tiny() const { return FTiny; }
    void SetTiny(int8_t V) { FTiny = V; }
    uint8_t Octet() const { return FOctet; }
    void SetOctet(uint8_t V) { FOctet = V; }
    int16_t Short() const { return FShort; }
    void SetShort(int16_t V) { FShort = V; }
    uint16_t Word() const { return FWord; }
    void SetWord(uint16_t V) { FWord = V; }
    int32_t Count() const { return FCount; }
    void SetCount(int32_t V) { FCount = V; }
    uint32_t Cardinal() const { return FCardinal; }
    void SetCardinal(uint32_t V) { FCardinal = V; }
    int64_t Big() const { return FBig; }
    void SetBig(int64_t V) { FBig = V; }
    float Ratio() const { return FRatio; }
    void SetRatio(float V) { FRatio = V; }
    double Real() const { return FReal; }
    void SetReal(double V) { FReal = V; }
    const std::string& Text() const { return FText; }
    void SetText(const std::string& V) { FText = V; }
    bool Flag() const { return FFlag; }
    void SetFlag(bool V) { FFlag = V; }
    TColour Colour() const { return FColour; }
    void SetColour(TColour V) { FColour = V; }
    TStyles Styles() const { return FStyles; }
    void SetStyles(TStyles V) { FStyles = V; }
    // Stored only while StoreGuarded is set.
    int32_t Guarded() const { return FGuarded; }
    void SetGuarded(int32_t V) { FGuarded = V; }
    bool GuardedStored() const { return StoreGuarded; }
    // Always 5, and no setter is published for it.
    int32_t ReadOnly() const { return 5; }
    TFontLike* Font() { return &FFont; }
    // The font and the collection are members. These setters ignore their argument, and the
    // objects are reached through the pointers their getters return.
    void SetFont(TFontLike*) {}
    TCollection* Items() { return &FItems; }
    void SetItems(TCollection*) {}
    TVec* Values() { return &FValues; }
    // Copies into the member vector, so the address returned by Values() stays the same. V must
    // not be null.
    void SetValues(TVec* V) { FValues.Copy(*V); }
    TQmat* Matrix() { return &FMatrix; }
    void SetMatrix(TQmat* M) { FMatrix.Copy(*M); }
    TComponent* Partner() { return FPartner; }
    void SetPartner(TComponent* V) { FPartner = V; }
    // The static_cast holds because the factory set up in the constructor builds only TKindsItem.
    // i goes to Items unchecked here.
    TKindsItem& Item(int32_t i) { return static_cast<TKindsItem&>(*FItems.Items(i)); }

    // The binary property "Blob", written while it holds bytes.
    std::string Blob;
    // Set by default, so Guarded is stored. Clearing it makes GuardedStored report false.
    bool StoreGuarded = true;
    void DefineProperties(TFiler& Filer) override {
        // The base class defines its own properties first, then Blob is added. The final argument
        // is true only while Blob holds bytes.
        TQmatComponent::DefineProperties(Filer);
        Filer.DefineBinaryProperty(
            "Blob",
            [this](TStream& S) {
                // Blob is sized to the stream's whole size before the bytes are read. An empty
                // stream leaves Blob empty.
                Blob.assign(static_cast<std::size_t>(S.Size()), '\0');
                S.ReadBuffer(Blob.data(), S.Size());
            },
            [this](TStream& S) { S.WriteBuffer(Blob.data(), static_cast<int64_t>(Blob.size())); }, !Blob.empty());
    }

private:
    int8_t FTiny = -1;
    uint8_t FOctet = 0;
    int16_t FShort = 0;
    uint16_t FWord = 0;
    int32_t FCount = 7;
    uint32_t FCardinal = 0;
    int64_t FBig = 0;
    float FRatio = 0;
    double FReal = 0;
    std::string FText;
    bool FFlag = true;
    TColour FColour = clGreen;
    // Built from the mask 1 << stBold, the default given in the table.
    TStyles FStyles{1 << stBold};
    int32_t FGuarded = 0;
    TFontLike FFont;
    TCollection FItems;
    TVec FValues;
    TQmat FMatrix;
    TComponent* FPartner = nullptr;
};

// Gives every published property a value other than its default.
inline void FillAll(TKindsComponent& C) {
    // Each value is chosen to need its exact width. 200 does not fit int8 but fits uint8. 60000
    // exceeds int16's maximum. 4000000000 exceeds int32's maximum. -5000000000 needs more than 32
    // bits.
    C.SetTiny(-100);
    C.SetOctet(200);
    C.SetShort(-30000);
    C.SetWord(60000);
    C.SetCount(-2000000000);
    C.SetCardinal(4000000000u);
    C.SetBig(-5000000000LL);
    C.SetRatio(0.1f);
    C.SetReal(-1.0 / 3.0);
    // 300 'x' characters followed by the two UTF-8 bytes of é, giving 302 bytes. That is longer
    // than 255, and the text is not pure ASCII.
    C.SetText(std::string(300, 'x') + "\xc3\xa9");
    C.SetFlag(false);
    C.SetColour(clBlue);
    C.SetStyles(TStyles{}.Include(stItalic).Include(stUnderline));
    C.SetGuarded(42);
    C.SetTag(-9);
    C.Font()->SetSize(14);
    C.Font()->SetBold(true);
    C.Font()->SetFace("Mono");
    C.Font()->SetHeight(2.5);
    // Adds two items with Value 10 and 11 and Label "item0" and "item1".
    for (int i = 0; i < 2; ++i) {
        auto& Item = static_cast<TKindsItem&>(*C.Items()->Add());
        Item.SetValue(10 + i);
        Item.SetLabel("item" + std::to_string(i));
    }
    // Three complex elements: 0, 1.5-0.25i and 3-0.5i.
    C.Values()->Size(3, true);
    for (int32_t i = 0; i < 3; ++i)
        C.Values()->CValues()[static_cast<std::size_t>(i)] = TCplx{1.5 * i, -0.25 * i};
    C.Values()->SetCaption("vals");
    C.Values()->SetTag(3);
    // A 2 x 3 complex matrix whose element k is 0.5k + (1-k)i. For example, k = 0 gives i and k =
    // 5 gives 2.5-4i.
    C.Matrix()->Size(2, 3, true);
    for (int32_t i = 0; i < 6; ++i)
        C.Matrix()->CValuesPtr()[i] = TCplx{0.5 * i, 1.0 - i};
    C.Matrix()->SetCaption("grid");
    // The length 3 is given explicitly because the bytes begin with a NUL. Building the string
    // from the pointer alone would stop there and leave it empty.
    C.Blob = std::string("\x00\x01\xff", 3);
}

// The component's stream, as a fingerprint of its stored state.
inline std::string StreamOf(TKindsComponent& C) {
    TMemoryStream S;
    C.SaveToStream(S);
    // The copy is taken from Memory() for Size() bytes, so any NUL bytes in the output are kept.
    return {reinterpret_cast<const char*>(S.Memory()), static_cast<std::size_t>(S.Size())};
}

} // namespace KelruneTest
