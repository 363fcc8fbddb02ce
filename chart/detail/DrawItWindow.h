#pragma once
// The shared chart window of DrawIt: a dialog without owner holding one
// client-aligned chart, created at the first use and kept until the program
// ends. Its place and size are read once, at creation, from the section
// "DrawIt" of the user's settings.
#include <memory>
#include <string>

#include <QDialog>
#include <QSettings>

#include "kelrune/tools/components/detail/RegistrySettings.h"

#include <qcustomplot.h>

namespace Kelrune::Detail {

class TDrawItWindow : public QDialog {
public:
    TDrawItWindow();

    QCustomPlot& Chart() const { return *FChart; }
    // Back to an empty chart: no title, no series, axes and legend as new,
    // white background, the zoom rectangle hatched grey with a black pen.
    void Reset();
    // Puts one line of title text above the chart ('' removes the title).
    void SetTitle(const QString& Text);
    // Shows or hides the legend beside the chart.
    void SetLegendVisible(bool Visible);
    // The chart takes the window's client area at once, before the window
    // is shown, so its width is known to the envelope.
    void FitChart();

private:
    // Title (when set) above the axis rect, the legend panel beside it.
    void Relayout();

    QCustomPlot* FChart;
    QCPAxisRect* FAxisRect;
    QCPLayoutGrid* FSide;
    QCPTextElement* FTitle = nullptr;
    bool FLegendShown = true;
};

// The shared window; created (and its settings read) at the first call.
TDrawItWindow& SharedDrawItWindow();
// Nil before the first SharedDrawItWindow().
TDrawItWindow* ExistingDrawItWindow();

} // namespace Kelrune::Detail
