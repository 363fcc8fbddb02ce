#pragma once
// Binding of the signal-processing layer: its routines and header types (in
// native/signal/nsp.h, written in the native layer's namespace and made this
// module's names here) and the module's start-up.
#include "kelrune/native/signal/nsp.h"

namespace Kelrune {
inline namespace Zezaz {

using namespace Native::Signal;

// Module start-up and shutdown (counted: the work runs once). Start-up sets
// the signal layer's error mode 1: a failing routine records its status and
// returns to its caller.
void InitZezaz();
void DoneZezaz();

} // namespace Zezaz
} // namespace Kelrune
