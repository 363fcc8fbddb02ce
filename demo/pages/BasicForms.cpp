#include "kelrune/demo/pages/BasicForms.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace Kelrune::Demo {

QColor FromTColor(uint32_t Value) {
    return QColor(int(Value & 0xFF), int((Value >> 8) & 0xFF), int((Value >> 16) & 0xFF));
}

QTextEdit* NewTextPane(QWidget* Parent) {
    auto* Pane = new QTextEdit(Parent);
    Pane->setObjectName("RichEdit1");
    Pane->setReadOnly(true);
    Pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette Colours = Pane->palette();
    Colours.setColor(QPalette::Base, FromTColor(0xFFDFDF));
    Pane->setPalette(Colours);
    return Pane;
}

void LoadPageText(QTextEdit& Pane, const QString& Name) {
    QFile Text(":/Texts/" + Name + ".html");
    if (!Text.open(QIODevice::ReadOnly))
        return;
    Pane.setHtml(QString::fromUtf8(Text.readAll()));
}

TBasicForm::TBasicForm(QWidget* Parent) : QWidget(Parent) {
    setAutoFillBackground(true);
    RichEdit1 = NewTextPane(this);
    RichEdit1->setPlainText("RichEdit1");
}

void TBasicForm::FormCreate() { RichEdit1->clear(); }

namespace {
QWidget* NewPanel(QWidget* Parent, int Height) {
    auto* Panel = new QWidget(Parent);
    if (Height > 0)
        Panel->setFixedHeight(Height);
    return Panel;
}

void FillPanel(QWidget* Panel, QWidget* Child) {
    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Child);
}
} // namespace

TBasicForm1::TBasicForm1(QWidget* Parent) : TBasicForm(Parent) {
    setWindowTitle("BasicForm1");
    resize(582, 495);
    Panel1 = NewPanel(this, 130);
    FillPanel(Panel1, RichEdit1);
    Chart1 = new QCustomPlot(this);
    Chart1->setObjectName("Chart1");
    Chart1->plotLayout()->insertRow(0);
    Chart1->plotLayout()->addElement(0, 0, new QCPTextElement(Chart1, "TChart"));
    QLinearGradient Back(0, 0, 0, 400);
    Back.setColorAt(0, Qt::white);
    Back.setColorAt(1, FromTColor(0xC08000));
    Chart1->setBackground(Back);
    Chart1->axisRect()->setBackground(Qt::NoBrush);
    Panel2 = NewPanel(this, 74);
    CheckDownSample = new QCheckBox("DownSample", Panel2);
    CheckDownSample->setObjectName("CheckDownSample");
    CheckDownSample->move(8, 8);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Panel1);
    Layout->addWidget(Chart1, 1);
    Layout->addWidget(Panel2);
    connect(CheckDownSample, &QCheckBox::toggled, this, [this] { CheckDownSampleClick(); });
    CheckDownSampleClick();
}

void TBasicForm1::CheckDownSampleClick() {
    FDownSample = CheckDownSample->isChecked();
    // A down-sampled chart holds the envelope for the current width only, so
    // zooming into it would show a coarse picture.
    Chart1->setInteractions(FDownSample ? QCP::Interactions() : QCP::iRangeZoom | QCP::iRangeDrag);
}

TBasicForm2::TBasicForm2(QWidget* Parent) : TBasicForm(Parent) {
    setWindowTitle("BasicForm2");
    resize(582, 397);
    Panel1 = NewPanel(this, 160);
    FillPanel(Panel1, RichEdit1);
    Panel3 = NewPanel(this, 0);
    Panel2 = NewPanel(this, 71);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Panel1);
    Layout->addWidget(Panel3, 1);
    Layout->addWidget(Panel2);
    FButtonRow = new QHBoxLayout(Panel2);
    FButtonRow->addStretch();
}

QPushButton* TBasicForm2::AddButton(const QString& Caption) {
    auto* Button = new QPushButton(Caption, Panel2);
    AddToButtonRow(Button);
    return Button;
}

void TBasicForm2::AddToButtonRow(QWidget* Control) { FButtonRow->insertWidget(FButtonRow->count() - 1, Control); }

TBasicForm3::TBasicForm3(QWidget* Parent) : TBasicForm(Parent) {
    setWindowTitle("BasicForm3");
    resize(696, 480);
    FillPanel(this, RichEdit1);
}

} // namespace Kelrune::Demo
