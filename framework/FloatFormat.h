#pragma once
// The framework's number text: general, exponent and fixed float formatting,
// format masks, and float parsing. Everything here is independent of the
// process locale: the decimal separator is the framework's own setting
// (default '.'), never the C or C++ locale's.
//
// Implemented:
// - FloatToStrF with ffGeneral, ffExponent and ffFixed, Precision clamped to
//   1..18 significant digits; "NAN", "INF" and "-INF" for the special values.
//   ffGeneral: the shortest of fixed and scientific; scientific when the value
//   has more than Precision integer digits or is below 0.0001; trailing zeros
//   removed; the exponent "E" (a '-' only when negative) with at least Digits
//   (0..4) digits. ffExponent: "d.ddd" with Precision digits, then "E", the
//   exponent's sign always, and at least Digits (0..4) exponent digits.
//   ffFixed: Digits (0..18) decimals, at most Precision significant digits;
//   a value with more than Precision integer digits is written in ffGeneral.
// - FormatFloat masks: '0' (digit, padded), '#' (digit, not padded), the first
//   '.' (the decimal separator), ',' (thousands grouping), "E+", "E-", "e+",
//   "e-" followed by '0's (scientific, minimum exponent digits), '...' and
//   "..." literals, any other character literal, and up to three sections
//   separated by ';' (positive; negative, written without a minus; zero, also
//   used for a value that rounds to zero). An empty mask or first section
//   gives ffGeneral with 15 digits; so does a fixed mask for a value with more
//   than 18 integer digits. Masks round to at most 18 significant digits.
// - Rounding is half away from zero on the exact binary value (0.125 with
//   "0.00" gives "0.13"; 0.285, stored just below, gives "0.28").
// - No negative zero: a value that rounds to zero is written without a sign.
// - StrToFloat accepts blanks around the text, an optional sign, digits with
//   at most one decimal separator (at least one digit), and an optional
//   exponent ('e' or 'E', optional sign, at least one digit). No NaN or
//   infinity words, no hexadecimal, no thousands separators. A value beyond
//   the extended type's range is rejected; one below its smallest subnormal
//   reads as 0. A double takes the extended value rounded, so "1e400" reads
//   as an infinity and "1e-400" as 0.
#include <string>
#include <string_view>

#include "kelrune/framework/Exception.h"

namespace Kelrune {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed };

// The framework's conversion error (text that is no number).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The framework's decimal separator, '.' by default. Setting it to a digit, a
// sign, 'e', 'E', a blank or a control character raises EConvertError.
char DecimalSeparator() noexcept;
void SetDecimalSeparator(char Separator);
// The thousands separator written by masks with ',': ',' unless the decimal
// separator is ',', then '.'.
char ThousandSeparator() noexcept;

std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits, char Separator);
// FloatToStrF(Value, ffGeneral, 15, 0).
std::string FloatToStr(double Value);

std::string FormatFloat(std::string_view Format, double Value);
std::string FormatFloat(std::string_view Format, double Value, char Separator);

// Parses S with the given decimal separator; false when S is no number.
bool TryStrToFloat(std::string_view S, double& Value, char Separator);
bool TryStrToFloat(std::string_view S, long double& Value, char Separator);
// With the framework's separator; text that is no number raises
// EConvertError("'S' is not a valid floating point value").
double StrToFloat(std::string_view S);
// The message of that error (the text is shortened when very long).
std::string InvalidFloatMessage(std::string_view S);

} // namespace Kelrune
