#pragma once
// The signal-processing layer: the nsp* routines with the argument orders and
// meanings of the Intel Signal Processing Library interface, implemented here
// (transforms over FFTW3, everything else plain loops).
//
// Naming: after the prefix, d = double, z = double complex, b = operation on a
// buffer; dz / zd = mixed real and complex operands. Counts are elements (a
// complex buffer of n elements is 2n doubles for the d routines).
//
// Errors: no routine prints, throws or aborts. A failing call (negative count,
// null buffer with a positive count, unsupported order or flag) records its
// status and returns without writing; every call that succeeds leaves the
// status at NSP_StsOk. The status is per thread (nspGetErrStatus reads the
// calling thread's). Reductions that fail return NaN (complex: (NaN, NaN)).
//
// Random numbers: a xoroshiro128++ stream seeded through splitmix64 from the
// seed's bits; uniform values use the top 53 bits; Gaussian values come from
// the Marsaglia polar method (the second value of each pair is kept for the
// next draw). A state initialised with one seed always gives one sequence and
// continues it across calls.
//
// The routines belong to the native layer (Kelrune::Native::Signal); the core
// module Zezaz (core/math/Zezaz.h) publishes them as Kelrune::nsp... and
// Kelrune::Zezaz::nsp....
#include <cstdint>

#include "kelrune/framework/Complex.h"

namespace Kelrune::Native::Signal {

// ---- Header types -----------------------------------------------------------

struct TSCplx {
    float re;
    float im;
};
// The double complex element is the core's complex number itself.
using TDCplx = TCplx;

using NSPStatus = int;

// Status values recorded by the routines.
constexpr NSPStatus NSP_StsOk = 0;
constexpr NSPStatus NSP_StsBackTrace = -1;
constexpr NSPStatus NSP_StsError = -2;
constexpr NSPStatus NSP_StsInternal = -3;
constexpr NSPStatus NSP_StsNoMem = -4;
constexpr NSPStatus NSP_StsBadArg = -5;
constexpr NSPStatus NSP_StsBadFunc = -6;
constexpr NSPStatus NSP_StsNoConv = -7;
constexpr NSPStatus NSP_StsAutoTrace = -8;
constexpr NSPStatus NSP_StsNullPtr = -9;
constexpr NSPStatus NSP_StsBadLen = -10;
constexpr NSPStatus NSP_StsBadOrder = -11;
constexpr NSPStatus NSP_StsBadFlags = -12;
constexpr NSPStatus NSP_StsBadState = -13;

// Error modes. None of them prints or stops the process: every mode records the
// status and returns to the caller; the modes differ only in whether a
// redirected error callback would be told, which this layer does not offer.
constexpr int NSP_ErrModeLeaf = 0;
constexpr int NSP_ErrModeParent = 1;
constexpr int NSP_ErrModeSilent = 2;

// Transform flags.
constexpr int NSP_Forw = 1;
constexpr int NSP_Inv = 2;
constexpr int NSP_Init = 4;
constexpr int NSP_Free = 8;
constexpr int NSP_NoScale = 16;
constexpr int NSP_NoBitRev = 32;
constexpr int NSP_InBitRev = 64;
constexpr int NSP_OutBitRev = 128;
constexpr int NSP_OutRCPack = 256;
constexpr int NSP_OutRCPerm = 512;
constexpr int NSP_InRCPack = 1024;
constexpr int NSP_InRCPerm = 2048;
// The half spectrum (CCS: n/2 + 1 complex bins in n + 2 doubles) is the default
// layout of the real transforms; the flag only names it.
constexpr int NSP_OutCCS = 0;
constexpr int NSP_InCCS = 0;

// DCT flags.
constexpr int NSP_DCT_Forward = 1;
constexpr int NSP_DCT_Inverse = 2;
constexpr int NSP_DCT_Free = 8;

// Threshold relations.
constexpr int NSP_LT = 0;
constexpr int NSP_GT = 1;

// Norm flags: one of C, L1, L2, optionally with RELATIVE.
constexpr int NSP_C = 1;
constexpr int NSP_L1 = 2;
constexpr int NSP_L2 = 4;
constexpr int NSP_RELATIVE = 8;

// Number conversion flags.
constexpr int NSP_Noflags = 0;
constexpr int NSP_Round = 0x80;
constexpr int NSP_TruncZero = 0x100;
constexpr int NSP_TruncNeg = 0x200;
constexpr int NSP_TruncPos = 0x400;
constexpr int NSP_Unsigned = 0x800;
constexpr int NSP_Clip = 0x1000;

enum TNSPAutoCorrType : int { NSP_Normal = 0, NSP_Biased = 1, NSP_UnBiased = 2 };
enum TNSPLmsType : int { NSP_LmsNull = 0, NSP_LmsDefault = 1 };
enum TNSPIirInit : int { NSP_IirInit = 0, NSP_IirXInit = 1, NSP_IirInitBq = 2, NSP_IirXInitBq = 3 };
enum TNSPIirType : int { NSP_IirNull = 0, NSP_IirDefault = 1, NSP_IirUseTapsAsPtr = 2 };

using TNSPErrorCallBack = int (*)(NSPStatus status, const char* funcName, const char* context, const char* file,
                                  int line);

struct TNSPLibVersion {
    int major;
    int minor;
    int build;
    const char* Name;
    const char* Version;
    const char* InternalVersion;
    const char* BuildDate;
    const char* CallConv;
};
using PNSPLibVersion = const TNSPLibVersion*;

// ---- State records ----------------------------------------------------------
// IIR filter: taps normalised by a0 and the delay line live in one heap block
// owned by the state (released by nspIirFree).
struct TNSPIirTapState {
    int order;
    int isComplex; // taps are complex (nspzIirInit)
    int iirType;
    double* taps; // b0..bN, a1..aN (complex: pairs), already divided by a0
};
struct TNSPIirDlyState {
    double* dly; // room for order complex delay values
};
struct TNSPIirState {
    TNSPIirTapState tapSt;
    TNSPIirDlyState dlySt;
    int init; // 1 after a successful init, 0 after nspIirFree
};
using PNSPIirState = TNSPIirState*;

// FIR and LMS states: declared for callers; this layer has no FIR/LMS routines.
struct TNSPFirTapState {
    int tapsLen;
    int upFactor, upPhase, downFactor, downPhase;
    int isMultiRate, isInit;
    void* taps;
};
struct TNSPFirDlyState {
    void* dlyl;
    int dlylLen;
    int isDlyInit;
};
struct TNSPFirState {
    TNSPFirTapState tapSt;
    TNSPFirDlyState dlySt;
    int init;
};
struct TFirSect {
    int num;
    int len;
    int xId;
    int tId;
};
using PFirSect = TFirSect*;
struct TNSPLmsTapState {
    void* taps;
    int len;
    int upConv, dnConv;
    double step, leak;
    int err;
    int isMultiRate, isInit;
    int dnPhase, dnFactor;
};
struct TNSPLmsDlyState {
    void* dlyl;
    int dlylLen;
    int isDlyInit;
};
struct TNSPLmsState {
    TNSPLmsTapState tapSt;
    TNSPLmsDlyState dlySt;
    int init;
};
using TFirLmsTapState = TNSPLmsTapState;
using TFirLmsDlyState = TNSPLmsDlyState;
struct TNSPWtState {
    int wtCore, wtType, wtOrder, level, len;
    void* wtTaps[4];
    int tapsLen[4];
    int offset[4];
};

// Goertzel: the DFT value sum x[k]·exp(-2πi·freq·k) of all samples since the
// last init/reset (freq relative to the sampling rate).
struct TNSPDGoertzState {
    double freq;
    double cosW, sinW;
    double s1, s2; // the last two values of the recursion
    int64_t count; // samples seen
};
using PNSPDGoertzState = TNSPDGoertzState*;
struct TNSPZGoertzState {
    double freq;
    double cosW, sinW;
    TDCplx s1, s2;
    int64_t count;
};
using PNSPZGoertzState = TNSPZGoertzState*;

// Random generators (40 and 56 bytes). The Gaussian state starts with its mean
// and deviation, which callers read to decide on re-initialisation.
struct TNSPDRandUniState {
    double low;
    double high;
    uint64_t s0, s1; // xoroshiro128++ state
    double seed;
};
using PNSPDRandUniState = TNSPDRandUniState*;
struct TNSPDRandGausState {
    double mean;
    double stdDev;
    uint64_t s0, s1;
    double spare; // second value of the last polar pair
    int64_t hasSpare;
    double seed;
};
using PNSPDRandGausState = TNSPDRandGausState*;
static_assert(sizeof(TNSPDRandUniState) == 40 && sizeof(TNSPDRandGausState) == 56);

// Tone and triangle generators: declared for callers; no routines here.
struct TNSPDToneState {
    double mag, freq, phase;
    double cos, sin, prevRe, prevIm;
    int64_t isInit;
};
using PNSPDToneState = TNSPDToneState*;
struct TNSPZToneState {
    double mag, freq, phase;
    TDCplx cos, prev;
    int64_t isInit;
};
using PNSPZToneState = TNSPZToneState*;
struct TNSPDTrnglState {
    double mag, step, step1, step2, shft, last;
    int64_t isInit;
};
using PNSPDTrnglState = TNSPDTrnglState*;
struct TNSPZTrnglState {
    double mag, step, step1, step2, shft;
    TDCplx last;
    int64_t isInit;
};
using PNSPZTrnglState = TNSPZTrnglState*;

// ---- Errors and state -------------------------------------------------------
NSPStatus nspGetErrStatus() noexcept;
void nspSetErrStatus(NSPStatus status) noexcept;
int nspGetErrMode() noexcept;
void nspSetErrMode(int mode) noexcept; // 0, 1 or 2; another value is refused (NSP_StsBadArg)
const char* nspErrorStr(NSPStatus status) noexcept;
PNSPLibVersion nspGetLibVersion() noexcept;

// ---- Real buffer arithmetic (in-place forms: the first pointer is read and written)
void nspdbCopy(const double* src, double* dst, int n) noexcept;
void nspdbSet(double val, double* dst, int n) noexcept;
void nspdbZero(double* dst, int n) noexcept;
void nspdbAdd1(double val, double* dst, int n) noexcept;                             // dst += val
void nspdbAdd2(const double* src, double* dst, int n) noexcept;                      // dst += src
void nspdbAdd3(const double* srcA, const double* srcB, double* dst, int n) noexcept; // dst = a + b
void nspdbSub2(const double* val, double* dst, int n) noexcept;                      // dst -= val
void nspdbSub3(const double* src, const double* val, double* dst, int n) noexcept;   // dst = src - val
void nspdbMpy1(double val, double* dst, int n) noexcept;                             // dst *= val
void nspdbMpy2(const double* src, double* dst, int n) noexcept;                      // dst *= src
void nspdbMpy3(const double* srcA, const double* srcB, double* dst, int n) noexcept; // dst = a * b
void nspdbAbs1(double* vec, int n) noexcept;
void nspdbAbs2(const double* src, double* dst, int n) noexcept;
void nspdbSqr1(double* vec, int n) noexcept;
void nspdbSqr2(const double* src, double* dst, int n) noexcept;
void nspdbNormalize(const double* src, double* dst, int n, double offset,
                    double factor) noexcept; // (src-offset)/factor
// Clamp: relOp NSP_LT replaces values below thresh by thresh, NSP_GT values above.
void nspdbThresh1(double* vec, int n, double thresh, int relOp) noexcept;
void nspdbThresh2(const double* src, double* dst, int n, double thresh, int relOp) noexcept;
// Reciprocal with |x| limited from below by thresh: |x| < thresh gives ±1/thresh (the sign bit of x).
void nspdbInvThresh1(double* vec, int n, double thresh) noexcept;
void nspdbInvThresh2(const double* src, double* dst, int n, double thresh) noexcept;

// ---- Complex buffer arithmetic ------------------------------------------------
void nspzbSet(double re, double im, TDCplx* dst, int n) noexcept;
void nspzbAdd1(TDCplx val, TDCplx* dst, int n) noexcept;
void nspzbMpy1(TDCplx val, TDCplx* dst, int n) noexcept;
void nspzbMpy2(const TDCplx* src, TDCplx* dst, int n) noexcept;
void nspzbMpy3(const TDCplx* srcA, const TDCplx* srcB, TDCplx* dst, int n) noexcept;
void nspzbConj1(TDCplx* vec, int n) noexcept;
void nspzbConj2(const TDCplx* src, TDCplx* dst, int n) noexcept;
void nspzbSqr1(TDCplx* vec, int n) noexcept; // z²
void nspzbSqr2(const TDCplx* src, TDCplx* dst, int n) noexcept;
void nspzbSqrt1(TDCplx* vec, int n) noexcept; // principal square root
void nspzbSqrt2(const TDCplx* src, TDCplx* dst, int n) noexcept;
void nspzbNormalize(const TDCplx* src, TDCplx* dst, int n, TDCplx offset, double factor) noexcept;
// Clamp by magnitude (the phase is kept; zero below a NSP_LT bound becomes (thresh, 0)).
void nspzbThresh1(TDCplx* vec, int n, double thresh, int relOp) noexcept;
void nspzbThresh2(const TDCplx* src, TDCplx* dst, int n, double thresh, int relOp) noexcept;
// Reciprocal with |z| limited from below by thresh (phase kept).
void nspzbInvThresh1(TDCplx* vec, int n, double thresh) noexcept;
void nspzbInvThresh2(const TDCplx* src, TDCplx* dst, int n, double thresh) noexcept;
void nspzbReal(const TDCplx* src, double* dst, int n) noexcept;
void nspzbImag(const TDCplx* src, double* dst, int n) noexcept;
void nspzbMag(const TDCplx* src, double* mag, int n) noexcept;
void nspzbPhase(const TDCplx* src, double* phase, int n) noexcept;
void nspzbPowerSpectr(const TDCplx* src, double* spectr, int n) noexcept; // |z|²
void nspzbCartToPolar(const TDCplx* src, double* mag, double* phase, int n) noexcept;
void nspzbPolarToCart(const double* mag, const double* phase, TDCplx* dst, int n) noexcept;
// A null part reads as zeros (2RealToCplx) or is not written (CplxTo2Real).
void nspzb2RealToCplx(const double* srcReal, const double* srcImag, TDCplx* dst, int n) noexcept;
void nspzbCplxTo2Real(const TDCplx* src, double* dstReal, double* dstImag, int n) noexcept;

// ---- Statistics and products ---------------------------------------------------
double nspdMax(const double* vec, int n) noexcept;
double nspdMaxExt(const double* vec, int n, int* index) noexcept; // first index of the extreme
double nspdMin(const double* vec, int n) noexcept;
double nspdMinExt(const double* vec, int n, int* index) noexcept;
double nspdMean(const double* vec, int n) noexcept; // NaN for n = 0
// Norm of srcA (srcB null) or of srcA - srcB; NSP_RELATIVE divides by srcB's norm.
double nspdNorm(const double* srcA, const double* srcB, int n, int flag) noexcept;
double nspzNorm(const TDCplx* srcA, const TDCplx* srcB, int n, int flag) noexcept;
double nspdDotProd(const double* srcA, const double* srcB, int n) noexcept;
TDCplx nspzDotProd(const TDCplx* srcA, const TDCplx* srcB, int n) noexcept; // Σ a·b, no conjugate
TDCplx nspdzDotProd(const double* srcA, const TDCplx* srcB, int n) noexcept;
TDCplx nspzdDotProd(const TDCplx* srcA, const double* srcB, int n) noexcept;

// ---- Random numbers ----------------------------------------------------------------
void nspdRandUniInit(double seed, double low, double high, TNSPDRandUniState* state) noexcept;
// [low, high); low > high is refused (NSP_StsBadArg, nothing written).
void nspdbRandUni(TNSPDRandUniState* state, double* samps, int n) noexcept;
void nspzbRandUni(TNSPDRandUniState* state, TDCplx* samps, int n) noexcept;
void nspdRandGausInit(double seed, double mean, double stdDev, TNSPDRandGausState* state) noexcept;
void nspdbRandGaus(TNSPDRandGausState* state, double* samps, int n) noexcept;
void nspzbRandGaus(TNSPDRandGausState* state, TDCplx* samps, int n) noexcept;

// ---- Transforms (order k: n = 2^k points, 0 <= k <= 30) ---------------------------
// Forward X[j] = Σ x[m]·exp(-2πi·jm/n); NSP_Inv uses +i and divides by n unless NSP_NoScale.
void nspzFft(TDCplx* samps, int order, int flags) noexcept;
void nspzFftNip(const TDCplx* inSamps, TDCplx* outSamps, int order, int flags) noexcept;
// Real signal of n doubles → half spectrum. In place the buffer holds n + 2 doubles
// (CCS) or n doubles (NSP_OutRCPack / NSP_OutRCPerm). NSP_Inv gives the inverse
// transform of the real signal (the conjugate of the forward one, divided by n).
void nspdRealFft(double* samps, int order, int flags) noexcept;
void nspdRealFftNip(const double* inSamps, TDCplx* outSamps, int order, int flags) noexcept;
// Half spectrum (CCS n + 2 doubles, or NSP_InRCPack / NSP_InRCPerm n doubles) of a
// conjugate-symmetric sequence → n real values.
void nspdCcsFft(double* samps, int order, int flags) noexcept;
void nspdCcsFftNip(const TDCplx* inSamps, double* outSamps, int order, int flags) noexcept;
// Orthonormal DCT-II (NSP_DCT_Forward) and its inverse, DCT-III (NSP_DCT_Inverse); any length.
void nspdDct(const double* src, double* dst, int len, int flags) noexcept;

// ---- Convolution, correlation, filtering ---------------------------------------------
// Convolutions and correlations sum directly for short operands and go through
// FFTs where that is cheaper (never for non-finite data); both agree with the
// direct sum to rounding. Outputs must not overlap the inputs.
// y has xLen + hLen - 1 elements.
void nspdConv(const double* x, int xLen, const double* h, int hLen, double* y) noexcept;
void nspzConv(const TDCplx* x, int xLen, const TDCplx* h, int hLen, TDCplx* y) noexcept;
void nspdzConv(const double* x, int xLen, const TDCplx* h, int hLen, TDCplx* y) noexcept;
void nspzdConv(const TDCplx* x, int xLen, const double* h, int hLen, TDCplx* y) noexcept;
// Row-major matrices; y is (xRows + hRows - 1) x (xCols + hCols - 1).
void nspdConv2D(const double* x, int xCols, int xRows, const double* h, int hCols, int hRows, double* y) noexcept;
// y is xRows x xCols: the full 2-D convolution cropped to x's size around the kernel's
// centre (row (hRows-1)/2, column (hCols-1)/2), x taken as zero outside.
void nspdFilter2D(const double* x, int xCols, int xRows, const double* h, int hCols, int hRows, double* y) noexcept;
// dst[n - loLag] = Σ_k a[k]·conj(b[k + n]) for loLag <= n <= hiLag (terms outside b are 0).
void nspdCrossCorr(const double* srcA, int lenA, const double* srcB, int lenB, double* dst, int loLag,
                   int hiLag) noexcept;
void nspzCrossCorr(const TDCplx* srcA, int lenA, const TDCplx* srcB, int lenB, TDCplx* dst, int loLag,
                   int hiLag) noexcept;
void nspdzCrossCorr(const double* srcA, int lenA, const TDCplx* srcB, int lenB, TDCplx* dst, int loLag,
                    int hiLag) noexcept;
void nspzdCrossCorr(const TDCplx* srcA, int lenA, const double* srcB, int lenB, TDCplx* dst, int loLag,
                    int hiLag) noexcept;
// dst[k] = Σ_n src[n]·conj(src[n + k]), k < nLags; NSP_Biased divides by len,
// NSP_UnBiased by len - k.
void nspdAutoCorr(const double* src, int len, double* dst, int nLags, TNSPAutoCorrType type) noexcept;
void nspzAutoCorr(const TDCplx* src, int len, TDCplx* dst, int nLags, TNSPAutoCorrType type) noexcept;
// IIR: taps hold b0..bN then a0..aN (2·(order+1) values, a0 ≠ 0); the state copies them.
// y[n] = (Σ b_k·x[n-k] - Σ_{k>=1} a_k·y[n-k]) / a0, the delay line continuing across calls.
void nspdIirInit(TNSPIirType iirType, const double* taps, int order, TNSPIirState* state) noexcept;
void nspzIirInit(TNSPIirType iirType, const TDCplx* taps, int order, TNSPIirState* state) noexcept;
void nspdbIir(TNSPIirState* state, const double* inSamps, double* outSamps, int n) noexcept;  // real taps
void nspzbIir(TNSPIirState* state, const TDCplx* inSamps, TDCplx* outSamps, int n) noexcept;  // complex taps
void nspdzbIir(TNSPIirState* state, const TDCplx* inSamps, TDCplx* outSamps, int n) noexcept; // real taps, complex data
void nspIirFree(TNSPIirState* state) noexcept;
// Goertzel (freq in [0, 1) of the sampling rate; real data: below 0.5).
void nspdGoertzInit(double freq, TNSPDGoertzState* state) noexcept;
void nspzGoertzInit(double freq, TNSPZGoertzState* state) noexcept;
void nspdGoertzReset(TNSPDGoertzState* state) noexcept;
void nspzGoertzReset(TNSPZGoertzState* state) noexcept;
TDCplx nspdbGoertz(TNSPDGoertzState* state, const double* inSamps, int len) noexcept;
TDCplx nspzbGoertz(TNSPZGoertzState* state, const TDCplx* inSamps, int len) noexcept;

// ---- Resampling --------------------------------------------------------------------------
// Up: dst[k·factor + phase] = src[k], zeros elsewhere; *dstLen := srcLen·factor, *phase kept.
void nspdUpSample(const double* src, int srcLen, double* dst, int* dstLen, int factor, int* phase) noexcept;
void nspzUpSample(const TDCplx* src, int srcLen, TDCplx* dst, int* dstLen, int factor, int* phase) noexcept;
// Down: dst[k] = src[phase + k·factor] while inside src; *dstLen := that count; *phase
// becomes the phase at which the next block continues the same stride.
void nspzDownSample(const TDCplx* src, int srcLen, TDCplx* dst, int* dstLen, int factor, int* phase) noexcept;

// ---- Number conversion --------------------------------------------------------------------
// wordSize 8, 16 or 32; dst holds len integers of that size, signed unless NSP_Unsigned.
// Rounding: NSP_TruncZero, NSP_TruncNeg, NSP_TruncPos, else to nearest (ties to even).
// NSP_Clip clips to the type's range; without it out-of-range values wrap modulo 2^wordSize.
// NaN converts to 0; infinities saturate. Another word size is refused (NSP_StsBadArg).
void nspdbFloatToInt(const double* src, void* dst, int len, int wordSize, int flags) noexcept;
void nspdbIntToFloat(const void* src, double* dst, int len, int wordSize, int flags) noexcept;
// G.711 codes for 16-bit linear values (-32768 .. 32767; outside values saturate).
void nspdbLinToMuLaw(const double* src, unsigned char* dst, int len) noexcept;
void nspdbMuLawToLin(const unsigned char* src, double* dst, int len) noexcept;
void nspdbLinToALaw(const double* src, unsigned char* dst, int len) noexcept;
void nspdbALawToLin(const unsigned char* src, double* dst, int len) noexcept;

} // namespace Kelrune::Native::Signal
