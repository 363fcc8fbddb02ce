#pragma once
// The six Bessel and Hankel routines called by kind at one order, for the
// tests' tables of cases (each case with Kind, Nu, Re, Im and Scaled).
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselFast.h"

namespace Kelrune::Native::Testing {

inline TComplex CallBessel(Detail::TBesselKind Kind, TComplex z, double Nu, bool Scaled, int32_t& Nz, int32_t& Ierr) {
    using Detail::TBesselKind;
    const int32_t kode = Scaled ? 2 : 1;
    TComplex cy[1], work[1];
    Nz = 0;
    Ierr = 0;
    switch (Kind) {
        case TBesselKind::J:
            cbesj(z, Nu, kode, 1, cy, Nz, Ierr);
            break;
        case TBesselKind::Y:
            cbesy(z, Nu, kode, 1, cy, Nz, work, Ierr);
            break;
        case TBesselKind::I:
            cbesi(z, Nu, kode, 1, cy, Nz, Ierr);
            break;
        case TBesselKind::K:
            cbesk(z, Nu, kode, 1, cy, Nz, Ierr);
            break;
        case TBesselKind::H1:
            cbesh(z, Nu, kode, 1, 1, cy, Nz, Ierr);
            break;
        case TBesselKind::H2:
            cbesh(z, Nu, kode, 2, 1, cy, Nz, Ierr);
            break;
    }
    return cy[0];
}

// The routine's value at a case, which must report no error.
template <class TCase>
TComplex BesselCaseValue(const TCase& c) {
    int32_t nz = 0, ierr = 0;
    const TComplex value = CallBessel(c.Kind, {c.Re, c.Im}, c.Nu, c.Scaled, nz, ierr);
    EXPECT_EQ(ierr, 0);
    return value;
}

template <class TCase>
std::string DescribeBesselCase(const TCase& c) {
    std::ostringstream text;
    text.precision(17);
    text << "kind " << static_cast<int>(c.Kind) << " nu " << c.Nu << " z (" << c.Re << ", " << c.Im << ")"
         << (c.Scaled ? " scaled" : "");
    return text.str();
}

} // namespace Kelrune::Native::Testing
