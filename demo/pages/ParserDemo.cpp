#include "kelrune/demo/pages/ParserDemo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "kelrune/core/math/Rodu387Text.h"
#include "kelrune/demo/pages/PageSupport.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/tools/parser/ExpressionList.h"

namespace Kelrune::Demo {

namespace {

// The keypad's captions, seven a row; "." stands for the decimal separator
// button, whose caption is set when the page is made.
constexpr int KeypadColumns = 7;
const char* const KeypadCaptions[] = {"7",    "8",    "9",     " / ", " <> ",  " not ", "%",    //
                                      "4",    "5",    "6",     " + ", " < ",   " or ",  "!",    //
                                      "1",    "2",    "3",     " - ", " > ",   " and ", "^",    //
                                      "0",    ".",    " * ",   " = ", " xor ", " mod ", "E",    //
                                      " <= ", " >= ", " div ", "'",   "(",     ")",     " := ", //
                                      "x",    "y",    "z"};

QWidget* Titled(QWidget* Parent, const QString& Caption, QWidget* Control, QWidget* Beside = nullptr) {
    auto* Box = new QWidget(Parent);
    auto* Layout = new QGridLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(new QLabel(Caption, Box), 0, 0, 1, 2);
    Layout->addWidget(Control, 1, 0);
    Control->setParent(Box);
    if (Beside) {
        Layout->addWidget(Beside, 1, 1);
        Beside->setParent(Box);
    }
    return Box;
}

QLineEdit* NewVariableEdit(QWidget* Parent, const char* Name) {
    auto* Edit = new QLineEdit("0", Parent);
    Edit->setObjectName(Name);
    return Edit;
}

TCplx ReadVariable(const QLineEdit& Edit, const TCplx& Old) {
    const std::string Text = Edit.text().toStdString();
    return Text.empty() ? Old : StrToCplx(Text);
}

} // namespace

TfrmParser::TfrmParser(QWidget* Parent) : TBasicForm2(Parent) {
    FormCreate();
    LoadPageText(*RichEdit1, "ParserDemo");

    ExpressionEdit = new QLineEdit(Panel3);
    ExpressionEdit->setObjectName("ExpressionEdit");
    PopupMenu1 = new QMenu(ExpressionEdit);
    Undo1 = PopupMenu1->addAction("&Undo");
    Redo1 = PopupMenu1->addAction("&Redo ");
    ExpressionEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    ResultEdit = new QLineEdit(Panel3);
    ResultEdit->setObjectName("ResultEdit");
    NEvalLabel = new QLabel(Panel3);
    Evaluate = new QPushButton("Evaluate", Panel3);
    XEdit = NewVariableEdit(Panel3, "XEdit");
    yEdit = NewVariableEdit(Panel3, "yEdit");
    ZEdit = NewVariableEdit(Panel3, "ZEdit");
    OptimizeCheck = new QCheckBox("Optimize?", Panel3);
    OptimizeCheck->setChecked(true);
    HexCheck = new QCheckBox("Hexadecimal", Panel3);
    FunctionsCombo = new QComboBox(Panel3);
    Button32 = new QPushButton("Add", Panel3);
    ConstantsCombo = new QComboBox(Panel3);
    Button2 = new QPushButton("Add", Panel3);
    GroupBox1 = new QGroupBox("Operands: ", Panel3);
    auto* Keypad = new QGridLayout(GroupBox1);
    Keypad->setSpacing(2);
    int Position = 0;
    for (const char* Caption : KeypadCaptions) {
        auto* Key = new QPushButton(Caption, GroupBox1);
        if (QString(Caption) == ".")
            PointButton = Key;
        OnEvent(
            this, Key, QEvent::KeyPress, [this] { Button24KeyPress(); }, true);
        OnClick(Key, this, [this, Key] { Button24Click(Key); });
        Keypad->addWidget(Key, Position / KeypadColumns, Position % KeypadColumns);
        ++Position;
    }
    PointButton->setText(QString(QChar(DecimalSeparator())));

    auto* Top = new QGridLayout;
    Top->addWidget(Titled(Panel3, "Mathematical or logical expression:", ExpressionEdit), 0, 0, 1, 3);
    Top->addWidget(Evaluate, 0, 3, Qt::AlignBottom);
    Top->addWidget(new QLabel("Result = ", Panel3), 1, 0);
    Top->addWidget(ResultEdit, 1, 1);
    Top->addWidget(new QLabel("Expr. size =", Panel3), 1, 2);
    Top->addWidget(NEvalLabel, 1, 3);
    Top->setColumnStretch(1, 1);
    auto* Variables = new QHBoxLayout;
    Variables->addWidget(new QLabel("Variables:", Panel3));
    for (const auto& [Name, Edit] : {std::pair("x =", XEdit), std::pair("y =", yEdit), std::pair("z =", ZEdit)}) {
        Variables->addWidget(new QLabel(Name, Panel3));
        Variables->addWidget(Edit);
    }
    Variables->addWidget(OptimizeCheck);
    Variables->addWidget(HexCheck);
    auto* Words = new QVBoxLayout;
    Words->addWidget(Titled(Panel3, "Functions:", FunctionsCombo, Button32));
    Words->addWidget(Titled(Panel3, "Constants:", ConstantsCombo, Button2));
    Words->addStretch();
    auto* Lower = new QHBoxLayout;
    Lower->addWidget(GroupBox1, 1);
    Lower->addLayout(Words);
    auto* Layout = new QVBoxLayout(Panel3);
    Layout->addLayout(Top);
    Layout->addLayout(Variables);
    Layout->addLayout(Lower, 1);
    Panel3->setMinimumHeight(300);

    // FormCreate of the page.
    FEvaluator = std::make_unique<TQmatExpression>();
    FEvaluator->DefineVariableCplx("x", &FX);
    FEvaluator->DefineVariableCplx("y", &FY);
    FEvaluator->DefineVariableCplx("z", &FZ);
    FindVariableOperands();
    FX = StrToCplx(XEdit->text().toStdString());
    FY = StrToCplx(yEdit->text().toStdString());
    FZ = StrToCplx(ZEdit->text().toStdString());
    FunctionsCombo->clear();
    // Operators are functions too; only the named ones can be added as text.
    for (int32_t i = 0; i < FEvaluator->WordsCount(); ++i) {
        const TExprWord* Word = FEvaluator->Word(i);
        const QString Name = QString::fromStdString(Word->Name());
        if (dynamic_cast<const TDoubleConstant*>(Word))
            ConstantsCombo->addItem(Name);
        else if (const auto* Function = dynamic_cast<const TFunction*>(Word); Function && !Function->GetIsOper())
            FunctionsCombo->addItem(Name);
    }

    connect(ExpressionEdit, &QLineEdit::textChanged, this, [this] { ExpressionEditChange(); });
    connect(ExpressionEdit, &QLineEdit::returnPressed, this, [this] { RunGuarded(this, [this] { EvaluateClick(); }); });
    connect(ExpressionEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Where) { PopupMenu1->popup(ExpressionEdit->mapToGlobal(Where)); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    connect(Undo1, &QAction::triggered, this, [this] { Undo1Click(); });
    connect(Redo1, &QAction::triggered, this, [this] { Redo1Click(); });
    OnClick(Evaluate, this, [this] { EvaluateClick(); });
    OnClick(Button32, this, [this] { InsertText(FunctionsCombo->currentText()); });
    OnClick(Button2, this, [this] { InsertText(ConstantsCombo->currentText()); });
    const std::pair<QLineEdit*, TCplx*> Bound[] = {{XEdit, &FX}, {yEdit, &FY}, {ZEdit, &FZ}};
    for (const auto& [Edit, Value] : Bound)
        connect(Edit, &QLineEdit::textChanged, this,
                [this, Edit, Value] { RunGuarded(this, [Edit, Value] { *Value = ReadVariable(*Edit, *Value); }); });
}

TfrmParser::~TfrmParser() = default;

QPushButton* TfrmParser::KeypadButton(const QString& Caption) const {
    for (QPushButton* Key : GroupBox1->findChildren<QPushButton*>())
        if (Key->text() == Caption)
            return Key;
    return nullptr;
}

// A text with a bracket wraps a selection: what comes up to the bracket goes
// before it, the rest (a closing bracket when there is none) after it.
void TfrmParser::InsertText(QString Text) {
    if (Text.isEmpty())
        Text = " ";
    const qsizetype Bracket = Text.indexOf('(');
    if (Bracket < 0 || !ExpressionEdit->hasSelectedText()) {
        ExpressionEdit->insert(Text);
        if (Bracket >= 0)
            ExpressionEdit->cursorBackward(false);
        return;
    }
    QString Closing = Text.mid(Bracket + 1);
    if (Closing.isEmpty())
        Closing = ")";
    ExpressionEdit->insert(Text.left(Bracket + 1) + ExpressionEdit->selectedText() + Closing);
    ExpressionEdit->cursorBackward(false);
}

void TfrmParser::Button24Click(QPushButton* Sender) { InsertText(Sender->text()); }

void TfrmParser::Button24KeyPress() {
    ExpressionEdit->setFocus();
    const int End =
        ExpressionEdit->hasSelectedText() ? ExpressionEdit->selectionEnd() : ExpressionEdit->cursorPosition();
    ExpressionEdit->setCursorPosition(End);
}

void TfrmParser::EvaluateClick() {
    FEvaluator->SetOptimize(OptimizeCheck->isChecked());
    FEvaluator->Add(ExpressionEdit->text().toStdString());
    // The list changed: its change event offers the text to the history.
    ExpressionEditChange();
    std::string Result;
    try {
        Result = HexCheck->isChecked() ? FEvaluator->EvaluateHex() : CplxToStr(FEvaluator->EvaluateCplx(), 0);
    } catch (...) {
        TakeBackAssignedVariables();
        throw;
    }
    TakeBackAssignedVariables();
    ResultEdit->setText(QString::fromStdString(Result));
    NEvalLabel->setText(QString::number(FEvaluator->ExpressionSize()));
    ShowVariables();
}

void TfrmParser::FindVariableOperands() {
    const std::pair<const char*, TCplx*> Bound[] = {{"x", &FX}, {"y", &FY}, {"z", &FZ}};
    for (std::size_t v = 0; v < FVariables.size(); ++v) {
        FVariables[v] = {nullptr, Bound[v].second};
        for (int32_t i = 0; i < FEvaluator->WordsCount(); ++i)
            if (FEvaluator->Word(i)->Name() == Bound[v].first)
                FVariables[v].Operand = FEvaluator->Word(i)->AsPointer();
    }
}

// An assignment gives a bound variable its own value and leaves the page's
// storage as it was, so that the expressions would no longer read what the
// variable edits set. The value goes back into the page's variable and the
// variable is bound to it again.
void TfrmParser::TakeBackAssignedVariables() {
    for (const TBoundVariable& Variable : FVariables) {
        TExprOperand& Operand = *Variable.Operand;
        if (Operand.PCplx == Variable.Storage)
            continue;
        *Variable.Storage = Operand.IsComplex ? *Operand.PCplx : TCplx{*Operand.PDouble, 0};
        Operand = {Variable.Storage, nullptr, true};
    }
}

// The variables as the evaluation left them, so that assignments show; the
// edits' change events would only read back what is written.
void TfrmParser::ShowVariables() {
    const std::pair<QLineEdit*, const TCplx*> Bound[] = {{XEdit, &FX}, {yEdit, &FY}, {ZEdit, &FZ}};
    for (const auto& [Edit, Value] : Bound) {
        const QSignalBlocker Detached(Edit);
        Edit->setText(QString::fromStdString(CplxToStr(*Value, 0)));
    }
}

// The ring keeps the last HistorySize texts. A text equal to the current
// entry is not stored again, so an evaluation of the text just typed adds
// nothing.
void TfrmParser::ExpressionEditChange() {
    FRedoMark = -1;
    const std::string Text = ExpressionEdit->text().toStdString();
    if (FHistoryIndex >= 0 && FHistory[std::size_t(FHistoryIndex)] == Text)
        return;
    FHistoryIndex = (FHistoryIndex + 1) % HistorySize;
    FHistory[std::size_t(FHistoryIndex)] = Text;
}

void TfrmParser::Undo1Click() {
    if (FHistoryIndex < 0)
        return;
    if (FRedoMark < 0)
        FRedoMark = FHistoryIndex;
    FHistoryIndex = (FHistoryIndex + HistorySize - 1) % HistorySize;
    ShowHistoryEntry();
}

void TfrmParser::Redo1Click() {
    if (FRedoMark < 0 || FHistoryIndex == FRedoMark)
        return;
    FHistoryIndex = (FHistoryIndex + 1) % HistorySize;
    ShowHistoryEntry();
}

void TfrmParser::PopupMenu1Popup() {
    Undo1->setEnabled(FHistoryIndex >= 0);
    Redo1->setEnabled(FRedoMark >= 0 && FRedoMark != FHistoryIndex);
}

void TfrmParser::ShowHistoryEntry() {
    const QSignalBlocker Detached(ExpressionEdit);
    ExpressionEdit->setText(QString::fromStdString(FHistory[std::size_t(FHistoryIndex)]));
    ExpressionEdit->setCursorPosition(int(ExpressionEdit->text().size()));
}

} // namespace Kelrune::Demo
