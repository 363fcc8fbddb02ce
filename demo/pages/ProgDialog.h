#pragma once
// The progress component at work: matrix products computed in its worker
// thread while the page's bar and label show the progress, with the
// component's settings (loop kind, iterator, thread priority, update
// interval, loop range) as controls.
#include <cstdint>
#include <memory>
#include <string>

#include "kelrune/demo/pages/BasicForms.h"
#include "kelrune/tools/components/QmatProgressDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace Kelrune {
class TQmat;
inline namespace QmatComCtrls {
class TQmatFloatEdit;
}
} // namespace Kelrune

namespace Kelrune::Demo {

class TRadioGroup;

class TfrmProgDialog : public TBasicForm2 {
public:
    explicit TfrmProgDialog(QWidget* Parent);
    // Stops a run in progress first: its clean-up still needs the page.
    ~TfrmProgDialog() override;

    // The label of a progress update at Counter of the loop Min .. Max: the
    // share of the loop done, in whole percent with the percent sign. An
    // empty range (Max = Min) is done once Counter reaches Max.
    static std::string ProgressCaption(int32_t Counter, int32_t Min, int32_t Max);
    // That share as the bar shows it ("22%"): the same rounding as the label.
    static std::string ProgressBarText(int32_t Counter, int32_t Min, int32_t Max);
    // The label once a run has completed.
    static std::string DoneCaption();

    TRadioGroup* IteratorGroup = nullptr;
    TRadioGroup* LoopTypeGroup = nullptr;
    QCheckBox* ShowFormBox = nullptr;
    QComboBox* ThreadBox = nullptr;
    TQmatFloatEdit* UpdateIntervalEdit = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TQmatFloatEdit* MinEdit = nullptr;
    TQmatFloatEdit* MaxEdit = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* ProgressLabel = nullptr;
    std::unique_ptr<TQmatProgressDialog> QmatThread;

private:
    void ShowFormBoxClick();
    void LoopTypeGroupClick();
    void IteratorGroupClick();
    void ThreadBoxChange();
    void MinEditChange();
    void MaxEditChange();
    void UpdateIntervalEditChange();
    void StartButtonClick();
    void StopButtonClick();
    void QmatThreadProgressUpdate(TQmatProgressEvent Event);
    void QmatThreadCompute();

    // The run's iterator and loop, fixed when it starts: the worker reads
    // them, the controls may change meanwhile.
    int32_t FIterator = 0;
    int32_t FRunMin = 0;
    int32_t FRunMax = 0;
    // Matrices of the run in progress (none between runs).
    TQmat* FA = nullptr;
    TQmat* FB = nullptr;
    TQmat* FC = nullptr;
};

} // namespace Kelrune::Demo
