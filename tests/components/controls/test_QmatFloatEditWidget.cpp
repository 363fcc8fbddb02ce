// The number edit box as a Qt widget: its Qt properties are the box's
// settings, refused writes raise nothing, and its name and OnChange follow Qt.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>

#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tests/components/controls/QtTestApp.h"
#include "kelrune/tools/components/QmatComCtrls.h"
#include "kelrune/tools/components/QmatFloatEditWidget.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Fixture wrapping the box in its Qt widget; Box reaches the TQmatFloatEdit inside.
class FloatEditWidget : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQApplication();
        Edit = std::make_unique<TQmatFloatEditWidget>();
    }
    TQmatFloatEdit& Box() const { return Edit->Control(); }

    std::unique_ptr<TQmatFloatEditWidget> Edit;
};

// One row per Qt property: the value written and the value expected when it is read back, compared
// as text.
struct TPropertyCase {
    const char* Name;
    QVariant Written;
    QVariant ReadBack;
};

class FloatEditProperty : public FloatEditWidget, public ::testing::WithParamInterface<TPropertyCase> {};

TEST_P(FloatEditProperty, ReachesTheBoxAndReadsBack) {
    const TPropertyCase& Case = GetParam();
    // setProperty returns false for a name that is not declared as a property.
    ASSERT_TRUE(Edit->setProperty(Case.Name, Case.Written)) << "a declared Qt property";
    EXPECT_EQ(Edit->property(Case.Name).toString().toStdString(), Case.ReadBack.toString().toStdString());
    // A write the box refused would show up here as a message, since the widget does not raise.
    EXPECT_TRUE(Edit->LastError().isEmpty()) << Edit->LastError().toStdString();
}

// The property name also serves as the name of each generated test.
INSTANTIATE_TEST_SUITE_P(
    Box, FloatEditProperty,
    testing::Values(TPropertyCase{"Value", "1.5-2i", "1.50-2.00i"}, TPropertyCase{"Position", 3.25, 3.25},
                    TPropertyCase{"IntPosition", -7, -7}, TPropertyCase{"ReFormat", "0.0", "0.0"},
                    TPropertyCase{"Increment", "2+0.5i", "2+0.5i"}, TPropertyCase{"MaxValue", "4", "4"},
                    TPropertyCase{"Scientific", true, true}, TPropertyCase{"ReadOnly", true, true},
                    TPropertyCase{"AutoSelect", false, false}, TPropertyCase{"EditorEnabled", false, false},
                    TPropertyCase{"IntegerIncrement", true, true},
                    TPropertyCase{"RegistryPath", "\\Software\\Maker\\Product", "\\Software\\Maker\\Product"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FloatEditWidget, TheBoxFillsTheWidgetAndTakesItsName) {
    EXPECT_EQ(Box().Widget()->parentWidget(), Edit.get());
    EXPECT_EQ(Edit->sizeHint().width(), 90);
    Edit->setObjectName("Edit7");
    // Qt's objectName is handed on as the box's Name.
    EXPECT_EQ(Box().Name(), "Edit7");
    Edit->SetMaxValue("1");
    Edit->SetMinValue("2");
    // The refused MinValue leaves a message in LastError instead of raising.
    EXPECT_EQ(Edit->LastError(), "Edit7: MinValue > MaxValue") << "messages carry the name";
}

TEST_F(FloatEditWidget, ARefusedWriteKeepsTheOldValueAndRaisesNothing) {
    Edit->SetValue("2.5");
    Edit->SetValue("two");
    EXPECT_EQ(Box().Value(), "2.50");
    EXPECT_FALSE(Edit->LastError().isEmpty());
    Edit->SetIncrement("0.5");
    EXPECT_TRUE(Edit->LastError().isEmpty()) << "a good write clears the message";

    Box().Edit()->setText("abc");
    // abc cannot be parsed, so the property reads 0 instead of raising.
    EXPECT_EQ(Edit->property("Position").toDouble(), 0) << "a reader never raises";
    Box().Edit()->setText("1e12");
    // 1e12 is outside the int range, so IntPosition also reads 0.
    EXPECT_EQ(Edit->property("IntPosition").toInt(), 0);
}

TEST_F(FloatEditWidget, ALimitRefusedForTheOtherOneComesInWithIt) {
    Edit->SetMinValue("-10");
    Edit->SetMaxValue("-1");
    EXPECT_EQ(Box().MinValue(), "-10");
    EXPECT_EQ(Box().MaxValue(), "-1");
    // Both limits move up past each other: MinValue first is refused, and
    // written once MaxValue has made room.
    Edit->SetMinValue("5");
    EXPECT_EQ(Box().MinValue(), "-10");
    Edit->SetMaxValue("8");
    // Both limits now hold, and no error is left behind.
    EXPECT_EQ(Box().MinValue(), "5");
    EXPECT_EQ(Box().MaxValue(), "8");
    EXPECT_TRUE(Edit->LastError().isEmpty());
}

TEST_F(FloatEditWidget, OnChangeIsTheChangeSignal) {
    QSignalSpy Spy(Edit.get(), &TQmatFloatEditWidget::Change);
    Edit->SetValue("3");
    // At least one Change signal, so a repeated emission still passes.
    EXPECT_GE(Spy.count(), 1);
}

class FloatEditWidgetSettings : public TTempDirTest {
protected:
    void SetUp() override {
        TTempDirTest::SetUp();
        EnsureQApplication();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(Dir.string()));
    }
};

TEST_F(FloatEditWidgetSettings, ABoxFreedWithItsFormStoresItsValue) {
    {
        QWidget Form;
        // The form owns the widget; leaving the block destroys both, and the value is stored then.
        auto* Edit = new TQmatFloatEditWidget(&Form);
        Edit->setObjectName("Amplitude");
        Edit->SetRegistryPath("\\Software\\Maker\\Product");
        Edit->SetStoreInRegistry(true);
        Edit->SetValue("6.5");
    }
    TQmatFloatEdit Reader;
    Reader.SetName("Amplitude");
    Reader.SetRegistryPath("\\Software\\Maker\\Product");
    // A plain box with the same name and path reads back the stored 6.5.
    Reader.LoadFromRegistry();
    EXPECT_EQ(Reader.Value(), "6.50");
}

} // namespace
