/*
 * Builds the float edit box's settings dialog in code and wires every control so that a change
 * goes straight to the edited box through its setters. UpdateEditor fills the fields from the box
 * and keeps the values that Cancel puts back. OK only closes, because the changes are already
 * applied. Every close goes through the dialog's finished signal to FormClosed, which marks the
 * box's editor inactive. The dialog deletes itself when closed, and through the control link it
 * deletes this form too.
 */
#include "kelrune/tools/components/QmatStepEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kelrune/framework/Exception.h"
#include "kelrune/tools/components/QmatComCtrls.h"

namespace Kelrune {
inline namespace QmatStepEdit {

namespace {

// Every helper makes its widget with a parent, so Qt owns it and deletes it with the dialog.
QLabel* AddLabel(QWidget* Parent, const char* Caption, int Left, int Top) {
    auto* Label = new QLabel(Caption, Parent);
    Label->move(Left, Top);
    return Label;
}

// Bounds is left, top, width and height in the parent's coordinates.
QLineEdit* AddEdit(QWidget* Parent, const char* Hint, QRect Bounds) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setGeometry(Bounds);
    Edit->setToolTip(Hint);
    return Edit;
}

QCheckBox* AddCheckBox(QWidget* Parent, const char* Caption, const char* Hint, int Left, int Top) {
    auto* Box = new QCheckBox(Caption, Parent);
    Box->move(Left, Top);
    Box->setToolTip(Hint);
    return Box;
}

// Plain buttons: Enter in the increment field must not close the dialog.
QPushButton* AddButton(QWidget* Parent, const char* Caption, QRect Bounds) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setGeometry(Bounds);
    Button->setAutoDefault(false);
    return Button;
}

QString QText(const std::string& Text) { return QString::fromStdString(Text); }

} // namespace

TQmatStepEditForm::TQmatStepEditForm(QWidget* Parent) {
    auto* Dialog = new QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Closing deletes the dialog, and the control link then deletes this form, so no pointer to
    // the form may be used after Close.
    Dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Attach has to come before BuildForm, which reads the dialog back through Widget().
    Attach(Dialog);
    BuildForm();
    // A QDialog closed by close() or by its frame goes through reject, so finished fires for OK,
    // Cancel and the frame alike.
    QObject::connect(Dialog, &QDialog::finished, [this] { FormClosed(); });
}

void TQmatStepEditForm::BuildForm() {
    QWidget* Form = Widget();
    Form->setWindowTitle("Edit number properties");
    Form->setFixedSize(274, 208);

    auto* Formats = new QGroupBox("Number formating", Form);
    Formats->setGeometry(8, 8, 258, 112);
    AddLabel(Formats, "Real part:", 12, 26);
    FRealPartEdit = AddEdit(Formats, "Formatting of the real part of the complex number", {112, 22, 134, 22});
    AddLabel(Formats, "Imaginary part:", 12, 54);
    FImagPartEdit = AddEdit(Formats, "Formatting of the imaginary part of the complex number", {112, 50, 134, 22});
    // Checking Scientific disables both format fields (ScientificClicked).
    FScientificBox = AddCheckBox(Formats, "Scientific", "Use full precision", 12, 82);
    FAutoSelectBox = AddCheckBox(Formats, "Auto select", "Auto selects text when the control gets focus", 136, 82);

    auto* Step = new QGroupBox("Up/Down step size", Form);
    Step->setGeometry(8, 124, 258, 46);
    AddLabel(Step, "Increment:", 12, 22);
    FIncrementEdit = AddEdit(Step, "Complex/real increment", {112, 18, 134, 22});

    FOkButton = AddButton(Form, "OK", {104, 176, 75, 25});
    FCancelButton = AddButton(Form, "Cancel", {190, 176, 75, 25});

    QObject::connect(FScientificBox, &QCheckBox::clicked, [this] { ScientificClicked(); });
    // The formats apply on every keystroke. The increment applies only when its field is left, so
    // a half-typed number is never parsed.
    QObject::connect(FRealPartEdit, &QLineEdit::textChanged, [this](const QString& Text) {
        if (FEdit)
            FEdit->SetReFormat(Text.toStdString());
    });
    QObject::connect(FImagPartEdit, &QLineEdit::textChanged, [this](const QString& Text) {
        if (FEdit)
            FEdit->SetImFormat(Text.toStdString());
    });
    // clicked fires only for user clicks and not for setChecked, so UpdateEditor filling the boxes
    // writes nothing back.
    QObject::connect(FAutoSelectBox, &QCheckBox::clicked, [this](bool Checked) {
        if (FEdit)
            FEdit->SetAutoSelect(Checked);
    });
    QObject::connect(FIncrementEdit, &QLineEdit::editingFinished, [this] { IncrementExit(); });
    // Enter applies the increment and moves the focus to OK instead of closing the dialog.
    QObject::connect(FIncrementEdit, &QLineEdit::returnPressed, [this] { FOkButton->setFocus(); });
    // OK only closes: every change is already in the box.
    QObject::connect(FOkButton, &QPushButton::clicked, [this] { Close(); });
    QObject::connect(FCancelButton, &QPushButton::clicked, [this] { CancelClicked(); });
}

// FEdit must be set: it is read here without a null check.
void TQmatStepEditForm::UpdateEditor() {
    FScientificBox->setChecked(FEdit->Scientific());
    // setChecked emits no clicked, so the format fields' enabled state is set here by hand.
    ScientificClicked();
    // setText emits textChanged, so the format is written back to the box unchanged.
    FRealPartEdit->setText(QText(FEdit->ReFormat()));
    FImagPartEdit->setText(QText(FEdit->ImFormat()));
    FAutoSelectBox->setChecked(FEdit->AutoSelect());
    FIncrementEdit->setText(QText(FEdit->Increment()));
    // The values are saved only after the fields are filled, so they are what Cancel must put
    // back.
    FSavedAutoSelect = FEdit->AutoSelect();
    FSavedScientific = FEdit->Scientific();
    FSavedReFormat = FEdit->ReFormat();
    FSavedImFormat = FEdit->ImFormat();
    FSavedIncrement = FEdit->Increment();
}

void TQmatStepEditForm::ScientificClicked() {
    const bool Checked = FScientificBox->isChecked();
    FRealPartEdit->setEnabled(!Checked);
    FImagPartEdit->setEnabled(!Checked);
    if (FEdit)
        FEdit->SetScientific(Checked);
}

// The box takes the text; the field then shows the box's own text when that
// differs (rounded by IntegerIncrement, or put in the general format). A text
// that is no number is refused and the box's increment shown again.
void TQmatStepEditForm::IncrementExit() {
    if (!FEdit)
        return;
    const std::string Text = FIncrementEdit->text().toStdString();
    try {
        FEdit->SetIncrement(Text);
    } catch (const Exception&) {
        QApplication::beep();
    }
    if (FEdit->Increment() != Text)
        FIncrementEdit->setText(QText(FEdit->Increment()));
}

void TQmatStepEditForm::CancelClicked() {
    // Leaving the increment field while the dialog closes must not apply it.
    FIncrementEdit->blockSignals(true);
    // The saved values go back in the order the settings appear in the dialog. The increment is
    // last, and it is a text that the box itself produced.
    if (FEdit) {
        FEdit->SetAutoSelect(FSavedAutoSelect);
        FEdit->SetScientific(FSavedScientific);
        FEdit->SetReFormat(FSavedReFormat);
        FEdit->SetImFormat(FSavedImFormat);
        FEdit->SetIncrement(FSavedIncrement);
    }
    // Closing after the restore runs FormClosed with the box already back at its old settings.
    Close();
}

// Runs on the finished signal, for every way the dialog closes.
void TQmatStepEditForm::FormClosed() {
    if (FEdit)
        FEdit->SetEditorActive(false);
}

// Modeless: returns at once, and the form lives until the window is closed.
void TQmatStepEditForm::Show() { Widget()->show(); }
// exec runs its own event loop until the dialog closes. With delete-on-close set, the dialog, and
// with it this form, is gone when it returns.
void TQmatStepEditForm::ShowModal() { static_cast<QDialog*>(Widget())->exec(); }
void TQmatStepEditForm::Close() { Widget()->close(); }

} // namespace QmatStepEdit
} // namespace Kelrune
