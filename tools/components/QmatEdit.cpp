// ViewValues and TQmatViewDialog: the ways to open the grid editor.
#include "kelrune/tools/components/QmatEdit.h"

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tools/components/QmatEditForm.h"

namespace Kelrune {

const TEnumInfo& EnumInfo(TPosition) {
    // Built on the first call and returned by reference to every caller.
    static const TEnumInfo Info{"TPosition",
                                {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                                 "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}};
    return Info;
}

inline namespace KelruneEdit {

namespace {

// A matrix into the form: its working matrix becomes a copy.
void ShowMatrixIn(TKelruneEditForm& Form, TQmat& Matrix) {
    // Filter 1 and the "qmat" extension go with matrix mode; the vector ViewValues sets 2 and
    // "vec" instead. The form keeps Matrix's address in SourceMatrix but works on the copy made
    // below.
    Form.DefaultExt = "qmat";
    Form.FilterIndex = 1;
    Form.VectorMode = false;
    Form.SourceMatrix = &Matrix;
    Form.SourceVector = nullptr;
    Form.Matrix->Copy(Matrix);
}

std::string CaptionOr(const std::string& Caption, const TQmat& Working) {
    // An empty Caption falls back to the caption of the working matrix.
    return Caption.empty() ? Working.Caption() : Caption;
}

// The common part of both ViewValues.
void OpenEditor(TKelruneEditForm* Form, const std::string& Caption, bool ShowModal, bool StayOnTop) {
    // The caller must fill Form->Matrix before this, since the title is taken from it; settings
    // are read before the grid is filled and the window shown.
    Form->ReadSettings(StayOnTop);
    Form->setWindowTitle(QString::fromStdString(CaptionOr(Caption, *Form->Matrix)));
    Form->FillGrid();
    Form->ShowWindow(ShowModal);
}

TKelruneEditForm* NewViewValuesForm() {
    auto* Form = new TKelruneEditForm;
    // Qt deletes the form when it closes, and ViewValues keeps no pointer to it once it returns.
    Form->setAttribute(Qt::WA_DeleteOnClose);
    return Form;
}

} // namespace

void ViewValues(TQmat& Matrix, const std::string& Caption, bool ShowModal, bool StayOnTop) {
    TKelruneEditForm* Form = NewViewValuesForm();
    ShowMatrixIn(*Form, Matrix);
    OpenEditor(Form, Caption, ShowModal, StayOnTop);
}

void ViewValues(TVec& Vector, const std::string& Caption, bool ShowModal, bool StayOnTop) {
    TKelruneEditForm* Form = NewViewValuesForm();
    Form->DefaultExt = "vec";
    Form->FilterIndex = 2;
    Form->VectorMode = true;
    Form->SourceVector = &Vector;
    // The working matrix becomes a column, complex when the vector is: a 5-element vector gives 5
    // rows and 1 column.
    Form->Matrix->Size(Vector.Length(), 1, Vector.Complex());
    if (Vector.Length() > 0)
        Form->Matrix->CopyVec(Vector, Vector.Length());
    // The vector's caption is used only when the working matrix has none after Size and CopyVec.
    if (Form->Matrix->Caption().empty())
        Form->Matrix->SetCaption(Vector.Caption());
    OpenEditor(Form, Caption, ShowModal, StayOnTop);
}

// ---- TQmatViewDialog ------------------------------------------------------------------

const TClassInfo& TQmatViewDialog::StaticClassInfo() {
    using T = TQmatViewDialog;
    // Each Property binds a published name to its getter and setter, on top of TQmatComponent's
    // class info; the table is built once.
    static const TClassInfo Info = TPublished<T>("TQmatViewDialog", &TQmatComponent::StaticClassInfo())
                                       .Property("Delimiter", &T::Delimiter, &T::SetDelimiter)
                                       .Property("ColumnWidth", &T::ColumnWidth, &T::SetColumnWidth)
                                       .Property("StringFormat", &T::StringFormat, &T::SetStringFormat)
                                       .Property("Scientific", &T::Scientific, &T::SetScientific)
                                       .Property("ShowModal", &T::ShowModal, &T::SetShowModal)
                                       .Property("StayOnTop", &T::StayOnTop, &T::SetStayOnTop)
                                       .Property("Caption", &T::Caption, &T::SetCaption)
                                       .Property("WindowLeft", &T::WindowLeft, &T::SetWindowLeft)
                                       .Property("WindowTop", &T::WindowTop, &T::SetWindowTop)
                                       .Property("Position", &T::Position, &T::SetPosition)
                                       .Property("Editable", &T::Editable, &T::SetEditable)
                                       .Build();
    return Info;
}

// One form is created with the dialog and reused by every Execute; the destructor deletes it.
TQmatViewDialog::TQmatViewDialog(TComponent* AOwner) : TQmatComponent(AOwner), FForm(new TKelruneEditForm) {}

TQmatViewDialog::~TQmatViewDialog() { delete FForm; }

void TQmatViewDialog::Execute(TQmat& Matrix) {
    // Every setting is pushed into the same form on each call, so a change between calls takes
    // effect on the next Execute.
    FForm->setWindowFlag(Qt::WindowStaysOnTopHint, FStayOnTop);
    FForm->Position = FPosition;
    ShowMatrixIn(*FForm, Matrix);
    FForm->setWindowTitle(QString::fromStdString(CaptionOr(FCaption, Matrix)));
    FForm->Delimiter = FDelimiter;
    FForm->StringFormat = FStringFormat;
    // Widths below 4 are replaced by KelruneEditColumnWidth: 3 gives the default, 4 is kept.
    FForm->ColumnWidth = FColumnWidth < 4 ? KelruneEditColumnWidth : FColumnWidth;
    FForm->Scientific = FScientific;
    // The menu item's check mark is set along with Scientific, so the two agree when the form
    // opens.
    FForm->ScientificFormatItem->setChecked(FScientific);
    FForm->SetEditable(FEditable);
    FForm->FillGrid();
    // The window is moved to WindowLeft, WindowTop after the grid is filled and before ShowWindow,
    // which shows it modal or not as ShowModal says.
    FForm->move(FWindowLeft, FWindowTop);
    FForm->ShowWindow(FShowModal);
}

} // namespace KelruneEdit
} // namespace Kelrune
