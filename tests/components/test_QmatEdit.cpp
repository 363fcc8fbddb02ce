// The vector and matrix grid editor: opening a matrix or a vector, editing
// and closing, the file kinds, the clipboard, resizing and the whole-matrix
// operations, the settings, the chart items and a large matrix.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Clipboard.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tests/common/TextFiles.h"
#include "kelrune/tools/components/QmatEdit.h"
#include "kelrune/tools/components/QmatEditForm.h"
#include "kelrune/tools/components/detail/EditGridModel.h"

using namespace Kelrune;
using namespace KelruneTest;
using C = std::complex<double>;

namespace {

// Answers the editor's dialogs from prepared replies and notes its messages;
// each test gets a fresh settings folder.
class GridEditor : public TTempDirTest {
protected:
    // The widget tests need a QApplication; other tests of the program must
    // run without one, so it lives only while this suite runs.
    static void SetUpTestSuite() {
        // When a core application already exists the suite reuses it and makes none, so App stays
        // null and TearDownTestSuite only deletes a null pointer, which does nothing.
        if (QCoreApplication::instance())
            return;
        // Offscreen is picked only when the environment names no platform, so the widgets run
        // without a display while a caller's own choice still wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv for its whole life, so they are statics
        // rather than locals that would vanish when this function returns.
        static int Argc = 1;
        static char Name[] = "tests_components";
        static char* Argv[] = {Name, nullptr};
        App = new QApplication(Argc, Argv);
    }
    static void TearDownTestSuite() {
        delete App;
        App = nullptr;
    }
    static inline QApplication* App = nullptr;

    // Each test gets its own settings folder, so whatever the editor reads starts from defaults
    // and whatever it writes stays out of the user's real settings.
    void SetUp() override {
        TTempDirTest::SetUp();
        ASSERT_TRUE(SettingsDir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsDir.path());
        // SetEditPrompts returns the prompts that were in force, kept in Previous for TearDown.
        // The file prompt records the request and hands out FileAnswer once. The text prompt pops
        // the next queued answer, or returns the default once the queue is empty. The message
        // prompt only collects.
        Previous = SetEditPrompts({
            [this](const TEditFileRequest& Request) -> std::optional<TFileDialogChoice> {
                Requests.push_back(Request);
                // std::exchange resets FileAnswer, so a second dialog without a new Choose acts as
                // cancelled; the save and load tests rely on this.
                return std::exchange(FileAnswer, std::nullopt);
            },
            [this](const std::string& Caption, const std::string&, const std::string& Default) {
                Asked.push_back(Caption);
                if (Answers.empty())
                    return Default;
                const std::string Answer = Answers.front();
                Answers.pop_front();
                return Answer;
            },
            [this](const std::string& Message) { Messages.push_back(Message); },
        });
    }
    void TearDown() override {
        // Puts back the prompts found at SetUp, so later tests do not call into a fixture that no
        // longer exists.
        SetEditPrompts(Previous);
        TTempDirTest::TearDown();
    }

    // A form showing M (as ViewValues fills it), not shown.
    std::unique_ptr<TKelruneEditForm> FormOf(const TQmat& M) {
        // The form gets its own copy of M. Actions on the form never reach the caller's matrix,
        // which is why one M can feed a fresh form in every loop pass.
        auto Form = std::make_unique<TKelruneEditForm>();
        Form->Matrix->Copy(M);
        Form->FillGrid();
        return Form;
    }
    static std::string Cell(const TKelruneEditForm& Form, int32_t Col, int32_t Row) {
        // Cells takes the column first, the reverse of Qt's index(row, col). Row 0 and column 0
        // hold headers, so grid cell (1,1) is matrix element (0,0).
        return Form.GridModel().Cells(Col, Row);
    }
    static void Edit(TKelruneEditForm& Form, int32_t Col, int32_t Row, const std::string& Text) {
        auto& Model = Form.GridModel();
        // setData returns false while the grid is not editable. An ASSERT failure inside this void
        // helper only leaves the helper, not the test.
        ASSERT_TRUE(Model.setData(Model.index(Row, Col), QString::fromStdString(Text), Qt::EditRole));
    }
    // The filter index chooses the file kind. The tests use 1 for .qmat, 2 for .vec, 3 for .txt
    // and 4 for Matrix Market; the path lies in the test's temporary folder.
    void Choose(const std::string& Name, int FilterIndex) { FileAnswer = TFileDialogChoice{PathOf(Name), FilterIndex}; }

    QTemporaryDir SettingsDir;
    TEditPrompts Previous;
    // Holds one prepared file-dialog answer; std::nullopt means the dialog is cancelled.
    std::optional<TFileDialogChoice> FileAnswer;
    std::vector<TEditFileRequest> Requests;
    std::deque<std::string> Answers;
    std::vector<std::string> Asked;
    std::vector<std::string> Messages;
};

// Runs Open (which shows an editor modally) and, once the window is up,
// Inspect on it; then closes it so Open returns.
void WhileModal(const std::function<void()>& Open, const std::function<void(TKelruneEditForm&)>& Inspect) {
    bool Inspected = false;
    // A zero-delay timer fires only once an event loop runs, here the modal loop Open enters.
    // Inspect therefore sees the window while Open is still blocked.
    QTimer::singleShot(0, [&] {
        auto* Form = dynamic_cast<TKelruneEditForm*>(QApplication::activeModalWidget());
        // If the active modal widget is no editor, for example because the window was not shown
        // modally, nothing runs and Inspected stays false, so the check after Open fails.
        if (!Form)
            return;
        Inspect(*Form);
        Inspected = true;
        // Closing ends the modal loop. Without it Open would never return, because the timer fires
        // only once.
        Form->close();
    });
    Open();
    EXPECT_TRUE(Inspected) << "the editor never showed modally";
}

// Non-modal windows come back from ViewValues at once, so they are found among the visible
// top-level widgets. After a modal editor has closed this returns nullptr.
TKelruneEditForm* OpenEditor() {
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Form = dynamic_cast<TKelruneEditForm*>(W); Form && Form->isVisible())
            return Form;
    return nullptr;
}

// ---- Opening, editing, closing ----------------------------------------------------------------

TEST_F(GridEditor, AnEditedMatrixReachesTheCallerWhenTheModalWindowCloses) {
    TQmat M;
    SetQmat(M, 2, 2, false, {1.0 / 3.0, 2, 3, 4});
    WhileModal([&] { ViewValues(M, "", true, false); },
               [&](TKelruneEditForm& Form) {
                   // The default format shows four decimals: 1/3 becomes "0.3333".
                   EXPECT_EQ(Cell(Form, 1, 1), "0.3333");
                   Form.SetEditable(true);
                   // Grid cell (2,2) is element (1,1), one past each header.
                   Edit(Form, 2, 2, "-7.25");
               });
    // The edited cell is the user's; the others keep their exact values,
    // not the four decimals shown.
    EXPECT_EQ(M.RowPtr(1)[1], -7.25);
    EXPECT_EQ(M.RowPtr(0)[0], 1.0 / 3.0);
    // The modal editor is no longer visible once ViewValues has returned.
    EXPECT_EQ(OpenEditor(), nullptr);
}

TEST_F(GridEditor, AVectorIsOneColumnAndItsEditReachesTheCaller) {
    TVec V;
    SetVec(V, false, {1, 2, 3, 4, 5});
    WhileModal([&] { ViewValues(V, "", true, false); },
               [&](TKelruneEditForm& Form) {
                   // Five elements plus the header row give six rows. One value column plus the
                   // row-label column give two columns.
                   EXPECT_EQ(Form.GridModel().rowCount(), 6);
                   EXPECT_EQ(Form.GridModel().columnCount(), 2);
                   EXPECT_EQ(Cell(Form, 0, 0), "5x1");
                   // Transpose and adjoint are switched off for a vector, which always stays one
                   // column.
                   EXPECT_FALSE(Form.TranspAction->isEnabled());
                   EXPECT_FALSE(Form.AdjungAction->isEnabled());
                   // Filter index 2 is the .vec kind, the same index the file test uses for
                   // "v.vec".
                   EXPECT_EQ(Form.FilterIndex, 2);
                   // Triggering the menu action makes the grid editable just as SetEditable(true)
                   // does; otherwise Edit's setData would fail.
                   Form.EditableAction->trigger();
                   // Grid row 3 is vector element 2, hence ValuesPtr()[2] below.
                   Edit(Form, 1, 3, "30");
               });
    ASSERT_EQ(V.Length(), 5);
    EXPECT_EQ(V.ValuesPtr()[2], 30);
    EXPECT_EQ(V.ValuesPtr()[4], 5);
}

TEST_F(GridEditor, WithoutEditableOrModalNothingIsWrittenBack) {
    TQmat M;
    SetQmat(M, 1, 2, false, {1, 2});
    // Not editable: the grid takes no edit at all.
    WhileModal([&] { ViewValues(M, "", true, false); },
               [&](TKelruneEditForm& Form) {
                   auto& Model = Form.GridModel();
                   EXPECT_FALSE(Model.setData(Model.index(1, 1), "9", Qt::EditRole));
               });
    // Not modal: an edit stays in the window.
    ViewValues(M, "Shown", false, false);
    TKelruneEditForm* Form = OpenEditor();
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->windowTitle(), "Shown");
    Form->SetEditable(true);
    Edit(*Form, 1, 1, "9");
    Form->close();
    // Runs any pending deferred deletion of the closed window before M is checked, so a write-back
    // at destruction would also show up here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(M.RowPtr(0)[0], 1);
}

TEST_F(GridEditor, AGridCellThatIsNoNumberKeepsTheModalWindowOpen) {
    TQmat M;
    SetQmat(M, 1, 1, false, {1});
    WhileModal([&] { ViewValues(M, "", true, false); },
               [&](TKelruneEditForm& Form) {
                   Form.SetEditable(true);
                   // The grid takes the text as it is (Edit asserts success); only closing checks
                   // it.
                   Edit(Form, 1, 1, "one");
                   // The close is refused and exactly one message names the bad text. The later
                   // valid "2" lets WhileModal's own close end the loop.
                   Form.close();
                   EXPECT_TRUE(Form.isVisible());
                   ASSERT_EQ(Messages.size(), 1u);
                   EXPECT_EQ(Messages[0], "'one' is not a valid floating point value");
                   Edit(Form, 1, 1, "2");
               });
    EXPECT_EQ(M.RowPtr(0)[0], 2);
}

TEST_F(GridEditor, GridShapesAndHeaders) {
    TQmat Complex;
    SetQmat(Complex, 2, 3, true, {C(1, -1), 2, 3, 4, 5, C(0, 6)});
    auto Form = FormOf(Complex);
    auto& Model = Form->GridModel();
    EXPECT_EQ(Model.rowCount(), 3);
    // A 2x3 complex matrix uses two grid columns per element: 1 + 3*2 = 7 columns. Its 2 rows plus
    // the header row give 3.
    EXPECT_EQ(Model.columnCount(), 7);
    EXPECT_EQ((std::vector<std::string>{Cell(*Form, 0, 0), Cell(*Form, 1, 0), Cell(*Form, 2, 0), Cell(*Form, 5, 0),
                                        Cell(*Form, 6, 0), Cell(*Form, 0, 2)}),
              (std::vector<std::string>{"2x3", "0-Re", "0-Im", "2-Re", "2-Im", "1"}));
    // Column 2 is Im of element (0,0), the -1 of C(1,-1). Column 6 in row 2 is Im of element
    // (1,2), which is 6.
    EXPECT_EQ(Cell(*Form, 2, 1), "-1.0000");
    EXPECT_EQ(Cell(*Form, 6, 2), "6.0000");
    EXPECT_EQ(Model.FixedRows(), 1);
    EXPECT_TRUE(Form->RealPartAction->isEnabled());
    EXPECT_TRUE(Form->CopyAsRealAction->isEnabled());

    TQmat Empty;
    Form = FormOf(Empty);
    // An empty matrix gives a single corner cell reading "0x0" with no fixed rows or columns. The
    // complex-only actions stay disabled.
    EXPECT_EQ(Form->GridModel().rowCount(), 1);
    EXPECT_EQ(Form->GridModel().columnCount(), 1);
    EXPECT_EQ(Form->GridModel().FixedRows(), 0);
    EXPECT_EQ(Form->GridModel().FixedCols(), 0);
    EXPECT_EQ(Cell(*Form, 0, 0), "0x0");
    EXPECT_FALSE(Form->RealPartAction->isEnabled());

    // The general format when scientific.
    TQmat Third;
    SetQmat(Third, 1, 1, false, {1.0 / 3.0});
    Form = FormOf(Third);
    Form->Scientific = true;
    // Scientific takes effect only when the grid is refilled; then 1/3 appears with fifteen
    // significant digits.
    Form->FillGrid();
    EXPECT_EQ(Cell(*Form, 1, 1), "0.333333333333333");
}

// ---- Files ----------------------------------------------------------------------------------------

TEST_F(GridEditor, EachFileKindIsSavedAndLoadedBack) {
    struct Case {
        int Kind;
        const char* Name;
        bool Complex;
    } Cases[] = {{1, "m.qmat", true}, {2, "v.vec", true}, {3, "t.txt", false}, {3, "c.txt", true}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TQmat M;
        SetQmat(M, 3, 1, Case.Complex, {C(0.1, 2), -1.0 / 3.0, C(1e300, -0.5)});
        auto Form = FormOf(M);
        Form->SetEditable(true);
        // Cell (1,2) is element (1,0), so -1/3 is replaced. The file must carry the grid's text,
        // not the matrix's old value.
        Edit(*Form, 1, 2, "-2.5");
        Choose(Case.Name, Case.Kind);
        Form->SaveAction->trigger();
        // gtest evaluates the streamed Messages[0] only when the assertion fails, and it fails
        // only when Messages is not empty.
        ASSERT_TRUE(Messages.empty()) << Messages[0];
        EXPECT_EQ(Form->LastSaveDir, Dir.string());
        // FileAnswer was used up, so this dialog is cancelled. It is still recorded, which lets
        // the next line read its starting folder.
        Form->SaveAction->trigger(); // cancelled: the dialog opened in the folder of the last save
        EXPECT_EQ(Requests.back().InitialDir, Dir.string());

        TQmat Empty;
        auto Loaded = FormOf(Empty);
        Choose(Case.Name, Case.Kind);
        Loaded->LoadAction->trigger();
        ASSERT_TRUE(Messages.empty()) << Messages[0];
        EXPECT_EQ(Loaded->LastOpenDir, Dir.string());
        // Tolerance 0: each kind brings back 0.1, -2.5 and 1e300 exactly.
        ExpectQmatNear(*Loaded->Matrix, 3, 1, {C(0.1, Case.Complex ? 2 : 0), -2.5, C(1e300, Case.Complex ? -0.5 : 0)},
                       0);
        EXPECT_EQ(Loaded->Matrix->Complex(), Case.Complex);
        EXPECT_EQ(Cell(*Loaded, 0, 0), "3x1");
    }
    // The file dialogs: filters, kind and folder.
    ASSERT_GE(Requests.size(), 3u);
    EXPECT_EQ(Requests[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(Requests[0].Filter, QmatEditSaveFilter);
    EXPECT_EQ(Requests[2].Kind, TFileDialogKind::Open);
    EXPECT_EQ(Requests[2].Filter, QmatEditOpenFilter);
}

TEST_F(GridEditor, TheMatrixMarketKindWritesTheExtensionItsFilterNames) {
    TQmat M;
    SetQmat(M, 2, 1, false, {0.5, -2});
    auto Form = FormOf(M);
    // "picked" has no extension; kind 4 adds ".mtx", the extension its filter names.
    Choose("picked", 4);
    Form->SaveAction->trigger();
    ASSERT_TRUE(Messages.empty()) << Messages[0];
    EXPECT_NE(std::string(QmatEditSaveFilter).find("Matrix market files (*.mtx)|*.mtx"), std::string::npos);
    const auto Lines = CrLfLines(PathOf("picked.mtx"));
    // Of the six lines, the header comes first and "rows cols" is fourth, each written with a
    // trailing space. Then comes one value per line.
    ASSERT_EQ(Lines.size(), 6u);
    EXPECT_EQ(Lines[0], "%%MatrixMarket matrix array real general ");
    EXPECT_EQ(Lines[3], "2 1 ");
    EXPECT_EQ(Lines[4], "0.5");
    EXPECT_EQ(Lines[5], "-2");
}

TEST_F(GridEditor, AFailedOrCancelledLoadKeepsTheMatrix) {
    TQmat M;
    SetQmat(M, 1, 2, false, {1, 2});
    auto Form = FormOf(M);
    Choose("missing.qmat", 1);
    // A missing file yields exactly one message. The next trigger finds no prepared answer and is
    // cancelled.
    Form->LoadAction->trigger();
    ASSERT_EQ(Messages.size(), 1u);
    Form->LoadAction->trigger(); // cancelled
    ExpectQmatNear(*Form->Matrix, 1, 2, {1, 2}, 0);
    // The grid still shows the old matrix too, not only the data behind it.
    EXPECT_EQ(Cell(*Form, 2, 1), "2.0000");
}

// ---- Clipboard ------------------------------------------------------------------------------------

TEST_F(GridEditor, CopyAndPasteRoundTripThroughTheSystemClipboard) {
    TQmat M;
    SetQmat(M, 2, 2, true, {C(1, 2), C(-0.1, 0), C(3, -4), C(1e-300, 1.0 / 3.0)});
    auto Form = FormOf(M);
    // Clipboard() is the system clipboard here, so both readings must match.
    Form->CopyAction->trigger();
    const std::string Copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(Copied, Clipboard().AsText());
    // Complex elements are written as "1+2i". A zero imaginary part is left out ("-0.1"). Values
    // use no four-decimal format.
    EXPECT_EQ(Copied.substr(0, Copied.find('\n')), "1+2i\t-0.1");

    TQmat Empty;
    auto Target = FormOf(Empty);
    Target->PasteAction->trigger();
    ASSERT_TRUE(Messages.empty()) << Messages[0];
    // 1e-15 allows for the decimal text of 1/3 and 1e-300 read back.
    ExpectQmatNear(*Target->Matrix, 2, 2, {C(1, 2), C(-0.1, 0), C(3, -4), C(1e-300, 1.0 / 3.0)}, 1e-15);

    // As real: two columns per element; pasted as complex they pair again.
    Form->CopyAsRealAction->trigger();
    // As real, each element becomes its real and imaginary columns, zeros included, so two complex
    // columns become four.
    EXPECT_EQ(Clipboard().AsText().substr(0, Clipboard().AsText().find('\n')), "1\t2\t-0.1\t0");
    Target->PasteAsComplexAction->trigger();
    ASSERT_TRUE(Messages.empty()) << Messages[0];
    ExpectQmatNear(*Target->Matrix, 2, 2, {C(1, 2), C(-0.1, 0), C(3, -4), C(1e-300, 1.0 / 3.0)}, 1e-15);
}

TEST_F(GridEditor, PastingSpreadsheetTextSkipsItsTitleRow) {
    TQmat Empty;
    auto Form = FormOf(Empty);
    // A first row of words is dropped, and CRLF line ends are accepted.
    Clipboard().SetAsText("Time\tLevel\r\n0\t1.5\r\n0.25\t-2\r\n");
    Form->PasteAction->trigger();
    ASSERT_TRUE(Messages.empty()) << Messages[0];
    ExpectQmatNear(*Form->Matrix, 2, 2, {0, 1.5, 0.25, -2}, 0);
    EXPECT_EQ(Cell(*Form, 0, 0), "2x2");
}

TEST_F(GridEditor, MalformedPastesLeaveTheMatrixAndTellTheUser) {
    TQmat M;
    SetQmat(M, 1, 2, false, {1, 2});
    auto Form = FormOf(M);
    struct Case {
        const char* Text;
        bool AsComplex;
    } Cases[] = {{"1\t2\n3\tabc\n", false}, {"1\t2\t3\n", true}};
    for (const auto& Case : Cases) {
        Messages.clear();
        Clipboard().SetAsText(Case.Text);
        (Case.AsComplex ? Form->PasteAsComplexAction : Form->PasteAction)->trigger();
        // Messages is cleared each pass, so each case must give exactly one message of its own.
        EXPECT_EQ(Messages.size(), 1u) << Case.Text;
        ExpectQmatNear(*Form->Matrix, 1, 2, {1, 2}, 0);
    }
}

// ---- Size, operations and options ------------------------------------------------------------------------

TEST_F(GridEditor, SizeKeepsTheTopLeftBlock) {
    TQmat M;
    SetQmat(M, 2, 3, false, {1, 2, 3, 4, 5, 6});
    auto Form = FormOf(M);
    Answers = {"3", "2"};
    Form->SizeAction->trigger();
    EXPECT_EQ(Asked, (std::vector<std::string>{"New number of rows", "New number of cols"}));
    // Going from 2x3 to 3x2 keeps the top-left block {1,2;4,5}. The added row is filled with
    // zeros.
    ExpectQmatNear(*Form->Matrix, 3, 2, {1, 2, 4, 5, 0, 0}, 0);
    // Three rows plus the header row make four grid rows.
    EXPECT_EQ(Form->GridModel().rowCount(), 4);

    // A non-integer answer stops before anything changes.
    Answers = {"4", "two"};
    Form->SizeAction->trigger();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "'two' is not a valid integer value");
    // The valid "4" for rows was not applied either: both answers are checked before anything
    // changes.
    EXPECT_EQ(Form->Matrix->Rows(), 3);

    // A negative row count is refused before the column count is asked for.
    Asked.clear();
    Answers = {"-1", "2"};
    Form->SizeAction->trigger();
    // The "2" stays queued unused, since the column count is never asked for.
    EXPECT_EQ(Asked, (std::vector<std::string>{"New number of rows"}));
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1], "Resize: Rows < 0");
    EXPECT_EQ(Form->Matrix->Rows(), 3);

    TVec V;
    SetVec(V, false, {1, 2, 3});
    ViewValues(V, "", false, false);
    TKelruneEditForm* VectorForm = OpenEditor();
    ASSERT_NE(VectorForm, nullptr);
    Asked.clear();
    Answers = {"2"};
    VectorForm->SizeAction->trigger();
    // A vector asks for a single length and keeps its first elements: 3 shrinks to {1,2}.
    EXPECT_EQ(Asked, (std::vector<std::string>{"New vector length"}));
    ExpectQmatNear(*VectorForm->Matrix, 2, 1, {1, 2}, 0);
    VectorForm->close();
}

TEST_F(GridEditor, TheErrorBoxIsTitledWithTheWindowsCaption) {
    // Qt's message box instead of the noted messages.
    TEditPrompts Prompts = SetEditPrompts({});
    Prompts.ShowMessage = nullptr;
    SetEditPrompts(Prompts);
    TQmat M;
    SetQmat(M, 1, 1, false, {1});
    auto Form = FormOf(M);
    Form->setWindowTitle("Caption of mine");
    // "x" fails as a row count, which opens the box. The timer closes it so trigger returns.
    Answers = {"x"};
    QString Title;
    QTimer::singleShot(0, [&] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Title = Box->windowTitle();
            Box->close();
        }
    });
    Form->SizeAction->trigger();
    EXPECT_EQ(Title.toStdString(), "Caption of mine");
}

// Notes the override cursor in force when a text is copied.
class CursorNotingClipboard : public TClipboard {
public:
    bool HasText() const override { return !Text.empty(); }
    std::string AsText() const override { return Text; }
    void SetAsText(const std::string& Value) override {
        Text = Value;
        // Records the cursor at the moment of writing. With no override cursor it counts as an
        // arrow.
        const QCursor* Cursor = QGuiApplication::overrideCursor();
        Shape = Cursor ? Cursor->shape() : Qt::ArrowCursor;
    }
    std::string Text;
    Qt::CursorShape Shape = Qt::ArrowCursor;
};

TEST_F(GridEditor, CopyShowsTheHourglassWhileItWrites) {
    TQmat M;
    SetQmat(M, 1, 2, false, {1, 2});
    auto Form = FormOf(M);
    CursorNotingClipboard Noting;
    // SetClipboard returns the clipboard it replaces, restored at once so later tests use the
    // system one.
    TClipboard* Before = SetClipboard(&Noting);
    Form->CopyAction->trigger();
    SetClipboard(Before);
    EXPECT_EQ(Noting.Shape, Qt::WaitCursor);
    // The override cursor was removed after the copy, not left on the stack.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor comes back";
    EXPECT_FALSE(Noting.Text.empty());
}

TEST_F(GridEditor, WholeMatrixOperations) {
    TQmat M;
    SetQmat(M, 2, 2, true, {C(1, 2), C(3, -4), C(0, 1), C(-5, 0)});
    struct Case {
        // A pointer to member lets one loop trigger each action on a fresh form built from the
        // same M.
        QAction* TKelruneEditForm::*Action;
        std::vector<C> Expected;
        bool Complex;
    } Cases[] = {
        {&TKelruneEditForm::TranspAction, {C(1, 2), C(0, 1), C(3, -4), C(-5, 0)}, true},
        {&TKelruneEditForm::AdjungAction, {C(1, -2), C(0, -1), C(3, 4), C(-5, 0)}, true},
        {&TKelruneEditForm::RealPartAction, {1, 3, 0, -5}, false},
        {&TKelruneEditForm::ImagPartAction, {2, -4, 1, 0}, false},
        {&TKelruneEditForm::MagAction, {std::sqrt(5.0), 5, 1, 5}, false},
        {&TKelruneEditForm::ZeroAction, {0, 0, 0, 0}, true},
    };
    for (const auto& Case : Cases) {
        auto Form = FormOf(M);
        ((*Form).*Case.Action)->trigger();
        SCOPED_TRACE(((*Form).*Case.Action)->text().toStdString());
        ExpectQmatNear(*Form->Matrix, 2, 2, Case.Expected, 1e-15);
        EXPECT_EQ(Form->Matrix->Complex(), Case.Complex);
        // Two complex columns need 1 + 2*2 = 5 grid columns; two real ones need 3.
        EXPECT_EQ(Form->GridModel().columnCount(), Case.Complex ? 5 : 3);
    }
}

TEST_F(GridEditor, NoActionLosesAnEdit) {
    TQmat M;
    SetQmat(M, 2, 2, false, {1, 2, 3, 4});
    struct Case {
        QAction* TKelruneEditForm::*Action;
        std::deque<std::string> Answers;
        double Expected;
    } Cases[] = {
        {&TKelruneEditForm::ColumnWidthAction, {"80"}, 9}, {&TKelruneEditForm::StringFormatAction, {"0.0"}, 9},
        {&TKelruneEditForm::DelimiterAction, {";"}, 9},    {&TKelruneEditForm::SizeAction, {"2", "3"}, 9},
        {&TKelruneEditForm::TranspAction, {}, 9},          {&TKelruneEditForm::CopyAction, {}, 9},
    };
    for (const auto& Case : Cases) {
        auto Form = FormOf(M);
        Form->SetEditable(true);
        Edit(*Form, 1, 1, "9");
        Answers = Case.Answers;
        ((*Form).*Case.Action)->trigger();
        SCOPED_TRACE(((*Form).*Case.Action)->text().toStdString());
        EXPECT_TRUE(Messages.empty());
        EXPECT_EQ(Form->Matrix->RowPtr(0)[0], Case.Expected);
        // Only the first character is compared, so the "0.0" format case, showing "9.0", passes
        // too.
        EXPECT_EQ(Cell(*Form, 1, 1).substr(0, 1), "9");
    }
    // The last case is the copy. Its text carries the edited 9, tabs and "\n" row ends.
    EXPECT_EQ(Clipboard().AsText(), "9\t2\n3\t4\n");
}

TEST_F(GridEditor, DelimiterAnswers) {
    struct Case {
        const char* Answer;
        const char* Delimiter;
        const char* Caption;
    } Cases[] = {{"#44", ",", "Delimiter = #44"}, {"#x", "\t", "Delimiter = #9"}, {";", ";", "Delimiter = ;"}};
    TQmat M;
    SetQmat(M, 1, 2, false, {1, 2});
    for (const auto& Case : Cases) {
        auto Form = FormOf(M);
        Answers = {Case.Answer};
        Form->DelimiterAction->trigger();
        EXPECT_EQ(Form->Delimiter, Case.Delimiter) << Case.Answer;
        EXPECT_EQ(Form->DelimiterAction->text().toStdString(), Case.Caption);
        Form->CopyAction->trigger();
        // One row of two values: "1", the delimiter, "2", then "\n".
        EXPECT_EQ(Clipboard().AsText(), std::string("1") + Case.Delimiter + "2\n");
    }
}

TEST_F(GridEditor, ColumnWidthAndStringFormatRedrawTheGrid) {
    TQmat M;
    SetQmat(M, 1, 1, false, {2.5});
    auto Form = FormOf(M);
    // The width answer is taken first and the format answer second, matching the order of the
    // triggers.
    Answers = {"90", "0.0"};
    Form->ColumnWidthAction->trigger();
    Form->StringFormatAction->trigger();
    EXPECT_EQ(Form->ColumnWidth, 90);
    EXPECT_EQ(Form->StringGrid1->horizontalHeader()->defaultSectionSize(), 90);
    // With format "0.0", 2.5 shows as "2.5".
    EXPECT_EQ(Cell(*Form, 1, 1), "2.5");
}

// ---- Settings ---------------------------------------------------------------------------------------

TEST_F(GridEditor, SettingsRoundTrip) {
    {
        // Leaving this block destroys the form. The next form reads the changed values back, so
        // they are stored by then.
        TKelruneEditForm Form;
        Form.ReadSettings(true);
        EXPECT_EQ(Form.Delimiter, "\t");
        EXPECT_EQ(Form.StringFormat, "0.0000");
        EXPECT_EQ(Form.ColumnWidth, 64);
        Form.Delimiter = ";";
        Form.StringFormat = "0.00";
        Form.ColumnWidth = 77;
        Form.Scientific = true;
        Form.LastSaveDir = "/save/here";
        Form.LastOpenDir = "/open/here";
    }
    TKelruneEditForm Form;
    Form.ReadSettings(false);
    EXPECT_EQ(Form.Delimiter, ";");
    EXPECT_EQ(Form.StringFormat, "0.00");
    EXPECT_EQ(Form.ColumnWidth, 77);
    EXPECT_TRUE(Form.Scientific);
    EXPECT_EQ(Form.LastSaveDir, "/save/here");
    EXPECT_EQ(Form.LastOpenDir, "/open/here");
    // The style written is the style read.
    EXPECT_TRUE(Form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Writes the editor's keys directly. A stored width of 2 comes back as the default 64, and
    // style 0 clears stay-on-top.
    QSettings Settings(QSettings::IniFormat, QSettings::UserScope, "Orlendt", "Kelrune");
    Settings.setValue("KelruneEditor/ColumnWidth", 2);
    Settings.setValue("KelruneEditor/FormStyle", 0);
    // sync writes the file before the next form reads it.
    Settings.sync();
    TKelruneEditForm Narrow;
    Narrow.ReadSettings(false);
    EXPECT_EQ(Narrow.ColumnWidth, 64);
    EXPECT_FALSE(Narrow.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// ---- The component ------------------------------------------------------------------------------------

TEST_F(GridEditor, ViewDialogExecutesModallyAndKeepsItsWindow) {
    TQmatViewDialog Dialog(nullptr);
    EXPECT_EQ(Dialog.Caption(), "Matrix/vector editor");
    EXPECT_EQ(Dialog.ColumnWidth(), 64);
    EXPECT_EQ(Dialog.Position(), poScreenCenter);
    TQmat M;
    SetQmat(M, 1, 2, false, {1, 2});
    Dialog.SetShowModal(true);
    Dialog.SetEditable(true);
    // A width of 2 reaches the form as 64, just as with stored settings.
    Dialog.SetColumnWidth(2);
    Dialog.SetDelimiter(",");
    WhileModal([&] { Dialog.Execute(M); },
               [&](TKelruneEditForm& Form) {
                   // Form() returns the same window that Execute showed.
                   EXPECT_EQ(&Form, Dialog.Form());
                   EXPECT_EQ(Form.windowTitle(), "Matrix/vector editor");
                   EXPECT_EQ(Form.ColumnWidth, 64);
                   EXPECT_TRUE(Form.EditableAction->isChecked());
                   Edit(Form, 2, 1, "5");
               });
    EXPECT_EQ(M.RowPtr(0)[1], 5);
    // The window outlives its closing and stays owned by the dialog.
    EXPECT_FALSE(Dialog.Form()->isVisible());
    // With an empty caption the matrix's own caption titles the window.
    Dialog.SetCaption("");
    M.SetCaption("named");
    WhileModal([&] { Dialog.Execute(M); }, [&](TKelruneEditForm& Form) { EXPECT_EQ(Form.windowTitle(), "named"); });
}

// ---- Chart items ------------------------------------------------------------------------------------------

int ProbesMade = 0;
int ProbesFreed = 0;

class TProbeItem : public TQmatEditTeeItem {
public:
    explicit TProbeItem(TQmatEditHost& Form) : TQmatEditTeeItem(Form) {
        ++ProbesMade;
        Action()->setText("Probe");
    }
    ~TProbeItem() override { ++ProbesFreed; }
    static TQmatEditTeeItem* Create(TQmatEditHost& Form) { return new TProbeItem(Form); }
};

TEST_F(GridEditor, ChartItemsAreMadeOncePerWindowAndFreedWithIt) {
    // Registered before the dialog exists, so its window builds a probe.
    RegisterQmatEditItem(TProbeItem::Create);
    // Reset after registering, so only this test's windows are counted.
    ProbesMade = ProbesFreed = 0;
    TQmat M;
    SetQmat(M, 2, 2, false, {1, 2, 3, 4});
    {
        TQmatViewDialog Dialog(nullptr);
        // Without SetShowModal, Execute returns with the window open, so each pass closes it by
        // hand.
        for (int Show = 0; Show < 3; ++Show) {
            Dialog.Execute(M);
            ASSERT_TRUE(Dialog.Form()->isVisible());
            Dialog.Form()->close();
        }
        // Three shows made one probe: the window and its items are kept between shows.
        EXPECT_EQ(ProbesMade, 1);
        EXPECT_EQ(ProbesFreed, 0);
        ASSERT_EQ(Dialog.Form()->ChartMenu->actions().size(), 1);
        EXPECT_EQ(Dialog.Form()->ChartMenu->actions()[0]->text(), "Probe");
        EXPECT_TRUE(Dialog.Form()->ChartMenu->menuAction()->isVisible());
        // The items see the grid's edits.
        Dialog.Form()->SetEditable(true);
        // Cell (1,2) is element (1,0). ChartValues reads the grid, so the 8 appears without
        // closing.
        Edit(*Dialog.Form(), 1, 2, "8");
        TQmat Values;
        Dialog.Form()->ChartValues(Values);
        ExpectQmatNear(Values, 2, 2, {1, 2, 8, 4}, 0);
    }
    // Destroying the dialog freed its window's single probe.
    EXPECT_EQ(ProbesFreed, 1);
    // Unregistered so windows in later tests get no probe.
    UnRegisterQmatEditItem(TProbeItem::Create);
}

// ---- A large matrix ------------------------------------------------------------------------------------------

TEST_F(GridEditor, ALargeMatrixMakesOnlyTheCellsItShows) {
    TQmat M;
    M.Size(2000, 2000, false);
    for (int64_t k = 0; k < M.DoubleCount(); ++k)
        M.ValuesPtr()[k] = double(k);
    ViewValues(M, "", false, false);
    TKelruneEditForm* Form = OpenEditor();
    ASSERT_NE(Form, nullptr);
    // Lets the offscreen window lay out and show its first screen.
    QCoreApplication::processEvents();
    auto& Model = Form->GridModel();
    EXPECT_EQ(Model.rowCount(), 2001);
    EXPECT_EQ(Model.columnCount(), 2001);
    // Brings grid row 1500 and column 1200 into view. Moving the bar to its end then shows the
    // last rows.
    Form->StringGrid1->scrollTo(Model.index(1500, 1200));
    QCoreApplication::processEvents();
    Form->StringGrid1->verticalScrollBar()->setValue(Form->StringGrid1->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // Grid (1201,1501) is element (1500,1200). Its row-major index is 1500*2000 + 1200 = 3001200.
    EXPECT_EQ(Cell(*Form, 1201, 1501), "3001200.0000");
    // A few screens of cells, against four million in the matrix.
    EXPECT_GT(Model.CellsMade(), 0);
    // Cell texts are made only for shown areas: fewer than 50000 of 4,000,000.
    EXPECT_LT(Model.CellsMade(), 50000);
    Form->close();
}

} // namespace
