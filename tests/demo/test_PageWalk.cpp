// The walk through the whole program: every page class run once with one
// picture each, and a page that fails reported as failed while the walk
// goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/demo/Catalogue.h"
#include "kelrune/demo/MainForm.h"
#include "kelrune/demo/PageRegistry.h"
#include "kelrune/demo/PageWalk.h"
#include "kelrune/demo/pages/DemoData.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/Exception.h"
#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tools/components/QmatEdit.h"

using namespace Kelrune;
using namespace Kelrune::Demo;

namespace {

// The page classes the catalogue names, each once, in catalogue order.
std::vector<std::string> CataloguePageClasses() {
    std::vector<std::string> Classes;
    for (const std::string& Line : CatalogueText()) {
        const std::string Class = ParseCatalogueLine(Line).ClassName;
        if (!Class.empty() && std::find(Classes.begin(), Classes.end(), Class) == Classes.end())
            Classes.push_back(Class);
    }
    return Classes;
}

struct TWalk {
    bool Ok = false;
    std::vector<TPageWalkResult> Pages;
    std::vector<std::string> Messages; // what Qt wrote during the walk
};

std::vector<std::string> Heard;
void Hear(QtMsgType, const QMessageLogContext&, const QString& Message) { Heard.push_back(Message.toStdString()); }

const char* const SizeHintNotice = "This plugin does not support propagateSizeHints()";

// Each test walks in a folder of its own holding the pages' data files; the
// pictures go into its "pictures" folder.
class PageWalk : public KelruneTest::TTempDirTest {
protected:
    void SetUp() override {
        TTempDirTest::SetUp();
        Previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Dir.string()));
        WriteDemoData(".");
        Pictures = QString::fromStdString(PathOf("pictures"));
    }
    void TearDown() override {
        QDir::setCurrent(Previous);
        TTempDirTest::TearDown();
    }

    TWalk WalkProgram() {
        TfrmMain Main;
        Main.resize(1000, 700);
        Main.show();
        TWalk Walk;
        Heard.clear();
        const QtMessageHandler Before = qInstallMessageHandler(Hear);
        Walk.Ok = WalkPages(Main, Pictures.toStdString(),
                            [&](const TPageWalkResult& Result) { Walk.Pages.push_back(Result); });
        qInstallMessageHandler(Before);
        Walk.Messages = Heard;
        return Walk;
    }
    static const TPageWalkResult* ResultOf(const TWalk& Walk, const std::string& Class) {
        for (const TPageWalkResult& Page : Walk.Pages)
            if (Page.ClassName == Class)
                return &Page;
        return nullptr;
    }
    int PictureCount() const { return int(QDir(Pictures).entryList({"*.png"}, QDir::Files).size()); }

    QString Previous;
    QString Pictures;
};

TEST_F(PageWalk, EveryPageClassRunsOnceAndLeavesOnePicture) {
    const TWalk Walk = WalkProgram();
    EXPECT_TRUE(Walk.Ok);
    std::vector<std::string> Walked;
    for (const TPageWalkResult& Page : Walk.Pages) {
        Walked.push_back(Page.ClassName);
        EXPECT_TRUE(Page.Ok) << Page.ClassName << ": " << Page.Error;
        EXPECT_EQ(Page.Picture, PathOf("pictures/" + PagePictureName(Page.ClassName)));
        EXPECT_FALSE(QImage(QString::fromStdString(Page.Picture)).isNull()) << Page.Picture;
    }
    EXPECT_EQ(Walked, CataloguePageClasses());
    const std::vector<std::string> Registered = RegisteredPageClasses();
    EXPECT_EQ(std::set<std::string>(Walked.begin(), Walked.end()),
              std::set<std::string>(Registered.begin(), Registered.end()));
    EXPECT_EQ(PictureCount(), int(Walked.size()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The offscreen platform's notices stay out of the walk's report.
    EXPECT_EQ(std::count(Walk.Messages.begin(), Walk.Messages.end(), SizeHintNotice), 0);
}

// Stands in for one page class of the catalogue while it lives; the real
// class comes back afterwards.
class TStandInPage {
public:
    TStandInPage(const std::string& Name, TPageFactory Create, TPageWalk Walk) : FOriginal(FindPageClass(Name)) {
        RegisterPageClass(Name, std::move(Create), std::move(Walk));
    }
    ~TStandInPage() { RegisterPageClass(FOriginal.Name, FOriginal.Create, FOriginal.Walk); }
    TStandInPage(const TStandInPage&) = delete;
    TStandInPage& operator=(const TStandInPage&) = delete;

private:
    TPageClass FOriginal;
};

// A plain page with one button that runs Work guarded, as the pages' buttons do.
TPageFactory PageWithButton(std::function<void()> Work) {
    return [Work](QWidget* Parent) -> QWidget* {
        auto* Page = new QWidget(Parent);
        auto* Button = new QPushButton("Run", Page);
        (new QVBoxLayout(Page))->addWidget(Button);
        OnClick(Button, Page, Work);
        return Page;
    };
}

void ClickTheButton(QWidget* Page) { Page->findChild<QPushButton*>()->click(); }

struct TStandInCase {
    const char* Name;
    TPageFactory Create;
    TPageWalk Walk;
    bool Ok;
    const char* Error;
};

TEST_F(PageWalk, AFailingPageIsReportedAndTheWalkGoesOn) {
    const char* const StandIn = "TIntroVec";
    const TStandInCase Cases[] = {
        {"the walk raises", PageWithButton([] {}), [](QWidget*) { throw Exception("walk broke on purpose"); }, false,
         "walk broke on purpose"},
        // Guarded button work shows its exception in an error box instead of
        // raising: the walk must not take the closed box for success.
        {"the button's work raises", PageWithButton([] { throw Exception("button broke on purpose"); }), ClickTheButton,
         false, "button broke on purpose"},
        {"the page cannot be created", [](QWidget*) -> QWidget* { throw Exception("creation broke on purpose"); },
         ClickTheButton, false, "the page could not be created (creation broke on purpose)"},
        // Modal windows that are no error (a message, the grid editor) are
        // closed and the page counts as run.
        {"the button opens modal windows", PageWithButton([] {
             ShowMessage(nullptr, "Done");
             TQmat M;
             M.Size(2, 2, false);
             ViewValues(M, "Shown", true, false);
         }),
         ClickTheButton, true, ""},
    };
    for (const TStandInCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QDir(Pictures).removeRecursively();
        const TWalk Walk = [&] {
            TStandInPage Page(StandIn, Case.Create, Case.Walk);
            return WalkProgram();
        }();
        EXPECT_EQ(Walk.Ok, Case.Ok);
        const TPageWalkResult* Result = ResultOf(Walk, StandIn);
        ASSERT_NE(Result, nullptr);
        EXPECT_EQ(Result->Ok, Case.Ok);
        EXPECT_EQ(Result->Error, Case.Error);
        // The failed page still has its picture, and the pages after it ran.
        EXPECT_FALSE(Result->Picture.empty());
        EXPECT_TRUE(Walk.Pages.back().Ok) << Walk.Pages.back().ClassName;
        EXPECT_EQ(PictureCount(), int(Walk.Pages.size()));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(PageWalk, APictureThatCannotBeWrittenFailsThePage) {
    // A file where the picture folder should be.
    QFile Blocker(QString::fromStdString(PathOf("taken")));
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    TfrmMain Main;
    std::vector<TPageWalkResult> Pages;
    EXPECT_FALSE(WalkPages(Main, Blocker.fileName().toStdString(),
                           [&](const TPageWalkResult& Result) { Pages.push_back(Result); }));
    ASSERT_FALSE(Pages.empty());
    EXPECT_FALSE(Pages.front().Ok);
    EXPECT_TRUE(Pages.front().Picture.empty());
    EXPECT_NE(Pages.front().Error.find("cannot write"), std::string::npos) << Pages.front().Error;
}

} // namespace

// The walk's filter drops only the platform's size-hint notice, nests, and
// hands the handler it found back when the outermost filter goes.
TEST(WalkMessageFilter, DropsOnlyTheSizeHintNotice) {
    const std::string Notice = SizeHintNotice;
    Heard.clear();
    const QtMessageHandler Before = qInstallMessageHandler(Hear);
    {
        const TWalkMessageFilter Outer;
        {
            const TWalkMessageFilter Inner;
            qWarning("%s", SizeHintNotice);
            qWarning("a page's own warning");
        }
        qWarning("%s", SizeHintNotice);
        qDebug("%s", SizeHintNotice);
    }
    qWarning("%s", SizeHintNotice);
    qInstallMessageHandler(Before);
    EXPECT_EQ(Heard, (std::vector<std::string>{"a page's own warning", Notice, Notice}));
}
