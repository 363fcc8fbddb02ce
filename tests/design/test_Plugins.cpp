// The two packages as Designer loads them: plugin libraries found by file,
// their palette items, and a form of them read by QUiLoader.
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

#include "design/detail/Placeholder.h"
#include "tools/parser/FunctionEvaluator.h"

namespace {

using Kelrune::Detail::TComponentPlaceholder;

QString PluginFile(const char* Package) {
    return QDir(KELRUNE_DESIGN_PLUGIN_DIR).filePath(QString("lib%1.so").arg(Package));
}

struct TPackageCase {
    const char* Package;
    const char* Description;
    std::vector<std::string> Widgets;
};

class PackageTest : public testing::TestWithParam<TPackageCase> {};

TEST_P(PackageTest, LoadsAndListsItsPaletteItems) {
    const TPackageCase& Case = GetParam();
    QPluginLoader Loader(PluginFile(Case.Package));
    ASSERT_TRUE(Loader.load()) << Loader.errorString().toStdString();
    EXPECT_EQ(Loader.metaData().value("MetaData").toObject().value("Description").toString().toStdString(),
              Case.Description);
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
        EXPECT_THAT(Item->domXml().toStdString(),
                    testing::HasSubstr("<widget class=\"" + Item->name().toStdString() + "\""));
        std::unique_ptr<QWidget> Widget(Item->createWidget(nullptr));
        ASSERT_NE(Widget, nullptr);
        EXPECT_FALSE(Widget->sizeHint().isEmpty());
    }
    EXPECT_EQ(Names, Case.Widgets);
}

INSTANTIATE_TEST_SUITE_P(Packages, PackageTest,
                         testing::Values(TPackageCase{"DclQmatBasic",
                                                      "Kelrune v1 Tools",
                                                      {"TQmatOptimization", "TQmatViewDialog", "TQmatProgressDialog",
                                                       "TQmatFunctionEvaluator"}},
                                         TPackageCase{"DclQmatDB", "Kelrune v1 Database Tools", {"TQmatDataset"}}),
                         [](const auto& Info) { return std::string(Info.param.Package); });

// The widget an item of a package creates.
std::unique_ptr<QWidget> CreateItem(QPluginLoader& Loader, const QString& Name) {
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
    EXPECT_EQ(Widget->property("ResultFormat").toString(), "frfDouble");
    EXPECT_EQ(Widget->property("Tag").toInt(), 0);
    EXPECT_FALSE(Widget->property("Expressions").isValid()) << "class properties are not Qt values";

    Widget->setProperty("Formula", "6*7");
    EXPECT_EQ(Widget->property("Formula").toString(), "6*7");
    EXPECT_EQ(Widget->property("Result").toString(), "42") << "the formula's result is read back";

    Widget->setProperty("ResultFormat", "frfHex");
    EXPECT_EQ(Widget->property("ResultFormat").toString(), "frfHex");
    Widget->setProperty("ResultFormat", "frfNoSuch");
    EXPECT_EQ(Widget->property("ResultFormat").toString(), "frfHex") << "an unknown identifier is refused";
    Widget->setProperty("Tag", 12);
    EXPECT_EQ(Widget->property("Tag").toInt(), 12);
}

TEST(PackageItems, AFailingFormulaKeepsTheOldValues) {
    QPluginLoader Loader(PluginFile("DclQmatBasic"));
    std::unique_ptr<QWidget> Widget = CreateItem(Loader, "TQmatFunctionEvaluator");
    ASSERT_NE(Widget, nullptr);
    Widget->setProperty("Formula", "1+2");
    Widget->setProperty("Formula", "1+*");
    EXPECT_EQ(Widget->property("Formula").toString(), "1+2");
    EXPECT_EQ(Widget->property("Result").toString(), "3");
}

TEST(PackageItems, DatasetModeReachesTheComponent) {
    QPluginLoader Loader(PluginFile("DclQmatDB"));
    std::unique_ptr<QWidget> Widget = CreateItem(Loader, "TQmatDataset");
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->property("ReadWriteMode").toString(), "wmColumn");
    Widget->setProperty("ReadWriteMode", "wmRecord");
    EXPECT_EQ(Widget->property("ReadWriteMode").toString(), "wmRecord");
    EXPECT_FALSE(Widget->property("Dataset").isValid());
}

TEST(UiForm, LoadsEveryRegisteredComponentWithItsProperties) {
    QUiLoader UiLoader;
    UiLoader.clearPluginPaths();
    UiLoader.addPluginPath(KELRUNE_DESIGN_PLUGIN_DIR);
    EXPECT_THAT(UiLoader.availableWidgets(),
                testing::IsSupersetOf({QString("TQmatFunctionEvaluator"), QString("TQmatDataset")}));
    QFile Form(KELRUNE_DESIGN_FORM);
    ASSERT_TRUE(Form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> Window(UiLoader.load(&Form));
    ASSERT_NE(Window, nullptr) << UiLoader.errorString().toStdString();

    auto* Evaluator = Window->findChild<QWidget*>("FunctionEvaluator1");
    ASSERT_NE(Evaluator, nullptr);
    EXPECT_EQ(Evaluator->property("Formula").toString(), "2*pi");
    EXPECT_NEAR(Evaluator->property("Result").toString().toDouble(), 6.283185307179586, 1e-12);
    // The widget's name is the component's.
    EXPECT_EQ(Evaluator->property("ResultFormat").toString(), "frfDouble");

    auto* Dataset = Window->findChild<QWidget*>("QmatDataset1");
    ASSERT_NE(Dataset, nullptr);
    EXPECT_EQ(Dataset->property("ReadWriteMode").toString(), "wmRecord");
    // The form's widgets still work: a new formula is evaluated.
    Evaluator->setProperty("Formula", "2^10");
    EXPECT_EQ(Evaluator->property("Result").toString(), "1024");
}

} // namespace
