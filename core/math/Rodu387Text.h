#pragma once
// Number text: every real or complex number the library writes or reads as
// text goes through these routines. Complex text is the real part, the signed
// imaginary part and the letter i, without blanks ("1+2i", "-i", "3",
// "-2.5i"). Numbers are written in the general format with 15 significant
// digits, or with a framework format mask (framework/FloatFormat.h). The
// decimal separator is the framework's (default '.'), never the process
// locale's; parsing also accepts the other one of '.' and ','.
//
// NaN and infinity: written "NAN", "INF", "-INF"; read back from exactly
// those words in any case, with an optional sign and surrounding blanks
// ("nan", "+Inf", "-NAN"). Other spellings ("Infinity", "1.#QNAN") and text
// that merely contains the letters ("banana", "INFO") raise.
//
// Errors: text that is no number raises EConvertError ("'S' is not a valid
// floating point value"), a Kelrune::Exception.
#include <string>
#include <string_view>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/framework/FloatFormat.h"

namespace Kelrune {
inline namespace Rodu387 {

// FloatToStrF(X, ffGeneral, 15, Digits): Digits is the minimum number of
// exponent digits when the text is scientific.
std::string SampleToStr(double X, int Digits);
// FormatFloat(Format, X); SampleToStr(X, 0) when Format is empty.
std::string FormatSample(std::string_view Format, double X);
std::string FormatSample(double X, std::string_view Format);

// Complex text in the general format. A part that is exactly 0 is left out
// (the real part alone when both are 0); an imaginary part of 1 or -1 is
// written "i" or "-i". NaN parts are written, so (1, NaN) gives "1+NANi".
std::string CplxToStr(const TCplx& Z, int Digits);
// Complex text with format masks: the real part's text immediately followed
// by the imaginary part's; the masks carry any sign and the "i"
// (for example "0.0" and "+0.0i;-0.0i"). A part that is exactly 0 is left
// out; CplxToStr(Z, 0) when either mask is empty or a part is NaN or
// infinite (a mask cannot put its sign and "i" around "NAN").
std::string FormatCplx(const TCplx& Z, std::string_view ReFormat, std::string_view ImFormat);

// The number in S, in extended precision: the framework's separator, then the
// NaN and infinity words, then the other separator of '.' and ','.
long double StrToVal(std::string_view S);
// The same, read directly as a correctly rounded double.
double StrToSample(std::string_view S);

// Complex text: "1+2i", "1.5E-3-2i", "-i", "2i", "i", "3", "1e-3i",
// "-inf+NANi". The imaginary unit is the first lower-case 'i' that is not part
// of an "inf" word; only blanks may follow it. A sign preceded
// by 'E' or 'e' belongs to an exponent. A sign alone before the 'i' stands for
// 1 or -1, nothing for 1. A real part that is no number raises, as any other
// malformed text does.
TCplx StrToCplx(std::string_view S);

// The 1-based position of the first SubStr in S starting at or after Offset;
// 0 when there is none (or SubStr is empty). Offset < 1 raises "Offset < 1".
int OffsetPos(std::string_view SubStr, std::string_view S, int Offset);

// Read the next field of S from the 1-based position Pos: delimiters at Pos
// are skipped, the text up to the next Delimiter is parsed (StrToSample or
// StrToCplx) and Pos moves past that delimiter, or to Length(S) + 1 when the
// field is the rest of S. With nothing left the result is 0 (C_ZERO) and Pos
// is Length(S) + 1. An empty Delimiter makes the rest of S the field. A field
// that does not parse raises and leaves Pos unchanged; Pos < 1 raises
// "Offset < 1".
double ExtractSample(std::string_view S, int& Pos, std::string_view Delimiter);
TCplx ExtractCplx(std::string_view S, int& Pos, std::string_view Delimiter);

} // namespace Rodu387
} // namespace Kelrune
