// The routines' dispatch: J and I at small |z| take the power series before
// any other test (Detail::SmallArgumentBessel), the other paths after it;
// either side of where that stops the values must be mpmath's, whichever
// path serves them.
#include <gtest/gtest.h>

#include <complex>

#include "kelrune/native/mathext/Bessel.h"
#include "kelrune/native/mathext/detail/BesselFast.h"

namespace {

using namespace Kelrune::Native;
using Detail::TBesselKind;

// J and I at |z| = 1.9999 and 2.0001 (mpmath, 50 digits,
// bessel_dispatch_values.py), orders 0 to 31.25, off and on the real axis,
// plain and scaled: the series alone answers below 2 and leaves the rest to
// the other paths above it; the routines give mpmath's value on both sides.
TEST(BesselDispatch, JAndIEitherSideOfTheSeriesFirstModulusAgreeWithMpmath) {
    struct {
        char Kind;
        double Nu;
        TComplex Z;
        bool Scaled;
        TComplex Expected;
    } const cases[] = {
        {'J', 0.0, {1.5296078903502486, 1.2883709527066582}, false, {0.6094482844587641, -0.8785571728178}},
        {'J', 0.0, {1.5297608587877056, 1.288499796244106}, false, {0.6093292634795732, -0.8787071580715367}},
        {'J', 2.5, {-1.1769433843989663, -1.6169119579987983}, true, {0.0570740660528059, 0.03244780229294454}},
        {'J', 2.5, {-1.1770610846224174, -1.6170736572795623}, true, {0.05708194825699795, 0.03244835048118643}},
        {'J', 7.0, {-0.6465468047703203, 1.8925055453660602}, false, {0.00015104907334879345, 0.00015844075904547462}},
        {'J', 7.0, {-0.6466114626836931, 1.892694805383598}, false, {0.0001511554467382772, 0.00015855708987216075}},
        {'J', 31.25, {1.9999, 0.0}, true, {4.963823391649262e-35, 0.0}},
        {'J', 31.25, {2.0001, 0.0}, true, {4.97932869394396e-35, 0.0}},
        {'I', 0.0, {1.5296078903502486, 1.2883709527066582}, false, {0.9222246184892, 1.0438300240331853}},
        {'I', 0.0, {1.5297608587877056, 1.288499796244106}, false, {0.9221573469457715, 1.0440452573532009}},
        {'I', 2.5, {-1.1769433843989663, -1.6169119579987983}, true, {0.04185575364929494, 0.07467551372540486}},
        {'I', 2.5, {-1.1770610846224174, -1.6170736572795623}, true, {0.041856491474040254, 0.07468667733400652}},
        {'I', 7.0, {-0.6465468047703203, 1.8925055453660602}, false, {0.00014231650520597075, 0.00010961150249944167}},
        {'I', 7.0, {-0.6466114626836931, 1.892694805383598}, false, {0.00014241504913513336, 0.00010968385181940471}},
        {'I', 31.25, {1.9999, 0.0}, true, {7.148272500905813e-36, 0.0}},
        {'I', 31.25, {2.0001, 0.0}, true, {7.169256225774187e-36, 0.0}},
    };
    for (const auto& c : cases) {
        const TBesselKind kind = c.Kind == 'J' ? TBesselKind::J : TBesselKind::I;
        Detail::TRoundedValue direct;
        const bool below = std::abs(c.Z) < 2.0;
        const bool served = Detail::SmallArgumentBessel(kind, c.Z, c.Nu, c.Scaled, direct);
        if (below)
            EXPECT_TRUE(served) << c.Kind << " " << c.Nu << " " << c.Z;
        else
            EXPECT_FALSE(served) << c.Kind << " " << c.Nu << " " << c.Z;
        if (served)
            EXPECT_EQ(direct.Value, c.Expected) << c.Kind << " " << c.Nu << " " << c.Z;
        TComplex cy[1];
        int32_t nz = 0, ierr = 0;
        if (c.Kind == 'J')
            cbesj(c.Z, c.Nu, c.Scaled ? 2 : 1, 1, cy, nz, ierr);
        else
            cbesi(c.Z, c.Nu, c.Scaled ? 2 : 1, 1, cy, nz, ierr);
        EXPECT_EQ(cy[0], c.Expected) << c.Kind << " " << c.Nu << " " << c.Z;
        EXPECT_EQ(ierr, 0);
    }
}

// The other kinds never take that first attempt.
TEST(BesselDispatch, OnlyJAndITakeTheSeriesFirst) {
    Detail::TRoundedValue out;
    for (const TBesselKind kind : {TBesselKind::Y, TBesselKind::K, TBesselKind::H1, TBesselKind::H2})
        EXPECT_FALSE(Detail::SmallArgumentBessel(kind, {0.5, 0.25}, 1.5, false, out));
}

} // namespace
