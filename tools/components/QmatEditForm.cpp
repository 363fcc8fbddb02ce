// The grid editor's window: menus and actions, the grid, the settings.
#include "kelrune/tools/components/QmatEditForm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/MatrixMarketText.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Clipboard.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/Strings.h"
#include "kelrune/tools/components/detail/EditGridModel.h"
#include "kelrune/tools/components/detail/EditPrompts.h"
#include "kelrune/tools/components/detail/RegistrySettings.h"
#include "kelrune/tools/components/detail/SystemClipboard.h"

namespace Kelrune {
inline namespace KelruneEdit {

// Defaults for a new window; ReadSettings also falls back to KelruneEditColumnWidth when the
// stored column width is under 4.
int32_t KelruneEditColumnWidth = 64;
std::string KelruneEditStringFormat = "0.0000";

const char* const QmatEditOpenFilter = "Qmat files (*.qmat)|*.QMAT|Vec files (*.vec)|*.VEC|text file (*.txt)|*.TXT";
// The fourth kind writes Matrix Market text, so it names and gives that
// extension.
const char* const QmatEditSaveFilter =
    "Qmat files (*.qmat)|*.QMAT|Vec files (*.vec)|*.VEC|text file (*.txt)|*.TXT|Matrix market files (*.mtx)|*.mtx";

namespace {

// Row height in pixels, used both for the grid's rows and for the window height that FillGrid
// works out.
constexpr int32_t DefaultRowHeight = 18;
// Stored under "FormStyle" when the window stays on top, and 0 otherwise; ReadSettings compares
// the stored value with it.
constexpr int32_t StayOnTopStyle = 3; // the framework's fsStayOnTop
constexpr const char* SettingsSection = "KelruneEditor";

// The extension each file kind writes (filter index 1 .. 4).
const char* const KindExtensions[] = {".qmat", ".vec", ".txt", ".mtx"};

// The core's integer EnsureRange: Low when Value < Low, else High when
// Value > High, else Value.
int32_t EnsureRange(int64_t Value, int64_t Low, int64_t High) {
    // Low is tested first, so when Low > High the result is Low. In FillGrid, a screen edge left
    // of 64 pixels gives a width of 64, not the smaller bound.
    if (Value < Low)
        return static_cast<int32_t>(Low);
    if (Value > High)
        return static_cast<int32_t>(High);
    return static_cast<int32_t>(Value);
}

// The framework's StrToInt: blanks around the number are allowed.
int32_t StrToInt(const std::string& Text) {
    // Only spaces are trimmed, not tabs. A single leading '+' is skipped because from_chars does
    // not take it. Example: " +12 " gives First 1 and Last 3, so "12" is parsed and 12 returned. A
    // blank string, a lone "+", trailing text such as "12a" and a value out of int32 range all
    // reach the throw.
    const std::size_t First = Text.find_first_not_of(' ');
    const std::size_t Last = Text.find_last_not_of(' ');
    int32_t Value = 0;
    if (First != std::string::npos) {
        const char* Begin = Text.data() + First + (Text[First] == '+' ? 1 : 0);
        const char* End = Text.data() + Last + 1;
        const auto [Ptr, Error] = std::from_chars(Begin, End, Value);
        if (Error == std::errc() && Ptr == End && Begin != End)
            return Value;
    }
    throw EConvertError("'" + Text + "' is not a valid integer value");
}

int32_t InputInteger(QWidget* Parent, const std::string& Caption, const std::string& Prompt, int32_t Current) {
    // The current value is offered as the default answer. An answer that is not an integer raises
    // EConvertError, which the Guarded caller reports.
    return StrToInt(Detail::EditInputBox(Parent, Caption, Prompt, std::to_string(Current)));
}

// A bare file name has no parent path, so the stored folder becomes empty.
std::string FolderOf(const std::string& FileName) { return std::filesystem::path(FileName).parent_path().string(); }

// A spreadsheet's copy ends with a line break and may start with a row of
// column titles: the empty last lines are dropped, and a first line holding
// no number at all is taken as the titles.
void TrimPastedLines(TStrings& Lines, const std::string& Delimiter) {
    // Example: clipboard text "a\tb\n1\t2\n" splits into "a\tb", "1\t2" and "". The empty line is
    // dropped, and "a\tb" holds no number, so it is deleted as titles.
    while (Lines.Count() > 0 && Lines[Lines.Count() - 1].empty())
        Lines.Delete(Lines.Count() - 1);
    // A single line is never treated as titles. An empty delimiter cannot split the line, so no
    // check is made.
    if (Lines.Count() < 2 || Delimiter.empty())
        return;
    const std::string& First = Lines[0];
    for (std::size_t Start = 0;;) {
        // On the last field End is npos, and substr then takes the rest of the line.
        const std::size_t End = First.find(Delimiter, Start);
        double Value;
        if (TryStrToFloat(First.substr(Start, End - Start), Value, DecimalSeparator()))
            return;
        if (End == std::string::npos)
            break;
        Start = End + Delimiter.size();
    }
    Lines.Delete(0);
}

void LoadVectorFile(const std::string& FileName, TQmat& Target) {
    TVec* Vector;
    // The guard supplies Vector and holds it for this scope, so no other delete is needed here.
    TCacheGuard Guard(Vector);
    Vector->LoadFromFile(FileName);
    // The whole vector is copied, so the working matrix takes the vector's length.
    Target.CopyVec(*Vector, Vector->Length());
}

void LoadTextFile(const std::string& FileName, const std::string& Delimiter, TQmat& Target) {
    TStringList Lines;
    Detail::LoadTextLines(FileName, Lines);
    // The delimiter is the window's current one, so a file separated by another character needs
    // ChangeDelimiter first.
    Target.StringsToValues(Lines, Delimiter);
}

void SaveVectorFile(const TQmat& Source, const std::string& FileName) {
    TVec* Vector;
    TCacheGuard Guard(Vector);
    // The working matrix is converted to a vector before writing, whatever its shape.
    Vector->CopyQmat(Source);
    Vector->SaveToFile(FileName, false);
}

// The lines of the matrix joined by Delimiter, every number in general format.
std::string DelimitedText(const TQmat& Source, const std::string& Delimiter, const std::string& LineEnd) {
    TStringList Lines;
    Source.ValuesToStrings(Lines, Delimiter, "", "");
    std::string Text;
    // Every line, the last one included, ends with LineEnd. Save passes "\r\n" and Copy passes
    // "\n".
    for (int32_t i = 0; i < Lines.Count(); ++i)
        Text += Lines[i] + LineEnd;
    return Text;
}

} // namespace

TKelruneEditForm::TKelruneEditForm(QWidget* Parent)
    : QDialog(Parent), StringFormat(KelruneEditStringFormat), ColumnWidth(KelruneEditColumnWidth),
      FMatrix(std::make_unique<TQmat>()) {
    // Matrix points at the owned FMatrix until a caller points it elsewhere. Every operation works
    // through Matrix.
    Matrix = FMatrix.get();
    // Installed before any Clipboard() call, including UpdateActions, which runs from FillGrid at
    // the end of this constructor.
    Detail::InstallSystemClipboard();
    setWindowTitle("View values");
    setMinimumWidth(180);
    setSizeGripEnabled(true);
    FModel = new Detail::TEditGridModel(this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setModel(FModel);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    StringGrid1->setShowGrid(true);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Read-only until SetEditable(true) sets edit triggers.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MainMenu = new QMenuBar(this);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->setMenuBar(MainMenu);
    Layout->addWidget(StringGrid1);
    // Must run before FillGrid: FillGrid reads MainMenu's height and UpdateActions enables the
    // actions made here.
    BuildMenus();
    // "Paste" follows the clipboard, as the actions' update handlers would.
    if (QGuiApplication::clipboard())
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TKelruneEditForm::UpdateActions);
    // Sizes the window to the empty working matrix and sets the actions' enabled state.
    FillGrid();
}

TKelruneEditForm::~TKelruneEditForm() {
    // Settings are stored each time a window is destroyed, so the last window freed wins.
    WriteSettings();
    // The items' actions belong to this window: free them before the widgets.
    FChartItems.clear();
}

void TKelruneEditForm::BuildMenus() {
    // Wraps a member function so that any std::exception it throws is shown as a message instead
    // of leaving the slot.
    const auto Add = [this](QMenu* Menu, const char* Caption, auto Work) {
        QAction* Action = Menu->addAction(Caption);
        connect(Action, &QAction::triggered, this, [this, Work] { Guarded([this, Work] { (this->*Work)(); }); });
        return Action;
    };
    QMenu* File = MainMenu->addMenu("File");
    LoadAction = Add(File, "Load", &TKelruneEditForm::Load);
    SaveAction = Add(File, "Save", &TKelruneEditForm::Save);
    // Not guarded. QDialog's close goes through done, where a failed write-back keeps the window
    // open.
    CloseAction = File->addAction("Close");
    connect(CloseAction, &QAction::triggered, this, &QWidget::close);

    QMenu* Edit = MainMenu->addMenu("Edit");
    CopyAction = Edit->addAction("&Copy");
    connect(CopyAction, &QAction::triggered, this, [this] { Guarded([this] { Copy(false); }); });
    CopyAsRealAction = Edit->addAction("Copy as real");
    connect(CopyAsRealAction, &QAction::triggered, this, [this] { Guarded([this] { Copy(true); }); });
    PasteAction = Edit->addAction("Paste");
    connect(PasteAction, &QAction::triggered, this, [this] { Guarded([this] { Paste(false); }); });
    PasteAsComplexAction = Edit->addAction("Paste as complex");
    connect(PasteAsComplexAction, &QAction::triggered, this, [this] { Guarded([this] { Paste(true); }); });
    Edit->addSeparator();
    SizeAction = Add(Edit, "&Size", &TKelruneEditForm::ChangeSize);
    ZeroAction = Add(Edit, "Initialize to zero", &TKelruneEditForm::InitializeToZero);
    CopyAction->setShortcut(QKeySequence("Ctrl+C"));
    PasteAction->setShortcut(QKeySequence("Ctrl+V"));
    // Ctrl+S runs Size, not Save.
    SizeAction->setShortcut(QKeySequence("Ctrl+S"));
    ZeroAction->setShortcut(QKeySequence("Ctrl+I"));
    Edit->addSeparator();
    TranspAction = Add(Edit, "Transp", &TKelruneEditForm::Transp);
    AdjungAction = Add(Edit, "Adjung", &TKelruneEditForm::Adjung);
    RealPartAction = Edit->addAction("Real part");
    ImagPartAction = Edit->addAction("Imag part");
    MagAction = Edit->addAction("Mag");
    // The array order gives the Part numbers 0, 1 and 2 that ComplexPart switches on.
    QAction* const Parts[] = {RealPartAction, ImagPartAction, MagAction};
    for (int Part = 0; Part < 3; ++Part)
        connect(Parts[Part], &QAction::triggered, this, [this, Part] { Guarded([this, Part] { ComplexPart(Part); }); });
    QMenu* Operations = MainMenu->addMenu("Operations");
    // The same QAction objects appear in both Edit and Operations, so enabling one enables both
    // entries.
    Operations->addActions({TranspAction, AdjungAction, RealPartAction, ImagPartAction, MagAction});

    QMenu* Options = MainMenu->addMenu("Options");
    EditableAction = Options->addAction("Editable");
    EditableAction->setCheckable(true);
    connect(EditableAction, &QAction::triggered, this,
            [this](bool Checked) { Guarded([this, Checked] { SetEditable(Checked); }); });
    ColumnWidthAction = Add(Options, "Column width", &TKelruneEditForm::ChangeColumnWidth);
    // The caption "#9" uses the character-code notation that ChangeDelimiter parses, matching the
    // tab default.
    DelimiterAction = Add(Options, "Delimiter = #9", &TKelruneEditForm::ChangeDelimiter);
    StringFormatAction = Add(Options, "String format", &TKelruneEditForm::ChangeStringFormat);
    ScientificFormatItem = Options->addAction("Use scientific format");
    ScientificFormatItem->setCheckable(true);
    // Hidden from the menu, so Scientific normally changes only through the stored settings.
    // ReadSettings sets this check mark to match.
    ScientificFormatItem->setVisible(false);
    connect(ScientificFormatItem, &QAction::triggered, this, [this](bool Checked) { Scientific = Checked; });

    ChartMenu = MainMenu->addMenu("Chart");
    // The enabled states are recomputed each time one of these menus opens.
    for (QMenu* Menu : {File, Edit, Operations, Options})
        connect(Menu, &QMenu::aboutToShow, this, &TKelruneEditForm::UpdateActions);
    // Every action stays reachable by its shortcut while the grid has focus.
    addActions({CopyAction, PasteAction, SizeAction, ZeroAction});
}

// Only std::exception is caught. The false result lets done refuse to close after a failed
// write-back.
bool TKelruneEditForm::Guarded(const std::function<void()>& Operation) {
    try {
        Operation();
        return true;
    } catch (const std::exception& Error) {
        Detail::EditShowMessage(this, Error.what());
        return false;
    }
}

void TKelruneEditForm::UpdateActions() {
    // "Copy as real" and the part operations only make sense for a complex matrix. Transpose and
    // adjoint are off in vector mode, where the matrix is one column.
    const bool Complex = Matrix->Complex();
    CopyAsRealAction->setEnabled(Complex);
    const bool HasText = Clipboard().HasText();
    PasteAction->setEnabled(HasText);
    PasteAsComplexAction->setEnabled(HasText);
    TranspAction->setEnabled(!VectorMode);
    AdjungAction->setEnabled(!VectorMode);
    for (QAction* Action : {RealPartAction, ImagPartAction, MagAction})
        Action->setEnabled(Complex);
}

// With Scientific on, an empty format is passed to the grid model instead of StringFormat.
std::string TKelruneEditForm::CellFormat() const { return Scientific ? std::string() : StringFormat; }

// ---- Settings ---------------------------------------------------------------------------

void TKelruneEditForm::ReadSettings(bool StayOnTop) {
    const auto Settings = Detail::OpenRegistrySettings();
    Settings->beginGroup(SettingsSection);
    // The caller's StayOnTop forces on-top. Otherwise the stored style decides, and only the value
    // 3 turns it on.
    const bool OnTop = StayOnTop || Settings->value("FormStyle", 0).toInt() == StayOnTopStyle;
    setWindowFlag(Qt::WindowStaysOnTopHint, OnTop);
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A stored number outside the enum is clamped. For example, 12 becomes poOwnerFormCenter and
    // -1 becomes poDesigned.
    Position = static_cast<TPosition>(std::clamp(Settings->value("FormPosition", int(poScreenCenter)).toInt(),
                                                 int(poDesigned), int(poOwnerFormCenter)));
    // Without stored values the window keeps its current place.
    move(Settings->value("FormLeft", x()).toInt(), Settings->value("FormTop", y()).toInt());
    Delimiter = Settings->value("Delimiter", "\t").toString().toStdString();
    StringFormat =
        Settings->value("StringFormat", QString::fromStdString(KelruneEditStringFormat)).toString().toStdString();
    ColumnWidth = Settings->value("ColumnWidth", KelruneEditColumnWidth).toInt();
    if (ColumnWidth < 4)
        ColumnWidth = KelruneEditColumnWidth;
    Scientific = Settings->value("Scientific", false).toBool();
    ScientificFormatItem->setChecked(Scientific);
    LastSaveDir = Settings->value("LastSaveDir", "").toString().toStdString();
    LastOpenDir = Settings->value("LastOpenDir", "").toString().toStdString();
    // Without stored values the window takes half the available screen in each direction. FillGrid
    // later resizes it to the grid anyway.
    resize(Settings->value("Width", Screen.width() / 2).toInt(),
           Settings->value("Height", Screen.height() / 2).toInt());
}

void TKelruneEditForm::WriteSettings() const {
    const auto Settings = Detail::OpenRegistrySettings();
    Settings->beginGroup(SettingsSection);
    // Writes the same 3-or-0 style that ReadSettings tests.
    Settings->setValue("FormStyle", windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? StayOnTopStyle : 0);
    Settings->setValue("FormLeft", x());
    Settings->setValue("FormTop", y());
    Settings->setValue("FormPosition", int(Position));
    Settings->setValue("Delimiter", QString::fromStdString(Delimiter));
    Settings->setValue("StringFormat", QString::fromStdString(StringFormat));
    Settings->setValue("ColumnWidth", ColumnWidth);
    Settings->setValue("Scientific", Scientific);
    Settings->setValue("LastSaveDir", QString::fromStdString(LastSaveDir));
    Settings->setValue("LastOpenDir", QString::fromStdString(LastOpenDir));
    Settings->setValue("Width", width());
    Settings->setValue("Height", height());
}

// ---- Grid ---------------------------------------------------------------------------------

void TKelruneEditForm::FillGrid() {
    StringGrid1->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    FModel->Show(Matrix, CellFormat());
    const int64_t Rows = FModel->GridRowCount();
    const int64_t Cols = FModel->GridColCount();
    const QRect Screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    // Example: ColumnWidth 64 and 3 columns give 65*3+15 = 210. With a 1920-wide screen and x 100,
    // the bound is trunc(1820*0.85) = 1547, so the width is 210.
    const int32_t Width = EnsureRange((int64_t{ColumnWidth} + 1) * Cols + 15, 64,
                                      static_cast<int64_t>(std::trunc((Screen.width() - x()) * 0.85)));
    const int32_t Frame = MainMenu->sizeHint().height();
    // Example: a 22-pixel menu bar and 4 grid rows give 22 + 19*5 - 13 = 104, kept between 19 and
    // 85% of the space below the window's top.
    const int32_t Height = EnsureRange(Frame + (DefaultRowHeight + 1) * (Rows + 1) - 13, DefaultRowHeight + 1,
                                       static_cast<int64_t>(std::trunc((Screen.height() - y()) * 0.85)));
    // Never narrower than the 180-pixel minimum set in the constructor.
    resize(std::max(Width, minimumWidth()), Height);
    UpdateActions();
}

void TKelruneEditForm::ReadGridBack() {
    // A cell that is not a number makes ReadBack raise. Every caller then stops before changing
    // the working matrix, and Guarded reports the error.
    if (Editable && FModel->HasEdits()) {
        FModel->ReadBack(*Matrix);
        // The grid now shows the matrix itself; the edits are in it.
        FModel->Show(Matrix, CellFormat());
    }
}

void TKelruneEditForm::SetEditable(bool Value) {
    // Edits are read back before editing is switched off so they are not lost. If that raises,
    // Editable stays on.
    if (!Value)
        ReadGridBack();
    Editable = Value;
    EditableAction->setChecked(Value);
    FModel->SetEditable(Value);
    StringGrid1->setEditTriggers(Value ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                             QAbstractItemView::AnyKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
}

void TKelruneEditForm::ChartValues(TQmat& Target) const {
    // The chart gets a copy. Grid edits are laid over the copy only, and the working matrix is
    // left unchanged.
    Target.Copy(*Matrix);
    if (!Editable)
        return;
    try {
        FModel->ReadBack(Target);
    } catch (const std::exception& Error) {
        // A bad cell makes the chart use the working matrix's unedited values instead.
        Target.Copy(*Matrix);
        Detail::EditShowMessage(const_cast<TKelruneEditForm*>(this), Error.what());
    }
}

// ---- Showing and closing --------------------------------------------------------------------

void TKelruneEditForm::ShowWindow(bool Modal) {
    // The centring rules place the window when it shows, whatever its left
    // and top.
    if (Position >= poScreenCenter && QGuiApplication::primaryScreen())
        move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
    // Remembered for done, which writes back only for a modal window.
    FModal = Modal;
    if (Modal) {
        // Blocks until the window closes. Any write-back happens inside done before exec returns.
        exec();
    } else {
        setModal(false);
        show();
    }
}

void TKelruneEditForm::showEvent(QShowEvent* Event) {
    // One set of chart items per window, freed with it.
    if (!FChartItemsMade) {
        // Chart items are made only once there are item kinds. Until QmatEditTeeItems returns
        // some, this is tried again at every show.
        FChartItems = FillChartMenu(*this, *ChartMenu);
        FChartItemsMade = QmatEditTeeItems() != nullptr;
    }
    if (!QmatEditTeeItems())
        ChartMenu->menuAction()->setVisible(false);
    QDialog::showEvent(Event);
}

void TKelruneEditForm::done(int Result) {
    // A failed write-back returns before QDialog::done, so the window stays open with the grid as
    // it was.
    if (FModal && Editable && !Guarded([this] { WriteBack(); }))
        return;
    FModal = false;
    QDialog::done(Result);
}

void TKelruneEditForm::WriteBack() {
    ReadGridBack();
    // A caller's vector takes precedence over a caller's matrix. When SourceMatrix is the working
    // matrix itself, there is nothing to copy.
    if (SourceVector)
        SourceVector->CopyQmat(*Matrix);
    else if (SourceMatrix && SourceMatrix != Matrix)
        SourceMatrix->Copy(*Matrix);
}

// ---- File -------------------------------------------------------------------------------------

void TKelruneEditForm::Load() {
    const auto Choice =
        Detail::EditFileDialog(this, {TFileDialogKind::Open, QmatEditOpenFilter, FilterIndex, LastOpenDir, DefaultExt});
    if (Choice) {
        // Grid edits are read back before loading, so a bad cell aborts the load. A cancelled
        // dialog or filter index 4 loads nothing, but the grid is still redrawn.
        LastOpenDir = FolderOf(Choice->FileName);
        ReadGridBack();
        switch (Choice->FilterIndex) {
            case 1:
                Matrix->LoadFromFile(Choice->FileName);
                break;
            case 2:
                LoadVectorFile(Choice->FileName, *Matrix);
                break;
            case 3:
                LoadTextFile(Choice->FileName, Delimiter, *Matrix);
                break;
            default:
                break;
        }
    }
    FillGrid();
}

void TKelruneEditForm::Save() {
    const auto Choice =
        Detail::EditFileDialog(this, {TFileDialogKind::Save, QmatEditSaveFilter, FilterIndex, LastSaveDir, DefaultExt});
    // The range check also keeps the KindExtensions index below within its four entries.
    if (!Choice || Choice->FilterIndex < 1 || Choice->FilterIndex > 4)
        return;
    std::string FileName = Choice->FileName;
    // A name without extension gets the one of the kind it is written in.
    if (std::filesystem::path(FileName).extension().empty())
        FileName += KindExtensions[Choice->FilterIndex - 1];
    LastSaveDir = FolderOf(FileName);
    ReadGridBack();
    switch (Choice->FilterIndex) {
        case 1:
            Matrix->SaveToFile(FileName, false);
            break;
        case 2:
            SaveVectorFile(*Matrix, FileName);
            break;
        case 3:
            // The file uses CRLF line ends, where the clipboard text uses "\n".
            Detail::SaveTextFile(FileName, DelimitedText(*Matrix, Delimiter, "\r\n"));
            break;
        case 4:
            Matrix->SaveToMatrixMarketFile(FileName);
            break;
    }
}

// ---- Edit ---------------------------------------------------------------------------------------

namespace {

// The hourglass while it lives: writing a big matrix as text takes seconds.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    // Restored on scope exit, also when the copy throws.
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

void TKelruneEditForm::Copy(bool AsReal) {
    const TWaitCursor Wait;
    ReadGridBack();
    if (!AsReal) {
        Clipboard().SetAsText(DelimitedText(*Matrix, Delimiter, "\n"));
        return;
    }
    // A scratch copy, so "Copy as real" leaves the working matrix complex.
    TQmat* Real;
    TCacheGuard Guard(Real);
    Real->Copy(*Matrix);
    Real->SetComplex(false);
    Clipboard().SetAsText(DelimitedText(*Real, Delimiter, "\n"));
}

void TKelruneEditForm::Paste(bool AsComplex) {
    // With no text on the clipboard nothing happens, not even a read-back of the grid.
    if (!Clipboard().HasText())
        return;
    ReadGridBack();
    TStringList Lines;
    Lines.SetText(Clipboard().AsText());
    TrimPastedLines(Lines, Delimiter);
    // Read into a scratch matrix first, so that text that does not fit
    // leaves the working matrix as it was.
    TQmat* Pasted;
    TCacheGuard Guard(Pasted);
    Pasted->StringsToValues(Lines, Delimiter);
    if (AsComplex)
        Pasted->SetComplex(true);
    Matrix->Copy(*Pasted);
    FillGrid();
}

void TKelruneEditForm::ChangeSize() {
    ReadGridBack();
    if (VectorMode) {
        const int32_t Length = InputInteger(this, "New vector length", "Length:", Matrix->Rows());
        // In vector mode the matrix stays a single column of the new length.
        Matrix->Resize(Length, 1);
    } else {
        const int32_t Rows = InputInteger(this, "New number of rows", "Rows:", Matrix->Rows());
        // Refused before the column count is asked for.
        CheckNonNegative(Rows, "Resize: Rows < 0");
        const int32_t Cols = InputInteger(this, "New number of cols", "Cols:", Matrix->Cols());
        Matrix->Resize(Rows, Cols);
    }
    FillGrid();
}

void TKelruneEditForm::InitializeToZero() {
    ReadGridBack();
    Matrix->SetZero();
    FillGrid();
}

void TKelruneEditForm::Transp() {
    ReadGridBack();
    Matrix->Transp();
    FillGrid();
}

void TKelruneEditForm::Adjung() {
    ReadGridBack();
    Matrix->Adjung();
    FillGrid();
}

// The result is built in a scratch matrix and then copied over the working matrix. Any Part other
// than 0 or 1 gives the magnitude.
void TKelruneEditForm::ComplexPart(int Part) {
    ReadGridBack();
    TQmat* Result;
    TCacheGuard Guard(Result);
    switch (Part) {
        case 0:
            Result->RealPart(*Matrix);
            break;
        case 1:
            Result->ImagPart(*Matrix);
            break;
        default:
            Result->Mag(*Matrix);
            break;
    }
    Matrix->Copy(*Result);
    FillGrid();
}

// ---- Options ----------------------------------------------------------------------------------

void TKelruneEditForm::ChangeColumnWidth() {
    ReadGridBack();
    // Taken as entered with no lower bound. Only ReadSettings replaces values under 4. An answer
    // that is not an integer leaves ColumnWidth unchanged.
    ColumnWidth = InputInteger(this, "Column width selection", "New column width:", ColumnWidth);
    FillGrid();
}

void TKelruneEditForm::ChangeDelimiter() {
    ReadGridBack();
    // The box always offers "#9", not the current delimiter. The caption shows the answer before
    // it is checked.
    const std::string Answer = Detail::EditInputBox(this, "Set new delimiter", "Delimiter:", "#9");
    DelimiterAction->setText(QString::fromStdString("Delimiter = " + Answer));
    const std::size_t Hash = Answer.find('#');
    // Text without '#' is used as typed and may be several characters long. Otherwise only the
    // text after the first '#' is parsed as a code. For example, "#9" gives a tab.
    if (Hash == std::string::npos) {
        Delimiter = Answer;
    } else {
        try {
            const int32_t Code = StrToInt(Answer.substr(Hash + 1));
            // One byte of UTF-8 text.
            if (Code < 1 || Code > 127)
                throw EConvertError("'" + Answer + "' is no character code");
            Delimiter = std::string(1, static_cast<char>(Code));
        } catch (const EConvertError&) {
            DelimiterAction->setText("Delimiter = #9");
            Delimiter.assign(1, '\t');
        }
    }
    FillGrid();
}

void TKelruneEditForm::ChangeStringFormat() {
    ReadGridBack();
    // The format is stored as typed. No check is made here before FillGrid uses it.
    StringFormat = Detail::EditInputBox(this, "String format selection", "New string format:", StringFormat);
    FillGrid();
}

} // namespace KelruneEdit
} // namespace Kelrune
