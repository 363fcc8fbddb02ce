#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <memory>
#include <random>
#include <string>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/TempDir.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double QNaN = std::numeric_limits<double>::quiet_NaN();

// Restores the framework's decimal separator when a test changed it.
class SeparatorGuard {
public:
    SeparatorGuard() : FSaved(DecimalSeparator()) {}
    ~SeparatorGuard() { SetDecimalSeparator(FSaved); }

private:
    char FSaved;
};

// ---- Writing ---------------------------------------------------------------------

TEST(Rodu387Text, GeneralFormatFifteenDigits) {
    struct Case {
        double X;
        int Digits;
        const char* Text;
    };
    const Case Cases[] = {
        {1.0 / 3, 0, "0.333333333333333"},
        {2.0 / 3, 0, "0.666666666666667"},
        {0.1, 0, "0.1"},
        {2.5, 0, "2.5"},
        {-2.5, 0, "-2.5"},
        {0.0, 0, "0"},
        {-0.0, 0, "0"},
        {100.0, 0, "100"},
        {999000000000000.0, 0, "999000000000000"}, // 15 integer digits stay fixed
        {1e15, 0, "1E15"},                         // 16 do not
        {1e20, 2, "1E20"},                         // the general format signs only negative exponents
        {0.0001, 0, "0.0001"},
        {0.00001, 0, "1E-5"},
        {0.00001, 2, "1E-05"},
        {1.5e-10, 0, "1.5E-10"},
        {-123456789012345678.0, 0, "-1.23456789012346E17"},
        {0.9999999999999999, 0, "1"},
        {4.9406564584124654e-324, 0, "4.94065645841247E-324"},
        {1.7976931348623157e308, 3, "1.79769313486232E308"},
        {Inf, 0, "INF"},
        {-Inf, 0, "-INF"},
        {QNaN, 0, "NAN"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(SampleToStr(C.X, C.Digits), C.Text) << C.X;
    EXPECT_EQ(FormatSample("", 2.5), "2.5");
    EXPECT_EQ(FormatSample(2.5, ""), "2.5");
    EXPECT_EQ(FormatSample(2.5, "0.00"), "2.50");
}

TEST(Rodu387Text, FixedAndExponentFormats) {
    EXPECT_EQ(FloatToStrF(1.0 / 3, ffFixed, 15, 2), "0.33");
    EXPECT_EQ(FloatToStrF(-0.001, ffFixed, 15, 2), "0.00");
    EXPECT_EQ(FloatToStrF(2.5, ffFixed, 15, 0), "3");
    EXPECT_EQ(FloatToStrF(1.23456, ffFixed, 3, 4), "1.2300");
    EXPECT_EQ(FloatToStrF(123456.0, ffFixed, 4, 2), "1.235E5");
    EXPECT_EQ(FloatToStrF(0.00123, ffExponent, 2, 2), "1.2E-03");
    EXPECT_EQ(FloatToStrF(-98765.0, ffExponent, 3, 0), "-9.88E+4");
    EXPECT_EQ(FloatToStrF(0.0, ffExponent, 3, 2), "0.00E+00");
    EXPECT_EQ(FloatToStrF(1e300, ffExponent, 1, 2), "1E+300");
    EXPECT_EQ(FloatToStrF(-Inf, ffFixed, 15, 2), "-INF");
}

// printf rounds the exact binary value to nearest, as the framework does
// except at exact decimal ties, which random doubles in [1, 2) with 52
// fraction bits cannot produce at 17 digits or fewer.
TEST(Rodu387Text, ExponentFormatAgreesWithPrintf) {
    std::mt19937_64 Gen(12345);
    std::uniform_real_distribution<double> Mantissa(1.0, 2.0);
    std::uniform_int_distribution<int> Scale(-300, 300), Precision(1, 17);
    for (int K = 0; K < 2000; ++K) {
        const double X = std::ldexp(Mantissa(Gen), Scale(Gen)) * (K % 2 ? -1 : 1);
        const int P = Precision(Gen);
        char Ref[64];
        std::snprintf(Ref, sizeof Ref, "%.*E", P - 1, X);
        std::string Expected(Ref);
        // printf writes at least two exponent digits and a '+'; so does the
        // framework with Digits = 2.
        EXPECT_EQ(FloatToStrF(X, ffExponent, P, 2), Expected) << X << " P=" << P;
    }
}

struct TMaskCase {
    const char* Mask;
    double X;
    const char* Text;
};

template <size_t N>
void ExpectMasks(const TMaskCase (&Cases)[N]) {
    for (const TMaskCase& C : Cases)
        EXPECT_EQ(FormatFloat(C.Mask, C.X), C.Text) << C.Mask << " " << C.X;
}

// A value below the last kept decimal still rounds by its own leading digit,
// also when rounding it carries into a new leading digit.
TEST(Rodu387Text, MaskRoundsValuesBelowTheLastDecimal) {
    const TMaskCase Cases[] = {
        {"0.###", 0.00097, "0.001"},
        {"0.###", 0.0004, "0"},
        {"0.###;-0.###", -0.00099, "-0.001"},
        {"+0.###i;-0.###i", 0.00097, "+0.001i"},
        {"0.##", 0.0096, "0.01"},
        {"0.00", 0.004, "0.00"},
        {"0", 0.7, "1"},
        {"0.000", 0.0009996, "0.001"},
    };
    ExpectMasks(Cases);
}

TEST(Rodu387Text, MasksRoundHalfAwayOnTheExactValue) {
    // Expected digits from Python's Decimal(x).quantize(..., ROUND_HALF_UP).
    const TMaskCase Cases[] = {
        {"0.00", 0.125, "0.13"},    {"0.00", 0.285, "0.28"}, // stored as 0.28499999999999997...
        {"0.00", 1.005, "1.00"},    {"0.00", 0.375, "0.38"},   {"0", 2.5, "3"},
        {"0", 1234.5, "1235"},      {"0.00", -0.045, "-0.04"}, {"0.0", 99.95, "100.0"},
        {"0.000", 0.0005, "0.001"}, {"0.0", 9.96, "10.0"},
    };
    ExpectMasks(Cases);
}

TEST(Rodu387Text, MaskLanguage) {
    const TMaskCase Cases[] = {
        {"0.00", 100, "100.00"},
        {"0", 5.5, "6"},
        {"0 %", 45.6, "46 %"},
        {"#.##", 0.5, ".5"},
        {"#.##", 2, "2"},
        {"#.00", 0.5, ".50"},
        {".00", 5.5, "5.50"},
        {"000", 7, "007"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", 999, "999"},
        {"#,##0", -1000, "-1,000"},
        {"$0.00", -1, "-$1.00"},
        {"0.0000E+00 ", 0.000123456, "1.2346E-04 "},
        {"0.0000E+00 ", 6.02214076e23, "6.0221E+23 "},
        {"00.00E+00", 1234, "12.34E+02"},
        {"0.00E-00", 1234, "1.23E03"},
        {"0.00e-0", 0.001234, "1.23e-3"},
        {"0.0E+00", 0, "0.0E+00"},
        {"E0", 5, "E5"},         // 'E' without a sign is literal text
        {"'x'0\"y\"", 7, "x7y"}, // quoted literals
        {"'0.0'0", 7, "0.07"},   // placeholders inside quotes are text
        {"+0.0i;-0.0i", 2, "+2.0i"},
        {"+0.0i;-0.0i", -2, "-2.0i"},
        {"0.00;(0.00)", -3, "(3.00)"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"0.00;(0.00);zero", -0.001, "zero"}, // rounds to zero: the zero section
        {"0.00;;zero", -3, "-3.00"},          // empty negative section: first, with '-'
        {"0.00", -0.001, "0.00"},             // never a negative zero
        {"0.0", 1e25, "1E25"},                // more than 18 integer digits
        {";0", 3, "3"},                       // empty first section: general
        {"0.00", Inf, "INF"},
        {"0.00", -Inf, "-INF"},
        {"0.00", QNaN, "NAN"},
    };
    ExpectMasks(Cases);
}

TEST(Rodu387Text, ComplexText) {
    struct Case {
        TCplx Z;
        const char* Text;
    };
    const Case Cases[] = {
        {{1, 2}, "1+2i"},
        {{1, -2}, "1-2i"},
        {{0, 1}, "i"},
        {{3, 0}, "3"},
        {{0, -2.5}, "-2.5i"},
        {{1, 1}, "1+i"},
        {{1, -1}, "1-i"},
        {{0, -1}, "-i"},
        {{0.1, 0}, "0.1"},
        {{0, 0}, "0"},
        {{-0.0, -0.0}, "0"},
        {{-1, 1e-20}, "-1+1E-20i"},
        {{1e20, -1e-20}, "1E20-1E-20i"},
        {{INF, -INF}, "INF-INFi"},
        {{0, INF}, "INFi"},
        // A NaN part is written rather than dropped.
        {{1, QNaN}, "1+NANi"},
        {{QNaN, 2}, "NAN+2i"},
        {{QNaN, QNaN}, "NAN+NANi"},
        {{QNaN, 0}, "NAN"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(CplxToStr(C.Z, 0), C.Text) << C.Text;
    EXPECT_EQ(CplxToStr(TCplx{1e20, 1e-5}, 2), "1E20+1E-05i");

    EXPECT_EQ(FormatCplx(TCplx{1, 2}, "0.0", "+0.0i;-0.0i"), "1.0+2.0i");
    EXPECT_EQ(FormatCplx(TCplx{1, -2}, "0.0", "+0.0i;-0.0i"), "1.0-2.0i");
    EXPECT_EQ(FormatCplx(TCplx{1, 0}, "0.0", "+0.0i;-0.0i"), "1.0");
    EXPECT_EQ(FormatCplx(TCplx{0, -2}, "0.0", "+0.0i;-0.0i"), "-2.0i");
    // A NaN or infinite part cannot carry a mask's sign and "i": the general text.
    EXPECT_EQ(FormatCplx(TCplx{1, QNaN}, "0.0", "+0.0i;-0.0i"), "1+NANi");
    EXPECT_EQ(FormatCplx(TCplx{-INF, 0}, "0.0", "+0.0i;-0.0i"), "-INF");
    EXPECT_EQ(FormatCplx(TCplx{1, 2}, "", "+0.0i"), "1+2i");
    EXPECT_EQ(FormatCplx(TCplx{1, 2}, "0.0", ""), "1+2i");
}

// ---- Reading ---------------------------------------------------------------------

struct TReadCase {
    const char* Text;
    double Value;
};

TEST(Rodu387Text, StrToValReadsNumbers) {
    const TReadCase Cases[] = {
        {"1.5", 1.5},
        {"1,5", 1.5}, // the other separator on retry
        {"-2", -2},
        {"+2", 2},
        {"  3.25  ", 3.25},
        {"\t7\t", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-3", 0.0025},
        {"-0", -0.0},
        {"0e999999999999999999999", 0},
        {"1e-400", 0}, // below the smallest subnormal
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"000000000000000000000000000000001", 1},
        {"0.000000000000000000000000000000001e33", 1},
    };
    for (const TReadCase& C : Cases) {
        const double X = StrToSample(C.Text);
        EXPECT_EQ(std::bit_cast<uint64_t>(X), std::bit_cast<uint64_t>(C.Value)) << C.Text;
        EXPECT_EQ(static_cast<double>(StrToVal(C.Text)), C.Value) << C.Text;
    }
    // Extended precision holds what a double cannot.
    EXPECT_EQ(StrToVal("1e400"), 1e400L);
    EXPECT_EQ(StrToSample("1e400"), Inf);
}

TEST(Rodu387Text, NaNAndInfinitySpellings) {
    const char* Nan[] = {"NAN", "nan", "NaN", " nan ", "+nan"};
    for (const char* S : Nan) {
        EXPECT_TRUE(std::isnan(StrToSample(S))) << S;
        EXPECT_FALSE(std::signbit(StrToSample(S))) << S;
        EXPECT_TRUE(std::isnan(StrToVal(S))) << S;
    }
    EXPECT_TRUE(std::signbit(StrToSample("-NAN")));
    const TReadCase Infs[] = {{"INF", Inf}, {"inf", Inf}, {"-inf", -Inf}, {" -Inf ", -Inf}, {"+INF", Inf}};
    for (const TReadCase& C : Infs) {
        EXPECT_EQ(StrToSample(C.Text), C.Value) << C.Text;
        EXPECT_EQ(StrToVal(C.Text), static_cast<long double>(C.Value)) << C.Text;
    }
}

// Only the written words read as NaN and infinity: text that merely holds
// the letters, or other libraries' spellings, is no number.
TEST(Rodu387Text, TextHoldingTheLettersIsNoNumber) {
    const char* Bad[] = {"banana", "INFO",     "nan1",      "xinf",    "-+inf",   "--nan",
                         "in f",   "Infinity", "-Infinity", "1.#QNAN", "-1.#INF", "NAN-"};
    for (const char* S : Bad) {
        EXPECT_THROW(StrToVal(S), EConvertError) << "'" << S << "'";
        EXPECT_THROW(StrToSample(S), EConvertError) << "'" << S << "'";
    }
}

TEST(Rodu387Text, GarbageRaisesTheConversionError) {
    const char* Bad[] = {"abc",
                         "",
                         " ",
                         "-",
                         "+",
                         ".",
                         "-.",
                         "e5",
                         "1e",
                         "1e+",
                         "1.2.3",
                         "1,2,3",
                         "1,234.5",
                         "1 2",
                         "0x10",
                         "1f",
                         "--1",
                         "1e5e5",
                         "1e99999999999999999999",
                         "-1e400000"};
    for (const char* S : Bad) {
        EXPECT_THROW(StrToSample(S), EConvertError) << "'" << S << "'";
        EXPECT_THROW(StrToVal(S), EConvertError) << "'" << S << "'";
    }
    EXPECT_EQ(RaisedMessage([] { (void)StrToVal("abc"); }), "'abc' is not a valid floating point value");
    // A zero inside the text ends nothing: the parser sees the whole view.
    EXPECT_THROW(StrToSample(std::string_view("1\0"
                                              "5",
                                              3)),
                 EConvertError);
    EXPECT_EQ(StrToSample(std::string_view("12345", 2)), 12);
    // A huge text gives a bounded message.
    const std::string Long(100000, 'x');
    try {
        StrToSample(Long);
        FAIL();
    } catch (const EConvertError& E) {
        EXPECT_LT(std::string(E.what()).size(), 200u);
    }
    // The shortened text ends on a whole UTF-8 character: 99 bytes, then
    // "π" (2 bytes) across the cut.
    const std::string Greek = std::string(99, 'x') + "\u03c0\u03c0";
    EXPECT_EQ(RaisedMessage([&] { (void)StrToSample(Greek); }),
              "'" + std::string(99, 'x') + "...' is not a valid floating point value");
}

TEST(Rodu387Text, SeparatorSettingAndRetry) {
    SeparatorGuard Guard;
    EXPECT_EQ(StrToVal("1,5"), 1.5L);
    EXPECT_EQ(DecimalSeparator(), '.'); // the retry leaves the setting alone
    SetDecimalSeparator(',');
    EXPECT_EQ(StrToSample("1,5"), 1.5);
    EXPECT_EQ(StrToSample("1.5"), 1.5);
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(SampleToStr(1.5, 0), "1,5");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
    EXPECT_EQ(CplxToStr(TCplx{1.5, -0.25}, 0), "1,5-0,25i");
    EXPECT_EQ(StrToCplx("1,5-0,25i").Im, -0.25);
    EXPECT_THROW(SetDecimalSeparator('5'), EConvertError);
    EXPECT_THROW(SetDecimalSeparator('e'), EConvertError);
    EXPECT_THROW(SetDecimalSeparator(' '), EConvertError);
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST(Rodu387Text, StrToCplxReadsComplexText) {
    struct Case {
        const char* Text;
        TCplx Z;
    };
    const Case Cases[] = {
        {"1+2i", {1, 2}},
        {"1.5E-3-2i", {0.0015, -2}},
        {"-i", {0, -1}},
        {"+i", {0, 1}},
        {"2i", {0, 2}},
        {"i", {0, 1}},
        {"3", {3, 0}},
        {"1+i", {1, 1}},
        {"1-i", {1, -1}},
        {"-2.5i", {0, -2.5}},
        {"1E+2i", {0, 100}},
        {"1e-3i", {0, 0.001}}, // a lower-case exponent is an exponent
        {"1-1e-3i", {1, -0.001}},
        {"-1E-20+1E-20i", {-1e-20, 1e-20}},
        {" -2i", {0, -2}},
        {"1+2i  ", {1, 2}},
        {"1,5+2,5i", {1.5, 2.5}},
        {"inf", {INF, 0}}, // an infinity is not the imaginary unit
        {"-Inf", {-INF, 0}},
        {"1-infi", {1, -INF}},
        {"-inf+infi", {-INF, INF}},
        {"INFi", {0, INF}},
    };
    for (const Case& C : Cases) {
        const TCplx Z = StrToCplx(C.Text);
        EXPECT_EQ(Z.Re, C.Z.Re) << C.Text;
        EXPECT_EQ(Z.Im, C.Z.Im) << C.Text;
    }
    const TCplx N = StrToCplx("NAN+NANi");
    EXPECT_TRUE(std::isnan(N.Re) && std::isnan(N.Im));
    const TCplx M = StrToCplx("1-NANi");
    EXPECT_EQ(M.Re, 1);
    EXPECT_TRUE(std::isnan(M.Im) && std::signbit(M.Im));

    const char* Bad[] = {"",     "-",      "abc",    "x+2i",   "1+2ix",     "2i3",
                         "--2i", "1+ +2i", "1+2E+i", "1.2.3i", "-Infinity", "1+banana"};
    for (const char* S : Bad)
        EXPECT_THROW(StrToCplx(S), EConvertError) << "'" << S << "'";
}

// Full precision (17 significant digits) brings every finite double back
// bit for bit, through the general and the exponent format and the complex
// text.
TEST(Rodu387Text, FullPrecisionRoundTrip) {
    std::mt19937_64 Gen(2024);
    int Checked = 0;
    while (Checked < 3000) {
        const double X = std::bit_cast<double>(Gen());
        if (!std::isfinite(X))
            continue;
        ++Checked;
        const std::string G = FloatToStrF(X, ffGeneral, 17, 0);
        const std::string E = FloatToStrF(X, ffExponent, 17, 3);
        EXPECT_EQ(std::bit_cast<uint64_t>(StrToSample(G)), std::bit_cast<uint64_t>(X)) << G;
        EXPECT_EQ(std::bit_cast<uint64_t>(StrToSample(E)), std::bit_cast<uint64_t>(X)) << E;
    }
    const double Edge[] = {
        4.9406564584124654e-324, 2.2250738585072009e-308, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1, 1.0 / 3,
        9007199254740993.0};
    for (double X : Edge)
        EXPECT_EQ(StrToSample(FloatToStrF(X, ffGeneral, 17, 0)), X);
}

// Random texts from the characters the parsers and masks care about: every
// call returns or raises the library's exception, and (under the sanitizer
// build) never reads outside the text. Each text is copied to its own
// buffer so that a read past its end is caught.
TEST(Rodu387Text, RandomTextIsHandledSafely) {
    const std::string Alphabet = "0123456789+-eEiInNaAfF.,;#%' \"\t";
    std::mt19937 Gen(7);
    std::uniform_int_distribution<size_t> Pick(0, Alphabet.size() - 1), Length(0, 12);
    for (int K = 0; K < 5000; ++K) {
        const size_t N = Length(Gen);
        std::unique_ptr<char[]> Buffer(new char[N == 0 ? 1 : N]);
        for (size_t J = 0; J < N; ++J)
            Buffer[J] = Alphabet[Pick(Gen)];
        const std::string_view Text(Buffer.get(), N);
        try {
            (void)StrToCplx(Text);
        } catch (const Exception&) {}
        try {
            (void)StrToVal(Text);
        } catch (const Exception&) {}
        int P = 1;
        try {
            while (P <= static_cast<int>(N))
                (void)ExtractCplx(Text, P, ";");
        } catch (const Exception&) {}
        (void)FormatFloat(Text, 1234.5678);
        (void)FormatFloat(Text, -0.000123);
    }
}

// ---- Fields ----------------------------------------------------------------------

TEST(Rodu387Text, OffsetPos) {
    EXPECT_EQ(OffsetPos("ab", "xxabab", 4), 5);
    EXPECT_EQ(OffsetPos("ab", "xxabab", 1), 3);
    EXPECT_EQ(OffsetPos("ab", "xxabab", 6), 0);
    EXPECT_EQ(OffsetPos("ab", "xxabab", 1000), 0);
    EXPECT_EQ(OffsetPos("", "xxabab", 1), 0);
    EXPECT_EQ(RaisedMessage([] { (void)OffsetPos("ab", "xxabab", 0); }), "Offset < 1");
}

TEST(Rodu387Text, ExtractSampleWalksFields) {
    int P = 1;
    EXPECT_EQ(ExtractSample("1;2;;3", P, ";"), 1);
    EXPECT_EQ(P, 3);
    EXPECT_EQ(ExtractSample("1;2;;3", P, ";"), 2);
    EXPECT_EQ(ExtractSample("1;2;;3", P, ";"), 3); // the empty field is skipped
    EXPECT_EQ(P, 7);
    EXPECT_EQ(ExtractSample("1;2;;3", P, ";"), 0);
    EXPECT_EQ(P, 7);

    // A Matrix Market line: blanks as delimiters.
    const std::string Line = "  3   4 -1.5e2";
    P = 1;
    EXPECT_EQ(ExtractSample(Line, P, " "), 3);
    EXPECT_EQ(ExtractSample(Line, P, " "), 4);
    EXPECT_EQ(ExtractSample(Line, P, " "), -150);
    EXPECT_EQ(P, static_cast<int>(Line.size()) + 1);

    // A delimiter of several characters is skipped whole.
    P = 1;
    EXPECT_EQ(ExtractSample("1, , 2", P, ", "), 1);
    EXPECT_EQ(ExtractSample("1, , 2", P, ", "), 2);

    // An empty delimiter: the rest is the field.
    P = 2;
    EXPECT_EQ(ExtractSample("x12", P, ""), 12);
    EXPECT_EQ(P, 4);

    // A bad field raises and leaves Pos on it.
    P = 1;
    EXPECT_EQ(ExtractSample("1;x;3", P, ";"), 1);
    EXPECT_THROW(ExtractSample("1;x;3", P, ";"), EConvertError);
    EXPECT_EQ(P, 3);

    P = 0;
    EXPECT_THROW(ExtractSample("1", P, ";"), Exception);
    P = 50;
    EXPECT_EQ(ExtractSample("1", P, ";"), 0);
    EXPECT_EQ(P, 2);
}

TEST(Rodu387Text, ExtractCplxWalksFields) {
    const std::string Line = "1+2i;;-i;3";
    int P = 1;
    const TCplx A = ExtractCplx(Line, P, ";");
    const TCplx B = ExtractCplx(Line, P, ";");
    const TCplx C = ExtractCplx(Line, P, ";");
    const TCplx D = ExtractCplx(Line, P, ";");
    EXPECT_TRUE(A.Re == 1 && A.Im == 2);
    EXPECT_TRUE(B.Re == 0 && B.Im == -1);
    EXPECT_TRUE(C.Re == 3 && C.Im == 0);
    EXPECT_TRUE(D.Re == 0 && D.Im == 0);
    EXPECT_EQ(P, static_cast<int>(Line.size()) + 1);
}

// ---- Locale ----------------------------------------------------------------------

// A process locale with a decimal comma changes nothing: writing and reading
// follow the framework's separator.

// The first installed locale with a decimal comma, or nullptr.
const char* InstalledCommaLocale() {
    static const char* const Names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                        "de_DE",       "fr_FR",      "ru_RU.UTF-8", "nl_NL.UTF-8"};
    for (const char* Name : Names)
        if (std::setlocale(LC_ALL, Name) != nullptr)
            return Name;
    return nullptr;
}

// Compiles de_DE.UTF-8 from the system's locale sources into Dir and points
// the C library at it (LOCPATH), so the test needs no system-wide locale.
// Returns the reason when that cannot be done, "" on success.
std::string GenerateCommaLocale(const std::filesystem::path& Dir) {
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE"))
        return "no locale with a decimal comma is installed and the locale sources (package locales) are missing";
    const std::string Command = "localedef -i de_DE -f UTF-8 '" + (Dir / "de_DE.utf8").string() + "' >/dev/null 2>&1";
    if (std::system(Command.c_str()) != 0)
        return "no locale with a decimal comma is installed and localedef could not compile de_DE.UTF-8";
    setenv("LOCPATH", Dir.c_str(), 1);
    return "";
}

class Rodu387TextLocale : public KelruneTest::TTempDirTest {
protected:
    void TearDown() override {
        unsetenv("LOCPATH");
        TTempDirTest::TearDown();
    }
};

TEST_F(Rodu387TextLocale, CommaLocaleChangesNothing) {
    const char* Found = InstalledCommaLocale();
    if (Found == nullptr) {
        const std::string Reason = GenerateCommaLocale(Dir);
        if (!Reason.empty())
            GTEST_SKIP() << Reason;
        Found = InstalledCommaLocale();
        if (Found == nullptr)
            GTEST_SKIP() << "the compiled de_DE.UTF-8 locale could not be loaded";
    }
    const std::locale SavedGlobal = std::locale::global(std::locale(Found));
    char Probe[16];
    std::snprintf(Probe, sizeof Probe, "%.1f", 1.5);
    const bool CommaLocale = std::string(Probe) == "1,5";

    const std::string General = SampleToStr(1.0 / 3, 0);
    const std::string Mask = FormatFloat("#,##0.00", 1234.5);
    const std::string Exponent = FloatToStrF(0.00123, ffExponent, 2, 2);
    const std::string Complex = CplxToStr(TCplx{1.5, -2.25}, 0);
    const double Parsed = StrToSample("1.5");
    const long double ParsedVal = StrToVal("2.25e1");
    const TCplx Z = StrToCplx("1.5-2.25i");

    std::locale::global(SavedGlobal);
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(CommaLocale) << Found;
    EXPECT_EQ(General, "0.333333333333333");
    EXPECT_EQ(Mask, "1,234.50");
    EXPECT_EQ(Exponent, "1.2E-03");
    EXPECT_EQ(Complex, "1.5-2.25i");
    EXPECT_EQ(Parsed, 1.5);
    EXPECT_EQ(ParsedVal, 22.5L);
    EXPECT_TRUE(Z.Re == 1.5 && Z.Im == -2.25);
}

} // namespace
