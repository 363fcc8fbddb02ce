/*
 * Dispatches on the plottable's dynamic type: graphs, curves and bars fill two lists through
 * FillXY, financial charts five at once; each fill then queues a replot.
 */
#include "kelrune/chart/detail/SeriesLists.h"

namespace Kelrune::Detail {

int32_t ValueListCount(const QCPAbstractPlottable& Series) {
    if (dynamic_cast<const QCPGraph*>(&Series) || dynamic_cast<const QCPCurve*>(&Series) ||
        dynamic_cast<const QCPBars*>(&Series))
        return 2;
    if (dynamic_cast<const QCPFinancial*>(&Series))
        return 5;
    return 0;
}

void FillLists(QCPAbstractPlottable& Series, std::span<const double* const> Lists, int32_t N) {
    if (auto* Financial = dynamic_cast<QCPFinancial*>(&Series)) {
        QVector<QCPFinancialData> Points(N);
        for (int32_t i = 0; i < N; ++i)
            Points[i] = QCPFinancialData(Lists[0][i], Lists[1][i], Lists[2][i], Lists[3][i], Lists[4][i]);
        // false lets the container sort the points by key.
        Financial->data()->set(Points, false);
        Refresh(Series);
        return;
    }
    FillXY(Series, N, [Lists](int32_t i, double& X, double& Y) {
        X = Lists[0][i];
        Y = Lists[1][i];
        return true;
    });
}

void Refresh(QCPAbstractPlottable& Series) {
    // Queued, so several fills before the next event-loop turn share one replot; no parent plot,
    // no replot.
    if (QCustomPlot* Plot = Series.parentPlot())
        Plot->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace Kelrune::Detail
