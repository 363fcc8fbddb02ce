#pragma once
// How Gather and Scatter select elements: every Increment-th element from an
// offset, the positions listed in an index vector, or the positions whose mask
// value is positive.

namespace Kelrune {

enum TIndexType { indIncrement, indVector, indMask };

} // namespace Kelrune
