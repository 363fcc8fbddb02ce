#pragma once
// The outer product of two vectors, shared by the tensor product and the
// Kronecker builder of the matrix.
namespace Kelrune {

class TQmat;
class TVec;

// Self(i, j) := Vec1[i] * Vec2[j] (conj(Vec1[i]) when Conjugate) for the
// current views of the vectors; Self is already Vec1.Length x Vec2.Length,
// complex when either vector is. A real factor scales both parts of a
// complex one.
void OuterProduct(TQmat& Self, const TVec& Vec1, const TVec& Vec2, bool Conjugate);

} // namespace Kelrune
