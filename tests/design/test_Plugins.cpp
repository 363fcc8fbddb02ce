// The two packages as Designer loads them: plugin libraries found by file,
// their palette items, and a form of them read by QUiLoader.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "kelrune/design/detail/Placeholder.h"
#include "kelrune/tools/components/QmatComCtrls.h"
#include "kelrune/tools/components/QmatFloatEditWidget.h"
#include "kelrune/tools/parser/FunctionEvaluator.h"

namespace {

using Kelrune::TQmatFloatEditWidget;
using Kelrune::Detail::TComponentPlaceholder;

// A QUiLoader that finds the packages' plugins.
class TPluginUiLoader : public QUiLoader {
public:
    // Clearing the default plugin paths leaves KELRUNE_DESIGN_PLUGIN_DIR as the only place
    // availableWidgets and load look for custom widget classes.
    TPluginUiLoader() {
        clearPluginPaths();
        addPluginPath(KELRUNE_DESIGN_PLUGIN_DIR);
    }
};

// Builds the shared-library file name, for example "DclQmatBasic" gives "<plugin
// dir>/libDclQmatBasic.so".
QString PluginFile(const char* Package) {
    return QDir(KELRUNE_DESIGN_PLUGIN_DIR).filePath(QString("lib%1.so").arg(Package));
}

// Description is expected both in the plugin's metadata and in each item's whatsThis. Widgets
// lists the item names in the order the collection returns them.
struct TPackageCase {
    const char* Package;
    const char* Description;
    std::vector<std::string> Widgets;
};

class PackageTest : public testing::TestWithParam<TPackageCase> {};

TEST_P(PackageTest, LoadsAndListsItsPaletteItems) {
    const TPackageCase& Case = GetParam();
    QPluginLoader Loader(PluginFile(Case.Package));
    // The loader's error text is printed when the library cannot be loaded.
    ASSERT_TRUE(Loader.load()) << Loader.errorString().toStdString();
    // The metadata's "MetaData" object holds the plugin's own description.
    EXPECT_EQ(Loader.metaData().value("MetaData").toObject().value("Description").toString().toStdString(),
              Case.Description);
    // A null result means the plugin does not provide the widget collection interface.
    auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Loader.instance());
    ASSERT_NE(Collection, nullptr);

    std::vector<std::string> Names;
    for (QDesignerCustomWidgetInterface* Item : Collection->customWidgets()) {
        Names.push_back(Item->name().toStdString());
        EXPECT_EQ(Item->group(), "Kelrune");
        EXPECT_EQ(Item->whatsThis().toStdString(), Case.Description);
        EXPECT_EQ(Item->toolTip(), Item->name());
        EXPECT_FALSE(Item->includeFile().isEmpty());
        EXPECT_FALSE(Item->icon().isNull());
        EXPECT_FALSE(Item->isContainer());
        // The domXml must name the item's class, and ItsItemsDroppedOnAFormLoadBack depends on it.
        EXPECT_THAT(Item->domXml().toStdString(),
                    testing::HasSubstr("<widget class=\"" + Item->name().toStdString() + "\""));
        // createWidget gets a null parent, so the unique_ptr owns and deletes the widget.
        std::unique_ptr<QWidget> Widget(Item->createWidget(nullptr));
        ASSERT_NE(Widget, nullptr);
        EXPECT_FALSE(Widget->sizeHint().isEmpty());
        // Designer refuses a dropped widget whose class is not the item's.
        EXPECT_EQ(QString(Widget->metaObject()->className()), Item->name());
    }
    // The comparison checks order as well as content.
    EXPECT_EQ(Names, Case.Widgets);
}

// The name generator uses the package, so each test is suffixed DclQmatBasic or DclQmatDB.
INSTANTIATE_TEST_SUITE_P(Packages, PackageTest,
                         testing::Values(TPackageCase{"DclQmatBasic",
                                                      "Kelrune v1 Tools",
                                                      {"TQmatOptimization", "TQmatFloatEdit", "TQmatViewDialog",
                                                       "TQmatProgressDialog", "TQmatFunctionEvaluator"}},
                                         TPackageCase{"DclQmatDB", "Kelrune v1 Database Tools", {"TQmatDataset"}}),
                         [](const auto& Info) { return std::string(Info.param.Package); });

// The widget an item of a package creates.
std::unique_ptr<QWidget> CreateItem(QPluginLoader& Loader, const QString& Name) {
    // instance() loads the library if needed. If the cast fails, the loop runs over an empty list
    // and the function returns nullptr, as it does when no item has that name.
    auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Loader.instance());
    for (QDesignerCustomWidgetInterface* Item :
         Collection ? Collection->customWidgets() : QList<QDesignerCustomWidgetInterface*>{})
        if (Item->name() == Name)
            return std::unique_ptr<QWidget>(Item->createWidget(nullptr));
    return nullptr;
}

TEST(PackageItems, FunctionEvaluatorPropertiesReachTheComponent) {
    QPluginLoader Loader(PluginFile("DclQmatBasic"));
    std::unique_ptr<QWidget> Widget = CreateItem(Loader, "TQmatFunctionEvaluator");
    ASSERT_NE(Widget, nullptr);
    // Enumerated properties are read and written as their identifier strings.
    EXPECT_EQ(Widget->property("ResultFormat").toString(), "frfDouble");
    EXPECT_EQ(Widget->property("Tag").toInt(), 0);
    // Expressions is not reachable through the Qt property system, so an invalid QVariant comes
    // back.
    EXPECT_FALSE(Widget->property("Expressions").isValid()) << "class properties are not Qt values";

    Widget->setProperty("Formula", "6*7");
    EXPECT_EQ(Widget->property("Formula").toString(), "6*7");
    // Setting Formula evaluates it, and Result gives its value as text: 6*7 gives "42".
    EXPECT_EQ(Widget->property("Result").toString(), "42") << "the formula's result is read back";

    Widget->setProperty("ResultFormat", "frfHex");
    EXPECT_EQ(Widget->property("ResultFormat").toString(), "frfHex");
    Widget->setProperty("ResultFormat", "frfNoSuch");
    // A rejected identifier leaves the previous value, frfHex, in place.
    EXPECT_EQ(Widget->property("ResultFormat").toString(), "frfHex") << "an unknown identifier is refused";
    Widget->setProperty("Tag", 12);
    EXPECT_EQ(Widget->property("Tag").toInt(), 12);
}

TEST(PackageItems, AFailingFormulaKeepsTheOldValues) {
    QPluginLoader Loader(PluginFile("DclQmatBasic"));
    std::unique_ptr<QWidget> Widget = CreateItem(Loader, "TQmatFunctionEvaluator");
    ASSERT_NE(Widget, nullptr);
    Widget->setProperty("Formula", "1+2");
    // "1+*" fails to parse, so both Formula and Result keep the values from "1+2".
    Widget->setProperty("Formula", "1+*");
    EXPECT_EQ(Widget->property("Formula").toString(), "1+2");
    EXPECT_EQ(Widget->property("Result").toString(), "3");
}

TEST(PackageItems, DatasetModeReachesTheComponent) {
    QPluginLoader Loader(PluginFile("DclQmatDB"));
    std::unique_ptr<QWidget> Widget = CreateItem(Loader, "TQmatDataset");
    ASSERT_NE(Widget, nullptr);
    // Mode properties follow the same identifier-string rule as ResultFormat.
    EXPECT_EQ(Widget->property("ReadWriteMode").toString(), "wmColumn");
    Widget->setProperty("ReadWriteMode", "wmRecord");
    EXPECT_EQ(Widget->property("ReadWriteMode").toString(), "wmRecord");
    EXPECT_FALSE(Widget->property("Dataset").isValid());
}

TEST(UiForm, LoadsEveryRegisteredComponentWithItsProperties) {
    TPluginUiLoader UiLoader;
    // This is a superset check because the loader also lists its own standard widgets. The six
    // names cover both packages.
    EXPECT_THAT(UiLoader.availableWidgets(),
                testing::IsSupersetOf({QString("TQmatOptimization"), QString("TQmatFloatEdit"),
                                       QString("TQmatViewDialog"), QString("TQmatProgressDialog"),
                                       QString("TQmatFunctionEvaluator"), QString("TQmatDataset")}));
    QFile Form(KELRUNE_DESIGN_FORM);
    ASSERT_TRUE(Form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> Window(UiLoader.load(&Form));
    ASSERT_NE(Window, nullptr) << UiLoader.errorString().toStdString();
    // Each widget is of the class the form names.
    for (const char* Class : {"TQmatOptimization", "TQmatViewDialog", "TQmatProgressDialog"}) {
        // The form's object name is the class name without its leading T plus "1", for example
        // TQmatOptimization gives QmatOptimization1.
        auto* Placeholder = Window->findChild<QWidget*>(QString(Class).mid(1) + "1");
        ASSERT_NE(Placeholder, nullptr) << Class;
        // Compares the runtime class name, so a widget of some other class that only carries the
        // right name fails.
        EXPECT_STREQ(Placeholder->metaObject()->className(), Class);
        EXPECT_EQ(Placeholder->toolTip(), Class);
    }
    // These names are fixed here rather than derived from the class. Only QmatDataset1 follows the
    // rule used above.
    for (const auto& [Name, Class] : {std::pair{"FloatEdit1", "TQmatFloatEdit"},
                                      {"FunctionEvaluator1", "TQmatFunctionEvaluator"},
                                      {"QmatDataset1", "TQmatDataset"}}) {
        auto* Widget = Window->findChild<QWidget*>(Name);
        ASSERT_NE(Widget, nullptr) << Name;
        EXPECT_STREQ(Widget->metaObject()->className(), Class);
    }

    auto* Evaluator = Window->findChild<QWidget*>("FunctionEvaluator1");
    ASSERT_NE(Evaluator, nullptr);
    EXPECT_EQ(Evaluator->property("Formula").toString(), "2*pi");
    // "2*pi" should give 2π; the Result text is parsed and compared within 1e-12.
    EXPECT_NEAR(Evaluator->property("Result").toString().toDouble(), 6.283185307179586, 1e-12);
    // The widget's name is the component's.
    EXPECT_EQ(Evaluator->property("ResultFormat").toString(), "frfDouble");

    auto* Dataset = Window->findChild<QWidget*>("QmatDataset1");
    ASSERT_NE(Dataset, nullptr);
    EXPECT_EQ(Dataset->property("ReadWriteMode").toString(), "wmRecord");
    // The form's widgets still work: a new formula is evaluated.
    Evaluator->setProperty("Formula", "2^10");
    // "2^10" gives 1024, showing that a widget loaded from the form still evaluates new formulas.
    EXPECT_EQ(Evaluator->property("Result").toString(), "1024");
}

TEST(UiForm, TheNumberEditBoxComesBackWithItsStoredSettings) {
    TPluginUiLoader UiLoader;
    QFile Form(KELRUNE_DESIGN_FORM);
    ASSERT_TRUE(Form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> Window(UiLoader.load(&Form));
    ASSERT_NE(Window, nullptr) << UiLoader.errorString().toStdString();
    // The typed findChild only succeeds if the widget really is a TQmatFloatEditWidget. Control()
    // returns a reference to the box it wraps.
    auto* Edit = Window->findChild<TQmatFloatEditWidget*>("FloatEdit1");
    ASSERT_NE(Edit, nullptr);
    Kelrune::TQmatFloatEdit& Box = Edit->Control();
    EXPECT_EQ(Box.Name(), "FloatEdit1");
    EXPECT_EQ(Box.ReFormat(), "0.000");
    EXPECT_EQ(Box.Increment(), "0.25");
    EXPECT_EQ(Box.MinValue(), "1");
    EXPECT_EQ(Box.MaxValue(), "10");
    // The stored Value is shown in the ReFormat "0.000" pattern, while Position gives the number
    // itself.
    EXPECT_EQ(Box.Value(), "2.500");
    EXPECT_EQ(Edit->property("Position").toDouble(), 2.5);
    EXPECT_TRUE(Edit->LastError().isEmpty()) << Edit->LastError().toStdString();
    // A working box: it steps by its increment and stops at its limit.
    Box.UpClick();
    // One UpClick adds the Increment, 2.5 + 0.25 = 2.75, shown as "2.750". Then 12 is above
    // MaxValue 10, so it is clamped to "10.000".
    EXPECT_EQ(Box.Value(), "2.750");
    Box.SetValue("12");
    EXPECT_EQ(Box.Value(), "10.000");
}

// Every palette item as Designer drops it (its domXml) on a form, and the form
// read back: the same class, holding the properties the item starts with.
TEST_P(PackageTest, ItsItemsDroppedOnAFormLoadBack) {
    // Runs for each package with the same parameters as LoadsAndListsItsPaletteItems.
    QPluginLoader Loader(PluginFile(GetParam().Package));
    auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Loader.instance());
    ASSERT_NE(Collection, nullptr) << Loader.errorString().toStdString();
    QString Widgets;
    for (QDesignerCustomWidgetInterface* Item : Collection->customWidgets()) {
        const QString Xml = Item->domXml();
        // Takes the text from the first "<widget" to the end of the last "</widget>". The 9 added
        // to End is the length of "</widget>", so the closing tag is kept.
        const qsizetype Start = Xml.indexOf("<widget"), End = Xml.lastIndexOf("</widget>");
        ASSERT_TRUE(Start >= 0 && End > Start) << Xml.toStdString();
        Widgets += Xml.mid(Start, End + 9 - Start);
    }
    // Puts all the cut-out items inside one QWidget named Form, in the same shape LoadFloatEdit
    // uses.
    QByteArray Ui = ("<ui version=\"4.0\"><widget class=\"QWidget\" name=\"Form\">" + Widgets + "</widget></ui>").toUtf8();
    QBuffer Buffer(&Ui);
    TPluginUiLoader UiLoader;
    std::unique_ptr<QWidget> Form(UiLoader.load(&Buffer));
    ASSERT_NE(Form, nullptr) << UiLoader.errorString().toStdString();

    for (QDesignerCustomWidgetInterface* Item : Collection->customWidgets()) {
        SCOPED_TRACE(Item->name().toStdString());
        // Assumes each domXml names its widget by the same rule as the form: no leading T, plus
        // "1".
        const QString Name = Item->name().mid(1) + "1";
        auto* Loaded = Form->findChild<QWidget*>(Name);
        ASSERT_NE(Loaded, nullptr);
        EXPECT_EQ(QString(Loaded->metaObject()->className()), Item->name());
        // A freshly created item gives the expected starting values to compare with.
        std::unique_ptr<QWidget> Fresh(Item->createWidget(nullptr));
        for (const QByteArray& Property : Fresh->dynamicPropertyNames())
            EXPECT_EQ(Loaded->property(Property), Fresh->property(Property)) << Property.toStdString();
        const QMetaObject& Meta = *Fresh->metaObject();
        // Starting at QWidget's property count visits only the properties that subclasses add.
        // Reading them from Loaded with Fresh's meta object works because both are of the same
        // class, as checked above.
        for (int K = QWidget::staticMetaObject.propertyCount(); K < Meta.propertyCount(); ++K)
            EXPECT_EQ(Meta.property(K).read(Loaded), Meta.property(K).read(Fresh.get())) << Meta.property(K).name();
    }
}

// A form holding one number edit box with Properties, as Designer writes it.
std::unique_ptr<QWidget> LoadFloatEdit(const QString& Properties) {
    // %1 receives the property XML as given, inside a single TQmatFloatEdit named Edit1.
    QByteArray Ui = QString("<ui version=\"4.0\"><widget class=\"QWidget\" name=\"Form\">"
                            "<widget class=\"TQmatFloatEdit\" name=\"Edit1\">%1</widget></widget></ui>")
                        .arg(Properties)
                        .toUtf8();
    QBuffer Buffer(&Ui);
    TPluginUiLoader UiLoader;
    return std::unique_ptr<QWidget>(UiLoader.load(&Buffer));
}

QString StringProperty(const char* Name, const char* Value) {
    // Builds, for example, <property name="MaxValue"><string>10</string></property>; the value is
    // inserted as is.
    return QString("<property name=\"%1\"><string>%2</string></property>").arg(Name, Value);
}

// Value is the stored value, and Shown is the text the box should display after applying the
// limits.
struct TLimitsCase {
    const char* Min;
    const char* Max;
    const char* Value;
    const char* Shown;
};

class StoredLimitsTest : public testing::TestWithParam<TLimitsCase> {};

// Designer writes MaxValue before MinValue, so limits below zero arrive in
// an order the box refuses one by one; the form must still get them.
TEST_P(StoredLimitsTest, LoadWhicheverWayTheyMoveFromZero) {
    const TLimitsCase& Case = GetParam();
    // Tries both orders of the two limits to show that the result does not depend on which comes
    // first.
    for (const bool MaxFirst : {true, false}) {
        const QString Max = StringProperty("MaxValue", Case.Max), Min = StringProperty("MinValue", Case.Min);
        std::unique_ptr<QWidget> Form =
            LoadFloatEdit((MaxFirst ? Max + Min : Min + Max) + StringProperty("Value", Case.Value));
        ASSERT_NE(Form, nullptr);
        auto* Edit = Form->findChild<TQmatFloatEditWidget*>("Edit1");
        ASSERT_NE(Edit, nullptr);
        EXPECT_EQ(Edit->Control().MinValue(), Case.Min) << "MaxValue first: " << MaxFirst;
        EXPECT_EQ(Edit->Control().MaxValue(), Case.Max) << "MaxValue first: " << MaxFirst;
        EXPECT_EQ(Edit->Control().Value(), Case.Shown) << "MaxValue first: " << MaxFirst;
        EXPECT_TRUE(Edit->LastError().isEmpty()) << Edit->LastError().toStdString();
    }
}

// 20 is clamped to max 10, -20 to min -10, and -2.5 lies inside -5 to 5 and is kept.
INSTANTIATE_TEST_SUITE_P(FloatEdit, StoredLimitsTest,
                         testing::Values(TLimitsCase{"1", "10", "20", "10.00"},
                                         TLimitsCase{"-10", "-1", "-20", "-10.00"},
                                         TLimitsCase{"-5", "5", "-2.5", "-2.50"}));

} // namespace
