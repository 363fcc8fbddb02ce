// The routine variables bound to the library's own native layer, and the
// entries that stay unbound until they get a body.
#include "kelrune/core/math/RuraNative.h"

#include "kelrune/core/math/RuraBind.h"
#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/Fft2D.h"
#include "kelrune/native/mathext/Slap.h"
#include "kelrune/native/mathext/VectorMath.h"

namespace Kelrune {
inline namespace Rura {

// Each list expands into definitions of the variables the header declares. The FFT and vector
// entries carry their native function; the AMOS, Remez and SLAP entries are listed with nullptr
// and get adapters only from BindBessel and BindSlap, and nothing here binds RemezSub.
KELRUNE_FFT2D_ROUTINES(KELRUNE_DEFINE_NATIVE_ROUTINE)
KELRUNE_AMOS_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_REMEZ_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_SLAP_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_VML_ROUTINES(KELRUNE_DEFINE_NATIVE_ROUTINE)

namespace {

// The native complex transform reads the matrix as interleaved doubles.
void ComplexFft2D(TCplx* r, int32_t m, int32_t n, int32_t isign) {
    // The cast reads each TCplx as two adjacent doubles, real then imaginary, so an m x n matrix
    // reaches the native transform as 2 m n doubles.
    Native::zfft2d(reinterpret_cast<double*>(r), m, n, isign);
}
Native::TComplex* AsComplex(TCplx* z) { return reinterpret_cast<Native::TComplex*>(z); }
// The native functions take z by value, so ValueOf copies its parts; AsComplex reinterprets caller
// storage so that results are written straight into it.
Native::TComplex ValueOf(const TCplx* z) { return {z->Re, z->Im}; }
// Each adapter takes every argument through a pointer and dereferences it; nz and ierr bind to the
// native reference parameters, so status comes back through the caller's pointers.
void Airy(const TCplx* z, const int32_t* id, const int32_t* kode, TCplx* ai, int32_t* nz, int32_t* ierr) {
    Native::cairy(ValueOf(z), *id, *kode, *AsComplex(ai), *nz, *ierr);
}
void Biry(const TCplx* z, const int32_t* id, const int32_t* kode, TCplx* bi, int32_t* ierr) {
    Native::cbiry(ValueOf(z), *id, *kode, *AsComplex(bi), *ierr);
}
// cbesj, cbesi and cbesk share this signature; cbesy adds a work array and cbesh the kind m, so
// they keep their own adapters.
template <void (*F)(Native::TComplex, double, int32_t, int32_t, Native::TComplex*, int32_t&, int32_t&)>
void Bessel(const TCplx* z, const double* fnu, const int32_t* kode, const int32_t* n, TCplx* cy, int32_t* nz,
            int32_t* ierr) {
    F(ValueOf(z), *fnu, *kode, *n, AsComplex(cy), *nz, *ierr);
}
void BesselY(const TCplx* z, const double* fnu, const int32_t* kode, const int32_t* n, TCplx* cy, int32_t* nz,
             TCplx* cwrk, int32_t* ierr) {
    Native::cbesy(ValueOf(z), *fnu, *kode, *n, AsComplex(cy), *nz, AsComplex(cwrk), *ierr);
}
void Hankel(const TCplx* z, const double* fnu, const int32_t* kode, const int32_t* m, const int32_t* n, TCplx* cy,
            int32_t* nz, int32_t* ierr) {
    Native::cbesh(ValueOf(z), *fnu, *kode, *m, *n, AsComplex(cy), *nz, *ierr);
}

using TSlapDriver = decltype(&Native::dsgs);
// Every driver given to Slap must have exactly the type of Native::dsgs, or the template argument
// does not compile.
template <TSlapDriver F>
void Slap(const int32_t* n, double* b, double* x, const int32_t* nelt, int32_t* ia, int32_t* ja, double* a,
          const int32_t* isym, const int32_t* itol, double* tol, const int32_t* itmax, int32_t* iter, double* err,
          int32_t* ierr, const int32_t* iunit, double* rwork, const int32_t* lenw, int32_t* iwork,
          const int32_t* leniw) {
    F(*n, b, x, *nelt, ia, ja, a, *isym, *itol, *tol, *itmax, *iter, *err, *ierr, *iunit, rwork, *lenw, iwork, *leniw);
}
using TSlapNsaveDriver = decltype(&Native::dslugm);
// Drivers of dslugm's type take nsave right after isym.
template <TSlapNsaveDriver F>
void SlapNsave(const int32_t* n, double* b, double* x, const int32_t* nelt, int32_t* ia, int32_t* ja, double* a,
               const int32_t* isym, const int32_t* nsave, const int32_t* itol, double* tol, const int32_t* itmax,
               int32_t* iter, double* err, int32_t* ierr, const int32_t* iunit, double* rwork, const int32_t* lenw,
               int32_t* iwork, const int32_t* leniw) {
    F(*n, b, x, *nelt, ia, ja, a, *isym, *nsave, *itol, *tol, *itmax, *iter, *err, *ierr, *iunit, rwork, *lenw, iwork,
      *leniw);
}

} // namespace

// Binds every FFT variable to its native function; the c forms share ComplexFft2D, Native::zdfft2d
// and Native::dzfft2d with the plain ones.
void BindFft2D() { KELRUNE_FFT2D_ROUTINES(KELRUNE_BIND_NATIVE_ROUTINE) }

void BindBessel() {
    cairy.Bind(&Airy);
    cbiry.Bind(&Biry);
    cbesj.Bind(&Bessel<Native::cbesj>);
    cbesy.Bind(&BesselY);
    cbesi.Bind(&Bessel<Native::cbesi>);
    cbesk.Bind(&Bessel<Native::cbesk>);
    cbesh.Bind(&Hankel);
}

// Seven drivers go through Slap; dslugm and dsluom go through SlapNsave.
void BindSlap() {
    dsgs.Bind(&Slap<Native::dsgs>);
    dsiccg.Bind(&Slap<Native::dsiccg>);
    dsilur.Bind(&Slap<Native::dsilur>);
    dsjac.Bind(&Slap<Native::dsjac>);
    dslubc.Bind(&Slap<Native::dslubc>);
    dslucn.Bind(&Slap<Native::dslucn>);
    dslucs.Bind(&Slap<Native::dslucs>);
    dslugm.Bind(&SlapNsave<Native::dslugm>);
    dsluom.Bind(&SlapNsave<Native::dsluom>);
}

void BindVectorMath() { KELRUNE_VML_ROUTINES(KELRUNE_BIND_NATIVE_ROUTINE) }

} // namespace Rura
} // namespace Kelrune
