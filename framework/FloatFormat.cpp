#include "kelrune/framework/FloatFormat.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

namespace Kelrune {

namespace {

std::atomic<char> GDecimalSeparator{'.'};

// Framework masks and the extended type carry at most 18 significant digits.
constexpr int MaxSignificant = 18;
// Enough digits to print any double exactly (the longest needs 767).
constexpr int ExactDigits = 780;

bool IsDigit(char C) noexcept { return C >= '0' && C <= '9'; }
bool IsBlank(char C) noexcept { return C == ' ' || C == '\t'; }

// A rounded decimal: the value is 0.D1 D2 ... Dn * 10^Exponent. Digits holds
// no trailing zeros; no digits means zero.
struct TDecimal {
    std::string Digits;
    int Exponent = 0;
    bool IsZero() const noexcept { return Digits.empty(); }
};

// The first Count significant digits of AbsX (finite, > 0), correctly rounded,
// with the exponent that places them as 0.ddd * 10^Exponent.
void LeadingDigits(double AbsX, int Count, std::string& Digits, int& Exponent) {
    char Buf[ExactDigits + 40];
    const auto R = std::to_chars(Buf, Buf + sizeof Buf, AbsX, std::chars_format::scientific, Count - 1);
    Digits.clear();
    const char* P = Buf;
    for (; P < R.ptr && *P != 'e'; ++P)
        if (*P != '.')
            Digits += *P;
    ++P; // 'e'
    if (P < R.ptr && *P == '+')
        ++P;
    int E = 0;
    std::from_chars(P, R.ptr, E);
    Exponent = E + 1;
}

// The decimal exponent of AbsX (finite, > 0): 10^(E-1) <= AbsX < 10^E.
// Seventeen digits cannot round across a power of ten for a double.
int DecimalExponent(double AbsX) {
    std::string Digits;
    int E = 0;
    LeadingDigits(AbsX, 17, Digits, E);
    return E;
}

// AbsX rounded half away from zero to Count significant digits. Count <= 0
// rounds at a position before the first digit (the result is 0 or one unit
// there). The decision uses the exact binary value: the correctly rounded
// digit after the last kept one is trusted unless it is a 5, which may come
// from a value just below the half.
TDecimal RoundSignificant(double AbsX, int Count) {
    TDecimal D;
    if (AbsX == 0.0 || Count < 0)
        return D;
    std::string Digits;
    int E = 0;
    // Enough digits that printf's own rounding cannot carry into the kept
    // ones: 0.00097 kept to no digit after 0.00 must still round up.
    LeadingDigits(AbsX, std::max(Count + 1, 17), Digits, E);
    if (Digits[Count] == '5') {
        LeadingDigits(AbsX, ExactDigits, Digits, E);
    }
    const bool Up = Digits[Count] >= '5';
    Digits.resize(Count);
    if (Up) {
        int I = Count - 1;
        while (I >= 0 && Digits[I] == '9')
            Digits[I--] = '0';
        if (I >= 0) {
            ++Digits[I];
        } else {
            // all nines: 99.5 becomes 100
            Digits.insert(Digits.begin(), '1');
            Digits.resize(std::max(Count, 1));
            ++E;
        }
    }
    while (!Digits.empty() && Digits.back() == '0')
        Digits.pop_back();
    D.Digits = std::move(Digits);
    D.Exponent = D.Digits.empty() ? 0 : E;
    return D;
}

// AbsX rounded half away from zero to Decimals places after the point, but to
// no more than MaxDigits significant digits.
TDecimal RoundDecimals(double AbsX, int Decimals, int MaxDigits) {
    if (AbsX == 0.0)
        return {};
    const int E = DecimalExponent(AbsX);
    return RoundSignificant(AbsX, std::min(MaxDigits, E + Decimals));
}

// The digit at Index of D (0-based), '0' beyond its digits.
char DigitAt(const TDecimal& D, int Index) {
    return Index >= 0 && Index < static_cast<int>(D.Digits.size()) ? D.Digits[Index] : '0';
}

std::string SpecialText(double Value) {
    if (std::isnan(Value))
        return "NAN";
    return Value > 0 ? "INF" : "-INF";
}

void AppendExponent(std::string& Out, char Letter, int Exponent, bool AlwaysSign, int MinDigits) {
    Out += Letter;
    if (Exponent < 0)
        Out += '-';
    else if (AlwaysSign)
        Out += '+';
    const std::string Text = std::to_string(Exponent < 0 ? -Exponent : Exponent);
    if (static_cast<int>(Text.size()) < MinDigits)
        Out.append(MinDigits - Text.size(), '0');
    Out += Text;
}

// The integer digits of D (no leading zeros; empty below 1).
std::string IntegerDigits(const TDecimal& D) {
    std::string S;
    for (int I = 0; I < D.Exponent; ++I)
        S += DigitAt(D, I);
    return S;
}

// The digits after the point of D, exactly Count of them.
std::string FractionDigits(const TDecimal& D, int Count) {
    std::string S;
    for (int I = 0; I < Count; ++I)
        S += DigitAt(D, D.Exponent + I);
    return S;
}

std::string GeneralText(double Value, int Precision, int ExpDigits, char Separator) {
    const TDecimal D = RoundSignificant(std::fabs(Value), Precision);
    if (D.IsZero())
        return "0";
    std::string Out = Value < 0 ? "-" : "";
    const int N = static_cast<int>(D.Digits.size());
    if (D.Exponent > Precision || D.Exponent < -3) {
        Out += D.Digits[0];
        if (N > 1) {
            Out += Separator;
            Out.append(D.Digits, 1);
        }
        AppendExponent(Out, 'E', D.Exponent - 1, false, ExpDigits);
        return Out;
    }
    if (D.Exponent <= 0) {
        Out += '0';
        Out += Separator;
        Out.append(-D.Exponent, '0');
        Out += D.Digits;
        return Out;
    }
    Out += IntegerDigits(D);
    if (N > D.Exponent) {
        Out += Separator;
        Out.append(D.Digits, D.Exponent);
    }
    return Out;
}

std::string ExponentText(double Value, int Precision, int ExpDigits, char Separator) {
    const TDecimal D = RoundSignificant(std::fabs(Value), Precision);
    std::string Out = D.IsZero() || Value > 0 ? "" : "-";
    Out += DigitAt(D, 0);
    if (Precision > 1) {
        Out += Separator;
        for (int I = 1; I < Precision; ++I)
            Out += DigitAt(D, I);
    }
    AppendExponent(Out, 'E', D.IsZero() ? 0 : D.Exponent - 1, true, ExpDigits);
    return Out;
}

std::string FixedText(double Value, int Precision, int Decimals, char Separator) {
    const double AbsX = std::fabs(Value);
    if (AbsX != 0.0 && DecimalExponent(AbsX) > Precision)
        return GeneralText(Value, Precision, 0, Separator);
    const TDecimal D = RoundDecimals(AbsX, Decimals, Precision);
    std::string Out = D.IsZero() || Value > 0 ? "" : "-";
    const std::string Int = IntegerDigits(D);
    Out += Int.empty() ? "0" : Int;
    if (Decimals > 0) {
        Out += Separator;
        Out += FractionDigits(D, Decimals);
    }
    return Out;
}

// ---- Masks --------------------------------------------------------------------

bool IsQuote(char C) noexcept { return C == '"' || C == '\''; }

// The text of the quoted literal that starts at I (an unclosed quote runs to
// the end of the mask).
std::string_view QuotedText(std::string_view Mask, size_t I) {
    const size_t Close = Mask.find(Mask[I], I + 1);
    return Mask.substr(I + 1, Close == std::string_view::npos ? std::string_view::npos : Close - I - 1);
}

// Index just past the quoted literal that starts at I.
size_t SkipQuoted(std::string_view Mask, size_t I) {
    const size_t Close = Mask.find(Mask[I], I + 1);
    return Close == std::string_view::npos ? Mask.size() : Close + 1;
}

bool IsExponentMark(std::string_view Mask, size_t I) {
    return (Mask[I] == 'E' || Mask[I] == 'e') && I + 1 < Mask.size() && (Mask[I + 1] == '+' || Mask[I + 1] == '-');
}

std::vector<std::string_view> SplitSections(std::string_view Mask) {
    std::vector<std::string_view> Sections;
    size_t Start = 0, I = 0;
    while (I < Mask.size() && Sections.size() < 2) {
        if (IsQuote(Mask[I])) {
            I = SkipQuoted(Mask, I);
        } else if (Mask[I] == ';') {
            Sections.push_back(Mask.substr(Start, I - Start));
            Start = ++I;
        } else {
            ++I;
        }
    }
    // The third section ends at the next unquoted ';', if any.
    size_t End = Start;
    while (End < Mask.size() && Mask[End] != ';')
        End = IsQuote(Mask[End]) ? SkipQuoted(Mask, End) : End + 1;
    Sections.push_back(Mask.substr(Start, End - Start));
    return Sections;
}

struct TMaskLayout {
    int IntPlaceholders = 0; // '0' and '#' before the decimal point
    int MinIntDigits = 0;    // placeholders from the first '0' to the point
    int MinDecimals = 0;     // up to the last '0' after the point
    int MaxDecimals = 0;     // placeholders after the point
    bool Thousands = false;
    bool Scientific = false;
    int ExpDigits = 0;
};

TMaskLayout ReadLayout(std::string_view Mask) {
    TMaskLayout L;
    bool InFraction = false;
    int FirstZero = -1;
    for (size_t I = 0; I < Mask.size();) {
        const char C = Mask[I];
        if (IsQuote(C)) {
            I = SkipQuoted(Mask, I);
            continue;
        }
        if (IsExponentMark(Mask, I)) {
            L.Scientific = true;
            I += 2;
            while (I < Mask.size() && Mask[I] == '0') {
                ++L.ExpDigits;
                ++I;
            }
            break; // what follows the exponent is literal text
        }
        if (C == '0' || C == '#') {
            if (InFraction) {
                ++L.MaxDecimals;
                if (C == '0')
                    L.MinDecimals = L.MaxDecimals;
            } else {
                if (C == '0' && FirstZero < 0)
                    FirstZero = L.IntPlaceholders;
                ++L.IntPlaceholders;
            }
        } else if (C == '.') {
            InFraction = true;
        } else if (C == ',') {
            L.Thousands = true;
        }
        ++I;
    }
    if (FirstZero >= 0)
        L.MinIntDigits = L.IntPlaceholders - FirstZero;
    L.ExpDigits = std::min(L.ExpDigits, 4);
    return L;
}

// Writes Mask's text with the digits of one number: Int (integer digits,
// already padded) and Fraction (digits after the point, already trimmed).
class TMaskWriter {
public:
    TMaskWriter(const TMaskLayout& Layout, std::string Int, std::string Fraction, int Exponent, char Separator)
        : FLayout(Layout), FInt(std::move(Int)), FFraction(std::move(Fraction)), FExponent(Exponent),
          FSeparator(Separator), FExcess(static_cast<int>(FInt.size()) - Layout.IntPlaceholders) {}

    void Write(std::string_view Mask, std::string& Out) {
        bool InFraction = false, ExponentDone = false;
        int IntIndex = 0, FracIndex = 0;
        for (size_t I = 0; I < Mask.size();) {
            const char C = Mask[I];
            if (IsQuote(C)) {
                Out.append(QuotedText(Mask, I));
                I = SkipQuoted(Mask, I);
                continue;
            }
            if (!ExponentDone && FLayout.Scientific && IsExponentMark(Mask, I)) {
                FlushInteger(IntIndex, Out);
                AppendExponent(Out, C, FExponent, Mask[I + 1] == '+', FLayout.ExpDigits);
                I += 2;
                while (I < Mask.size() && Mask[I] == '0')
                    ++I;
                ExponentDone = true;
                continue;
            }
            if (!ExponentDone && (C == '0' || C == '#')) {
                if (!InFraction) {
                    WriteIntPlaceholder(IntIndex++, Out);
                } else if (FracIndex < static_cast<int>(FFraction.size())) {
                    Out += FFraction[FracIndex++];
                }
            } else if (!ExponentDone && C == '.') {
                if (!InFraction) {
                    FlushInteger(IntIndex, Out);
                    if (!FFraction.empty())
                        Out += FSeparator;
                }
                InFraction = true;
            } else if (!ExponentDone && C == ',') {
                // only switches the grouping on
            } else {
                Out += C;
            }
            ++I;
        }
        FlushInteger(IntIndex, Out);
    }

private:
    // A mask without integer placeholders still shows the integer digits,
    // where the point (or the exponent, or the end) is.
    void FlushInteger(int& IntIndex, std::string& Out) {
        if (FLayout.IntPlaceholders == 0 && IntIndex == 0) {
            for (int K = 0; K < FExcess; ++K)
                WriteDigit(K, Out);
            IntIndex = -1;
        }
    }

    void WriteIntPlaceholder(int Placeholder, std::string& Out) {
        if (Placeholder == 0)
            for (int K = 0; K < FExcess; ++K)
                WriteDigit(K, Out);
        const int Index = Placeholder + FExcess;
        if (Index >= 0)
            WriteDigit(Index, Out);
    }

    void WriteDigit(int Index, std::string& Out) {
        const int Last = static_cast<int>(FInt.size()) - 1;
        Out += FInt[Index];
        if (FLayout.Thousands && Index < Last && (Last - Index) % 3 == 0)
            Out += ThousandSeparator();
    }

    const TMaskLayout& FLayout;
    std::string FInt, FFraction;
    int FExponent;
    char FSeparator;
    int FExcess;
};

std::string PadLeft(std::string S, int Width) {
    if (static_cast<int>(S.size()) < Width)
        S.insert(0, Width - S.size(), '0');
    return S;
}

std::string TrimFraction(std::string S, int MinDecimals) {
    while (static_cast<int>(S.size()) > MinDecimals && S.back() == '0')
        S.pop_back();
    return S;
}

// The rounded digits a section shows for AbsX, and the exponent it writes.
struct TMaskNumber {
    TDecimal D;
    int Exponent = 0;
};

TMaskNumber RoundForMask(double AbsX, const TMaskLayout& L) {
    TMaskNumber N;
    if (L.Scientific) {
        const int Count = std::min(MaxSignificant, std::max(1, L.IntPlaceholders + L.MaxDecimals));
        N.D = RoundSignificant(AbsX, Count);
        N.Exponent = N.D.IsZero() ? 0 : N.D.Exponent - L.IntPlaceholders;
    } else {
        N.D = RoundDecimals(AbsX, L.MaxDecimals, MaxSignificant);
    }
    return N;
}

std::string WriteSection(std::string_view Section, const TMaskLayout& L, const TMaskNumber& N, bool Minus,
                         char Separator) {
    std::string Int, Fraction;
    if (L.Scientific) {
        TDecimal Shifted = N.D;
        Shifted.Exponent = L.IntPlaceholders; // the digits as they stand around the point
        Int = N.D.IsZero() ? std::string() : IntegerDigits(Shifted);
        Fraction = FractionDigits(Shifted, L.MaxDecimals);
    } else {
        Int = IntegerDigits(N.D);
        Fraction = FractionDigits(N.D, L.MaxDecimals);
    }
    while (!Int.empty() && Int[0] == '0')
        Int.erase(0, 1);
    std::string Out = Minus ? "-" : "";
    TMaskWriter(L, PadLeft(std::move(Int), L.MinIntDigits), TrimFraction(std::move(Fraction), L.MinDecimals),
                N.Exponent, Separator)
        .Write(Section, Out);
    return Out;
}

// ---- Parsing ------------------------------------------------------------------

// Checks S against the number grammar and copies it into Plain with '.' as
// the separator and without the sign. Magnitude receives the decimal
// exponent of the leading digit (saturated), used to tell an overflow from an
// underflow.
bool NormalizeNumber(std::string_view S, char Separator, std::string& Plain, bool& Negative, long long& Magnitude,
                     bool& AllZero) {
    size_t I = 0, N = S.size();
    while (I < N && IsBlank(S[I]))
        ++I;
    while (N > I && IsBlank(S[N - 1]))
        --N;
    Negative = false;
    if (I < N && (S[I] == '+' || S[I] == '-'))
        Negative = S[I++] == '-';
    Plain.clear();
    long long IntDigits = 0, LeadingFractionZeros = 0;
    int Digits = 0;
    AllZero = true;
    for (; I < N && IsDigit(S[I]); ++I, ++Digits) {
        Plain += S[I];
        if (S[I] != '0')
            AllZero = false;
        if (!AllZero)
            ++IntDigits;
    }
    if (I < N && S[I] == Separator) {
        Plain += '.';
        for (++I; I < N && IsDigit(S[I]); ++I, ++Digits) {
            Plain += S[I];
            if (AllZero && S[I] == '0')
                ++LeadingFractionZeros;
            if (S[I] != '0')
                AllZero = false;
        }
    }
    if (Digits == 0)
        return false;
    long long Exponent = 0;
    if (I < N && (S[I] == 'e' || S[I] == 'E')) {
        Plain += 'e';
        ++I;
        bool ExpNegative = false;
        if (I < N && (S[I] == '+' || S[I] == '-')) {
            ExpNegative = S[I] == '-';
            Plain += S[I++];
        }
        int ExpDigits = 0;
        for (; I < N && IsDigit(S[I]); ++I, ++ExpDigits) {
            Plain += S[I];
            Exponent = std::min(Exponent * 10 + (S[I] - '0'), 1000000000LL);
        }
        if (ExpDigits == 0)
            return false;
        if (ExpNegative)
            Exponent = -Exponent;
    }
    Magnitude = (IntDigits > 0 ? IntDigits : -LeadingFractionZeros) + Exponent;
    return I == N;
}

// Reads Plain (checked by NormalizeNumber) into R. Out of the type's range: a
// double takes the extended value rounded (an infinity or zero); an extended
// value beyond its own range is rejected, one below it reads as 0.
template <class T>
bool ReadPlain(const std::string& Plain, long long Magnitude, bool AllZero, T& R) {
    const auto Res = std::from_chars(Plain.data(), Plain.data() + Plain.size(), R, std::chars_format::general);
    if (Res.ec == std::errc::result_out_of_range) {
        if constexpr (std::is_same_v<T, double>) {
            long double Wide = 0;
            if (!ReadPlain(Plain, Magnitude, AllZero, Wide))
                return false;
            R = static_cast<double>(Wide);
            return true;
        }
        if (AllZero || Magnitude > 0)
            return false; // beyond the largest value
        R = 0;            // below the smallest subnormal
        return true;
    }
    return Res.ec == std::errc() && Res.ptr == Plain.data() + Plain.size();
}

template <class T>
bool TryParse(std::string_view S, T& Value, char Separator) {
    std::string Plain;
    bool Negative = false, AllZero = true;
    long long Magnitude = 0;
    if (!NormalizeNumber(S, Separator, Plain, Negative, Magnitude, AllZero))
        return false;
    T R{};
    if (!ReadPlain(Plain, Magnitude, AllZero, R))
        return false;
    Value = Negative ? -R : R;
    return true;
}

int Clamp(int X, int Lo, int Hi) { return std::max(Lo, std::min(X, Hi)); }

} // namespace

char DecimalSeparator() noexcept { return GDecimalSeparator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char Separator) {
    const unsigned char U = static_cast<unsigned char>(Separator);
    if (U <= ' ' || U == 127 || IsDigit(Separator) || Separator == '+' || Separator == '-' || Separator == 'e' ||
        Separator == 'E')
        throw EConvertError("Invalid decimal separator");
    GDecimalSeparator.store(Separator, std::memory_order_relaxed);
}

char ThousandSeparator() noexcept { return DecimalSeparator() == ',' ? '.' : ','; }

std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits, char Separator) {
    if (!std::isfinite(Value))
        return SpecialText(Value);
    Precision = Clamp(Precision, 1, MaxSignificant);
    switch (Format) {
        case ffExponent:
            return ExponentText(Value, Precision, Clamp(Digits, 0, 4), Separator);
        case ffFixed:
            return FixedText(Value, Precision, Clamp(Digits, 0, 18), Separator);
        case ffGeneral:
        default:
            return GeneralText(Value, Precision, Clamp(Digits, 0, 4), Separator);
    }
}

std::string FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
    return FloatToStrF(Value, Format, Precision, Digits, DecimalSeparator());
}

std::string FloatToStr(double Value) { return FloatToStrF(Value, ffGeneral, 15, 0); }

std::string FormatFloat(std::string_view Format, double Value, char Separator) {
    if (!std::isfinite(Value))
        return SpecialText(Value);
    const std::vector<std::string_view> Sections = SplitSections(Format);
    auto General = [&] { return GeneralText(Value, 15, 0, Separator); };
    if (Sections[0].empty())
        return General();
    const size_t ZeroSection = Sections.size() > 2 && !Sections[2].empty() ? 2 : 0;
    size_t Chosen = 0;
    bool Minus = false;
    if (Value < 0) {
        if (Sections.size() > 1 && !Sections[1].empty())
            Chosen = 1;
        else
            Minus = true;
    } else if (Value == 0) {
        Chosen = ZeroSection;
    }
    const double AbsX = std::fabs(Value);
    TMaskLayout Layout = ReadLayout(Sections[Chosen]);
    if (!Layout.Scientific && AbsX != 0.0 && DecimalExponent(AbsX) > MaxSignificant)
        return General();
    TMaskNumber Number = RoundForMask(AbsX, Layout);
    if (Number.D.IsZero() && Chosen != ZeroSection) {
        Chosen = ZeroSection;
        Minus = false;
        Layout = ReadLayout(Sections[Chosen]);
        Number = TMaskNumber{};
    }
    if (Number.D.IsZero())
        Minus = false;
    return WriteSection(Sections[Chosen], Layout, Number, Minus, Separator);
}

std::string FormatFloat(std::string_view Format, double Value) {
    return FormatFloat(Format, Value, DecimalSeparator());
}

bool TryStrToFloat(std::string_view S, double& Value, char Separator) { return TryParse(S, Value, Separator); }

bool TryStrToFloat(std::string_view S, long double& Value, char Separator) { return TryParse(S, Value, Separator); }

std::string InvalidFloatMessage(std::string_view S) {
    constexpr size_t MaxShown = 100;
    size_t Cut = std::min(S.size(), MaxShown);
    // Never cut a UTF-8 sequence: back off to the start of its character.
    while (Cut < S.size() && Cut > 0 && (static_cast<unsigned char>(S[Cut]) & 0xC0) == 0x80)
        --Cut;
    std::string Shown(S.substr(0, Cut));
    if (S.size() > Cut)
        Shown += "...";
    return "'" + Shown + "' is not a valid floating point value";
}

double StrToFloat(std::string_view S) {
    double Value = 0;
    if (!TryStrToFloat(S, Value, DecimalSeparator()))
        throw EConvertError(InvalidFloatMessage(S));
    return Value;
}

} // namespace Kelrune
