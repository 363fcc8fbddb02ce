#include "kelrune/core/math/Rodu387Text.h"

#include <climits>
#include <cmath>

namespace Kelrune {
inline namespace Rodu387 {

namespace {

constexpr int GeneralPrecision = 15;

bool IsBlank(char C) noexcept { return C == ' ' || C == '\t'; }

bool AllBlank(std::string_view S) noexcept {
    for (char C : S)
        if (!IsBlank(C))
            return false;
    return true;
}

// ASCII upper case; the process locale plays no part.
char UpperAscii(char C) noexcept { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

bool StartsWithNoCase(std::string_view S, size_t At, std::string_view Upper) {
    if (S.size() - At < Upper.size())
        return false;
    for (size_t K = 0; K < Upper.size(); ++K)
        if (UpperAscii(S[At + K]) != Upper[K])
            return false;
    return true;
}

[[noreturn]] void RaiseConvert(std::string_view S) { throw EConvertError(InvalidFloatMessage(S)); }

std::string_view TrimBlanks(std::string_view S) {
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
    return S;
}

bool EqualsNoCase(std::string_view S, std::string_view Upper) {
    return S.size() == Upper.size() && StartsWithNoCase(S, 0, Upper);
}

// The words the writer uses for NaN and infinity ("NAN", "INF", "-INF"), in
// any case, with an optional sign and surrounding blanks. Only those: text
// that merely contains the letters ("banana", "INFO") is no number.
template <class T>
bool TrySpecialWord(std::string_view S, T& Value) {
    S = TrimBlanks(S);
    const bool Negative = !S.empty() && S.front() == '-';
    if (!S.empty() && (S.front() == '-' || S.front() == '+'))
        S.remove_prefix(1);
    const T Sign = Negative ? T(-1) : T(1);
    if (EqualsNoCase(S, "NAN")) {
        Value = std::copysign(static_cast<T>(NaNValue()), Sign);
        return true;
    }
    if (EqualsNoCase(S, "INF")) {
        Value = Sign * static_cast<T>(INF);
        return true;
    }
    return false;
}

// The separator, then the NaN and infinity words, then the other separator.
template <class T>
T ParseNumber(std::string_view S) {
    T Value{};
    const char Separator = DecimalSeparator();
    if (TryStrToFloat(S, Value, Separator))
        return Value;
    if (TrySpecialWord(S, Value))
        return Value;
    if (TryStrToFloat(S, Value, Separator == '.' ? ',' : '.'))
        return Value;
    RaiseConvert(S);
}

std::string PartText(double X, int Digits) { return FloatToStrF(X, ffGeneral, GeneralPrecision, Digits); }

// The imaginary part as it follows a written real part: always signed.
std::string SignedImagText(double Y, int Digits) {
    if (Y == 1)
        return "+i";
    if (Y == -1)
        return "-i";
    const std::string Text = PartText(Y, Digits);
    return (Text[0] == '-' ? Text : "+" + Text) + "i";
}

// The index of the imaginary unit: the first lower-case 'i' that does not
// begin an "inf" word (any case); npos when there is none.
size_t ImaginaryUnit(std::string_view S) {
    for (size_t J = 0; J < S.size();) {
        if (StartsWithNoCase(S, J, "INF"))
            J += 3;
        else if (S[J] == 'i')
            return J;
        else
            ++J;
    }
    return std::string_view::npos;
}

// The sign that opens the imaginary part: the last '+' or '-' before Unit
// that is not an exponent's sign; npos when there is none.
size_t ImaginarySign(std::string_view S, size_t Unit) {
    for (size_t J = Unit; J-- > 0;) {
        if (S[J] != '+' && S[J] != '-')
            continue;
        if (J == 0 || (S[J - 1] != 'E' && S[J - 1] != 'e'))
            return J;
    }
    return std::string_view::npos;
}

// The imaginary part's text before the unit: nothing or a sign alone stands
// for 1 or -1.
double ImaginaryValue(std::string_view Text) {
    Text = TrimBlanks(Text);
    if (Text.empty())
        return 1;
    if (Text == "+")
        return 1;
    if (Text == "-")
        return -1;
    return StrToSample(Text);
}

// The field of S at Pos (see ExtractSample), parsed by Parse.
template <class T, class TParse>
T ExtractField(std::string_view S, int& Pos, std::string_view Delimiter, TParse Parse, T Nothing) {
    if (Pos < 1)
        ERaise("Offset < 1");
    const long long Length = static_cast<long long>(S.size());
    long long P = Pos;
    if (!Delimiter.empty())
        while (P <= Length && S.substr(P - 1).starts_with(Delimiter))
            P += static_cast<long long>(Delimiter.size());
    if (P > Length) {
        Pos = static_cast<int>(std::min<long long>(Length + 1, INT_MAX));
        return Nothing;
    }
    const size_t Next = Delimiter.empty() ? std::string_view::npos : S.find(Delimiter, P - 1);
    if (Next == std::string_view::npos) {
        const T Value = Parse(S.substr(P - 1));
        Pos = static_cast<int>(std::min<long long>(Length + 1, INT_MAX));
        return Value;
    }
    const T Value = Parse(S.substr(P - 1, Next - (P - 1)));
    Pos = static_cast<int>(std::min<long long>(static_cast<long long>(Next + 1 + Delimiter.size()), INT_MAX));
    return Value;
}

} // namespace

std::string SampleToStr(double X, int Digits) { return PartText(X, Digits); }

std::string FormatSample(std::string_view Format, double X) {
    return Format.empty() ? SampleToStr(X, 0) : FormatFloat(Format, X);
}

std::string FormatSample(double X, std::string_view Format) { return FormatSample(Format, X); }

std::string CplxToStr(const TCplx& Z, int Digits) {
    if (Z.Im == 0)
        return PartText(Z.Re, Digits);
    if (Z.Re == 0) {
        const std::string Im = SignedImagText(Z.Im, Digits);
        return Im[0] == '+' ? Im.substr(1) : Im;
    }
    return PartText(Z.Re, Digits) + SignedImagText(Z.Im, Digits);
}

std::string FormatCplx(const TCplx& Z, std::string_view ReFormat, std::string_view ImFormat) {
    if (ReFormat.empty() || ImFormat.empty() || !std::isfinite(Z.Re) || !std::isfinite(Z.Im))
        return CplxToStr(Z, 0);
    if (Z.Im == 0)
        return FormatFloat(ReFormat, Z.Re);
    if (Z.Re == 0)
        return FormatFloat(ImFormat, Z.Im);
    return FormatFloat(ReFormat, Z.Re) + FormatFloat(ImFormat, Z.Im);
}

long double StrToVal(std::string_view S) { return ParseNumber<long double>(S); }

double StrToSample(std::string_view S) { return ParseNumber<double>(S); }

TCplx StrToCplx(std::string_view S) {
    const size_t Unit = ImaginaryUnit(S);
    if (Unit == std::string_view::npos)
        return {StrToSample(S), 0.0};
    if (!AllBlank(S.substr(Unit + 1)))
        RaiseConvert(S);
    const size_t Sign = ImaginarySign(S, Unit);
    if (Sign == std::string_view::npos)
        return {0.0, ImaginaryValue(S.substr(0, Unit))};
    const std::string_view Real = S.substr(0, Sign);
    const double Im = ImaginaryValue(S.substr(Sign, Unit - Sign));
    return {AllBlank(Real) ? 0.0 : StrToSample(Real), Im};
}

int OffsetPos(std::string_view SubStr, std::string_view S, int Offset) {
    if (Offset < 1)
        ERaise("Offset < 1");
    if (SubStr.empty() || static_cast<size_t>(Offset) > S.size())
        return 0;
    const size_t At = S.find(SubStr, static_cast<size_t>(Offset) - 1);
    return At == std::string_view::npos || At >= INT_MAX ? 0 : static_cast<int>(At) + 1;
}

double ExtractSample(std::string_view S, int& Pos, std::string_view Delimiter) {
    return ExtractField(S, Pos, Delimiter, StrToSample, 0.0);
}

TCplx ExtractCplx(std::string_view S, int& Pos, std::string_view Delimiter) {
    return ExtractField(S, Pos, Delimiter, StrToCplx, C_ZERO);
}

} // namespace Rodu387
} // namespace Kelrune
