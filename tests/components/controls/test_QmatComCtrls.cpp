/*
 * Exercises the number edit box TQmatFloatEdit, its spinner TUDButton and the auto-repeating
 * TTimerSpeedButton inside a live QApplication. The fixtures build a fresh box for each test, show
 * it and make its window active, so focus, key clicks and leaving the box behave as they do for a
 * user. The form fixture adds a second control so that Tab really moves the focus away. Values
 * arrive either through setters, which raise on bad text (caught by RaisedMessage), or through
 * typed keys, which are filtered as typed and checked and clamped only when the focus leaves. The
 * settings fixture points QSettings at a temporary directory, so stored values land in a file the
 * tests can look for.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QPixmap>
#include <QSettings>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <string>

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tests/components/controls/QtTestApp.h"
#include "kelrune/tools/components/QmatComCtrls.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Fixture for a standalone box named Edit1; that name starts every message the box raises, as the
// limit tests check.
class FloatEdit : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQApplication();
        Edit = std::make_unique<TQmatFloatEdit>();
        Edit->SetName("Edit1");
        Edit->Widget()->show();
        // Focus moves only inside the active window.
        QApplication::setActiveWindow(Edit->Widget());
        // Stops the test in SetUp if the window never becomes active, since the focus checks
        // further on depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Edit->Widget()));
    }
    // The displayed text as a string, not the parsed number; Position and CplxPosition give the
    // numbers.
    std::string Text() const { return Edit->Value(); }
    // Clears first so the keys replace the whole text instead of being inserted at the cursor.
    void TypeInto(const char* Keys) {
        Box()->clear();
        QTest::keyClicks(Box(), Keys);
    }
    QLineEdit* Box() const { return Edit->Edit(); }

    std::unique_ptr<TQmatFloatEdit> Edit;
};

// The up arrow of the box's own spinner, used as the target of mouse clicks in the stepping tests.
QWidget* UpWidget(TQmatFloatEdit& Edit) { return Edit.SpinButton().UpButton().Widget(); }

} // namespace

TEST_F(FloatEdit, NewBoxShowsZeroAndStepsByATenth) {
    EXPECT_EQ(Text(), "0.00");
    EXPECT_EQ(Edit->MinValue(), "0");
    EXPECT_EQ(Edit->MaxValue(), "0");
    EXPECT_EQ(Edit->Increment(), "0.1");
    EXPECT_EQ(Edit->Widget()->width(), 90);
    EXPECT_EQ(Edit->SpinButton().Widget()->width(), 15);
    // One click adds the default increment of 0.1, shown with two decimals.
    QTest::mouseClick(UpWidget(*Edit), Qt::LeftButton);
    EXPECT_EQ(Text(), "0.10");
    EXPECT_TRUE(Box()->hasFocus()) << "the spinner hands the focus to the box";
    QTest::keyClick(Box(), Qt::Key_Up);
    EXPECT_EQ(Text(), "0.20");
    QTest::keyClick(Box(), Qt::Key_Down);
    QTest::keyClick(Box(), Qt::Key_Down);
    QTest::keyClick(Box(), Qt::Key_Down);
    // Three steps down from 0.20 give 0.10, 0.00 and -0.10; with MinValue equal to MaxValue
    // nothing is clamped, so the value goes negative.
    EXPECT_EQ(Text(), "-0.10");
}

TEST_F(FloatEdit, ComplexValuesStepByAComplexIncrement) {
    Edit->SetIncrement("1-0.5i");
    Edit->SetValue("2+3i");
    EXPECT_EQ(Text(), "2.00+3.00i");
    Edit->UpClick();
    // 2+3i plus 1-0.5i gives 3+2.5i, with each part formatted separately.
    EXPECT_EQ(Text(), "3.00+2.50i");
    Edit->SetValue("3i");
    // With no real part only the signed imaginary part is shown, and Position, the real part,
    // reads 0.
    EXPECT_EQ(Text(), "+3.00i");
    EXPECT_EQ(Edit->Position(), 0);
    EXPECT_EQ(Edit->CplxPosition().Im, 3);
    Edit->SetScientific(true);
    Edit->SetPosition(1.0 / 3);
    // Scientific mode drops the fixed formats, so 1/3 is written with 15 significant digits.
    EXPECT_EQ(Text(), "0.333333333333333");
    Edit->SetIntPosition(-7);
    EXPECT_EQ(Edit->IntPosition(), -7);
}

TEST_F(FloatEdit, TypingKeepsNumberCharactersOnly) {
    TypeInto("-12.5e3+2xi");
    // The e and the x are refused as typed, so the digits around the e join: 12.5 and 3 become
    // 12.53.
    EXPECT_EQ(Text(), "-12.53+2i");
    EXPECT_EQ(Edit->CplxPosition().Re, -12.53);
    EXPECT_EQ(Edit->CplxPosition().Im, 2);
    // Leaving the box keeps a text within the limits as typed.
    Box()->clearFocus();
    EXPECT_EQ(Text(), "-12.53+2i");
}

TEST_F(FloatEdit, TheWheelSteps) {
    // A vertical delta of 120 is one wheel notch, which is one increment step.
    QWheelEvent Up(QPointF(5, 5), Box()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Box(), &Up);
    EXPECT_EQ(Text(), "0.10");
}

TEST_F(FloatEdit, ValuesAreClampedPartByPart) {
    Edit->SetMinValue("0");
    Edit->SetMaxValue("10+10i");
    Edit->SetValue("12-3i");
    // Each part is clamped on its own: the real 12 to 10 and the imaginary -3 to 0, and a zero
    // imaginary part is not displayed.
    EXPECT_EQ(Text(), "10.00");
    // LastValue keeps the value as set, before clamping.
    EXPECT_EQ(Edit->LastValue().Re, 12);
    EXPECT_EQ(Edit->LastValue().Im, -3);
    Edit->SetReFormat("0.0");
    EXPECT_EQ(Text(), "10.0");
    // Typed text outside the limits is clamped when the box is left.
    Box()->setFocus();
    TypeInto("-4+20i");
    Box()->clearFocus();
    // -4 clamps to 0 and 20 to 10, so only the imaginary part is shown.
    EXPECT_EQ(Text(), "+10.00i");
    // Lowering MaxValue moves the value to the smaller of the two by magnitude.
    Edit->SetMaxValue("3+3i");
    // The real part uses the 0.0 format set above, while the imaginary part keeps its default two
    // decimals.
    EXPECT_EQ(Text(), "3.0+3.00i");
}

TEST_F(FloatEdit, LimitsInTheWrongOrderAreRefused) {
    Edit->SetMaxValue("5");
    // A refused limit raises with the box name in front and keeps the old limit, as the next check
    // shows.
    EXPECT_EQ(RaisedMessage([&] { Edit->SetMinValue("6"); }), "Edit1: MinValue > MaxValue");
    EXPECT_EQ(Edit->MinValue(), "0");
    Edit->SetMinValue("1");
    // 0.5+2i is refused against MinValue 1 even though its imaginary part is above 1.
    EXPECT_EQ(RaisedMessage([&] { Edit->SetMaxValue("0.5+2i"); }), "Edit1: MinValue > MaxValue");
    EXPECT_EQ(Edit->MaxValue(), "5");
    // Equal limits switch the clamping off.
    Edit->SetMaxValue("1");
    Edit->SetValue("100");
    EXPECT_EQ(Text(), "100.00");
}

TEST_F(FloatEdit, MalformedTextIsRefusedVisibly) {
    Edit->SetValue("2.5");
    // The setter raises on the doubled point rather than keeping part of the text.
    EXPECT_FALSE(RaisedMessage([&] { Edit->SetValue("2..5"); }).empty());
    EXPECT_EQ(Text(), "2.50");
    // Typed (or pasted) nonsense is replaced by the last good value on leaving.
    Box()->setFocus();
    TypeInto("1-+2");
    Box()->clearFocus();
    EXPECT_EQ(Text(), "2.50");
    EXPECT_FALSE(Edit->InputError().empty());
    // The same error text becomes the box's tooltip.
    EXPECT_EQ(Box()->toolTip().toStdString(), Edit->InputError());
    // Stepping from nonsense shows the error too, and nothing escapes.
    TypeInto("--");
    // The click meets the unparseable --, so it restores the last good value instead of stepping.
    QTest::mouseClick(UpWidget(*Edit), Qt::LeftButton);
    EXPECT_EQ(Text(), "2.50");
    Edit->SetValue("1");
    // Any good SetValue clears both the error and the tooltip.
    EXPECT_TRUE(Edit->InputError().empty());
    EXPECT_TRUE(Box()->toolTip().isEmpty());
}

// A number edit box between other controls on a form, left with Tab as a
// user does.
class FloatEditOnAForm : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQApplication();
        Form = std::make_unique<QWidget>();
        Edit = new TQmatFloatEdit(Form.get());
        Edit->SetName("Z1");
        // Next gives Tab somewhere to go, so leaving the box is a real focus change.
        Next = new QLineEdit(Form.get());
        auto* Layout = new QVBoxLayout(Form.get());
        Layout->addWidget(Edit->Widget());
        Layout->addWidget(Next);
        Form->show();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // Set by code, not typed; the tests check that a bad entry does not fall back to this
        // value.
        Edit->SetValue("2+2i");
    }
    // Types Keys over the whole text (nothing: deletes it) and tabs on.
    void Enter(const std::string& Keys) {
        Box()->setFocus();
        Box()->selectAll();
        // Select-all and Delete empty the box even when Keys is empty, which is how the empty-text
        // case is entered.
        QTest::keyClick(Box(), Qt::Key_Delete);
        QTest::keyClicks(Box(), QString::fromStdString(Keys));
        QTest::keyClick(Box(), Qt::Key_Tab);
        // Lets the focus change and the check on leaving run before the caller looks at the
        // result.
        QApplication::processEvents();
    }
    std::string Text() const { return Edit->Value(); }
    QLineEdit* Box() const { return Edit->Edit(); }

    std::unique_ptr<QWidget> Form;
    TQmatFloatEdit* Edit = nullptr;
    QLineEdit* Next = nullptr;
};

TEST_F(FloatEditOnAForm, AMalformedEntryFallsBackToTheNumberLastTyped) {
    Enter("3");
    // A good typed entry is kept as typed, not reformatted.
    EXPECT_EQ(Text(), "3");
    EXPECT_EQ(Edit->LastValue().Re, 3);
    EXPECT_EQ(Edit->LastValue().Im, 0);
    // 330 nines are far beyond the largest double, about 1.8e308.
    const std::string Nines(330, '9');
    // Digits that overflow a double are as malformed as any other text.
    for (const std::string& Bad : {std::string(), std::string("1+-+2ii"), std::string("--"), Nines,
                                   "-" + Nines, "1+" + Nines + "i"}) {
        SCOPED_TRACE(Bad.substr(0, 10));
        Enter(Bad);
        // A bad entry does not hold the focus back; Tab still reaches Next.
        EXPECT_TRUE(Next->hasFocus());
        EXPECT_EQ(Text(), "3.00") << "not the 2+2i set before the user typed";
        EXPECT_EQ(Edit->CplxPosition().Re, 3);
        // InvalidFloatMessage builds the expected text from the bad input itself.
        EXPECT_EQ(Edit->InputError(), InvalidFloatMessage(Bad));
        EXPECT_EQ(Box()->toolTip().toStdString(), Edit->InputError());
        // The message pops up after the focus has moved, and stays.
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), Edit->InputError());
    }
    // A good entry clears the error and becomes the value to fall back to.
    Enter("4-i");
    EXPECT_EQ(Text(), "4-i");
    EXPECT_TRUE(Edit->InputError().empty());
    EXPECT_TRUE(Box()->toolTip().isEmpty());
    Enter("x");
    // The x is filtered out while typing, leaving an empty entry, which falls back to 4-i shown in
    // the box's formats.
    EXPECT_EQ(Text(), "4.00-1.00i");
}

TEST_F(FloatEditOnAForm, TabbingThroughKeepsTheUnclampedValue) {
    Edit->SetMaxValue("10+10i");
    Edit->SetValue("12-3i");
    Box()->setFocus();
    // Tab with nothing typed still clamps the shown text.
    QTest::keyClick(Box(), Qt::Key_Tab);
    EXPECT_EQ(Text(), "10.00");
    EXPECT_EQ(Edit->LastValue().Re, 12) << "only a typed text replaces the value set";
    EXPECT_EQ(Edit->LastValue().Im, -3);
}

TEST_F(FloatEdit, OverflowingDigitsAreRefusedAsMalformed) {
    Edit->SetValue("2.5");
    const std::string Nines(330, '9');
    // 1e400 overflows as well; in -INF+1e999i the infinity is spelt out but the imaginary part
    // overflows.
    for (const std::string& Bad : {Nines, "1-" + Nines + "i", std::string("1e400"), std::string("-INF+1e999i")}) {
        SCOPED_TRACE(Bad.substr(0, 10));
        EXPECT_EQ(RaisedMessage([&] { Edit->SetValue(Bad); }), InvalidFloatMessage(Bad));
        // The limit setters parse with the same check as SetValue.
        EXPECT_EQ(RaisedMessage([&] { Edit->SetMaxValue(Bad); }), InvalidFloatMessage(Bad));
        EXPECT_EQ(Text(), "2.50");
        // setText goes past the typing filter and the checks, so the bad text sits in the box
        // until something reads it.
        Box()->setText(QString::fromStdString(Bad));
        // Reading the position parses the current text and raises just as the setters do.
        EXPECT_EQ(RaisedMessage([&] { Edit->CplxPosition(); }), InvalidFloatMessage(Bad));
        // Resets a good value for the next case.
        Edit->SetValue("2.5");
    }
    // An infinity spelt out is a number the user meant.
    Edit->SetValue("-INF");
    EXPECT_EQ(Edit->Position(), -INFINITY);
}

TEST_F(FloatEdit, IntegerIncrementRoundsBothParts) {
    Edit->SetIntegerIncrement(true);
    Edit->SetIncrement("0.6+1.4i");
    // Each part is rounded on its own: 0.6 to 1 and 1.4 to 1, shown as 1+i.
    EXPECT_EQ(Edit->Increment(), "1+i");
    EXPECT_FALSE(RaisedMessage([&] { Edit->SetIncrement("x"); }).empty());
}

TEST_F(FloatEdit, ReadOnlyBoxDoesNotStep) {
    Edit->SetReadOnly(true);
    // Neither the direct call nor the arrow key changes a read-only value.
    Edit->UpClick();
    QTest::keyClick(Box(), Qt::Key_Up);
    EXPECT_EQ(Text(), "0.00");
}

TEST_F(FloatEdit, PasteNeedsEditorEnabled) {
    QApplication::clipboard()->setText("1e3");
    Box()->setFocus();
    Box()->selectAll();
    Edit->SetEditorEnabled(false);
    // With the editor disabled, the paste leaves the text alone.
    QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), "0.00");
    Edit->SetEditorEnabled(true);
    Box()->selectAll();
    QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(), "1e3") << "paste does not filter";
    // The pasted 1e3 is read as 1000, although e cannot be typed.
    EXPECT_EQ(Edit->Position(), 1000);
}

TEST_F(FloatEdit, SecondExecuteWhileTheDialogIsOpenRaises) {
    // Execute(false) returns with the settings dialog still open, so the flag stays set.
    Edit->Execute(false);
    EXPECT_TRUE(Edit->EditorActive());
    EXPECT_EQ(RaisedMessage([&] { Edit->Execute(false); }), "Edit1: Editor is already active!");
}

TEST_F(FloatEdit, ChangeEventFollowsTheText) {
    int Changes = 0;
    Edit->SetOnChange([&](TObject* Sender) {
        EXPECT_EQ(Sender, Edit.get());
        ++Changes;
    });
    Edit->SetValue("4");
    // A single SetValue fires OnChange exactly once.
    EXPECT_EQ(Changes, 1);
}

class FloatEditSettings : public TTempDirTest {
protected:
    void SetUp() override {
        TTempDirTest::SetUp();
        EnsureQApplication();
        // Sends user-scope INI settings into the temporary directory, away from the real user
        // settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(Dir.string()));
    }
    // Every call makes a new box with the same name and path, so a later box reads what an earlier
    // one stored.
    static std::unique_ptr<TQmatFloatEdit> StoringEdit() {
        auto Edit = std::make_unique<TQmatFloatEdit>();
        Edit->SetName("Amplitude");
        Edit->SetRegistryPath("\\Software\\Maker\\Product");
        Edit->SetStoreInRegistry(true);
        return Edit;
    }
};

TEST_F(FloatEditSettings, SettingsRoundTripThroughTheUserFile) {
    {
        auto Edit = StoringEdit();
        Edit->Loaded(); // nothing stored yet: everything stays
        EXPECT_EQ(Edit->Value(), "0.00");
        Edit->SetMaxValue("10");
        Edit->SetValue("12.5+1i");
        Edit->SetReFormat("0.000");
        Edit->SetImFormat("+0.0i;-0.0i");
        Edit->SetIncrement("0.25");
        Edit->SetScientific(true);
    }
    // The first box stored its settings when it was destroyed at the end of the block, under the
    // last two parts of its registry path.
    EXPECT_TRUE(std::filesystem::exists(Dir / "Maker" / "Product.ini"));
    auto Edit = StoringEdit();
    Edit->SetMaxValue("20");
    Edit->Loaded();
    EXPECT_TRUE(Edit->Scientific());
    EXPECT_EQ(Edit->ReFormat(), "0.000");
    EXPECT_EQ(Edit->ImFormat(), "+0.0i;-0.0i");
    EXPECT_EQ(Edit->Increment(), "0.25");
    EXPECT_EQ(Edit->LastValue().Re, 12.5) << "the unclamped value was stored";
    EXPECT_EQ(Edit->LastValue().Im, 1);
}

TEST_F(FloatEditSettings, NothingIsStoredWithoutStoreInRegistry) {
    {
        auto Edit = StoringEdit();
        Edit->SetStoreInRegistry(false);
        Edit->SetValue("3");
    }
    EXPECT_FALSE(std::filesystem::exists(Dir / "Maker" / "Product.ini"));
}

TEST_F(FloatEditSettings, ASpoiltValueInTheFileKeepsTheCurrentOne) {
    QSettings File(QSettings::IniFormat, QSettings::UserScope, "Maker", "Product");
    // Keys are the box name, then the setting name.
    File.setValue("Amplitude/Value", "1..2");
    File.setValue("Amplitude/Increment", "0.5");
    File.sync();
    auto Edit = StoringEdit();
    Edit->SetStoreInRegistry(false);
    Edit->SetStoreInRegistry(true);
    Edit->Loaded();
    // The spoilt Value is skipped and the default stays, while the good Increment from the same
    // file is still read.
    EXPECT_EQ(Edit->Value(), "0.00");
    EXPECT_EQ(Edit->Increment(), "0.5");
}

TEST(TimerSpeedButton, HoldingRepeatsTheClick) {
    EnsureQApplication();
    TUDButton Spinner(nullptr);
    int Ups = 0;
    Spinner.SetOnUpClick([&](TObject* Sender) {
        EXPECT_EQ(Sender, &Spinner);
        ++Ups;
    });
    Spinner.Widget()->show();
    TTimerSpeedButton& Up = Spinner.UpButton();
    // The press clicks once at once and starts the repeat timer.
    QTest::mousePress(Up.Widget(), Qt::LeftButton);
    EXPECT_EQ(Ups, 1) << "one click on the press";
    EXPECT_TRUE(Up.Repeating());
    EXPECT_EQ(Up.RepeatInterval(), 400);
    ASSERT_TRUE(ProcessEventsUntil([&] { return Ups >= 3; }));
    // After the first repeats the interval shortens from 400 to 100 ms.
    EXPECT_EQ(Up.RepeatInterval(), 100);
    QTest::mouseRelease(Up.Widget(), Qt::LeftButton);
    EXPECT_FALSE(Up.Repeating());
    const int Held = Ups;
    // 150 ms is longer than one repeat interval, so a timer still running would have clicked
    // again.
    QTest::qWait(150);
    EXPECT_EQ(Ups, Held) << "no click after the release";
}

TEST(TimerSpeedButton, ARaisingClickStopsTheRepeat) {
    EnsureQApplication();
    TTimerSpeedButton Button(nullptr);
    // Allowing the timer is what lets a press start repeating.
    Button.SetTimeBtnState(TTimeBtnStates{}.Include(tbAllowTimer));
    Button.SetOnClick([](TObject*) { throw Exception("stop"); });
    Button.Widget()->show();
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(2, 2), Button.Widget()->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The exception thrown by OnClick comes out of sendEvent to the caller.
    EXPECT_THROW(QApplication::sendEvent(Button.Widget(), &Press), Exception);
    EXPECT_FALSE(Button.Repeating());
}

TEST(UDButton, LayoutGlyphsAndKeys) {
    EnsureQApplication();
    TUDButton Spinner(nullptr);
    EXPECT_EQ(Spinner.Widget()->size(), QSize(20, 25));
    EXPECT_EQ(Spinner.UpButton().Widget()->geometry(), QRect(0, 0, 20, 12));
    // The halves overlap by one pixel: up covers rows 0 to 11 and down starts at row 11.
    EXPECT_EQ(Spinner.DownButton().Widget()->geometry(), QRect(0, 11, 20, 14));
    EXPECT_FALSE(Spinner.TabStop());
    QPixmap Strip(18, 6);
    Spinner.SetDownGlyph(&Strip);
    Spinner.SetDownNumGlyphs(2);
    // An 18-pixel-wide strip split into 2 glyphs gives 9-pixel-wide icons.
    EXPECT_EQ(Spinner.DownButton().Widget()->property("iconSize").toSize(), QSize(9, 6));
    Spinner.SetDownGlyph(nullptr);
    // Removing the glyph puts the count back to 1.
    EXPECT_EQ(Spinner.DownNumGlyphs(), 1);

    int Ups = 0, Downs = 0;
    Spinner.SetOnUpClick([&](TObject*) { ++Ups; });
    Spinner.SetOnDownClick([&](TObject*) { ++Downs; });
    Spinner.SetTabStop(true);
    Spinner.Widget()->show();
    Spinner.Widget()->setFocus();
    // The Down key moves the focus to the down button and clicks it; Space then clicks it again,
    // giving 2.
    QTest::keyClick(Spinner.Widget(), Qt::Key_Down);
    EXPECT_EQ(&Spinner.FocusedButton(), &Spinner.DownButton());
    QTest::keyClick(Spinner.Widget(), Qt::Key_Space);
    EXPECT_EQ(Downs, 2);
    QTest::keyClick(Spinner.Widget(), Qt::Key_Up);
    EXPECT_EQ(Ups, 1);
}
