/*
 * Tests how TQmatComponent streams, resets and assigns, using TKindsComponent, whose published
 * properties cover each kind of value, together with its FillAll and StreamOf helpers. Saving and
 * loading, leaving default values out of the stream, ResetProperties, Assign and AssignComponent
 * are each checked against the bytes StreamOf produces. Refusal of other classes and of a wrong
 * stored class name is tested, and so is the rule that a truncated, corrupted or refused load
 * leaves the target as it was. Three local subclasses cover special cases: one only has another
 * class name, one logs BlockAssign changes and stream calls, and one has a setter that can refuse
 * a value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelrune/tests/common/FailedSave.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tests/components/KindsComponent.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Another class of the same make: its streams must not load into the base's.
class TDerivedKinds : public TKindsComponent {
public:
    static const TClassInfo& StaticClassInfo() {
        // Registered under its own name but with TKindsComponent's class info as parent, so it has
        // the same properties while its stored class name differs.
        static const TClassInfo Info =
            TPublished<TDerivedKinds>("TDerivedKinds", &TKindsComponent::StaticClassInfo()).Build();
        return Info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    using TKindsComponent::TKindsComponent;
};

// Records the flag changes, saves and loads of labelled components in one log
// (the scratch components that loads make carry no label).
std::vector<std::string> Log;

class TRecordingKinds : public TKindsComponent {
public:
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo Info =
            TPublished<TRecordingKinds>("TRecordingKinds", &TKindsComponent::StaticClassInfo()).Build();
        return Info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    using TKindsComponent::TKindsComponent;

    // Each flag change is logged after the base class applies it. Saves and loads log whether
    // BlockAssign was set at that moment, which tells template operations apart from plain ones.
    void SetBlockAssign(bool Value) override {
        TKindsComponent::SetBlockAssign(Value);
        Note(Value ? "block" : "unblock");
    }
    void SaveToStream(TStream& Stream) override {
        Note(BlockAssign() ? "save in template" : "save");
        TKindsComponent::SaveToStream(Stream);
    }
    void LoadFromStream(TStream& Stream) override {
        Note(BlockAssign() ? "load in template" : "load");
        TKindsComponent::LoadFromStream(Stream);
    }

private:
    void Note(const std::string& What) {
        if (!Label.empty())
            Log.push_back(Label + " " + What);
    }

public:
    std::string Label;
};

// Refuses Count 13 unless told otherwise: a value that reads but cannot be set.
class TFussyKinds : public TKindsComponent {
public:
    static const TClassInfo& StaticClassInfo() {
        // Adds the published Fussy property to those inherited from TKindsComponent.
        static const TClassInfo Info = TPublished<TFussyKinds>("TFussyKinds", &TKindsComponent::StaticClassInfo())
                                           .Property("Fussy", &TFussyKinds::Fussy, &TFussyKinds::SetFussy)
                                           .Build();
        return Info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    using TKindsComponent::TKindsComponent;

    int32_t Fussy() const { return FFussy; }
    // Raising here makes a load or assign fail partway, after earlier properties have already been
    // read.
    void SetFussy(int32_t V) {
        if (V == 13 && !AllowThirteen)
            ERaise("Fussy: 13");
        FFussy = V;
    }
    // Lets the source object hold 13, which a target with the default false refuses when it reads
    // the value.
    bool AllowThirteen = false;

private:
    int32_t FFussy = 0;
};

// Replaces S's contents with Bytes and rewinds it.
void Refill(TMemoryStream& S, const std::string& Bytes) {
    // Clears, writes and rewinds, so the next load starts at the first byte.
    S.Clear();
    S.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
    S.SetPosition(0);
}

void LoadBytes(TQmatComponent& C, const std::string& Bytes) {
    TMemoryStream S;
    Refill(S, Bytes);
    C.LoadFromStream(S);
}

bool Holds(const std::string& Stream, const std::string& PropertyPath) {
    // The stream stores each property path after a single length byte, so "Guarded" is searched
    // for as byte 7 followed by "Guarded". Nested properties appear as dotted paths such as
    // "Font.Size".
    return Stream.find(static_cast<char>(PropertyPath.size()) + PropertyPath) != std::string::npos;
}

TEST(QmatComponent, SaveAndLoadReproduceEveryPublishedKind) {
    TKindsComponent Partner(nullptr);
    TKindsComponent Source(nullptr);
    FillAll(Source);
    // Source gets a partner so the test can show that the reference is not carried over.
    Source.SetPartner(&Partner);
    Source.SetName("Source");
    TKindsComponent Target(nullptr);
    Target.SetName("Target");

    // The load replaces the published values but not Name: each component keeps its own name.
    LoadBytes(Target, StreamOf(Source));

    EXPECT_EQ(Target.Name(), "Target");
    EXPECT_EQ(Source.Name(), "Source");
    EXPECT_EQ(Target.Tiny(), -100);
    EXPECT_EQ(Target.Octet(), 200);
    EXPECT_EQ(Target.Short(), -30000);
    EXPECT_EQ(Target.Word(), 60000);
    EXPECT_EQ(Target.Count(), -2000000000);
    EXPECT_EQ(Target.Cardinal(), 4000000000u);
    EXPECT_EQ(Target.Big(), -5000000000LL);
    EXPECT_EQ(Target.Ratio(), 0.1f);
    EXPECT_EQ(Target.Real(), -1.0 / 3.0);
    EXPECT_EQ(Target.Text(), Source.Text());
    EXPECT_FALSE(Target.Flag());
    EXPECT_EQ(Target.Colour(), clBlue);
    EXPECT_EQ(Target.Styles(), Source.Styles());
    EXPECT_EQ(Target.Guarded(), 42);
    EXPECT_EQ(Target.Tag(), -9);
    EXPECT_EQ(Target.Font()->Size(), 14);
    EXPECT_TRUE(Target.Font()->Bold());
    EXPECT_EQ(Target.Font()->Face(), "Mono");
    EXPECT_EQ(Target.Font()->Height(), 2.5);
    ASSERT_EQ(Target.Items()->Count(), 2);
    EXPECT_EQ(Target.Item(1).Value(), 11);
    EXPECT_EQ(Target.Item(1).Label(), "item1");
    ASSERT_TRUE(Target.Values()->Complex());
    ASSERT_EQ(Target.Values()->Length(), 3);
    EXPECT_EQ(Target.Values()->CValues()[2].Re, 3.0);
    EXPECT_EQ(Target.Values()->CValues()[2].Im, -0.5);
    EXPECT_EQ(Target.Values()->Caption(), "vals");
    EXPECT_EQ(Target.Values()->Tag(), 3);
    ASSERT_EQ(Target.Matrix()->Rows(), 2);
    ASSERT_EQ(Target.Matrix()->Cols(), 3);
    ASSERT_TRUE(Target.Matrix()->Complex());
    EXPECT_EQ(Target.Matrix()->CValuesPtr()[5].Re, 2.5);
    EXPECT_EQ(Target.Matrix()->CValuesPtr()[5].Im, -4.0);
    EXPECT_EQ(Target.Matrix()->Caption(), "grid");
    EXPECT_EQ(Target.Blob, Source.Blob);
    // Component references do not travel.
    EXPECT_EQ(Target.Partner(), nullptr);
    // Saving the loaded target gives the same bytes as the source, so the load lost and added
    // nothing.
    EXPECT_EQ(StreamOf(Target), StreamOf(Source));
}

TEST(QmatComponent, DefaultsStayOutOfTheStreamAndStoredConditionsDecide) {
    TKindsComponent C(nullptr);
    const std::string Fresh = StreamOf(C);
    // The first 23 bytes are a 4-byte length, the 15-character class name and four more bytes.
    EXPECT_EQ(Fresh.substr(0, 4 + 15 + 4), std::string("\x0f\0\0\0TKindsComponentTPF0", 23));
    for (const char* AtDefault : {"Tiny", "Octet", "Count", "Flag", "Colour", "Styles", "Guarded", "Tag", "Big",
                                  "Ratio", "Text", "Font.Size", "Font.Bold", "Font.Face", "Blob", "ReadOnly"})
        EXPECT_FALSE(Holds(Fresh, AtDefault)) << AtDefault;
    // Integers without a declared default, the vector and collections always travel.
    for (const char* Always : {"Short", "Word", "Cardinal", "Items", "Values.Length", "Values.DataValues"})
        EXPECT_TRUE(Holds(Fresh, Always)) << Always;

    C.SetGuarded(5);
    // Guarded is written once it differs from its default. Clearing StoreGuarded keeps it out even
    // so, so the stored condition decides and not the value.
    EXPECT_TRUE(Holds(StreamOf(C), "Guarded"));
    C.StoreGuarded = false;
    EXPECT_FALSE(Holds(StreamOf(C), "Guarded"));
}

TEST(ResetProperties, PutsEachKindBackByItsOwnRule) {
    TKindsComponent Partner(nullptr);
    Partner.SetCount(1);
    TKindsComponent C(nullptr);
    FillAll(C);
    C.SetPartner(&Partner);
    ResetProperties(&C);

    // Ordinals with a declared default return to it; those without keep their value.
    EXPECT_EQ(C.Tiny(), -1);
    EXPECT_EQ(C.Octet(), 0);
    // After the reset Count is 7, not 0, which is its declared default.
    EXPECT_EQ(C.Count(), 7);
    EXPECT_TRUE(C.Flag());
    EXPECT_EQ(C.Colour(), clGreen);
    EXPECT_EQ(C.Styles(), TStyles{}.Include(stBold));
    EXPECT_EQ(C.Guarded(), 0);
    EXPECT_EQ(C.Tag(), 0);
    EXPECT_EQ(C.Short(), -30000);
    EXPECT_EQ(C.Word(), 60000);
    EXPECT_EQ(C.Cardinal(), 4000000000u);
    // Floating point and 64-bit integers become 0; strings are left.
    EXPECT_EQ(C.Big(), 0);
    EXPECT_EQ(C.Ratio(), 0);
    EXPECT_EQ(C.Real(), 0);
    EXPECT_EQ(C.Text(), std::string(300, 'x') + "\xc3\xa9");
    // Owned sub-objects are reset recursively; a referenced component is not followed.
    EXPECT_EQ(C.Font()->Size(), 10);
    EXPECT_FALSE(C.Font()->Bold());
    EXPECT_EQ(C.Font()->Height(), 0);
    EXPECT_EQ(C.Font()->Face(), "Mono");
    EXPECT_EQ(Partner.Count(), 1);
    // The vector's published properties declare no default.
    EXPECT_EQ(C.Values()->Length(), 3);
    EXPECT_EQ(C.Values()->Tag(), 3);

    FillAll(C);
    C.StoreGuarded = false;
    // With StoreGuarded false, ResetProperties also leaves Guarded at 42, so the stored condition
    // decides resetting as well as writing.
    ResetProperties(&C);
    EXPECT_EQ(C.Guarded(), 42);
}

TEST(QmatComponent, AssignResetsFirstSoSourceDefaultsArriveToo) {
    TKindsComponent Source(nullptr);
    Source.SetCount(3);
    Source.SetName("Source");
    TKindsComponent Target(nullptr);
    FillAll(Target);
    Target.SetName("Target");

    // Assign resets the target and then reads the source's stream. Count 3 arrives through the
    // stream, while Tiny, Flag, Big and Font.Size get their values from the reset because the
    // source leaves defaults out.
    Target.Assign(&Source);

    EXPECT_EQ(Target.Name(), "Target");
    EXPECT_EQ(Source.Name(), "Source");
    EXPECT_EQ(Target.Count(), 3);
    EXPECT_EQ(Target.Tiny(), -1);
    EXPECT_TRUE(Target.Flag());
    EXPECT_EQ(Target.Big(), 0);
    EXPECT_EQ(Target.Font()->Size(), 10);
    // Properties without default travel whatever their value.
    EXPECT_EQ(Target.Short(), 0);
    EXPECT_EQ(Target.Items()->Count(), 0);
    EXPECT_EQ(Target.Values()->Length(), 0);
    // Strings are not reset and an empty one is not written: the target keeps its own.
    EXPECT_EQ(Target.Text(), std::string(300, 'x') + "\xc3\xa9");
}

TEST(QmatComponent, AssignFromAnotherClassRaisesTheAssignmentError) {
    TKindsComponent Target(nullptr);
    TComponent Plain(nullptr);
    TDerivedKinds Derived(nullptr);
    // The message names the source's class, or "nil" for a null source. A derived class is refused
    // as well.
    EXPECT_EQ(RaisedMessage([&] { Target.Assign(&Plain); }), "Cannot assign a TComponent to a TKindsComponent");
    EXPECT_EQ(RaisedMessage([&] { Target.Assign(&Derived); }), "Cannot assign a TDerivedKinds to a TKindsComponent");
    EXPECT_EQ(RaisedMessage([&] { Target.Assign(nullptr); }), "Cannot assign a nil to a TKindsComponent");
}

TEST(QmatComponent, AStoredClassNameOtherThanTheComponentsRaisesTheMismatch) {
    TKindsComponent Base(nullptr);
    TDerivedKinds Derived(nullptr);
    Derived.SetCount(11);
    // The mismatch is raised before any property is read, so Count keeps the 11 set before the
    // load.
    EXPECT_EQ(RaisedMessage([&] { LoadBytes(Derived, StreamOf(Base)); }),
              "Data format type missmatch: TKindsComponent <> TDerivedKinds");
    EXPECT_EQ(Derived.Count(), 11);

    // The stored length is clamped to 0..254 before the name is read.
    const std::string Rest = StreamOf(Base).substr(4 + 15);
    auto WithLength = [&](int32_t Length, const std::string& Name) {
        std::string Bytes(4, '\0');
        StoreLE(Bytes.data(), Length);
        return Bytes + Name + Rest;
    };
    // A length of 0 or a negative length reads an empty name. A length of 300 is cut to 254, so
    // only 254 'A's are read.
    EXPECT_EQ(RaisedMessage([&] { LoadBytes(Base, WithLength(0, "")); }),
              "Data format type missmatch:  <> TKindsComponent");
    EXPECT_EQ(RaisedMessage([&] { LoadBytes(Base, WithLength(-5, "")); }),
              "Data format type missmatch:  <> TKindsComponent");
    EXPECT_EQ(RaisedMessage([&] { LoadBytes(Base, WithLength(300, std::string(300, 'A'))); }),
              "Data format type missmatch: " + std::string(254, 'A') + " <> TKindsComponent");
    // A length beyond the stream's end is a read error, not a huge name.
    EXPECT_EQ(RaisedMessage<EReadError>([&] { LoadBytes(Base, WithLength(200, "TK").substr(0, 4 + 2 + 100)); }),
              "Stream read error");
}

class FailedLoad : public ::testing::Test {
protected:
    // Before is a snapshot of Target holding non-default values: count 99, text "keep", two vector
    // elements and one item. ExpectUnchanged compares against it after each failure, together with
    // the name and a cleared BlockAssign.
    void SetUp() override {
        FillAll(Source);
        Good = StreamOf(Source);
        Target.SetName("Target");
        Target.SetCount(99);
        Target.SetText("keep");
        Target.Values()->Size(2, false);
        Target.Items()->Add();
        Before = StreamOf(Target);
    }
    void ExpectUnchanged(const std::string& What) {
        EXPECT_EQ(StreamOf(Target), Before) << What;
        EXPECT_EQ(Target.Name(), "Target") << What;
        EXPECT_FALSE(Target.BlockAssign()) << What;
    }
    TKindsComponent Source{nullptr};
    TKindsComponent Target{nullptr};
    std::string Good;
    std::string Before;
};

TEST_F(FailedLoad, ATruncatedStreamLeavesTheComponentAsItWas) {
    // Each prefix of a good stream, from 0 bytes up to one byte short, must throw and leave Target
    // as it was, for both the plain load and the template load.
    for (std::size_t Length = 0; Length < Good.size(); ++Length) {
        const std::string Cut = Good.substr(0, Length);
        EXPECT_THROW(LoadBytes(Target, Cut), Exception) << Length;
        ExpectUnchanged("cut at " + std::to_string(Length));
        TMemoryStream S;
        Refill(S, Cut);
        EXPECT_THROW(Target.LoadTemplateFromStream(S), Exception) << Length;
        ExpectUnchanged("template cut at " + std::to_string(Length));
    }
}

TEST_F(FailedLoad, ACorruptedStreamLeavesTheComponentAsItWas) {
    auto Replaced = [&](const std::string& From, const std::string& To) {
        std::string Bytes = Good;
        // rfind picks the last match; EXPECT_NE fails the case if the text is not in the stream at
        // all.
        const std::size_t At = Bytes.rfind(From);
        EXPECT_NE(At, std::string::npos) << From;
        return Bytes.replace(At, From.size(), To);
    };
    struct Case {
        std::string Bytes;
        const char* Message;
    };
    // Each message starts with "Error reading" and the property path. An unknown property name is
    // reported under the name found in the stream.
    const Case Cases[] = {
        {Replaced("clBlue", "clPink"), "Error reading Colour: Invalid property value"},
        {Replaced("\x05Items", "\x05Itemz"), "Error reading Itemz: Property Itemz does not exist"},
        {Replaced("stItalic", "stItalix"), "Error reading Styles: Invalid property value"},
        // The first stream inside a DataValues (the matrix's) with another
        // format magic.
        {Replaced(std::string("\x00\x13\x7a\x47", 4), std::string("\x00\x14\x7a\x47", 4)),
         "Error reading Matrix.DataValues: Wrong file format!"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(RaisedMessage([&] { LoadBytes(Target, C.Bytes); }), C.Message);
        ExpectUnchanged(C.Message);
    }
}

// To's setter refuses 13, and Assign, AssignTemplate and AssignComponent each leave Count at 99.
// After the failure neither side keeps BlockAssign raised.
TEST_F(FailedLoad, AFailedAssignLeavesTheComponentAsItWas) {
    TFussyKinds From(nullptr);
    From.AllowThirteen = true;
    From.SetFussy(13);
    From.SetCount(1);
    TFussyKinds To(nullptr);
    To.SetCount(99);
    EXPECT_EQ(RaisedMessage([&] { To.Assign(&From); }), "Error reading Fussy: Fussy: 13");
    EXPECT_EQ(To.Count(), 99);
    EXPECT_EQ(RaisedMessage([&] { To.AssignTemplate(&From); }), "Error reading Fussy: Fussy: 13");
    EXPECT_EQ(To.Count(), 99);
    EXPECT_FALSE(To.BlockAssign());
    EXPECT_FALSE(From.BlockAssign());
    EXPECT_EQ(RaisedMessage([&] { AssignComponent(&From, &To); }), "Error reading Fussy: Fussy: 13");
    EXPECT_EQ(To.Count(), 99);
}

TEST(AssignComponent, CopiesThroughTheBareStreamAndRefusesOtherClasses) {
    TKindsComponent Source(nullptr);
    FillAll(Source);
    Source.SetName("Source");
    TKindsComponent Dest(nullptr);
    Dest.SetName("Dest");
    Dest.SetText("own");
    // The destination ends up byte-for-byte equal to the source, so even Dest's own Text "own" is
    // replaced; only Name is kept.
    AssignComponent(&Source, &Dest);
    EXPECT_EQ(StreamOf(Dest), StreamOf(Source));
    EXPECT_EQ(Dest.Name(), "Dest");

    TDerivedKinds Other(nullptr);
    Other.SetCount(5);
    // Unlike Assign, the refusal message here is just the two class names, and the destination is
    // left untouched.
    EXPECT_EQ(RaisedMessage([&] { AssignComponent(&Source, &Other); }), "TKindsComponent <> TDerivedKinds");
    EXPECT_EQ(Other.Count(), 5);
}

TEST(QmatComponent, TemplateOperationsRaiseBlockAssignForTheirDuration) {
    Log.clear();
    TRecordingKinds Source(nullptr);
    Source.Label = "S";
    Source.SetCount(2);
    TRecordingKinds Target(nullptr);
    Target.Label = "T";
    // The target raises BlockAssign before the source and lowers it after. The save and the load
    // both run while both flags are up.
    Target.AssignTemplate(&Source);
    EXPECT_EQ(Log, (std::vector<std::string>{"T block", "S block", "S save in template", "T load in template",
                                             "S unblock", "T unblock"}));
    EXPECT_EQ(Target.Count(), 2);

    Log.clear();
    TMemoryStream S;
    // Each template stream operation raises BlockAssign around its own save or load and lowers it
    // afterwards.
    Target.SaveTemplateToStream(S);
    S.SetPosition(0);
    Target.LoadTemplateFromStream(S);
    EXPECT_EQ(Log, (std::vector<std::string>{"T block", "T save in template", "T unblock", "T block",
                                             "T load in template", "T unblock"}));
}

class QmatComponentFiles : public TTempDirTest {};

TEST_F(QmatComponentFiles, FilesRoundTripAndAMissingFileRaises) {
    TKindsComponent Source(nullptr);
    FillAll(Source);
    Source.SaveToFile(PathOf("a.cfg"));
    TKindsComponent Target(nullptr);
    Target.LoadFromFile(PathOf("a.cfg"));
    EXPECT_EQ(StreamOf(Target), StreamOf(Source));

    Source.SetCount(4);
    Source.SaveTemplateToFile(PathOf("t.cfg"));
    Target.LoadTemplateFromFile(PathOf("t.cfg"));
    EXPECT_EQ(Target.Count(), 4);

    const std::string Missing = PathOf("missing.cfg");
    // The open error's message includes the missing path. The failed template load also leaves
    // BlockAssign cleared and Count at 4.
    EXPECT_NE(RaisedMessage<EFOpenError>([&] { Target.LoadFromFile(Missing); }).find(Missing), std::string::npos);
    EXPECT_THROW(Target.LoadTemplateFromFile(Missing), EFOpenError);
    EXPECT_FALSE(Target.BlockAssign());
    EXPECT_EQ(Target.Count(), 4);
}

// The component's saver under a file-size limit that stops it part way (the
// core's savers are tested alike in the framework tests).
TEST_F(QmatComponentFiles, AFailedSaveKeepsTheOldFile) {
    TKindsComponent Source(nullptr);
    FillAll(Source);
    // A 3000-character Text makes the saved data large, so the file-size limit can stop the save
    // partway.
    Source.SetText(std::string(3000, 'x'));
    ExpectFailedSaveKeepsTheFile(Dir, [&](const std::string& Name) { Source.SaveToFile(Name); });
}

} // namespace
