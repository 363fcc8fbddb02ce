#pragma once
// Vectors and matrices through a memory stream, a binary file and a
// tab-separated text file, with the code of each way shown.
#include <memory>

#include "kelrune/demo/pages/BasicForms.h"

class QCheckBox;
class QPushButton;

namespace Kelrune {
class TQmat;
class TVec;
} // namespace Kelrune

namespace Kelrune::Demo {

// The files the page writes into the current directory.
inline constexpr const char* VectorFileName = "TestVec1.vec";
inline constexpr const char* TextFileName = "ASCIIQmat.txt";

class TFileH1 : public TBasicForm2 {
public:
    explicit TFileH1(QWidget* Parent);
    ~TFileH1() override;
    const TQmat& Matrix() const { return *FMatrix; }
    const TVec& Vector() const { return *FVector; }

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QTextEdit* RichEdit2 = nullptr;

private:
    void ShowCode(const char* TextName);
    void Button1Click();
    void Button2Click();
    void Button4Click();

    std::unique_ptr<TQmat> FMatrix;
    std::unique_ptr<TVec> FVector;
};

} // namespace Kelrune::Demo
