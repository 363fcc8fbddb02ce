// The shared design-time support: any component class registered with one
// table line gets a placeholder whose Qt properties follow its published
// properties; class properties with an editor get "Edit values...".
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>
#include <QUiLoader>
#include <QtDesigner/QExtensionManager>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

#include "db/KelruneDBTools.h"
#include "design/KelruneDBReg.h"
#include "design/KelruneReg.h"
#include "design/ValuesEditor.h"
#include "design/detail/DesignCollection.h"
#include "design/detail/PublishedBridge.h"
#include "tests/components/KindsComponent.h"
#include "tests/db/ListDataSet.h"
#include "tools/parser/FunctionEvaluator.h"

namespace {

using namespace Kelrune;
using namespace Kelrune::Detail;
using KelruneTest::TKindsComponent;

std::unique_ptr<TComponentPlaceholder> NewKinds() {
    const TDesignEntry Entry = ComponentEntry<TKindsComponent>("tests/components/KindsComponent.h");
    return std::unique_ptr<TComponentPlaceholder>(static_cast<TComponentPlaceholder*>(Entry.Create(nullptr)));
}

TKindsComponent& Kinds(const TComponentPlaceholder& W) { return static_cast<TKindsComponent&>(W.Component()); }

struct TWriteCase {
    const char* Property;
    QVariant Written;
    QVariant ReadBack; // invalid: the write is refused and the old value stays
};

class PropertyWriteTest : public testing::TestWithParam<TWriteCase> {};

TEST_P(PropertyWriteTest, WritesOrRefuses) {
    const TWriteCase& Case = GetParam();
    auto W = NewKinds();
    const QVariant Before = W->property(Case.Property);
    ASSERT_TRUE(Before.isValid());
    W->setProperty(Case.Property, Case.Written);
    if (Case.ReadBack.isValid()) {
        EXPECT_EQ(W->property(Case.Property), Case.ReadBack);
        EXPECT_TRUE(W->LastError().isEmpty());
    } else {
        EXPECT_EQ(W->property(Case.Property), Before);
        EXPECT_FALSE(W->LastError().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PropertyWriteTest,
                         testing::Values(TWriteCase{"Tiny", 127, 127}, TWriteCase{"Tiny", 128, {}},
                                         TWriteCase{"Octet", -1, {}}, TWriteCase{"Word", 65535, 65535},
                                         TWriteCase{"Short", -32769, {}},
                                         TWriteCase{"Cardinal", 4294967295u, 4294967295u}, TWriteCase{"Count", "x", {}},
                                         TWriteCase{"Big", qlonglong(1) << 40, qlonglong(1) << 40},
                                         TWriteCase{"Ratio", 0.5, 0.5}, TWriteCase{"Real", "1e300", 1e300},
                                         TWriteCase{"Real", "abc", {}}, TWriteCase{"Text", "<&>", "<&>"},
                                         TWriteCase{"Flag", false, false}, TWriteCase{"Flag", "False", false},
                                         TWriteCase{"Colour", "clblue", "clBlue"}, TWriteCase{"Colour", "clPink", {}},
                                         TWriteCase{"Styles", "[stItalic, stUnderline]", "[stItalic,stUnderline]"},
                                         TWriteCase{"Styles", "[]", "[]"},
                                         TWriteCase{"Styles", "[stBold,stNoSuch]", {}}, TWriteCase{"ReadOnly", 9, {}}));

TEST(Placeholder, StartsFromTheComponentAndWritesIntoIt) {
    auto W = NewKinds();
    EXPECT_EQ(W->property("Count").toInt(), 7);
    EXPECT_EQ(W->property("Colour").toString(), "clGreen");
    EXPECT_EQ(W->property("Styles").toString(), "[stBold]");
    EXPECT_EQ(W->property("Flag"), QVariant(true));
    for (const char* ClassProperty : {"Font", "Items", "Values", "Matrix", "Partner", "Name"})
        EXPECT_FALSE(W->property(ClassProperty).isValid()) << ClassProperty;

    W->setProperty("Count", 11);
    W->setProperty("Colour", "clRed");
    EXPECT_EQ(Kinds(*W).Count(), 11);
    EXPECT_EQ(Kinds(*W).Colour(), KelruneTest::clRed);
    W->setObjectName("Kinds1");
    EXPECT_EQ(Kinds(*W).Name(), "Kinds1");
}

// A .ui loader that knows the test component.
class KindsUiLoader : public QUiLoader {
public:
    QWidget* createWidget(const QString& ClassName, QWidget* Parent, const QString& Name) override {
        if (ClassName != "TKindsComponent")
            return QUiLoader::createWidget(ClassName, Parent, Name);
        QWidget* W = ComponentEntry<TKindsComponent>("").Create(Parent);
        W->setObjectName(Name);
        return W;
    }
};

TEST(Placeholder, PropertiesMakeTheRoundTripThroughAUiFile) {
    auto Source = NewKinds();
    const std::vector<std::pair<const char*, QVariant>> Values = {
        {"Tiny", -5},          {"Cardinal", 4000000000u}, {"Big", qlonglong(-1) << 50}, {"Real", 0.1},
        {"Text", "a <b> & c"}, {"Flag", false},           {"Colour", "clBlue"},         {"Styles", "[stItalic]"}};
    for (const auto& [Name, Value] : Values)
        Source->setProperty(Name, Value);

    QString Properties;
    for (const TPropInfo* P : TKindsComponent::StaticClassInfo().AllProperties())
        if (IsQtProperty(*P))
            Properties += PropertyDomXml(*P, Source->Object());
    QByteArray Ui =
        QString("<ui version=\"4.0\"><widget class=\"QWidget\" name=\"Form\"><widget class=\"TKindsComponent\" "
                "name=\"Kinds1\">%1</widget></widget></ui>")
            .arg(Properties)
            .toUtf8();
    QBuffer Buffer(&Ui);
    KindsUiLoader Loader;
    std::unique_ptr<QWidget> Form(Loader.load(&Buffer));
    ASSERT_NE(Form, nullptr) << Loader.errorString().toStdString();
    auto* Loaded = Form->findChild<TComponentPlaceholder*>("Kinds1");
    ASSERT_NE(Loaded, nullptr);
    for (const auto& [Name, Value] : Values)
        EXPECT_EQ(Loaded->property(Name), Source->property(Name)) << Name;
    EXPECT_EQ(Kinds(*Loaded).Real(), 0.1);
    EXPECT_EQ(Kinds(*Loaded).Name(), "Kinds1");
}

TEST(DomXml, HoldsTheWidgetAndEveryPublishedValue) {
    const QString Xml = DomXml(ComponentEntry<TKindsComponent>("tests/components/KindsComponent.h"));
    EXPECT_THAT(Xml.toStdString(), testing::HasSubstr("<widget class=\"TKindsComponent\" name=\"KindsComponent1\">"));
    EXPECT_THAT(Xml.toStdString(),
                testing::HasSubstr("<property name=\"Count\" stdset=\"0\"><number>7</number></property>"));
    EXPECT_THAT(Xml.toStdString(),
                testing::HasSubstr("<property name=\"Colour\" stdset=\"0\"><string>clGreen</string></property>"));
    EXPECT_THAT(Xml.toStdString(), testing::Not(testing::HasSubstr("\"Values\"")));
}

// ---- Property editors and the task menu --------------------------------------------

// Closes the next modal window once it is up, after Inspect has seen it.
template <class F>
void WhenModal(F Inspect) {
    QTimer::singleShot(0, [Inspect] {
        QWidget* Modal = QApplication::activeModalWidget();
        ASSERT_NE(Modal, nullptr);
        Inspect(*Modal);
        Modal->close();
    });
}

class EditorsTest : public testing::Test {
protected:
    void SetUp() override { Kelrune::KelruneReg::Register(); }
};

TEST_F(EditorsTest, VectorAndMatrixPropertiesGetEditValues) {
    auto W = NewKinds();
    std::vector<std::string> Names;
    for (const TPropInfo* P : EditableProperties(*W))
        Names.push_back(P->Name);
    EXPECT_EQ(Names, (std::vector<std::string>{"Values", "Matrix"}));

    TValuesTaskMenu Menu(W.get(), nullptr);
    ASSERT_EQ(Menu.taskActions().size(), 2);
    EXPECT_EQ(Menu.taskActions()[0]->text(), "Edit values... Values");
    EXPECT_EQ(Menu.preferredEditAction(), Menu.taskActions()[0]);
}

TEST_F(EditorsTest, VectorEditorIsAModalWindowCaptionedTVecWithOneColumn) {
    auto W = NewKinds();
    const double X[] = {1.5, -2, 3};
    Kinds(*W).Values()->SetIt(false, X);
    QString Caption;
    int Rows = 0, Cols = 0;
    QString Middle;
    bool WasModal = false;
    WhenModal([&](QWidget& Modal) {
        Caption = Modal.windowTitle();
        WasModal = Modal.isModal();
        auto* Table = Modal.findChild<QTableWidget*>();
        ASSERT_NE(Table, nullptr);
        Rows = Table->rowCount();
        Cols = Table->columnCount();
        Middle = Table->item(1, 0)->text();
    });
    TValuesTaskMenu Menu(W.get(), nullptr);
    Menu.taskActions()[0]->trigger();
    EXPECT_EQ(Caption, "TVec");
    EXPECT_TRUE(WasModal);
    EXPECT_EQ(Rows, 3);
    EXPECT_EQ(Cols, 1);
    EXPECT_EQ(Middle, "-2");
}

TEST_F(EditorsTest, MatrixEditorIsCaptionedTQmatAndShowsEveryElement) {
    auto W = NewKinds();
    TQmat& A = *Kinds(*W).Matrix();
    A.Size(2, 3, true);
    A.CValues1D()[5] = {4, -0.5};
    QString Caption, Last;
    WhenModal([&](QWidget& Modal) {
        Caption = Modal.windowTitle();
        auto* Table = Modal.findChild<QTableWidget*>();
        ASSERT_NE(Table, nullptr);
        ASSERT_EQ(Table->rowCount(), 2);
        ASSERT_EQ(Table->columnCount(), 3);
        Last = Table->item(1, 2)->text();
    });
    TValuesTaskMenu Menu(W.get(), nullptr);
    Menu.taskActions()[1]->trigger();
    EXPECT_EQ(Caption, "TQmat");
    EXPECT_EQ(Last, "4-0.5i");
}

TEST_F(EditorsTest, FactoryServesOnlyPlaceholdersWithAnEditableProperty) {
    QExtensionManager Manager;
    Manager.registerExtensions(new TValuesTaskMenuFactory(&Manager), Q_TYPEID(QDesignerTaskMenuExtension));
    auto Kinds = NewKinds();
    TComponentPlaceholder Evaluator(TQmatFunctionEvaluator::StaticClassInfo(), nullptr);
    QWidget Plain;
    EXPECT_NE(qt_extension<QDesignerTaskMenuExtension*>(&Manager, Kinds.get()), nullptr);
    EXPECT_EQ(qt_extension<QDesignerTaskMenuExtension*>(&Manager, &Evaluator), nullptr);
    EXPECT_EQ(qt_extension<QDesignerTaskMenuExtension*>(&Manager, &Plain), nullptr);
}

// ---- The dataset column's FieldName drop-down ------------------------------------------

TEST(FieldNameValues, EmptyWithoutADatasetElseTheDatasetsFields) {
    TQmatDataset Component(nullptr);
    TVecColumn* Column = Component.VecColumns()->Add();
    EXPECT_TRUE(Kelrune::KelruneDBReg::FieldNameValues(*Column).isEmpty());

    KelruneTest::TListDataSet Data({1, 2});
    Component.SetDataset(&Data);
    EXPECT_EQ(Kelrune::KelruneDBReg::FieldNameValues(*Column), QStringList{"x"});
    Data.Open();
    EXPECT_EQ(Kelrune::KelruneDBReg::FieldNameValues(*Column), QStringList{"x"});
}

} // namespace
