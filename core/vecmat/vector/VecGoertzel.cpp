// The single-frequency DFT of a vector by the Goertzel algorithm, with the
// state kept in the vector.
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

// One state per kind, both set by GoertzInit, so that a vector whose kind
// changed after it evaluates with the frequency it was given.
struct TVec::TGoertzStates {
    TNSPDGoertzState Real{};
    TNSPZGoertzState Cplx{};
    TGoertzStates() noexcept {
        nspdGoertzInit(0.0, &Real);
        nspzGoertzInit(0.0, &Cplx);
    }
};

void TVec::TGoertzStatesFree::operator()(TGoertzStates* States) const noexcept { delete States; }

TVec::TGoertzStates& TVec::GoertzStates() {
    if (!FGoertzStates)
        FGoertzStates.reset(new TGoertzStates{});
    return *FGoertzStates;
}

void TVec::GoertzInit(double Freq) {
    if (FConditionCheck) {
        Require(FComplex || Freq < 0.5, "(not Complex) and (Freq >= 0.5)");
        Require(Freq < 1.0, "Freq >= 1)");
        Require(Freq > 0.0, "Freq <= 0)");
    }
    // The real kernel takes frequencies below 0.5 only and leaves its state
    // as it was for others.
    TGoertzStates& States = GoertzStates();
    nspdGoertzInit(Freq, &States.Real);
    nspzGoertzInit(Freq, &States.Cplx);
}

void TVec::GoertzReset() {
    TGoertzStates& States = GoertzStates();
    nspdGoertzReset(&States.Real);
    nspzGoertzReset(&States.Cplx);
}

TCplx TVec::Goertz() {
    if (FLength == 0)
        return {0.0, 0.0};
    TGoertzStates& States = GoertzStates();
    if (FComplex) {
        nspzGoertzReset(&States.Cplx);
        return nspzbGoertz(&States.Cplx, CValuesPtr(), FLength);
    }
    nspdGoertzReset(&States.Real);
    return nspdbGoertz(&States.Real, FValues, FLength);
}

TCplx Goertz(TVec& Vec) { return Vec.Goertz(); }

} // namespace Kelrune
