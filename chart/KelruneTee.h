#pragma once
// Module KelruneTee: the library's vectors and matrices in QCustomPlot charts.
//
// DrawValues moves the values of vectors or a matrix into existing series in
// bulk: whole arrays, never point by point, and a long signal through its
// pixel envelope, so ten million samples draw as fast as a few thousand.
// DrawIt shows vectors or a matrix at once in one shared modal chart window
// whose place and size are kept per user in the section "DrawIt".
//
// A series is any QCustomPlot plottable with value lists: QCPGraph, QCPCurve
// and QCPBars have two (X and Y), QCPFinancial five (X, open, high, low,
// close). The module's start-up registers the grid editor's chart items and
// the matrix picture series with the series gallery; the module never runs
// in the core library.
#include <cstdint>
#include <span>
#include <string>

class QCPAbstractPlottable;
class QCustomPlot;
class QDialog;

namespace Kelrune {

class TVec;
class TQmat;

inline namespace KelruneTee {

class TQmatGridSeries;

// "Qmat Grid" and "Orlendt" while the module runs: the gallery description of
// TQmatGridSeries and its gallery page.
extern std::string Tee_QmatGridSeries;
extern std::string Tee_OrlendtGallery;

// ---- DrawValues ------------------------------------------------------------------
// Series := the points (i * Spacing, Y[i]); NaN and infinite values are left
// out and the kept points packed in order. With PixelDownSample and a chart
// narrower than a third of Y.Length, Y's envelope for three samples per pixel
// is drawn instead, spaced to cover the same span. "Y.Complex".
void DrawValues(const TVec& Y, QCPAbstractPlottable& Series, double Spacing, bool PixelDownSample);
// Series := the points (X[i], Y[i]), skipping a point when either value is
// not finite; the same envelope rule. "X.Complex or Y.Complex",
// "X.Length or Y.Length".
void DrawValues(const TVec& X, const TVec& Y, QCPAbstractPlottable& Series, bool PixelDownSample);
// Value list i of Series := vector i, as many values as the shortest vector
// holds; no envelope and no NaN test. "DrawValuesVectors array count <>
// Series.ValuesList.Count" when the counts differ.
void DrawValues(std::span<const TVec* const> Vectors, QCPAbstractPlottable& Series);
// Pair by pair: the series is named after the vector's Caption (when not
// empty) and gets the vector as by the first form with Spacing 1.
// "Length(Vectors) <> Length(Series)".
void DrawValues(std::span<const TVec* const> Vectors, std::span<QCPAbstractPlottable* const> Series,
                bool PixelDownSample);
// Series shows the real matrix A (not owned). "A.Complex".
void DrawValues(const TQmat& A, TQmatGridSeries& Series);

// ---- DrawIt: the shared chart window -----------------------------------------------
// Each call clears the window's chart, shows its data and returns when the
// user closes the window. Complex data is shown as magnitudes.
// A matrix as a picture with a legend of its palette ("Matrix values").
void DrawIt(const TQmat& A, const std::string& Caption);
// A vector as a line ("Vector values").
void DrawIt(const TVec& A, const std::string& Caption, bool PixelDownSample);
// Several vectors as lines titled by Captions, their own Caption or
// "Series i" ("Values").
void DrawIt(std::span<const TVec* const> A, std::span<const std::string> Captions, const std::string& Caption,
            bool PixelDownSample);
// A vector through its envelope for a chart area of Width x Height.
void DrawIt(const TVec& A, int32_t Width, int32_t Height);

// The shared window and its chart; nil before the first DrawIt.
QDialog* DrawItWindow();
QCustomPlot* DrawItChart();

// ---- Module start-up and shutdown (counted: the work runs once) -----------------
void InitKelruneTee();
void DoneKelruneTee();

} // namespace KelruneTee
} // namespace Kelrune
