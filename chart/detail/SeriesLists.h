#pragma once
// The value lists of QCustomPlot plottables, filled as whole arrays: the
// points are gathered into one container of the plottable's own data type
// and handed over at once, never added one by one.
#include <cstdint>
#include <span>

#include <qcustomplot.h>

#include "kelrune/core/vecmat/base/Operands.h"

namespace Kelrune::Detail {

// Value lists of a plottable: X and Y for graphs, curves and bars; X, open,
// high, low and close for financial charts; 0 for kinds without lists.
int32_t ValueListCount(const QCPAbstractPlottable& Series);

// The X and Y lists of Series := the points PointAt gives for i = 0 .. N-1;
// PointAt(i, X, Y) returns false to leave point i out. A kind without X and
// Y lists raises "DrawValues: series without X and Y values".
template <class PickPoint>
void FillXY(QCPAbstractPlottable& Series, int32_t N, PickPoint&& PointAt);

// Value list k of Series := Lists[k][0 .. N-1]; Lists holds
// ValueListCount(Series) arrays.
void FillLists(QCPAbstractPlottable& Series, std::span<const double* const> Lists, int32_t N);

// Redraws the chart of Series at the next turn of the event loop.
void Refresh(QCPAbstractPlottable& Series);

// ---- Implementation --------------------------------------------------------------

template <class Data, class PickPoint>
QVector<Data> GatherPoints(int32_t N, PickPoint& PointAt, bool& Sorted) {
    QVector<Data> Points;
    Points.reserve(N);
    Sorted = true;
    double X = 0.0, Y = 0.0;
    for (int32_t i = 0; i < N; ++i) {
        if (!PointAt(i, X, Y))
            continue;
        if constexpr (std::is_same_v<Data, QCPCurveData>) {
            Points.append(QCPCurveData(Points.size(), X, Y)); // drawn in the given order
        } else {
            Sorted = Sorted && (Points.isEmpty() || Points.constLast().key <= X);
            Points.append(Data(X, Y));
        }
    }
    return Points;
}

template <class Plottable, class Data, class PickPoint>
bool FillAs(QCPAbstractPlottable& Series, int32_t N, PickPoint& PointAt) {
    auto* Target = dynamic_cast<Plottable*>(&Series);
    if (!Target)
        return false;
    bool Sorted = true;
    Target->data()->set(GatherPoints<Data>(N, PointAt, Sorted), Sorted);
    return true;
}

template <class PickPoint>
void FillXY(QCPAbstractPlottable& Series, int32_t N, PickPoint&& PointAt) {
    const bool Filled = FillAs<QCPGraph, QCPGraphData>(Series, N, PointAt) ||
                        FillAs<QCPCurve, QCPCurveData>(Series, N, PointAt) ||
                        FillAs<QCPBars, QCPBarsData>(Series, N, PointAt);
    Require(Filled, "DrawValues: series without X and Y values");
    Refresh(Series);
}

} // namespace Kelrune::Detail
