/*
 * Implements the component stream and the streaming assignment of TQmatComponent. Saving writes
 * the class-name prefix, then the component with its Name blanked. Loading checks the prefix and
 * reads the rest. Each load, each Assign and AssignComponent goes through LoadAllOrNothing: it
 * replays the same stream into a scratch instance of the target's class first, and into the target
 * only after that, so an exception from the first pass leaves the target untouched.
 * ResetProperties walks the published properties through the class info before an assignment reads
 * over them.
 */
#include "kelrune/tools/components/QmatBaseComp.h"

#include <algorithm>
#include <memory>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/framework/Filer.h"
#include "kelrune/framework/Published.h"
#include "kelrune/tools/components/detail/BlockAssignScope.h"

namespace Kelrune {
inline namespace QmatBaseComp {

using Detail::TBlockAssignScope;

namespace {

// Longest class name the component stream's prefix is read with.
constexpr int32_t MaxStoredClassName = 254;

// Runs Load on a scratch component of Target's class and then on Target, so
// that a stream that does not read to its end never reaches Target. A class
// that cannot be made without arguments is loaded directly.
template <class F>
void LoadAllOrNothing(TComponent& Target, F&& Load) {
    // Create is empty for a class with no argument-free constructor; then only the direct load
    // below runs, without the scratch pass.
    if (const auto& Create = Target.ClassInfo().Create) {
        const std::unique_ptr<TComponent> Scratch(Create(nullptr));
        // The scratch gets Target's BlockAssign, so a template load behaves the same in both
        // passes.
        if (auto* Flags = dynamic_cast<TQmatComponent*>(&Target))
            if (auto* ScratchFlags = dynamic_cast<TQmatComponent*>(Scratch.get()))
                ScratchFlags->SetBlockAssign(Flags->BlockAssign());
        Load(*Scratch);
    }
    // Reached only if the scratch pass did not raise; the Load lambdas rewind the stream
    // themselves, so both passes read the same bytes.
    Load(Target);
}

// The class-name prefix, then the bare component stream, into Component.
void ReadPrefixedComponent(TStream& Stream, TComponent& Component) {
    // A negative or oversized stored length is clamped: -5 reads nothing and 300 reads 254 bytes.
    // Either way the name comparison below decides.
    const int32_t Length = std::clamp(ReadLE<int32_t>(Stream), 0, MaxStoredClassName);
    std::string Stored(static_cast<std::size_t>(Length), '\0');
    Stream.ReadBuffer(Stored.data(), Length);
    if (Stored != Component.ClassName())
        ERaise("Data format type missmatch: " + Stored + " <> " + Component.ClassName());
    // Held while the read runs, so the blank Name in the stream does not replace the component's
    // own.
    const TNameKeeper KeepName(Component);
    Stream.ReadComponent(Component);
}

bool IsComponent(TObjectRef Ref) { return dynamic_cast<TComponent*>(AsPersistent(Ref)) != nullptr; }

void ResetObject(TObjectRef Instance) {
    void* Object = Instance.Object;
    // Only stored properties with a setter are touched. Class properties are the exception: they
    // are reached through their getter and need no setter.
    for (const TPropInfo* Prop : Instance.Class->AllProperties()) {
        if (!Prop->IsStored(Object) || !(Prop->HasSetter || Prop->Kind == tkClass))
            continue;
        switch (Prop->Kind) {
            case tkInteger:
            case tkEnumeration:
            case tkSet:
                // Ordinals without a declared default keep their value.
                if (Prop->Default != NoDefault)
                    Prop->SetOrd(Object, Prop->Default);
                break;
            case tkFloat:
                Prop->SetFloat(Object, 0);
                break;
            case tkInt64:
                Prop->SetOrd(Object, 0);
                break;
            case tkClass:
                // Owned sub-objects are reset; referenced components are not ours.
                if (const TObjectRef Sub = Prop->GetObject(Object); Sub && !IsComponent(Sub))
                    ResetObject(Sub);
                break;
            case tkString:
                break;
        }
    }
}

} // namespace

const TClassInfo& TQmatComponent::StaticClassInfo() {
    static const TClassInfo Info = TPublished<TQmatComponent>("TQmatComponent", &TComponent::StaticClassInfo()).Build();
    return Info;
}

bool TQmatComponent::Update() { return true; }

std::string TQmatComponent::EditorClass() { return ""; }

void TQmatComponent::SaveToStream(TStream& Stream) {
    const std::string& Name = ClassName();
    // The length goes first as Int32 so ReadPrefixedComponent can clamp it and compare the name;
    // Name is blanked only while the component itself is written.
    WriteLE<int32_t>(Stream, static_cast<int32_t>(Name.size()));
    Stream.WriteBuffer(Name.data(), static_cast<int64_t>(Name.size()));
    const TNameKeeper KeepName(*this, "");
    Stream.WriteComponent(*this);
}

void TQmatComponent::LoadFromStream(TStream& Stream) {
    // Both passes rewind to where the stream stood on entry, not to 0, so a component stream
    // inside a larger stream loads in place.
    const int64_t Start = Stream.Position();
    LoadAllOrNothing(*this, [&](TComponent& Component) {
        Stream.SetPosition(Start);
        ReadPrefixedComponent(Stream, Component);
    });
}

void TQmatComponent::SaveToFile(const std::string& FileName) {
    SaveFile(FileName, false, [this](TStream& File) { SaveToStream(File); });
}

void TQmatComponent::LoadFromFile(const std::string& FileName) {
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(File);
}

void TQmatComponent::Assign(TPersistent* Source) {
    auto* From = dynamic_cast<TQmatComponent*>(Source);
    // Differing class names go to the inherited Assign even when both objects are TQmatComponents.
    if (!From || From->ClassName() != ClassName()) {
        TComponent::Assign(Source);
        return;
    }
    TMemoryStream Stream;
    {
        // From is written with a blank Name, so its Name never reaches this component.
        const TNameKeeper KeepName(*From, "");
        From->SaveToStream(Stream);
    }
    LoadAllOrNothing(*this, [&](TComponent& Component) {
        auto& Target = static_cast<TQmatComponent&>(Component);
        Stream.SetPosition(0);
        const TNameKeeper KeepName(Target);
        ResetProperties(&Target);
        // LoadFromStream runs its own scratch pass inside each pass here, so for a class that
        // Create can make the stream is read four times in all.
        Target.LoadFromStream(Stream);
    });
}

void TQmatComponent::AssignTemplate(TPersistent* Source) {
    const TBlockAssignScope SelfScope(this);
    const TBlockAssignScope SourceScope(dynamic_cast<TQmatComponent*>(Source));
    Assign(Source);
}

void TQmatComponent::LoadTemplateFromStream(TStream& Stream) {
    const TBlockAssignScope Scope(this);
    LoadFromStream(Stream);
}

void TQmatComponent::LoadTemplateFromFile(const std::string& FileName) {
    const TBlockAssignScope Scope(this);
    LoadFromFile(FileName);
}

void TQmatComponent::SaveTemplateToStream(TStream& Stream) {
    const TBlockAssignScope Scope(this);
    SaveToStream(Stream);
}

void TQmatComponent::SaveTemplateToFile(const std::string& FileName) {
    const TBlockAssignScope Scope(this);
    SaveToFile(FileName);
}

void ResetProperties(TPersistent* Instance) {
    if (Instance)
        ResetObject(ObjectRefOf(Instance));
}

void AssignComponent(TComponent* Source, TComponent* Dest) {
    if (!Source || !Dest)
        ERaise("AssignComponent: Source or Dest = nil");
    if (Source->ClassName() != Dest->ClassName())
        ERaise(Source->ClassName() + " <> " + Dest->ClassName());
    TMemoryStream Stream;
    {
        const TNameKeeper KeepName(*Source, "");
        Stream.WriteComponent(*Source);
    }
    LoadAllOrNothing(*Dest, [&](TComponent& Component) {
        Stream.SetPosition(0);
        const TNameKeeper KeepName(Component);
        ResetProperties(&Component);
        Stream.ReadComponent(Component);
    });
}

} // namespace QmatBaseComp
} // namespace Kelrune
