#pragma once
// Inside Rura only: the definition macros of the routine variables and the
// binders of the library's own routines.
#define KELRUNE_DEFINE_ROUTINE(Var, Symbol, ...) TFortranRoutine<__VA_ARGS__> Var{#Var, Symbol};
#define KELRUNE_DEFINE_NATIVE_ROUTINE(Var, Function, ...) TNativeRoutine<__VA_ARGS__> Var{#Var, nullptr};
#define KELRUNE_BIND_NATIVE_ROUTINE(Var, Function, ...) Var.Bind(&Function);

namespace Kelrune {
inline namespace Rura {

void BindOwnBlas();
void BindFft2D();
void BindBessel();
void BindSlap();
void BindVectorMath();

} // namespace Rura
} // namespace Kelrune
