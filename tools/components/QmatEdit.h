#pragma once
// The vector and matrix grid editor and viewer: ViewValues shows one matrix or
// vector in an editor window (modal or not), TQmatViewDialog is the same
// window as a component. The window itself, TKelruneEditForm, is declared in
// QmatEditForm.h (a Qt header); this header needs no Qt.
//
// The window's settings are kept per user under QmatRegistryKey, section
// "KelruneEditor". Its dialogs (files, input boxes, messages) go through
// TEditPrompts, which tests and other front ends may replace.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "kelrune/framework/Published.h"
#include "kelrune/tools/components/QmatBaseComp.h"
#include "kelrune/tools/components/QmatDialogs.h"

namespace Kelrune {

class TQmat;
class TVec;

// Where a window opens (the framework's form position rule).
enum TPosition : int32_t {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
const TEnumInfo& EnumInfo(TPosition);

inline namespace KelruneEdit {

class TKelruneEditForm;

// The defaults used when the settings hold no value.
extern int32_t KelruneEditColumnWidth;
extern std::string KelruneEditStringFormat;

// The file dialogs' filters; the 1-based filter index is the file kind:
// 1 matrix file, 2 vector file, 3 delimited text, 4 Matrix Market (save only).
extern const char* const QmatEditOpenFilter;
extern const char* const QmatEditSaveFilter;

// Shows Matrix in a new editor window (freed when it closes). Caption '' takes
// the matrix's caption. Modal: returns when the window closes, and with the
// grid editable the caller's matrix then holds the grid; otherwise returns at
// once and the window never writes back.
void ViewValues(TQmat& Matrix, const std::string& Caption, bool ShowModal, bool StayOnTop);
// The same for a vector, shown as one column.
void ViewValues(TVec& Vector, const std::string& Caption, bool ShowModal, bool StayOnTop);

// ---- The editor's dialogs --------------------------------------------------------

struct TEditFileRequest {
    TFileDialogKind Kind = TFileDialogKind::Open;
    std::string Filter;
    int FilterIndex = 1;
    std::string InitialDir;
    std::string DefaultExt;
};

struct TEditPrompts {
    // The chosen file, nothing when cancelled.
    std::function<std::optional<TFileDialogChoice>(const TEditFileRequest& Request)> FileDialog;
    // The answer; Default when cancelled.
    std::function<std::string(const std::string& Caption, const std::string& Prompt, const std::string& Default)>
        InputBox;
    // Tells the user that an operation failed.
    std::function<void(const std::string& Message)> ShowMessage;
};

// Installs Prompts (an empty member keeps the Qt dialog for it) and returns
// the prompts it replaces.
TEditPrompts SetEditPrompts(TEditPrompts Prompts);

// ---- The editor as a component ---------------------------------------------------

class TQmatViewDialog : public TQmatComponent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TQmatViewDialog(TComponent* AOwner);
    ~TQmatViewDialog() override;

    // Shows Matrix in the dialog's window, which is hidden (not freed) when
    // it closes; a modal close with Editable writes the grid into Matrix.
    void Execute(TQmat& Matrix);
    // The dialog's window.
    TKelruneEditForm* Form() const noexcept { return FForm; }

    const std::string& Delimiter() const noexcept { return FDelimiter; }
    void SetDelimiter(const std::string& Value) { FDelimiter = Value; }
    int32_t ColumnWidth() const noexcept { return FColumnWidth; }
    void SetColumnWidth(int32_t Value) noexcept { FColumnWidth = Value; }
    const std::string& StringFormat() const noexcept { return FStringFormat; }
    void SetStringFormat(const std::string& Value) { FStringFormat = Value; }
    bool Scientific() const noexcept { return FScientific; }
    void SetScientific(bool Value) noexcept { FScientific = Value; }
    bool ShowModal() const noexcept { return FShowModal; }
    void SetShowModal(bool Value) noexcept { FShowModal = Value; }
    bool StayOnTop() const noexcept { return FStayOnTop; }
    void SetStayOnTop(bool Value) noexcept { FStayOnTop = Value; }
    const std::string& Caption() const noexcept { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    int32_t WindowLeft() const noexcept { return FWindowLeft; }
    void SetWindowLeft(int32_t Value) noexcept { FWindowLeft = Value; }
    int32_t WindowTop() const noexcept { return FWindowTop; }
    void SetWindowTop(int32_t Value) noexcept { FWindowTop = Value; }
    TPosition Position() const noexcept { return FPosition; }
    void SetPosition(TPosition Value) noexcept { FPosition = Value; }
    bool Editable() const noexcept { return FEditable; }
    void SetEditable(bool Value) noexcept { FEditable = Value; }

private:
    TKelruneEditForm* FForm;
    std::string FDelimiter;
    int32_t FColumnWidth = 64;
    std::string FStringFormat;
    bool FScientific = false;
    bool FShowModal = false;
    bool FStayOnTop = false;
    std::string FCaption = "Matrix/vector editor";
    int32_t FWindowLeft = 0;
    int32_t FWindowTop = 0;
    TPosition FPosition = poScreenCenter;
    bool FEditable = false;
};

} // namespace KelruneEdit
} // namespace Kelrune
