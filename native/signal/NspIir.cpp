// IIR filtering and the Goertzel single-bin DFT of the signal layer.
#include <cmath>
#include <new>
#include <numbers>
#include <utility>

#include "kelrune/native/signal/NspArgs.h"
#include "kelrune/native/signal/NspElements.h"

namespace Kelrune::Native::Signal {

namespace {

// Copies taps b0..bN, a0..aN (elements of T) into the state, divided by a0:
// b0..bN then a1..aN. The delay line holds order complex values, zeroed.
template <class T>
void IirInit(TNSPIirType type, const T* taps, int order, TNSPIirState* state, bool isComplex) noexcept {
    if (!Begin(1, {state}))
        return;
    state->init = 0;
    state->tapSt.taps = nullptr;
    state->dlySt.dly = nullptr;
    if (order < 0) {
        SetStatus(NSP_StsBadOrder);
        return;
    }
    if (!Begin(1, {taps}))
        return;
    if (type != NSP_IirDefault && type != NSP_IirUseTapsAsPtr) {
        SetStatus(NSP_StsBadArg);
        return;
    }
    const auto a0 = Load(taps[order + 1]);
    if (a0 == decltype(a0){}) {
        SetStatus(NSP_StsBadArg);
        return;
    }
    const int width = isComplex ? 2 : 1;
    double* coeffs = new (std::nothrow) double[static_cast<size_t>(width) * (2 * order + 1)];
    double* dly = new (std::nothrow) double[2 * static_cast<size_t>(order) + 1]();
    if (!coeffs || !dly) {
        delete[] coeffs;
        delete[] dly;
        SetStatus(NSP_StsNoMem);
        return;
    }
    T* out = reinterpret_cast<T*>(coeffs);
    for (int k = 0; k <= order; ++k)
        Store(out[k], Load(taps[k]) / a0);
    for (int k = 1; k <= order; ++k)
        Store(out[order + k], Load(taps[order + 1 + k]) / a0);
    state->tapSt = {order, isComplex ? 1 : 0, type, coeffs};
    state->dlySt.dly = dly;
    state->init = 1;
}

// Transposed direct form II over n samples, the delay line continuing. The
// order is a template argument where it is small, so the delay line lives in
// registers instead of being stored and reloaded at every sample; Order = -1
// is the general loop. Both run the same operations in the same order.
template <int Order, class S, class Tap, class Data>
void IirLoop(const Tap* b, const Tap* a, S* dly, int order, const Data* in, Data* out, int n) noexcept {
    const int m = Order >= 0 ? Order : order;
    S d[Order > 0 ? Order : 1];
    S* dl = Order >= 0 ? d : dly;
    if constexpr (Order > 0)
        for (int k = 0; k < Order; ++k)
            d[k] = dly[k];
    for (int i = 0; i < n; ++i) {
        const S x = Load(in[i]);
        const S y = Load(b[0]) * x + (m > 0 ? dl[0] : S{});
        for (int k = 0; k + 1 < m; ++k)
            dl[k] = Load(b[k + 1]) * x + dl[k + 1] - Load(a[k + 1]) * y;
        if (m > 0)
            dl[m - 1] = Load(b[m]) * x - Load(a[m]) * y;
        Store(out[i], y);
    }
    if constexpr (Order > 0)
        for (int k = 0; k < Order; ++k)
            dly[k] = d[k];
}

// The fixed-order loops for orders 0 .. FixedOrders - 1.
constexpr int FixedOrders = 17;

template <class S, class Tap, class Data, int... O>
void IirDispatch(std::integer_sequence<int, O...>, const Tap* b, const Tap* a, S* dly, int order, const Data* in,
                 Data* out, int n) noexcept {
    using Loop = void (*)(const Tap*, const Tap*, S*, int, const Data*, Data*, int) noexcept;
    static constexpr Loop Loops[] = {&IirLoop<O, S, Tap, Data>...};
    if (order < FixedOrders)
        Loops[order](b, a, dly, order, in, out, n);
    else
        IirLoop<-1, S, Tap, Data>(b, a, dly, order, in, out, n);
}

template <class Tap, class Data>
void IirRun(TNSPIirState* state, const Data* in, Data* out, int n, bool complexTaps) noexcept {
    if (!Begin(n, {state, in, out}))
        return;
    if (state->init != 1 || state->tapSt.isComplex != (complexTaps ? 1 : 0)) {
        SetStatus(NSP_StsBadState);
        return;
    }
    using S = SumType<Tap, Data>;
    const int order = state->tapSt.order;
    const Tap* taps = reinterpret_cast<const Tap*>(state->tapSt.taps);
    const Tap* a = taps + order; // a[k] for k >= 1
    S* d = reinterpret_cast<S*>(state->dlySt.dly);
    IirDispatch<S>(std::make_integer_sequence<int, FixedOrders>{}, taps, a, d, order, in, out, n);
}

template <class State>
bool GoertzInit(double freq, State* state, double limit) noexcept {
    if (!Begin(1, {state}))
        return false;
    if (!(freq >= 0.0 && freq < limit)) {
        SetStatus(NSP_StsBadArg);
        return false;
    }
    const double w = 2.0 * std::numbers::pi * freq;
    state->freq = freq;
    state->cosW = std::cos(w);
    state->sinW = std::sin(w);
    return true;
}

// The recursion s = x + 2cos(w)·s1 - s2 over the block, then the DFT value
// Σ x[k]·exp(-iwk) = exp(-iw(N-1))·(s1 - exp(-iw)·s2) for all N samples so far.
template <class State, class T>
TDCplx Goertz(State* state, const T* in, int len) noexcept {
    if (!Begin(1, {state}) || (len > 0 && !Begin(len, {in})))
        return FailCplx(nspGetErrStatus());
    if (len < 0)
        return FailCplx(NSP_StsBadLen);
    using S = decltype(Load(T{}));
    S s1 = Load(state->s1), s2 = Load(state->s2);
    const double twoCos = 2.0 * state->cosW;
    for (int i = 0; i < len; ++i) {
        const S s0 = Load(in[i]) + twoCos * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    Store(state->s1, s1);
    Store(state->s2, s2);
    state->count += len;
    if (state->count == 0)
        return {0.0, 0.0};
    const Complex y = Complex(s1) - Complex(state->cosW, -state->sinW) * Complex(s2);
    // The phase from the fractional part of freq·(N-1) keeps it exact for long runs.
    const double turns = std::fmod(state->freq * static_cast<double>(state->count - 1), 1.0);
    const Complex r = std::polar(1.0, -2.0 * std::numbers::pi * turns) * y;
    return {r.real(), r.imag()};
}

} // namespace

void nspdIirInit(TNSPIirType iirType, const double* taps, int order, TNSPIirState* state) noexcept {
    IirInit(iirType, taps, order, state, false);
}
void nspzIirInit(TNSPIirType iirType, const TDCplx* taps, int order, TNSPIirState* state) noexcept {
    IirInit(iirType, taps, order, state, true);
}
void nspdbIir(TNSPIirState* state, const double* inSamps, double* outSamps, int n) noexcept {
    IirRun<double>(state, inSamps, outSamps, n, false);
}
void nspzbIir(TNSPIirState* state, const TDCplx* inSamps, TDCplx* outSamps, int n) noexcept {
    IirRun<TDCplx>(state, inSamps, outSamps, n, true);
}
void nspdzbIir(TNSPIirState* state, const TDCplx* inSamps, TDCplx* outSamps, int n) noexcept {
    IirRun<double>(state, inSamps, outSamps, n, false);
}

void nspIirFree(TNSPIirState* state) noexcept {
    if (!Begin(1, {state}) || state->init != 1)
        return;
    delete[] state->tapSt.taps;
    delete[] state->dlySt.dly;
    state->tapSt.taps = nullptr;
    state->dlySt.dly = nullptr;
    state->init = 0;
}

void nspdGoertzInit(double freq, TNSPDGoertzState* state) noexcept {
    if (GoertzInit(freq, state, 0.5))
        nspdGoertzReset(state);
}
void nspzGoertzInit(double freq, TNSPZGoertzState* state) noexcept {
    if (GoertzInit(freq, state, 1.0))
        nspzGoertzReset(state);
}

void nspdGoertzReset(TNSPDGoertzState* state) noexcept {
    if (!Begin(1, {state}))
        return;
    state->s1 = state->s2 = 0.0;
    state->count = 0;
}
void nspzGoertzReset(TNSPZGoertzState* state) noexcept {
    if (!Begin(1, {state}))
        return;
    state->s1 = state->s2 = {0.0, 0.0};
    state->count = 0;
}

TDCplx nspdbGoertz(TNSPDGoertzState* state, const double* inSamps, int len) noexcept {
    return Goertz(state, inSamps, len);
}
TDCplx nspzbGoertz(TNSPZGoertzState* state, const TDCplx* inSamps, int len) noexcept {
    return Goertz(state, inSamps, len);
}

} // namespace Kelrune::Native::Signal
