#pragma once
// A calculator over the expression evaluator: three complex variables, a
// keypad, the evaluator's functions and constants, and an undo and redo
// history of the expression text.
#include <array>
#include <memory>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/demo/pages/BasicForms.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace Kelrune {
inline namespace QmatParseClass {
struct TExprOperand;
}
inline namespace QmatParseExpr {
class TQmatExpression;
}
} // namespace Kelrune

namespace Kelrune::Demo {

class TfrmParser : public TBasicForm2 {
public:
    // The number of expression texts the history keeps.
    static constexpr int HistorySize = 44;

    explicit TfrmParser(QWidget* Parent);
    ~TfrmParser() override;

    QLineEdit* ExpressionEdit = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QLineEdit* ResultEdit = nullptr;
    QLabel* NEvalLabel = nullptr;
    QPushButton* Evaluate = nullptr;
    QLineEdit* XEdit = nullptr;
    QLineEdit* yEdit = nullptr;
    QLineEdit* ZEdit = nullptr;
    QCheckBox* OptimizeCheck = nullptr;
    QCheckBox* HexCheck = nullptr;
    QComboBox* FunctionsCombo = nullptr;
    QPushButton* Button32 = nullptr; // adds the function
    QComboBox* ConstantsCombo = nullptr;
    QPushButton* Button2 = nullptr; // adds the constant
    QGroupBox* GroupBox1 = nullptr; // the keypad
    QPushButton* PointButton = nullptr;

    // The keypad button with this caption (nullptr when there is none).
    QPushButton* KeypadButton(const QString& Caption) const;
    const TCplx& X() const { return FX; }
    const TCplx& Y() const { return FY; }
    const TCplx& Z() const { return FZ; }

private:
    void InsertText(QString Text);
    void Button24Click(QPushButton* Sender);
    void Button24KeyPress();
    void EvaluateClick();
    void ExpressionEditChange();
    void Undo1Click();
    void Redo1Click();
    void PopupMenu1Popup();
    void ShowHistoryEntry();
    void ShowVariables();
    void FindVariableOperands();
    void TakeBackAssignedVariables();

    std::unique_ptr<TQmatExpression> FEvaluator;
    TCplx FX{0, 0};
    TCplx FY{0, 0};
    TCplx FZ{0, 0};
    // x, y and z: the evaluator's operand of each and the page's value.
    struct TBoundVariable {
        TExprOperand* Operand;
        TCplx* Storage;
    };
    std::array<TBoundVariable, 3> FVariables{};
    std::array<std::string, HistorySize> FHistory;
    int FHistoryIndex = -1;
    int FRedoMark = -1;
};

} // namespace Kelrune::Demo
