// The shared design-time support: any component class registered with one
// table line gets a placeholder whose Qt properties follow its published
// properties; class properties with an editor get "Edit values...".
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUiLoader>
#include <QtDesigner/QExtensionManager>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

#include "kelrune/db/KelruneDBTools.h"
#include "kelrune/design/KelruneDBReg.h"
#include "kelrune/design/KelruneReg.h"
#include "kelrune/design/detail/DesignCollection.h"
#include "kelrune/design/detail/PublishedBridge.h"
#include "kelrune/tests/components/KindsComponent.h"
#include "kelrune/tests/design/KindsPlaceholder.h"
#include "kelrune/tests/db/ListDataSet.h"
#include "kelrune/tools/components/QmatEditForm.h"
#include "kelrune/tools/components/detail/EditGridModel.h"
#include "kelrune/tools/parser/FunctionEvaluator.h"

namespace {

using namespace Kelrune;
using namespace Kelrune::Detail;
using KelruneTest::TKindsComponent;

// Create returns a bare widget built for the global placeholder class, which is cast to its
// placeholder base. With no parent, the unique_ptr alone owns it.
std::unique_ptr<TComponentPlaceholder> NewKinds() {
    const TDesignEntry Entry = ComponentEntry<::TKindsComponent>("tests/components/KindsComponent.h");
    return std::unique_ptr<TComponentPlaceholder>(static_cast<TComponentPlaceholder*>(Entry.Create(nullptr)));
}

// The static_cast assumes W wraps a TKindsComponent, as every placeholder from NewKinds does.
TKindsComponent& Kinds(const TComponentPlaceholder& W) { return static_cast<TKindsComponent&>(W.Component()); }

// One property write. An invalid ReadBack means the write must be refused, the old value must
// stay, and LastError must be set.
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
    // An accepted write must read back as ReadBack and leave LastError empty. A refused one must
    // keep Before and report an error.
    if (Case.ReadBack.isValid()) {
        EXPECT_EQ(W->property(Case.Property), Case.ReadBack);
        EXPECT_TRUE(W->LastError().isEmpty());
    } else {
        EXPECT_EQ(W->property(Case.Property), Before);
        EXPECT_FALSE(W->LastError().isEmpty());
    }
}

// The cases sit at range edges and on text forms. Tiny accepts 127 but refuses 128, and Octet
// refuses -1. Colour names are taken in any case but read back as "clBlue". Styles read back
// without spaces, and ReadOnly refuses any write.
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
    // These class-typed properties get no Qt property, so reading them gives an invalid QVariant.
    for (const char* ClassProperty : {"Font", "Items", "Values", "Matrix", "Partner", "Name"})
        EXPECT_FALSE(W->property(ClassProperty).isValid()) << ClassProperty;

    W->setProperty("Count", 11);
    W->setProperty("Colour", "clRed");
    EXPECT_EQ(Kinds(*W).Count(), 11);
    EXPECT_EQ(Kinds(*W).Colour(), KelruneTest::clRed);
    // Renaming the placeholder widget also renames the component inside it.
    W->setObjectName("Kinds1");
    EXPECT_EQ(Kinds(*W).Name(), "Kinds1");
}

// A .ui loader that knows the test component.
class KindsUiLoader : public QUiLoader {
public:
    // Only TKindsComponent is built through the design entry; any other class goes to the stock
    // loader. The header path is left empty here, since only Create is used.
    QWidget* createWidget(const QString& ClassName, QWidget* Parent, const QString& Name) override {
        if (ClassName != "TKindsComponent")
            return QUiLoader::createWidget(ClassName, Parent, Name);
        QWidget* W = ComponentEntry<::TKindsComponent>("").Create(Parent);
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
    // Writes the XML only for properties exposed to Qt, taking values from the source's component.
    // These are then embedded in a minimal .ui document, and the loader sets each one on a new
    // placeholder.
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
    // The form owns the loaded placeholder as a child, so it is freed with the form.
    std::unique_ptr<QWidget> Form(Loader.load(&Buffer));
    ASSERT_NE(Form, nullptr) << Loader.errorString().toStdString();
    auto* Loaded = Form->findChild<TComponentPlaceholder*>("Kinds1");
    ASSERT_NE(Loaded, nullptr);
    for (const auto& [Name, Value] : Values)
        EXPECT_EQ(Loaded->property(Name), Source->property(Name)) << Name;
    // The exact comparison of 0.1 requires the .ui text to keep full double precision.
    EXPECT_EQ(Kinds(*Loaded).Real(), 0.1);
    EXPECT_EQ(Kinds(*Loaded).Name(), "Kinds1");
}

TEST(DomXml, HoldsTheWidgetAndEveryPublishedValue) {
    const QString Xml = DomXml(ComponentEntry<::TKindsComponent>("tests/components/KindsComponent.h"));
    EXPECT_THAT(Xml.toStdString(), testing::HasSubstr("<widget class=\"TKindsComponent\" name=\"KindsComponent1\">"));
    EXPECT_THAT(Xml.toStdString(),
                testing::HasSubstr("<property name=\"Count\" stdset=\"0\"><number>7</number></property>"));
    EXPECT_THAT(Xml.toStdString(),
                testing::HasSubstr("<property name=\"Colour\" stdset=\"0\"><string>clGreen</string></property>"));
    // Values has no Qt property, so it must not appear in the widget XML.
    EXPECT_THAT(Xml.toStdString(), testing::Not(testing::HasSubstr("\"Values\"")));
}

// ---- Property editors and the task menu --------------------------------------------

// Runs Inspect on the grid editor once it is up as the modal window, then
// closes it.
template <class F>
void WhenEditorModal(F Inspect) {
    // With a delay of 0, the callback runs once the event loop turns, which is inside the modal
    // loop the caller starts. Closing the form ends that loop. A failing ASSERT here returns only
    // from the callback, so callers also check an Inspected flag.
    QTimer::singleShot(0, [Inspect] {
        auto* Form = dynamic_cast<TKelruneEditForm*>(QApplication::activeModalWidget());
        ASSERT_NE(Form, nullptr) << "no grid editor shown modally";
        Inspect(*Form);
        Form->close();
    });
}

// Note the column-first order, unlike the model's row-first index.
std::string Cell(const TKelruneEditForm& Form, int Col, int Row) { return Form.GridModel().Cells(Col, Row); }

// Types Text into a cell of the grid (row and column 0 are the headers).
void EditCell(TKelruneEditForm& Form, int Col, int Row, const QString& Text) {
    auto& Model = Form.GridModel();
    // setData must succeed, so callers make the grid editable before typing.
    EXPECT_TRUE(Model.setData(Model.index(Row, Col), Text, Qt::EditRole));
}

class EditorsTest : public testing::Test {
protected:
    void SetUp() override {
        // The editor keeps its window settings per user: here, in a fresh folder.
        ASSERT_TRUE(SettingsDir.isValid());
        // User-scope INI settings go to the temporary folder, and the registrations are made again
        // before each test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsDir.path());
        Kelrune::KelruneReg::Register();
    }
    QTemporaryDir SettingsDir;
};

TEST_F(EditorsTest, VectorAndMatrixPropertiesGetEditValues) {
    auto W = NewKinds();
    std::vector<std::string> Names;
    for (const TPropInfo* P : EditableProperties(*W))
        Names.push_back(P->Name);
    // Only the vector and matrix properties are editable, in this order, and the task menu gets
    // one action for each.
    EXPECT_EQ(Names, (std::vector<std::string>{"Values", "Matrix"}));

    TValuesTaskMenu Menu(W.get(), nullptr);
    ASSERT_EQ(Menu.taskActions().size(), 2);
    EXPECT_EQ(Menu.taskActions()[0]->text(), "Edit values... Values");
    EXPECT_EQ(Menu.preferredEditAction(), Menu.taskActions()[0]);
}

TEST_F(EditorsTest, VectorEditorIsTheModalGridCaptionedTVecAndKeepsAnEdit) {
    auto W = NewKinds();
    const double X[] = {1.5, -2, 3};
    Kinds(*W).Values()->SetIt(false, X);
    bool Inspected = false;
    WhenEditorModal([&](TKelruneEditForm& Form) {
        Inspected = true;
        EXPECT_EQ(Form.windowTitle(), "TVec");
        EXPECT_TRUE(Form.isModal());
        // The grid has 4 rows (a header plus 3 values) and 2 columns (a header plus the vector's
        // one). Cell (1, 2) is element 1, shown to four decimals.
        EXPECT_EQ(Form.GridModel().rowCount(), 4);
        EXPECT_EQ(Form.GridModel().columnCount(), 2) << "the vector is one column";
        EXPECT_EQ(Cell(Form, 1, 2), "-2.0000");
        Form.EditableAction->trigger();
        EditCell(Form, 1, 2, "7.25");
    });
    TValuesTaskMenu Menu(W.get(), nullptr);
    Menu.taskActions()[0]->trigger();
    ASSERT_TRUE(Inspected);
    const TVec& V = *Kinds(*W).Values();
    ASSERT_EQ(V.Length(), 3);
    // The edit to grid row 2 changed element 1; element 0 is untouched.
    EXPECT_EQ(V.Values()[1], 7.25) << "the edit reaches the component's own vector";
    EXPECT_EQ(V.Values()[0], 1.5);
}

TEST_F(EditorsTest, MatrixEditorIsCaptionedTQmatAndAnEditReachesTheComponent) {
    auto W = NewKinds();
    TQmat& A = *Kinds(*W).Matrix();
    // This makes a complex 2x3 matrix. Row-major index 5 is row 1, column 2, which the grid shows
    // in row 2, columns 2*2+1 = 5 (real part) and 6 (imaginary part).
    A.Size(2, 3, true);
    A.CValues1D()[5] = {4, -0.5};
    bool Inspected = false;
    WhenEditorModal([&](TKelruneEditForm& Form) {
        Inspected = true;
        EXPECT_EQ(Form.windowTitle(), "TQmat");
        ASSERT_EQ(Form.GridModel().rowCount(), 3);
        ASSERT_EQ(Form.GridModel().columnCount(), 7) << "a real and an imaginary column per matrix column";
        EXPECT_EQ(Cell(Form, 5, 2), "4.0000");
        EXPECT_EQ(Cell(Form, 6, 2), "-0.5000");
        Form.SetEditable(true);
        // Grid column 2, row 1 is the imaginary part of element (0, 0), which is why
        // CValues1D[0].Im must become -3.
        EditCell(Form, 2, 1, "-3");
    });
    TValuesTaskMenu Menu(W.get(), nullptr);
    Menu.taskActions()[1]->trigger();
    ASSERT_TRUE(Inspected);
    ASSERT_EQ(A.Rows(), 2);
    ASSERT_EQ(A.Cols(), 3);
    EXPECT_EQ(A.CValues1D()[0].Im, -3);
    EXPECT_EQ(A.CValues1D()[5].Re, 4);
    EXPECT_EQ(A.CValues1D()[5].Im, -0.5);
}

TEST_F(EditorsTest, FactoryServesOnlyPlaceholdersWithAnEditableProperty) {
    QExtensionManager Manager;
    // The factory is parented to the manager, which therefore owns it.
    Manager.registerExtensions(new TValuesTaskMenuFactory(&Manager), Q_TYPEID(QDesignerTaskMenuExtension));
    auto Kinds = NewKinds();
    TComponentPlaceholder Evaluator(TQmatFunctionEvaluator::StaticClassInfo(), nullptr);
    QWidget Plain;
    EXPECT_NE(qt_extension<QDesignerTaskMenuExtension*>(&Manager, Kinds.get()), nullptr);
    // The evaluator placeholder has no editable property, so it gets no task menu; the plain
    // widget is not a placeholder at all.
    EXPECT_EQ(qt_extension<QDesignerTaskMenuExtension*>(&Manager, &Evaluator), nullptr);
    EXPECT_EQ(qt_extension<QDesignerTaskMenuExtension*>(&Manager, &Plain), nullptr);
}

// ---- The dataset column's FieldName drop-down ------------------------------------------

TEST(FieldNameValues, EmptyWithoutADatasetElseTheDatasetsFields) {
    TQmatDataset Component(nullptr);
    TVecColumn* Column = Component.VecColumns()->Add();
    // With no dataset set, the drop-down offers nothing.
    EXPECT_TRUE(Kelrune::KelruneDBReg::FieldNameValues(*Column).isEmpty());

    KelruneTest::TListDataSet Data({1, 2});
    Component.SetDataset(&Data);
    // The dataset's single field "x" is listed as soon as the dataset is set, before Open, and it
    // stays the same after opening.
    EXPECT_EQ(Kelrune::KelruneDBReg::FieldNameValues(*Column), QStringList{"x"});
    Data.Open();
    EXPECT_EQ(Kelrune::KelruneDBReg::FieldNameValues(*Column), QStringList{"x"});
}

} // namespace
