#pragma once
// The base of the library's non-visual components: a self-describing stream
// form, whole-component assignment by streaming, configuration and template
// files (".cfg"), and the flags for editors and template loads. Beside it two
// routines for any persistent object: ResetProperties and AssignComponent.
//
// Component stream (SaveToStream, and every configuration or template file):
//   Int32 n, little-endian: the length of the class name
//   n bytes: the class name (ClassName), no terminator
//   the binary component stream of the component (framework/Filer.h, it
//   begins with "TPF0"), written while the component's Name is ''.
//
// Loads are all or nothing: a stream is first read into a scratch component
// of the same class, and only when that read to its end is it read into the
// component itself. So a truncated, corrupted or foreign stream raises and
// leaves the component as it was; the component's Name never changes.
#include <string>

#include "kelrune/framework/Component.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune {
inline namespace QmatBaseComp {

class TQmatComponent : public TComponent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TQmatComponent(TComponent* AOwner) : TComponent(AOwner) {}

    // True while an editor window of the component is open.
    bool EditorActive() const noexcept { return FEditorActive; }
    void SetEditorActive(bool Value) noexcept { FEditorActive = Value; }
    // True for the duration of every template operation; subclasses may
    // consult it then.
    bool BlockAssign() const noexcept { return FBlockAssign; }
    virtual void SetBlockAssign(bool Value) { FBlockAssign = Value; }

    // True in the base.
    virtual bool Update();
    // The name of the component's editor class; '' in the base.
    virtual std::string EditorClass();

    // Writes the component stream (above).
    virtual void SaveToStream(TStream& Stream);
    // Reads the component stream. A stored class name other than ClassName
    // (exact comparison; the stored length is clamped to 0..254) raises
    // "Data format type missmatch: <stored> <> <ClassName>". The properties
    // the stream leaves out keep their values.
    virtual void LoadFromStream(TStream& Stream);
    // SaveToStream into a new (or replaced) file; a failed save leaves the
    // file as it was (SaveFile).
    virtual void SaveToFile(const std::string& FileName);
    // LoadFromStream from a file opened for reading; a missing file raises
    // the file stream's open error.
    virtual void LoadFromFile(const std::string& FileName);
    // Assign with BlockAssign set on both components.
    virtual void AssignTemplate(TPersistent* Source);
    // The plain operations of the same kind with BlockAssign set.
    virtual void LoadTemplateFromStream(TStream& Stream);
    virtual void LoadTemplateFromFile(const std::string& FileName);
    virtual void SaveTemplateToStream(TStream& Stream);
    virtual void SaveTemplateToFile(const std::string& FileName);

    // From a component of the same class name: Source's stream, then
    // ResetProperties and LoadFromStream on this component, so a property
    // Source holds at its default ends at the default here. Any other source
    // goes to the inherited Assign (the assignment error).
    void Assign(TPersistent* Source) override;

private:
    bool FEditorActive = false;
    bool FBlockAssign = false;
};

// Puts every published property of Instance back to its declared default:
// ordinals (integers, enumerations, sets) that have one, floating-point and
// 64-bit integer properties to 0; owned persistent sub-objects are reset
// recursively, referenced components are not followed; strings are left.
// Properties whose stored condition fails are skipped.
void ResetProperties(TPersistent* Instance);

// Copies Source's published state into Dest through the bare component
// stream (no class-name prefix), Dest reset first. Components of different
// class names raise "<Source class> <> <Dest class>"; a failure leaves Dest
// as it was.
void AssignComponent(TComponent* Source, TComponent* Dest);

} // namespace QmatBaseComp
} // namespace Kelrune
