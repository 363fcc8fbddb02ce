#pragma once
// The three base forms of the demonstration pages: a read-only text pane
// explaining the page above the page's working area.
//   TBasicForm1: text pane, a chart and a "DownSample" box below it;
//   TBasicForm2: text pane, a panel for the page's controls and one for its
//                buttons;
//   TBasicForm3: the text pane alone (text-only pages).
// Pages fill the text pane from their rich text, kept as program resources;
// a missing text leaves the pane empty.
#include <cstdint>

#include <QColor>
#include <QWidget>

class QCheckBox;
class QCustomPlot;
class QHBoxLayout;
class QPushButton;
class QTextEdit;
class QString;

namespace Kelrune::Demo {

// The colour of a framework colour value ($00BBGGRR).
QColor FromTColor(uint32_t Value);
// The explanatory text pane: read-only, pale blue, vertical scroll bar.
QTextEdit* NewTextPane(QWidget* Parent);
// Replaces the pane's text by the page text Name (":/Texts/<Name>.html");
// nothing happens when the page has no such text.
void LoadPageText(QTextEdit& Pane, const QString& Name);

class TBasicForm : public QWidget {
public:
    explicit TBasicForm(QWidget* Parent);
    // Clears the text pane; every page calls it first.
    void FormCreate();
    QTextEdit* RichEdit1 = nullptr;
};

class TBasicForm1 : public TBasicForm {
public:
    explicit TBasicForm1(QWidget* Parent);
    bool DownSample() const { return FDownSample; }
    void CheckDownSampleClick();

    QWidget* Panel1 = nullptr;
    QCustomPlot* Chart1 = nullptr;
    QWidget* Panel2 = nullptr;
    QCheckBox* CheckDownSample = nullptr;

protected:
    bool FDownSample = false;
};

class TBasicForm2 : public TBasicForm {
public:
    explicit TBasicForm2(QWidget* Parent);
    // A new button at the end of the button row.
    QPushButton* AddButton(const QString& Caption);
    // Control (a child of Panel2) at the end of the button row.
    void AddToButtonRow(QWidget* Control);

    QWidget* Panel1 = nullptr; // the text pane
    QWidget* Panel3 = nullptr; // the page's controls
    QWidget* Panel2 = nullptr; // the page's buttons

private:
    QHBoxLayout* FButtonRow = nullptr;
};

class TBasicForm3 : public TBasicForm {
public:
    explicit TBasicForm3(QWidget* Parent);
};

} // namespace Kelrune::Demo
