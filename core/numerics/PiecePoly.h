#pragma once
// Piecewise polynomials, the cubic spline and piecewise linear fits that fill
// them, and the interpolation routines built on them (part of the module
// Polynoms; include Polynoms.h).
//
// A TPiecePoly holds Pieces + 1 ascending break points and one row of
// coefficients per piece: row i holds the coefficients of powers of
// (x - Breaks[i]), highest power first, Order of them. The two are kept in
// step: giving Breaks a new length resizes Coefficients to Length - 1 rows,
// resizing Coefficients gives Breaks Rows + 1 elements.
//
// The fits expect X strictly increasing; nothing checks it. The fitting and
// interpolation routines raise their argument errors as quoted; any error
// raised further in comes out with the routine's name in front
// ("Spline1D : ...").
#include <cstdint>
#include <memory>

namespace Kelrune {

class TVec;
class TQmat;

inline namespace Polynoms {

enum TInterpolationType : int32_t { IntLinear, IntCubic };

class TPiecePoly {
public:
    TPiecePoly();
    ~TPiecePoly();
    TPiecePoly(const TPiecePoly&) = delete;
    TPiecePoly& operator=(const TPiecePoly&) = delete;

    // Breaks.Length - 1 (0 without breaks). Writing has no effect.
    int32_t Pieces() const;
    void SetPieces(int32_t Value) noexcept { FSpare = Value; }
    // The number of coefficients per piece. Writing has no effect.
    int32_t Order() const;
    void SetOrder(int32_t Value) noexcept { FSpare = Value; }
    TVec& Breaks() noexcept { return *FBreaks; }
    const TVec& Breaks() const noexcept { return *FBreaks; }
    TQmat& Coefficients() noexcept { return *FCoefficients; }
    const TQmat& Coefficients() const noexcept { return *FCoefficients; }
    // Assign the given objects into the owned ones.
    void SetBreaks(const TVec& Value);
    void SefCoefficients(const TQmat& Value);

    // The value at X: the piece whose interval holds X (a point on a break
    // belongs to the piece on its left; points outside the breaks extrapolate
    // the first or last piece). Raises through ERaise "(FBreaks.Length <= 0)
    // or (FCoefficients.Rows <> FBreaks.Length -1)" when breaks and
    // coefficients do not fit, and "TPiecePoly.Evaluate: Pieces = 0" for a
    // single break, which bounds no piece.
    void Evaluate(double X, double& Y);
    // Y := the values at every element of X, sized like X (Y may be X).
    // Sorted: X ascending, the piece search walks forward from point to
    // point; otherwise every point is searched by bisection.
    void Evaluate(const TVec& X, TVec& Y, bool Sorted);

private:
    void OnBreaksLength();
    void OnCoefficientsSize();
    void CheckEvaluable() const;
    // The piece of X by bisection over the breaks.
    int32_t FindPiece(double X) const;
    double ValueInPiece(int32_t Piece, double X) const;

    std::unique_ptr<TQmat> FCoefficients;
    std::unique_ptr<TVec> FBreaks;
    // Guards the two shape events against answering each other.
    bool FSyncing = false;
    int32_t FSpare = 0;
};

// Cubic spline through (X, Y) with not-a-knot ends; clamped ends when Y has
// two more elements than X: Y[0] the slope at the left end, Y's last element
// the slope at the right end, the values in between. Two points without
// slopes give a line, three a single parabola (Breaks X[0], X[2]). Raises
// "Spline1D :(X.Complex) or (Y.Complex)", "Spline1D : X.Length < 2" and
// "Spline1D : Abscisa and ordinanta points DO NOT match!".
void Spline1D(const TVec& X, const TVec& Y, TPiecePoly& PP);
// The same with X = 0, 1, 2, ...; EndSlopes takes Y's first and last elements
// as the end slopes. "Spline1D :(Y.Complex)", "Spline1D : X.Length < 2"
// (fewer than two values).
void Spline1D(const TVec& Y, TPiecePoly& PP, bool EndSlopes);
// Piecewise linear through (X, Y). "Linear1D : X.Length <> Y.Length",
// "Linear1D : all vectors must be real!".
void Linear1D(const TVec& X, const TVec& Y, TPiecePoly& PP);
// The same with X = 0, 1, 2, ....
void Linear1D(const TVec& Y, TPiecePoly& PP);

// YI := the linear or cubic (not-a-knot spline) interpolation of (X, Y) at
// XI; Sorted as for TPiecePoly::Evaluate. Raises "Interpolate : X.Length <>
// Y.Length", "Interpolate : all vectors must be real!", "Interpolate :
// X.Length < 3" (cubic) or "Interpolate : X.Length < 2" (linear).
void Interpolate(const TVec& X, const TVec& Y, const TVec& XI, TVec& YI, TInterpolationType IntType, bool Sorted);
// The same with X = 0, 1, 2, ...; "Interpolate : all vectors must be real!",
// "Interpolate : Y.Length < 3", "Interpolate : Y.Length < 2".
void Interpolate(const TVec& Y, const TVec& XI, TVec& YI, TInterpolationType IntType, bool Sorted);
// Fast interpolation on equidistant abscissae: only X's first and last
// elements are read. Linear, or cubic convolution (Keys, a = -1/2). Points
// outside [X[0], X[n-1]] extrapolate the first or last interval; a NaN point
// gives NaN. Raises "InterpolateEqd : X.Length <> Y.Length",
// "InterpolateEqd : all vectors must be real!", "InterpolateEqd : X.Length < 3".
void InterpolateEqd(const TVec& X, const TVec& Y, const TVec& XI, TVec& YI, TInterpolationType IntType);

} // namespace Polynoms
} // namespace Kelrune
