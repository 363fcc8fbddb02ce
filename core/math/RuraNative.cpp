// The routine variables bound to the library's own native layer, and the
// entries that stay unbound until they get a body.
#include "core/math/RuraNative.h"

#include "core/math/RuraBind.h"
#include "native/mathext/Bessel.h"
#include "native/mathext/Fft2D.h"
#include "native/mathext/Slap.h"
#include "native/mathext/VectorMath.h"

namespace Kelrune {
inline namespace Rura {

KELRUNE_FFT2D_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_AMOS_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_REMEZ_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_SLAP_ROUTINES(KELRUNE_DEFINE_ROUTINE)
KELRUNE_VML_ROUTINES(KELRUNE_DEFINE_ROUTINE)

namespace {

// Adapters from the by-address form of the routine variables to the native
// functions, which take their scalars by value.
void ComplexFft2D(TCplx* r, const int32_t* m, const int32_t* n, const int32_t* isign) {
    Native::zfft2d(reinterpret_cast<double*>(r), *m, *n, *isign);
}
template <void (*F)(double*, int32_t, int32_t)>
void RealFft2D(double* r, const int32_t* m, const int32_t* n) {
    F(r, *m, *n);
}

template <void (*F)(int32_t, const double*, double*)>
void Unary(const int32_t* n, double* a, double* y) {
    F(*n, a, y);
}
template <void (*F)(int32_t, const double*, const double*, double*)>
void Binary(const int32_t* n, double* a, double* b, double* y) {
    F(*n, a, b, y);
}
void SinCos(const int32_t* n, double* a, double* s, double* c) { Native::vdSinCos(*n, a, s, c); }
template <void (*F)(int32_t, const double*, int32_t, double*)>
void PackByIncrement(const int32_t* n, double* a, const int32_t* inc, double* y) {
    F(*n, a, *inc, y);
}
template <void (*F)(int32_t, const double*, const int32_t*, double*)>
void PackByIndex(const int32_t* n, double* a, int32_t* index, double* y) {
    F(*n, a, index, y);
}
void UnpackByIncrement(const int32_t* n, double* a, double* y, const int32_t* inc) {
    Native::vdUnpackI(*n, a, y, *inc);
}
template <void (*F)(int32_t, const double*, double*, const int32_t*)>
void UnpackByIndex(const int32_t* n, double* a, double* y, int32_t* index) {
    F(*n, a, y, index);
}
Native::TComplex* AsComplex(TCplx* z) { return reinterpret_cast<Native::TComplex*>(z); }
Native::TComplex ValueOf(const TCplx* z) { return {z->Re, z->Im}; }
void Airy(const TCplx* z, const int32_t* id, const int32_t* kode, TCplx* ai, int32_t* nz, int32_t* ierr) {
    Native::cairy(ValueOf(z), *id, *kode, *AsComplex(ai), *nz, *ierr);
}
void Biry(const TCplx* z, const int32_t* id, const int32_t* kode, TCplx* bi, int32_t* ierr) {
    Native::cbiry(ValueOf(z), *id, *kode, *AsComplex(bi), *ierr);
}
template <void (*F)(Native::TComplex, double, int32_t, int32_t, Native::TComplex*, int32_t&, int32_t&)>
void Bessel(const TCplx* z, const double* fnu, const int32_t* kode, const int32_t* n, TCplx* cy, int32_t* nz,
            int32_t* ierr) {
    F(ValueOf(z), *fnu, *kode, *n, AsComplex(cy), *nz, *ierr);
}
void BesselY(const TCplx* z, const double* fnu, const int32_t* kode, const int32_t* n, TCplx* cy, int32_t* nz,
             TCplx* cwrk, int32_t* ierr) {
    Native::cbesy(ValueOf(z), *fnu, *kode, *n, AsComplex(cy), *nz, AsComplex(cwrk), *ierr);
}
void Hankel(const TCplx* z, const double* fnu, const int32_t* kode, const int32_t* m, const int32_t* n,
            TCplx* cy, int32_t* nz, int32_t* ierr) {
    Native::cbesh(ValueOf(z), *fnu, *kode, *m, *n, AsComplex(cy), *nz, *ierr);
}

using TSlapDriver = decltype(&Native::dsgs);
template <TSlapDriver F>
void Slap(const int32_t* n, double* b, double* x, const int32_t* nelt, int32_t* ia, int32_t* ja, double* a,
          const int32_t* isym, const int32_t* itol, double* tol, const int32_t* itmax, int32_t* iter, double* err,
          int32_t* ierr, const int32_t* iunit, double* rwork, const int32_t* lenw, int32_t* iwork,
          const int32_t* leniw) {
    F(*n, b, x, *nelt, ia, ja, a, *isym, *itol, *tol, *itmax, *iter, *err, *ierr, *iunit, rwork, *lenw, iwork, *leniw);
}
using TSlapNsaveDriver = decltype(&Native::dslugm);
template <TSlapNsaveDriver F>
void SlapNsave(const int32_t* n, double* b, double* x, const int32_t* nelt, int32_t* ia, int32_t* ja, double* a,
               const int32_t* isym, const int32_t* nsave, const int32_t* itol, double* tol, const int32_t* itmax,
               int32_t* iter, double* err, int32_t* ierr, const int32_t* iunit, double* rwork, const int32_t* lenw,
               int32_t* iwork, const int32_t* leniw) {
    F(*n, b, x, *nelt, ia, ja, a, *isym, *nsave, *itol, *tol, *itmax, *iter, *err, *ierr, *iunit, rwork, *lenw, iwork,
      *leniw);
}

uint32_t GetMode() { return Native::vmlGetMode(); }
uint32_t SetMode(const uint32_t* mode) { return Native::vmlSetMode(*mode); }

} // namespace

void BindFft2D() {
    zfft2d.Bind(&ComplexFft2D);
    zff2dc.Bind(&ComplexFft2D);
    dzfft2d.Bind(&RealFft2D<Native::dzfft2d>);
    dzff2dc.Bind(&RealFft2D<Native::dzfft2d>);
    zdfft2d.Bind(&RealFft2D<Native::zdfft2d>);
    zdff2dc.Bind(&RealFft2D<Native::zdfft2d>);
}

void BindBessel() {
    cairy.Bind(&Airy);
    cbiry.Bind(&Biry);
    cbesj.Bind(&Bessel<Native::cbesj>);
    cbesy.Bind(&BesselY);
    cbesi.Bind(&Bessel<Native::cbesi>);
    cbesk.Bind(&Bessel<Native::cbesk>);
    cbesh.Bind(&Hankel);
}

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

void BindVectorMath() {
    vdinv.Bind(&Unary<Native::vdInv>);
    vdsqrt.Bind(&Unary<Native::vdSqrt>);
    vdinvsqrt.Bind(&Unary<Native::vdInvSqrt>);
    vdcbrt.Bind(&Unary<Native::vdCbrt>);
    vdinvcbrt.Bind(&Unary<Native::vdInvCbrt>);
    vdexp.Bind(&Unary<Native::vdExp>);
    vdln.Bind(&Unary<Native::vdLn>);
    vdlog10.Bind(&Unary<Native::vdLog10>);
    vdsin.Bind(&Unary<Native::vdSin>);
    vdcos.Bind(&Unary<Native::vdCos>);
    vdtan.Bind(&Unary<Native::vdTan>);
    vdsinh.Bind(&Unary<Native::vdSinh>);
    vdcosh.Bind(&Unary<Native::vdCosh>);
    vdtanh.Bind(&Unary<Native::vdTanh>);
    vddiv.Bind(&Binary<Native::vdDiv>);
    vdacos.Bind(&Unary<Native::vdAcos>);
    vdasin.Bind(&Unary<Native::vdAsin>);
    vdatan.Bind(&Unary<Native::vdAtan>);
    vdatan2.Bind(&Binary<Native::vdAtan2>);
    vdsincos.Bind(&SinCos);
    vdpacki.Bind(&PackByIncrement<Native::vdPackI>);
    vdpackv.Bind(&PackByIndex<Native::vdPackV>);
    vdpackm.Bind(&PackByIndex<Native::vdPackM>);
    vdunpacki.Bind(&UnpackByIncrement);
    vdunpackv.Bind(&UnpackByIndex<Native::vdUnpackV>);
    vdunpackm.Bind(&UnpackByIndex<Native::vdUnpackM>);
    vmlgetmode.Bind(&GetMode);
    vmlsetmode.Bind(&SetMode);
    vdpow.Bind(&Binary<Native::vdPow>);
}

} // namespace Rura
} // namespace Kelrune
