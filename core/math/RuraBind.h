#pragma once
// Inside Rura only: the definition macro of the routine variables and the
// binders of the library's own routines.
#define KELRUNE_DEFINE_ROUTINE(Var, Symbol, ...) TFortranRoutine<__VA_ARGS__> Var{#Var, Symbol};

namespace Kelrune {
inline namespace Rura {

void BindOwnBlas();
void BindFft2D();
void BindBessel();
void BindSlap();
void BindVectorMath();

} // namespace Rura
} // namespace Kelrune
