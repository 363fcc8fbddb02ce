#pragma once
// A sparse system from a Matrix Market file solved three ways and timed: the
// dense LU solve of its dense copy, the sparse direct solve (UMFPACK, with
// its report) and an iterative solve; then whether the solutions agree.
#include <cstdint>
#include <memory>
#include <string>

#include "kelrune/demo/pages/BasicForms.h"

class QCPBars;
class QComboBox;
class QCustomPlot;
class QPlainTextEdit;
class QPushButton;

namespace Kelrune {
class TQmat;
class TVec;
inline namespace Sparse {
class TSparseQmat;
}
} // namespace Kelrune

namespace Kelrune::Demo {

class TfrmSparseTest : public TBasicForm2 {
public:
    explicit TfrmSparseTest(QWidget* Parent);
    ~TfrmSparseTest() override;

    // S from pde225.mtx in the current folder and a random right-hand side.
    // A file that cannot be loaded leaves S empty and its error kept: the
    // tests then refuse to run with that error.
    void LoadSystem();
    // The message of the comparison: two solutions are equal when they agree
    // within 0.001 and are not empty (nothing computed is not a solution).
    static std::string ComparisonMessage(const TVec& x1, const TVec& x2, const TVec& x3);

    // Why the last LoadSystem failed ('' when it loaded).
    const std::string& LoadError() const { return FLoadError; }
    const TSparseQmat& S() const { return *FS; }
    const TVec& b() const { return *Fb; }
    const TVec& x1() const { return *Fx1; }
    const TVec& x2() const { return *Fx2; }
    const TVec& x3() const { return *Fx3; }

    // The solves of each timed run. Walks and tests take fewer.
    int32_t Solves = 99;

    QCustomPlot* Chart1 = nullptr;
    QCPBars* Series1 = nullptr; // each bar in its own colour, its label above it
    QWidget* Panel4 = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

private:
    void ComboBox1Change();
    void Button1Click();

    std::unique_ptr<TSparseQmat> FS;
    std::unique_ptr<TQmat> FD;
    std::unique_ptr<TVec> Fb;
    std::unique_ptr<TVec> Fx1;
    std::unique_ptr<TVec> Fx2;
    std::unique_ptr<TVec> Fx3;
    std::string FLoadError;
};

} // namespace Kelrune::Demo
