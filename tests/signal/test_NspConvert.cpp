// Number conversion with every rounding flag, clipping and wrapping, and the
// G.711 codecs against reference codes.
#include <cstdint>
#include <limits>

#include "SignalTestUtil.h"

using namespace Kelrune;

namespace {

TEST(NspConvert, RoundingFlagsAndClipping) {
    const std::vector<double> x = {1.6, -2.6, 40000, 2.5, -2.5, 3.5, -0.4};
    struct Case {
        int flags;
        std::vector<int16_t> expected;
    };
    const Case cases[] = {
        {NSP_Clip | NSP_Round, {2, -3, 32767, 2, -2, 4, 0}},
        {NSP_Clip, {2, -3, 32767, 2, -2, 4, 0}}, // no rounding flag: to nearest
        {NSP_Clip | NSP_TruncZero, {1, -2, 32767, 2, -2, 3, 0}},
        {NSP_Clip | NSP_TruncNeg, {1, -3, 32767, 2, -3, 3, -1}},
        {NSP_Clip | NSP_TruncPos, {2, -2, 32767, 3, -2, 4, 0}},
        {NSP_TruncZero, {1, -2, int16_t(40000 - 65536), 2, -2, 3, 0}}, // wraps without clip
    };
    for (const Case& c : cases) {
        std::vector<int16_t> out(x.size());
        nspdbFloatToInt(x.data(), out.data(), int(x.size()), 16, c.flags);
        EXPECT_EQ(out, c.expected) << c.flags;
    }
    std::vector<uint16_t> w(x.size());
    nspdbFloatToInt(x.data(), w.data(), int(x.size()), 16, NSP_Clip | NSP_TruncZero | NSP_Unsigned);
    EXPECT_EQ(w[1], 0); // -2.6 truncates to -2 and clips to 0
    EXPECT_EQ(w[2], 40000);
}

TEST(NspConvert, WordSizesRoundTripAndSpecialValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::vector<double> x = {-128, 127, 300, nan, inf, -inf};
    std::vector<int8_t> b(6);
    nspdbFloatToInt(x.data(), b.data(), 6, 8, NSP_Clip);
    EXPECT_EQ(b, (std::vector<int8_t>{-128, 127, 127, 0, 127, -128}));
    std::vector<uint32_t> u(2);
    const std::vector<double> big = {4294967295.0, 4294967296.0 + 5};
    nspdbFloatToInt(big.data(), u.data(), 2, 32, NSP_Unsigned);
    EXPECT_EQ(u, (std::vector<uint32_t>{4294967295u, 5u}));
    std::vector<double> back(2);
    nspdbIntToFloat(u.data(), back.data(), 2, 32, NSP_Unsigned);
    EXPECT_EQ(back, (std::vector<double>{4294967295.0, 5.0}));
    const std::vector<int32_t> s = {-2147483647 - 1, 7};
    nspdbIntToFloat(s.data(), back.data(), 2, 32, 0);
    EXPECT_EQ(back, (std::vector<double>{-2147483648.0, 7.0}));
    nspdbIntToFloat(s.data(), back.data(), 2, 12, 0);
    EXPECT_EQ(nspGetErrStatus(), NSP_StsBadArg);
}

// Reference codes of the G.711 reference implementation for 16-bit samples.
const std::vector<double> Linear = {-32768, -32000, -20000, -32636, -5000, -1000, -100, -33,   -4,    -1,   0,
                                    1,      4,      33,     100,    1000,  5000,  8000, 20000, 32000, 32767};
const std::vector<int> MuCodes = {0,   0,   12,  0,   43,  78,  114, 122, 126, 126, 255,
                                  255, 254, 251, 242, 206, 171, 160, 140, 128, 128};
const std::vector<int> ACodes = {42,  42,  38,  42,  6,   122, 83,  87,  85,  85, 213,
                                 213, 213, 215, 211, 250, 134, 138, 166, 170, 170};
const std::vector<unsigned char> Codes = {0, 1, 0x0F, 0x10, 0x35, 0x55, 0x7F, 0x80, 0x81, 0xAA, 0xD5, 0xF0, 0xFE, 0xFF};
const std::vector<double> MuDecoded = {-32124, -31100, -16764, -15996, -3260, -716, 0,
                                       32124,  31100,  5372,   716,    120,   8,    0};
const std::vector<double> ADecoded = {-5504, -5248, -6784, -2752, -8448, -8, -848, 5504, 5248, 32256, 8, 688, 880, 848};

TEST(NspG711, EncodesAndDecodesLikeTheReference) {
    const int n = int(Linear.size());
    std::vector<unsigned char> mu(n), al(n);
    nspdbLinToMuLaw(Linear.data(), mu.data(), n);
    nspdbLinToALaw(Linear.data(), al.data(), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(mu[i], MuCodes[i]) << Linear[i];
        EXPECT_EQ(al[i], ACodes[i]) << Linear[i];
    }
    const int m = int(Codes.size());
    std::vector<double> dm(m), da(m);
    nspdbMuLawToLin(Codes.data(), dm.data(), m);
    nspdbALawToLin(Codes.data(), da.data(), m);
    EXPECT_EQ(dm, MuDecoded);
    EXPECT_EQ(da, ADecoded);
}

TEST(NspG711, EveryCodeSurvivesDecodeThenEncode) {
    std::vector<unsigned char> all(256), again(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<unsigned char>(i);
    std::vector<double> lin(256);
    nspdbALawToLin(all.data(), lin.data(), 256);
    nspdbLinToALaw(lin.data(), again.data(), 256);
    EXPECT_EQ(again, all);
    nspdbMuLawToLin(all.data(), lin.data(), 256);
    nspdbLinToMuLaw(lin.data(), again.data(), 256);
    for (int i = 0; i < 256; ++i) // the two zero codes both decode to 0, which encodes as 0xFF
        EXPECT_EQ(again[i], i == 0x7F ? 0xFF : i);
    // Values beyond the 16-bit range saturate; fractions round to nearest.
    const std::vector<double> x = {1e9, -1e9, 99.6};
    std::vector<unsigned char> c(3), ref(3);
    const std::vector<double> y = {32767, -32768, 100};
    nspdbLinToMuLaw(x.data(), c.data(), 3);
    nspdbLinToMuLaw(y.data(), ref.data(), 3);
    EXPECT_EQ(c, ref);
}

} // namespace
