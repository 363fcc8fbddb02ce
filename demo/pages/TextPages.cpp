/*
 * Builds the demo's text-only pages: a welcome page with a large grey title over an editable text
 * pane, and a generic page that loads one named text. TextPageClasses lists each text page with
 * its class name, text name and ClearFirst flag, in catalogue order.
 */
#include "kelrune/demo/pages/TextPages.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

#include "kelrune/demo/PageRegistry.h"

namespace Kelrune::Demo {

// Every entry except the first asks for the base form's clearing before its text is loaded.
const TTextPageInfo TextPageClasses[17] = {
    {"TIntroQmat", "IntroQmat", false},
    {"TIntroVec", "IntroVec", true},
    {"TIntroExpImp", "IntroExpImp", true},
    {"TIntroMemMan", "IntroMemMan", true},
    {"TIntroPoly", "IntroPoly", true},
    {"TIntroFunList", "IntroFunList", true},
    {"VecFunList.TVecList", "ListTVec", true},
    {"QmatFunList.TQmatList", "ListTQmat", true},
    {"TMathList", "ListRodu387", true},
    {"TListProb", "ListProb", true},
    {"TListOpt", "ListOpt", true},
    {"TListSpecFun", "ListSpecFun", true},
    {"TPolyList", "ListPoly", true},
    {"TQStart", "QuickStart", true},
    {"TfrmChanges101", "Changes101", true},
    {"TfrmChanges102", "Changes102", true},
    {"TfrmChanges15", "Changes15", true},
};

TIntroduction::TIntroduction(QWidget* Parent) : QWidget(Parent) {
    Label1 = new QLabel("Welcome to Kelrune v 1.5", this);
    Label1->setObjectName("Label1");
    Label1->setFixedHeight(60);
    Label1->setAlignment(Qt::AlignCenter);
    QFont Title("Arial");
    Title.setPixelSize(27);
    Title.setBold(true);
    Label1->setFont(Title);
    Label1->setStyleSheet("color: grey");
    RichEdit1 = NewTextPane(this);
    // The pane is left writable, unlike a default read-only viewer.
    RichEdit1->setReadOnly(false);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Label1);
    Layout->addWidget(RichEdit1, 1);
    LoadPageText(*RichEdit1, "Intro");
}

TTextPage::TTextPage(QWidget* Parent, const QString& TextName, bool ClearFirst) : TBasicForm3(Parent) {
    // FormCreate runs before the text loads, so any clearing it does cannot erase the page's text.
    if (ClearFirst)
        FormCreate();
    LoadPageText(*RichEdit1, TextName);
}

} // namespace Kelrune::Demo
