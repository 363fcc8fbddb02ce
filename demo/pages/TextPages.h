#pragma once
// The pages that show only a text: the welcome page, the introductions, the
// function lists, the quick start and the release notes.
#include <QString>
#include <QWidget>

#include "kelrune/demo/pages/BasicForms.h"

class QLabel;
class QTextEdit;

namespace Kelrune::Demo {

// The welcome page: a large title above an editable text pane.
class TIntroduction : public QWidget {
public:
    explicit TIntroduction(QWidget* Parent);
    QLabel* Label1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
};

// A text-only page showing the text TextName. ClearFirst runs the base
// form's clearing first; a page that skips it shows the pane's placeholder
// when its text is missing.
class TTextPage : public TBasicForm3 {
public:
    TTextPage(QWidget* Parent, const QString& TextName, bool ClearFirst);
};

// Class name and text name of each TTextPage class, in catalogue order.
struct TTextPageInfo {
    const char* ClassName;
    const char* TextName;
    bool ClearFirst;
};
extern const TTextPageInfo TextPageClasses[17];

} // namespace Kelrune::Demo
