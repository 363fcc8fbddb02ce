#pragma once
// What the chart and timing pages share: their random data, made from
// integer random numbers that a test can replace by a known sequence; the
// time text; the drawing width of a chart and the envelope drawing.
#include <cstdint>
#include <functional>

#include <QString>

class QElapsedTimer;
class QCPAbstractPlottable;
class QCPGraph;
class QColor;
class QPen;
class QCustomPlot;

namespace Kelrune {
class TVec;
}

namespace Kelrune::Demo {

// A source of non-negative integer random numbers.
using TRandomInts = std::function<int32_t()>;

// The run-time's generator (rand), seeded with the current time now.
TRandomInts TimeSeededRandom();
// Source when it is set, else TimeSeededRandom(): pages keep an empty
// source unless a test puts in its own.
TRandomInts RandomOrTimeSeeded(const TRandomInts& Source);

// V := a random walk of integers over its Length: a := Next() mod 1000, then
// for every element a := a + (Next() mod 1000) - 500 and the element := a.
void RandomWalk(TVec& V, const TRandomInts& Next);

// The whole milliseconds since the clock started, followed by " ms".
QString MillisecondsText(const QElapsedTimer& Clock);

// The width in pixels of the chart's plotting area (at least 1); the whole
// widget's width while the chart has not been laid out yet.
int32_t ChartDrawingWidth(const QCustomPlot& Chart);
// The chart of a page without a title line and with its legend at the top.
void UntitledWithLegendOnTop(QCustomPlot& Chart);
// A new line series of Chart named Title, drawn with Pen.
QCPGraph* NewLineSeries(QCustomPlot& Chart, const char* Title, const QPen& Pen);
// A new series of unconnected points (small circles) in Colour.
QCPGraph* NewPointSeries(QCustomPlot& Chart, const char* Title, const QColor& Colour);

// Envelope := the pixel envelope of Y for Width pixels (maximum, then
// minimum of each block of samples), drawn on Series so that it spans Y's
// sample indexes 0 .. Y.Length - 1 whatever the number of blocks: the last
// block may be a short one, so the spacing comes from the envelope's own
// length, not from the width.
void DrawEnvelope(const TVec& Y, TVec& Envelope, QCPAbstractPlottable& Series, int32_t Width);

} // namespace Kelrune::Demo
