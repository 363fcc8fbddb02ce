/*
 * Exercises TQmatStepEditForm, the settings dialog of the number edit box, and the
 * TParametersEditForm window. The step form is opened non-modally on a live box: each change in
 * its fields reaches the box at once, Cancel restores the settings the box had when the form
 * opened, and OK or the window frame keeps them. Both forms free themselves once closed, so the
 * tests keep their windows in QPointer and poll the event loop until it turns null. EditorActive
 * is set by hand before the form is shown, and the tests check that closing the form clears it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "kelrune/tests/components/controls/QtTestApp.h"
#include "kelrune/tools/components/QmatComCtrls.h"
#include "kelrune/tools/components/QmatParametersEdit.h"
#include "kelrune/tools/components/QmatStepEdit.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// An edit box with its settings dialog open (not modal).
class StepEditForm : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQApplication();
        Edit = std::make_unique<TQmatFloatEdit>();
        Edit->SetName("Edit1");
        Edit->SetValue("1.5");
        Form = new TQmatStepEditForm(Edit->Widget());
        Window = Form->Widget();
        Form->SetEdit(Edit.get());
        // Loads the box's current settings into the fields before the form is shown.
        Form->UpdateEditor();
        // Set by hand, as Execute does, so that the form's closing can be seen to clear it.
        Edit->SetEditorActive(true);
        Form->Show();
    }
    // The form frees itself once closed.
    bool FormGone() {
        return ProcessEventsUntil([this] { return Window.isNull(); });
    }

    std::unique_ptr<TQmatFloatEdit> Edit;
    TQmatStepEditForm* Form = nullptr;
    // A QPointer turns null once the window is deleted, which is what FormGone waits for.
    QPointer<QWidget> Window;
};

} // namespace

TEST_F(StepEditForm, ShowsTheBoxSettings) {
    EXPECT_EQ(Window->windowTitle().toStdString(), "Edit number properties");
    EXPECT_EQ(Window->size(), QSize(274, 208));
    EXPECT_EQ(Form->RealPartEdit()->text().toStdString(), "0.00#;-0.00#");
    EXPECT_EQ(Form->ImagPartEdit()->text().toStdString(), "+0.00#i;-0.00#i");
    EXPECT_EQ(Form->IncrementEdit()->text().toStdString(), "0.1");
    EXPECT_FALSE(Form->ScientificBox()->isChecked());
    EXPECT_TRUE(Form->AutoSelectBox()->isChecked());
    EXPECT_TRUE(Form->RealPartEdit()->isEnabled());
}

TEST_F(StepEditForm, ChangesApplyAtOnceAndCancelRestoresThem) {
    Form->RealPartEdit()->setText("0.0000");
    // The new four-decimal format is shown at once.
    EXPECT_EQ(Edit->Value(), "1.5000") << "the box redisplays at once";
    QTest::mouseClick(Form->ScientificBox(), Qt::LeftButton);
    EXPECT_TRUE(Edit->Scientific());
    // Scientific mode disables the real-part format field.
    EXPECT_FALSE(Form->RealPartEdit()->isEnabled());
    QTest::mouseClick(Form->AutoSelectBox(), Qt::LeftButton);
    EXPECT_FALSE(Edit->AutoSelect());
    Form->IncrementEdit()->setText("2+i");
    // The increment field applies on editingFinished, which setText does not emit, so it is
    // emitted by hand.
    emit Form->IncrementEdit()->editingFinished();
    EXPECT_EQ(Edit->Increment(), "2+i");

    Form->CancelButton()->click();
    ASSERT_TRUE(FormGone());
    EXPECT_EQ(Edit->ReFormat(), "0.00#;-0.00#");
    // Cancel restored the format, and the box redisplayed 1.5 with two decimals.
    EXPECT_EQ(Edit->Value(), "1.50");
    EXPECT_FALSE(Edit->Scientific());
    EXPECT_TRUE(Edit->AutoSelect());
    EXPECT_EQ(Edit->Increment(), "0.1");
    EXPECT_FALSE(Edit->EditorActive());
}

TEST_F(StepEditForm, OkAndTheWindowFrameKeepTheChanges) {
    Form->ImagPartEdit()->setText("+0.0i;-0.0i");
    Window->close(); // as the window frame closes it
    ASSERT_TRUE(FormGone());
    EXPECT_EQ(Edit->ImFormat(), "+0.0i;-0.0i");
    EXPECT_FALSE(Edit->EditorActive());

    // Execute works again once the first form has gone.
    Edit->Execute(false);
    EXPECT_TRUE(Edit->EditorActive());
}

TEST_F(StepEditForm, IncrementFieldShowsWhatTheBoxMadeOfIt) {
    Edit->SetIntegerIncrement(true);
    struct Case {
        const char* Typed;
        const char* Shown;
    };
    // 0.4 rounds to 0 and 2.6-1.2i to 3-i; junk is refused, and the field shows the increment that
    // was kept, 3-i.
    for (const Case& C : {Case{"0.4", "0"}, Case{"2.6-1.2i", "3-i"}, Case{"junk", "3-i"}}) {
        Form->IncrementEdit()->setText(C.Typed);
        emit Form->IncrementEdit()->editingFinished();
        EXPECT_EQ(Form->IncrementEdit()->text().toStdString(), C.Shown) << C.Typed;
        EXPECT_EQ(Edit->Increment(), C.Shown);
    }
}

TEST_F(StepEditForm, EnterInTheIncrementFieldMovesToOk) {
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    Form->IncrementEdit()->setFocus();
    Form->IncrementEdit()->setText("0.5");
    QTest::keyClick(Form->IncrementEdit(), Qt::Key_Return);
    EXPECT_EQ(Edit->Increment(), "0.5");
    // Return in the increment field applies it and moves the focus to OK.
    EXPECT_TRUE(Form->OkButton()->hasFocus());
    EXPECT_FALSE(Window.isNull()) << "Enter does not close the dialog";
}

TEST(ParametersEditForm, ButtonsCloseAndTellTheApplication) {
    EnsureQApplication();
    // One pass closes through OK, the other through Cancel.
    for (bool Ok : {true, false}) {
        auto* Form = new TParametersEditForm;
        QPointer<QWidget> Window = Form->Widget();
        EXPECT_EQ(Window->windowTitle().toStdString(), "ParametersEditForm");
        EXPECT_EQ(Window->size(), QSize(498, 306));
        EXPECT_EQ(Form->ButtonOptions()->text().toStdString(), "        Options    ");
        int Closing = 0;
        // Starts opposite to the expected value, so the check fails if the handler never runs.
        bool AcceptedAtClose = !Ok;
        Form->SetOnBeforeClose([&](TObject* Sender) {
            ++Closing;
            AcceptedAtClose = static_cast<TParametersEditForm*>(Sender)->Accepted();
        });
        Form->Show();
        (Ok ? Form->ButtonOK() : Form->ButtonCancel())->click();
        EXPECT_EQ(Closing, 1);
        // OnBeforeClose runs once, and Accepted is already set by the button when it does.
        EXPECT_EQ(AcceptedAtClose, Ok);
        ASSERT_TRUE(ProcessEventsUntil([&] { return Window.isNull(); }));
    }
}

TEST(ParametersEditForm, OptionsToggleStayOnTopAndDocking) {
    EnsureQApplication();
    auto* Form = new TParametersEditForm;
    // All three options start checked.
    for (QAction* Item : {Form->LiveItem(), Form->StayOnTopItem(), Form->DockItem()})
        EXPECT_TRUE(Item->isChecked());
    EXPECT_TRUE(Form->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form->DragKind(), dkDock);
    Form->StayOnTopItem()->trigger();
    EXPECT_FALSE(Form->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    // Unchecking docking switches DragKind from dkDock to dkDrag.
    Form->DockItem()->trigger();
    EXPECT_EQ(Form->DragKind(), dkDrag);
    Form->LiveItem()->trigger();
    EXPECT_FALSE(Form->LiveItem()->isChecked());
    delete Form;
}
