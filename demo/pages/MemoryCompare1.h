#pragma once
// The object cache against plain construction: twelve vectors taken and
// returned 7000 times at three cache configurations, and constructed and
// destroyed as often, the four times shown as bars.
#include <cstdint>

#include <QColor>

#include "kelrune/demo/pages/BasicForms.h"

class QCPBars;
class QCustomPlot;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace Kelrune::Demo {

class TMemComp1 : public TBasicForm2 {
public:
    explicit TMemComp1(QWidget* Parent);
    ~TMemComp1() override;

    // Rounds of twelve vectors per bar.
    static constexpr int32_t Runs = 7000;
    // The colour bar Index (0 to 3) is drawn in.
    QColor BarColour(int Index) const;

    QSlider* TrackBar1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QCustomPlot* Chart1 = nullptr;
    QCPBars* Series1 = nullptr; // one bar per configuration, at the keys 0 to 3

private:
    void TrackBar1Change();
    void SetBar(int Index, double Milliseconds, const QColor& Colour);
    void CacheRun(int Bar, const QColor& Colour);
    void PlainRun();
    void Button3Click();

    int32_t FLength = 0;
};

} // namespace Kelrune::Demo
