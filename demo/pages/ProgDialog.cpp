/*
 * Runs matrix products on the progress component's worker thread while the page's bar and label
 * follow its counter. The constructor routes the component's compute and progress callbacks back
 * to this page and builds controls whose change handlers write each setting straight into the
 * component. On peInit the page fixes the iterator and loop bounds of the run in FIterator,
 * FRunMin and FRunMax and allocates FA, FB and FC. QmatThreadCompute reads only those fields.
 * peCycle mirrors the counter on the bar and label, and peCleanUp completes the display, frees the
 * matrices and re-enables Start.
 */
#include "kelrune/demo/pages/ProgDialog.h"

#include <charconv>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/tools/components/QmatComCtrls.h"

namespace Kelrune::Demo {

namespace {

// The order follows IteratorGroup's items. Only itInternalLoop turns the component's internal loop
// on. QmatThreadCompute's default branch serves itInProcedure and any other index.
enum TIterator : int32_t { itInternalLoop, itExternalLoop, itInProcedure };

// FA and FB are square matrices of this side, so each product is 100 x 100 times 100 x 100.
constexpr int32_t ProductSize = 100;

// A whole-number edit box: the loop bounds and the interval are integers.
TQmatFloatEdit* NewNumberEdit(QWidget* Parent, const char* Name, const char* Value, const char* Increment) {
    auto* Edit = new TQmatFloatEdit(Parent);
    Edit->SetName(Name);
    Edit->Widget()->setObjectName(Name);
    Edit->SetStoreInRegistry(false);
    Edit->SetScientific(false);
    Edit->SetIntegerIncrement(true);
    Edit->SetIncrement(Increment);
    // A format of "0" shows no decimals, so the text stays a whole number that WholeNumber can
    // parse.
    Edit->SetReFormat("0");
    Edit->SetValue(Value);
    return Edit;
}

// The edit's text as a whole number; nothing while the text is not one yet
// (the user is still typing), so the setting stays as it was.
bool WholeNumber(const TQmatFloatEdit& Edit, int32_t& Value) {
    const std::string Text = Edit.Value();
    const char* End = Text.data() + Text.size();
    // Parsing "150" gives 150. "15a" and "1.5" stop before the end and are rejected, and an empty
    // text or a lone "-" fails. A value beyond the int32_t range returns result_out_of_range.
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    return Error == std::errc() && Stop == End && !Text.empty();
}

QLabel* NewLabel(QWidget* Parent, const char* Caption) { return new QLabel(Caption, Parent); }

} // namespace

TfrmProgDialog::TfrmProgDialog(QWidget* Parent)
    : TBasicForm2(Parent), QmatThread(std::make_unique<TQmatProgressDialog>(nullptr)) {
    QmatThread->SetOnCompute([this](TObject*) { QmatThreadCompute(); });
    QmatThread->SetOnProgressUpdate([this](TObject*, TQmatProgressEvent Event) { QmatThreadProgressUpdate(Event); });
    QmatThread->SetInternalLoop(true);
    QmatThread->SetInfiniteLoop(false);
    // This is an empty range until the controls exist. It is widened below to match the edits'
    // initial text.
    QmatThread->DefineLoop(0, 0);
    QmatThread->SetShowDialog(false);

    FormCreate();
    LoadPageText(*RichEdit1, "ProgressDialog");

    IteratorGroup = new TRadioGroup(Panel3, "IteratorGroup", "Iterator control",
                                    {"Internal loop", "External loop", "InProcedure"}, itInternalLoop);
    LoopTypeGroup = new TRadioGroup(Panel3, "LoopTypeGroup", "Loop type", {"For loop", "While loop"}, 0);
    ShowFormBox = new QCheckBox("Show progress form", Panel3);
    ShowFormBox->setObjectName("ShowFormBox");
    ThreadBox = new QComboBox(Panel3);
    ThreadBox->setObjectName("ThreadBox");
    ThreadBox->addItems({"Idle", "Lowest", "Lower", "Normal", "Higher", "Highest", "Time critical"});
    UpdateIntervalEdit = NewNumberEdit(Panel3, "UpdateIntervalEdit", "200", "10");
    GroupBox1 = new QGroupBox("Loop range", Panel3);
    GroupBox1->setObjectName("GroupBox1");
    MinEdit = NewNumberEdit(GroupBox1, "MinEdit", "0", "100");
    MaxEdit = NewNumberEdit(GroupBox1, "MaxEdit", "1500", "100");
    ProgressBar = new QProgressBar(Panel3);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressLabel = new QLabel("Progress indicator:", Panel3);
    ProgressLabel->setObjectName("ProgressLabel");

    auto* Range = new QHBoxLayout(GroupBox1);
    Range->addWidget(NewLabel(GroupBox1, "For Counter := "));
    Range->addWidget(MinEdit->Widget());
    Range->addWidget(NewLabel(GroupBox1, "to "));
    Range->addWidget(MaxEdit->Widget());
    Range->addWidget(NewLabel(GroupBox1, "do"));
    Range->addStretch();
    auto* Settings = new QGridLayout;
    Settings->addWidget(ShowFormBox, 0, 0, 1, 3);
    Settings->addWidget(NewLabel(Panel3, "Thread priority:"), 1, 0);
    Settings->addWidget(ThreadBox, 1, 1, 1, 2);
    Settings->addWidget(NewLabel(Panel3, "Progress indicators update interval:"), 2, 0);
    Settings->addWidget(UpdateIntervalEdit->Widget(), 2, 1);
    Settings->addWidget(NewLabel(Panel3, "[ms]"), 2, 2);
    Settings->addWidget(GroupBox1, 3, 0, 1, 3);
    auto* Groups = new QHBoxLayout;
    Groups->addWidget(IteratorGroup);
    Groups->addWidget(LoopTypeGroup);
    Groups->addLayout(Settings, 1);
    auto* Layout = new QVBoxLayout(Panel3);
    Layout->addLayout(Groups);
    Layout->addWidget(ProgressLabel);
    Layout->addWidget(ProgressBar);
    Layout->addStretch();
    Panel3->setMinimumHeight(240);

    StartButton = AddButton("Start");
    StartButton->setObjectName("StartButton");
    StopButton = AddButton("Stop/Cancel");
    StopButton->setObjectName("StopButton");

    // ThreadBoxChange casts the index straight to TThreadPriority, so the items must follow the
    // enum from tpIdle to tpTimeCritical. The handler is connected only later, so nothing is sent
    // to the component here.
    ThreadBox->setCurrentIndex(tpNormal);
    // This matches MinEdit's "0" and MaxEdit's "1500". The edits received those values before
    // their change handlers were attached, so the handlers never passed them on.
    QmatThread->DefineLoop(0, 1500);

    // Every handler is attached after all initial values are set, so none of them runs during
    // construction.
    connect(ShowFormBox, &QCheckBox::toggled, this, [this] { ShowFormBoxClick(); });
    LoopTypeGroup->OnClick(this, [this] { LoopTypeGroupClick(); });
    IteratorGroup->OnClick(this, [this] { IteratorGroupClick(); });
    connect(ThreadBox, &QComboBox::currentIndexChanged, this, [this] { ThreadBoxChange(); });
    MinEdit->SetOnChange([this](TObject*) { MinEditChange(); });
    MaxEdit->SetOnChange([this](TObject*) { MaxEditChange(); });
    UpdateIntervalEdit->SetOnChange([this](TObject*) { UpdateIntervalEditChange(); });
    OnClick(StartButton, this, [this] { StartButtonClick(); });
    OnClick(StopButton, this, [this] { StopButtonClick(); });
}

// The run's clean-up reaches the component through QmatThread, so the run
// ends while it is still set.
TfrmProgDialog::~TfrmProgDialog() { QmatThread->Stop(); }

namespace {

// The share of the loop Min .. Max done at Counter, in whole percent as the
// page shows it; an empty range is done once Counter reaches Max.
std::string PercentDone(int32_t Counter, int32_t Min, int32_t Max) {
    double Percent;
    // Doubles keep Max - Min from overflowing when the bounds lie near the int32_t limits. For
    // example, Counter 330 in 0 .. 1500 gives 22.
    if (Max > Min)
        Percent = (double(Counter) - Min) * 100.0 / (double(Max) - Min);
    else
        Percent = Counter >= Max ? 100.0 : 0.0;
    return FormatFloat("0", Percent);
}

} // namespace

std::string TfrmProgDialog::ProgressCaption(int32_t Counter, int32_t Min, int32_t Max) {
    return "Progress indicator: " + PercentDone(Counter, Min, Max) + " %";
}

std::string TfrmProgDialog::ProgressBarText(int32_t Counter, int32_t Min, int32_t Max) {
    return PercentDone(Counter, Min, Max) + "%";
}

// The label gets two decimals here, unlike the whole percent shown on each cycle.
std::string TfrmProgDialog::DoneCaption() { return "Progress indicator: " + FormatFloat("0.00 %", 100); }

void TfrmProgDialog::ShowFormBoxClick() { QmatThread->SetShowDialog(ShowFormBox->isChecked()); }

// Index 1 is "While loop", which selects the component's infinite loop. "For loop" keeps it
// finite.
void TfrmProgDialog::LoopTypeGroupClick() { QmatThread->SetInfiniteLoop(LoopTypeGroup->ItemIndex() == 1); }

void TfrmProgDialog::IteratorGroupClick() { QmatThread->SetInternalLoop(IteratorGroup->ItemIndex() == itInternalLoop); }

void TfrmProgDialog::ThreadBoxChange() {
    const int Index = ThreadBox->currentIndex();
    // An index outside the enum is ignored, for example -1 when no item is current.
    if (Index >= tpIdle && Index <= tpTimeCritical)
        QmatThread->SetThreadPriority(TThreadPriority(Index));
}

void TfrmProgDialog::MinEditChange() {
    int32_t Value = 0;
    // Min and Max are sent to the component independently of each other.
    if (WholeNumber(*MinEdit, Value))
        QmatThread->SetMin(Value);
}

void TfrmProgDialog::MaxEditChange() {
    int32_t Value = 0;
    if (WholeNumber(*MaxEdit, Value))
        QmatThread->SetMax(Value);
}

void TfrmProgDialog::UpdateIntervalEditChange() {
    int32_t Value = 0;
    if (WholeNumber(*UpdateIntervalEdit, Value))
        QmatThread->SetUpdateInterval(Value);
}

// A second Start during a run would be ignored: the button says so.
void TfrmProgDialog::StartButtonClick() {
    // The button stays disabled while the component reports a run. peCleanUp enables it again.
    QmatThread->Start();
    StartButton->setEnabled(!QmatThread->Running());
}

// This only raises the flag. The compute loops below and the component test Stopped() to end the
// run.
void TfrmProgDialog::StopButtonClick() { QmatThread->SetStopped(true); }

void TfrmProgDialog::QmatThreadProgressUpdate(TQmatProgressEvent Event) {
    switch (Event) {
        case peInit:
            // What the worker reads is fixed here, before it starts: the
            // controls may change while it runs.
            FIterator = IteratorGroup->ItemIndex();
            FRunMin = QmatThread->Min();
            FRunMax = QmatThread->Max();
            // From here the component drives the page's bar itself. "%p%" is the bar's own percent
            // text, which peCycle replaces.
            QmatThread->DefineProgressBar(ProgressBar);
            ProgressBar->setFormat("%p%");
            // FB is a copy of FA, so the internal loop's FA * FA and the other loops' FA * FB
            // multiply equal values. Mul fills FC.
            CreateIt(FA, FB, FC);
            FA->Size(ProductSize, ProductSize, false);
            FA->RandGauss();
            FB->Copy(*FA);
            break;
        case peCycle: {
            // One reading of the counter, which the worker moves on, for both.
            const int32_t Counter = QmatThread->Counter();
            // Stored values in the bar's range are shown, while the text comes from the run's own
            // Min .. Max.
            ProgressBar->setValue(Counter);
            ProgressBar->setFormat(QString::fromStdString(ProgressBarText(Counter, FRunMin, FRunMax)));
            ProgressLabel->setText(QString::fromStdString(ProgressCaption(Counter, FRunMin, FRunMax)));
            break;
        }
        case peCleanUp:
            // After a stop, the bar and label keep the last cycle's values.
            if (!QmatThread->Stopped()) {
                ProgressBar->setValue(FRunMax);
                ProgressBar->setFormat("%p%");
                ProgressLabel->setText(QString::fromStdString(DoneCaption()));
            }
            // Every run frees what peInit created, so the matrices never outlive a run.
            FreeIt(FA, FB, FC);
            StartButton->setEnabled(true);
            break;
    }
}

void TfrmProgDialog::QmatThreadCompute() {
    TQmatProgressDialog& Thread = *QmatThread;
    switch (FIterator) {
        case itInternalLoop:
            // The component calls this once per counter value.
            FC->Mul(*FA, *FA);
            break;
        case itExternalLoop:
            // The page moves the counter itself. With 0 .. 1500 this makes 1500 products, the last
            // at counter 1499. A stop seen after setting a counter skips that counter's product.
            for (int32_t i = FRunMin; i < FRunMax; ++i) {
                Thread.SetCounter(i);
                if (Thread.Stopped())
                    break;
                FC->Mul(*FA, *FB);
            }
            break;
        default:
            // The loop continues from the counter the component set and counts it up to FRunMax.
            // With 0 and 1500 it makes 1500 products and ends with the counter at 1500.
            while (Thread.Counter() != FRunMax && !Thread.Stopped()) {
                FC->Mul(*FA, *FB);
                Thread.SetCounter(Thread.Counter() + 1);
            }
    }
}

} // namespace Kelrune::Demo
