#pragma once
// Module QmatStepEdit: TQmatStepEditForm, the settings dialog of a
// TQmatFloatEdit ("Edit number properties"). Each change applies to the box
// at once; "Cancel" puts back what the box had when the dialog opened;
// closing by the window frame keeps the changes. The form frees itself when
// closed. This header needs no Qt.
#include <string>

#include "kelrune/tools/components/QmatQtControl.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Kelrune {
inline namespace QmatComCtrls {
class TQmatFloatEdit;
}

inline namespace QmatStepEdit {

class TQmatStepEditForm : public TQtControl {
public:
    explicit TQmatStepEditForm(QWidget* Parent);

    // The edited box (not owned).
    TQmatFloatEdit* Edit() const noexcept { return FEdit; }
    void SetEdit(TQmatFloatEdit* Value) noexcept { FEdit = Value; }
    // Shows the box's settings and saves them for "Cancel".
    void UpdateEditor();
    void Show();
    void ShowModal();
    // Closes as the window frame does.
    void Close();

    QLineEdit* RealPartEdit() const noexcept { return FRealPartEdit; }
    QLineEdit* ImagPartEdit() const noexcept { return FImagPartEdit; }
    QCheckBox* ScientificBox() const noexcept { return FScientificBox; }
    QCheckBox* AutoSelectBox() const noexcept { return FAutoSelectBox; }
    QLineEdit* IncrementEdit() const noexcept { return FIncrementEdit; }
    QPushButton* OkButton() const noexcept { return FOkButton; }
    QPushButton* CancelButton() const noexcept { return FCancelButton; }

private:
    void BuildForm();
    void ScientificClicked();
    void IncrementExit();
    void CancelClicked();
    void FormClosed();

    TQmatFloatEdit* FEdit = nullptr;
    // The box's settings when the dialog opened.
    bool FSavedAutoSelect = true;
    bool FSavedScientific = false;
    std::string FSavedReFormat;
    std::string FSavedImFormat;
    std::string FSavedIncrement;

    QLineEdit* FRealPartEdit = nullptr;
    QLineEdit* FImagPartEdit = nullptr;
    QCheckBox* FScientificBox = nullptr;
    QCheckBox* FAutoSelectBox = nullptr;
    QLineEdit* FIncrementEdit = nullptr;
    QPushButton* FOkButton = nullptr;
    QPushButton* FCancelButton = nullptr;
};

} // namespace QmatStepEdit
} // namespace Kelrune
