#include "kelrune/native/mathext/detail/BesselSeriesFactor.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "kelrune/native/mathext/detail/BesselGamma.h"

namespace Kelrune::Native::Detail {

namespace {

// The exponential and the sine's ranges.
constexpr double MaxReducedArgument = 0x1p20;

// The logarithm's cells: the leading part's mantissa m in [1 + j/128, 1 +
// (j + 1)/128) is brought near 1 by Reciprocal = 256 / (257 + 2j) (the
// double nearest 1/(1 + (j + 1/2)/128), as IEEE division rounds it), whose
// logarithm log(1/Reciprocal) is kept as a double-double (mpmath, 90
// digits).
struct TLogCell {
    double Reciprocal;
    TDd Log;
};
constexpr int LogCells = 128;
constexpr TLogCell LogCellTable[LogCells] = {
    {0.9961089494163424, {0.003898640415657309, 1.2541659038304982e-19}},
    {0.9884169884169884, {0.01165061721997525, 6.311738528333134e-19}},
    {0.9808429118773946, {0.019342962843130987, -6.612867620320467e-19}},
    {0.973384030418251, {0.026976587698202083, -1.357561021795712e-18}},
    {0.9660377358490566, {0.03455238150665973, -2.5264681161162764e-18}},
    {0.9588014981273408, {0.042071213920687044, -9.713775354759503e-20}},
    {0.9516728624535316, {0.049533935122276676, 1.664443731663614e-18}},
    {0.9446494464944649, {0.05694137640013845, 1.78594464879227e-18}},
    {0.9377289377289377, {0.06429435070539725, 3.475225966814173e-18}},
    {0.9309090909090909, {0.07159365318700882, 4.869195800165027e-19}},
    {0.924187725631769, {0.078840061707776, -4.568340554252506e-18}},
    {0.9175627240143369, {0.08603433734180316, -3.36803314523905e-18}},
    {0.9110320284697508, {0.09317722485418334, 2.8334317358750366e-18}},
    {0.9045936395759717, {0.10026945316367517, -2.822998867357873e-18}},
    {0.8982456140350877, {0.10731173578908804, -4.322456718254657e-18}},
    {0.89198606271777, {0.11430477128005863, 5.977397630760421e-18}},
    {0.8858131487889274, {0.12124924363286965, 2.6827199737801766e-18}},
    {0.8797250859106529, {0.12814582269193006, -4.109471350011548e-18}},
    {0.8737201365187713, {0.13499516453750482, 1.369660501724148e-18}},
    {0.8677966101694915, {0.1417979118602574, -1.2867304346273362e-17}},
    {0.8619528619528619, {0.1485546943231372, -1.1863378834702217e-17}},
    {0.8561872909698997, {0.15526612891112396, 1.1990886572394084e-17}},
    {0.8504983388704319, {0.16193282026931324, -1.3644842250457798e-17}},
    {0.8448844884488449, {0.16855536102980664, 1.0763132959988806e-17}},
    {0.839344262295082, {0.17513433212784915, -2.724105290158387e-18}},
    {0.8338762214983714, {0.18167030310763463, 4.954929708083542e-18}},
    {0.8284789644012945, {0.18816383241818294, 3.741953239550891e-18}},
    {0.8231511254019293, {0.19461546769967167, 1.9890959474466474e-18}},
    {0.8178913738019169, {0.2010257460605908, -4.5707808879306246e-18}},
    {0.8126984126984127, {0.2073951943460706, -5.756619770435678e-18}},
    {0.807570977917981, {0.21372432939771818, -1.2735141289933245e-17}},
    {0.8025078369905956, {0.22001365830528213, 1.1961281714072477e-18}},
    {0.7975077881619937, {0.2262636786504534, 8.337560297889984e-18}},
    {0.7925696594427245, {0.232474878743094, 6.160927890733764e-18}},
    {0.7876923076923077, {0.238647737850175, -1.6128470577184094e-18}},
    {0.7828746177370031, {0.24478272641769092, -7.47089098380464e-18}},
    {0.7781155015197568, {0.25088030628580943, -8.553911523038828e-18}},
    {0.7734138972809668, {0.2569409308975004, 7.175242481751694e-18}},
    {0.7687687687687688, {0.26296504550088134, 1.5718867588147142e-17}},
    {0.764179104477612, {0.26895308734550394, 1.0592604897911732e-17}},
    {0.7596439169139466, {0.2749054858727992, -1.402747850115579e-17}},
    {0.7551622418879056, {0.2808226629008878, -1.0950013154836128e-17}},
    {0.750733137829912, {0.2867050328039543, -2.8116608187823606e-18}},
    {0.7463556851311953, {0.29255300268637746, -5.2811179490291116e-18}},
    {0.7420289855072464, {0.2983669725517973, -1.3287151317641232e-17}},
    {0.7377521613832853, {0.3041473354672968, 7.010822479304778e-18}},
    {0.7335243553008596, {0.3098944777228647, 4.5997359765827076e-18}},
    {0.7293447293447294, {0.3156087789863033, -1.0493698520483516e-17}},
    {0.7252124645892352, {0.32129061245373425, -3.035364123413162e-18}},
    {0.7211267605633803, {0.3269403449958533, -1.5322929902901654e-17}},
    {0.7170868347338936, {0.3325583373000766, -1.8692002087134156e-17}},
    {0.713091922005571, {0.3381449440087164, -2.4651351958263637e-17}},
    {0.7091412742382271, {0.34370051385331846, -1.421331198699375e-17}},
    {0.7052341597796143, {0.3492253897852883, 4.02376954597919e-19}},
    {0.7013698630136986, {0.354719909102929, 2.198105025613807e-17}},
    {0.6975476839237057, {0.3601844035750078, 2.6812351028097144e-17}},
    {0.6937669376693767, {0.3656191995609647, -1.2762016415473489e-17}},
    {0.6900269541778976, {0.37102461812787263, -1.948933773396101e-17}},
    {0.6863270777479893, {0.376400975164253, 2.032121209009643e-17}},
    {0.6826666666666666, {0.3817485814908484, -1.9951991043846497e-17}},
    {0.6790450928381963, {0.3870677429684483, 2.5550894542318646e-17}},
    {0.6754617414248021, {0.3923587606028639, 9.493401229363408e-18}},
    {0.6719160104986877, {0.3976219306471385, -1.8770120125166398e-17}},
    {0.6684073107049608, {0.4028575447010835, 2.0735595335748982e-17}},
    {0.6649350649350649, {0.4080658898082217, 2.2555328171649924e-17}},
    {0.661498708010336, {0.41324724855021927, 1.83564053756299e-17}},
    {0.6580976863753213, {0.41840189913888387, 1.952505810230571e-17}},
    {0.6547314578005116, {0.4235301155058032, -3.671128446641214e-18}},
    {0.6513994910941476, {0.42863216738969867, 1.5023865716575906e-17}},
    {0.6481012658227848, {0.4337083204215594, -4.233377663176456e-18}},
    {0.6448362720403022, {0.43875883620762796, 8.850494198594658e-18}},
    {0.6416040100250626, {0.44378397241030104, -5.239134183313927e-18}},
    {0.6384039900249376, {0.4487839828270067, 2.4596939449035226e-17}},
    {0.6352357320099256, {0.4537591174671205, 8.966360351297184e-18}},
    {0.6320987654320988, {0.4587096226269767, 8.89739309588395e-18}},
    {0.628992628992629, {0.46363574096303256, -2.318971916386853e-17}},
    {0.6259168704156479, {0.46853771156323926, 1.831649987461153e-17}},
    {0.6228710462287105, {0.4734157700166721, -1.6738097350855667e-17}},
    {0.6198547215496368, {0.47827014848147026, -2.5927046143170282e-17}},
    {0.6168674698795181, {0.48310107575113576, -2.0919266382100576e-17}},
    {0.6139088729016786, {0.48790877731923904, 1.9519380098629437e-18}},
    {0.6109785202863962, {0.4926934754425752, 1.9165580353815043e-17}},
    {0.6080760095011877, {0.4974553892028189, -3.710716409978127e-19}},
    {0.6052009456264775, {0.5021947345667155, 3.472303869689812e-17}},
    {0.6023529411764705, {0.5069117244448544, 2.674457896979575e-18}},
    {0.5995316159250585, {0.5116065687490621, 5.4665154936605785e-18}},
    {0.5967365967365967, {0.5162794744484545, 4.080333547829478e-17}},
    {0.5939675174013921, {0.5209306456241853, 1.4017426376082978e-17}},
    {0.5912240184757506, {0.5255602835229274, 2.392692027506939e-18}},
    {0.5885057471264368, {0.5301685866091216, 4.7977752241645524e-17}},
    {0.585812356979405, {0.5347557506160276, 2.5827931609964474e-17}},
    {0.5831435079726651, {0.5393219685956089, 4.145643183164215e-17}},
    {0.5804988662131519, {0.5438674309672835, -2.4887893733251422e-17}},
    {0.5778781038374717, {0.5483923255655733, -2.2248947680151258e-17}},
    {0.5752808988764045, {0.5528968376866776, 1.6015836075564846e-17}},
    {0.5727069351230425, {0.5573811501340064, 2.5286768548149667e-17}},
    {0.5701559020044543, {0.5618454432626918, 4.9026031959620214e-17}},
    {0.5676274944567627, {0.5662898950231159, -1.2205644089016799e-17}},
    {0.565121412803532, {0.5707146810034716, -1.2108711910296867e-17}},
    {0.5626373626373626, {0.575119974471388, -2.1177801889528357e-17}},
    {0.5601750547045952, {0.5795059464146423, 1.3052678089315004e-18}},
    {0.5577342047930284, {0.5838727655809826, 2.6753352477773804e-17}},
    {0.5553145336225597, {0.588220598517086, 4.455131814161311e-17}},
    {0.5529157667386609, {0.5925496096066716, -4.139441474530835e-17}},
    {0.5505376344086022, {0.5968599611077938, 1.361230242186179e-17}},
    {0.5481798715203426, {0.6011518131893347, 3.083693330781544e-17}},
    {0.5458422174840085, {0.6054253239667169, 2.0084268288713302e-17}},
    {0.5435244161358811, {0.6096806495368553, -1.0121969910957006e-17}},
    {0.5412262156448203, {0.6139179440123704, 1.891277770208659e-17}},
    {0.5389473684210526, {0.6181373595550788, -1.653589827962475e-18}},
    {0.5366876310272537, {0.6223390464087787, 3.404611643248449e-18}},
    {0.534446764091858, {0.6265231529313529, 3.737570852476905e-18}},
    {0.5322245322245323, {0.6306898256261987, -3.613150752645848e-17}},
    {0.5300207039337475, {0.6348392091730102, -3.7188914839393193e-17}},
    {0.5278350515463918, {0.6389714464579207, -1.4406044597193659e-18}},
    {0.5256673511293635, {0.6430866786030273, 1.6159833988512732e-17}},
    {0.523517382413088, {0.6471850449953095, -3.2577745344279955e-17}},
    {0.5213849287169042, {0.6512666833149582, 1.3967924159705533e-17}},
    {0.5192697768762677, {0.6553317295631277, -3.911705867306146e-17}},
    {0.5171717171717172, {0.6593803180891278, 4.5449277548859387e-17}},
    {0.5150905432595574, {0.6634125816170662, -1.0168075202042099e-17}},
    {0.5130260521042084, {0.6674286512719563, -1.9461688656926497e-18}},
    {0.5109780439121756, {0.6714286566053024, 3.1081179603786107e-17}},
    {0.5089463220675944, {0.6754127256201768, -1.2023263005697002e-17}},
    {0.5069306930693069, {0.6793809847957973, -1.2107088539268054e-20}},
    {0.504930966469428, {0.6833335591116206, 1.8406949760527185e-18}},
    {0.5029469548133595, {0.6872705720709603, 2.184185453023377e-17}},
    {0.5009784735812133, {0.691192145724142, 1.0222351066223756e-17}},
};
constexpr TDd LogTwo{0.6931471805599453, 2.3190468138462996e-17};

} // namespace

// S.Hi = m 2^E (m in [1, 2), cell j from m's leading seven bits), then
// log S = E log 2 + log(1/R_j) + log(1 + x), x = S R_j 2^-E - 1.
// Error. S R_j 2^-E: R_j 2^-E exact (|E| <= 1000), the product with S
// within 2 u^2 relative (log: below 2^-104.9); m R_j is within (1/256)/(1
// + (j + 1/2)/128) (1 + u) + u of 1 and S.Lo adds u, so |x| < 2^-7.99; x
// itself is exact (v.Hi - 1 by Sterbenz, then TwoSum). log(1 + x) = x -
// x^2/2 + sum_(k=3..9) (-1)^(k+1) x^k/k + r, |r| <= |x|^10/10 / (1 - |x|)
// < 2^-82. x^2/2 from the exact square of x.Hi and 2 x.Hi x.Lo (rounded:
// below 2^-119, x.Lo^2 left out: 2^-122). The terms from x^3 on, below
// 2^-25.5 together, from x.Hi in doubles: x.Hi^3 two roundings, the Horner
// steps and the coefficients' roundings within 3.2 u of the polynomial
// (about 1/3), the last product u: 5.2 u of 2^-25.5 (2^-76.1); x.Hi for x
// moves them by below 2^-76.9. E log 2: LogTwo's rounding times |E| and the
// product's 2 u^2 of |E log 2| <= 694 (below 2^-95.4 together); the table's
// rounding 2^-107; the double-double sums 3 u^2 of their results (the last
// two at most |log S| + 2^-7), the first two 3 u^2 of values below 2^-7.
// Together below 2^-74.9 + 6 u^2 |log S| < 2^-74.8 (|log S| <= 694).
KELRUNE_DD_CLONES TDd LeanLog(TDd S) {
    const uint64_t bits = std::bit_cast<uint64_t>(S.Hi);
    const long exponent = static_cast<long>(bits >> 52) - 1023;
    const TLogCell& cell = LogCellTable[(bits >> 45) & (LogCells - 1)];
    const double scale = std::bit_cast<double>(static_cast<uint64_t>(1023 - exponent) << 52);
    const TDd v = S * (cell.Reciprocal * scale);
    const TDd x = TwoSum(v.Hi - 1.0, v.Lo);
    const double q = x.Hi;
    const TDd square = TwoProd(q, q);
    const TDd halfSquare = FastTwoSum(0.5 * square.Hi, 0.5 * square.Lo + q * x.Lo);
    const double tail =
        q * q * q *
        (1.0 / 3 + q * (-1.0 / 4 + q * (1.0 / 5 + q * (-1.0 / 6 + q * (1.0 / 7 + q * (-1.0 / 8 + q * (1.0 / 9)))))));
    const TDd logOnePlus = (x - halfSquare) + TDd{tail, 0.0};
    return (LogTwo * static_cast<double>(exponent) + cell.Log) + logOnePlus;
}

namespace {

// atan(k/64), k = 0 ... 64, as double-doubles (mpmath, 90 digits).
constexpr int ArcTangentCells = 64;
constexpr TDd ArcTangentTable[ArcTangentCells + 1] = {
    {0.0, 0.0}, {0.015623728620476831, -4.913600136566304e-19},
    {0.031239833430268277, -1.188442711587748e-18}, {0.046840712915969654, -1.655677442254952e-19},
    {0.06241880999595735, -1.5490756308295046e-18}, {0.0779666338315423, 5.804551873143357e-18},
    {0.09347678115858947, -6.2844725995420954e-18}, {0.10894195698986579, 6.8267122072409585e-18},
    {0.12435499454676144, -3.1253241424539383e-18}, {0.13970887428916365, -2.9579864247315813e-18},
    {0.15499674192394097, 9.585415594114324e-18}, {0.1702119252854744, -3.541164079802125e-18},
    {0.18534794999569476, 4.180692268843079e-18}, {0.2003985538258785, 3.1399542871844493e-18},
    {0.21535769969773805, 4.738160130078733e-19}, {0.23021958727684372, 1.2313404529142703e-17},
    {0.24497866312686414, 1.0698755618734451e-17}, {0.2596296294082575, 1.9238754924615304e-17},
    {0.2741674511196588, 8.261353575163773e-18}, {0.2885873618940774, -1.428369957377257e-17},
    {0.3028848683749714, -1.1010827903001369e-17}, {0.31705575320914703, -1.893928924292642e-17},
    {0.3310960767041321, -7.952610375793799e-18}, {0.34500217720710513, -2.2938804755578304e-17},
    {0.35877067027057225, -2.4623815582638635e-17}, {0.3723984466767542, 1.9612311504845653e-17},
    {0.38588266939807375, 2.378822732491941e-17}, {0.39922076957525254, 2.246598105617042e-17},
    {0.4124104415973873, -1.587652227770689e-17}, {0.42544963737004227, 2.3315530741892885e-17},
    {0.43833655985795783, -2.494277030626541e-17}, {0.4510696559885235, -2.2703795229420475e-17},
    {0.4636476090008061, 2.2698777452961687e-17}, {0.4760693303227612, 1.4654487332256713e-17},
    {0.48833395105640554, -1.1373236189329585e-17}, {0.5004408131472942, -4.7181675085518756e-17},
    {0.5123894603107377, -2.5462781472855804e-17}, {0.5241796287829132, 5.520094119641666e-18},
    {0.5358112379604637, -4.0637956834825575e-18}, {0.5472843809874369, 4.923709671396255e-17},
    {0.5585993153435624, -5.4556305485916264e-18}, {0.5697564534829784, 1.2255062085054184e-17},
    {0.5807563535676704, -1.441464378193067e-17}, {0.5915997103351114, 4.920495453686772e-17},
    {0.6022873461349642, 2.950430737228402e-17}, {0.6128202021652414, -3.1552061848586226e-17},
    {0.6231993299340659, 2.672403885140095e-17}, {0.6334258829691446, -2.7290767436015276e-17},
    {0.6435011087932844, 1.5834785051444286e-17}, {0.6534263411807619, 3.5800634857340095e-17},
    {0.6632029927060933, -3.076054864429649e-17}, {0.6728325475937632, -1.899315009714705e-17},
    {0.6823165548747481, 6.943223671560008e-18}, {0.6916566218531999, -8.117151192285796e-18},
    {0.7008544078844502, -1.987626234335816e-17}, {0.7099116184635249, -4.597166450584887e-17},
    {0.7188299996216245, -2.1478388444456983e-17}, {0.7276113326265107, 2.569325697391839e-18},
    {0.7362574289814281, 3.473937648299457e-17}, {0.7447701257160751, 3.708315849135547e-17},
    {0.7531512809621944, -2.4256934659182068e-17}, {0.7614027698055784, 9.850030332752822e-18},
    {0.7695264804056583, -3.704991905602721e-17}, {0.7775243103733478, -2.6676490951944502e-17},
    {0.7853981633974483, 3.061616997868383e-17},
};
constexpr TDd HalfPi{1.5707963267948966, 6.123233995736766e-17};
constexpr TDd Pi{3.141592653589793, 1.2246467991473532e-16};

} // namespace

// With a = |X|, b = |Y| (swapped where b > a, then pi/2 minus the result)
// the first octant's atan(b/a) = atan(c) + atan(tau), c = k/64 nearest b/a,
// tau = (b - c a) / (a + c b); then pi minus that where X < 0 and the
// negative where Y's sign bit is set (as atan2 takes a zero Y).
// Error. b/a in doubles only picks k: |b/a - c| <= 2^-7 + u, |tau| below
// 2^-7 (1 + 2^-45) (the denominator is at least a). c a is exact as TwoProd
// gives it; the numerator's double-double from TwoSum (exact) and one
// rounding of e - p.Lo, below u^2 (b + c a) <= 2u^2 a; the denominator
// within 4 u^2, the division 15 u^2: tau within 2^-100 absolute (the
// division of a subnormal numerator adds below 2^-1070). atan(tau) = tau -
// tau^3/3 + ... + tau^9/9 + r, |r| <= |tau|^11/11 < 2^-80.4; the terms from
// tau^3 on, below 2^-22.6 together, from tau.Hi in doubles: 5.2 u of
// themselves (2^-73.3), tau.Hi for tau moving them by below 2^-74. The
// table's rounding 2^-107, the sums and the differences with pi/2 and pi
// 3 u^2 of values below 4 (with the constants' roundings, below 2^-100).
// Together below 2^-72.6 < LeanArgError.
KELRUNE_DD_CLONES TDd LeanArg(double X, double Y) {
    double a = std::fabs(X), b = std::fabs(Y);
    const bool swapped = b > a;
    if (swapped)
        std::swap(a, b);
    const int k = static_cast<int>(ArcTangentCells * (b / a) + 0.5);
    const double c = k * (1.0 / ArcTangentCells);
    const TDd ca = TwoProd(c, a);
    const TDd head = TwoSum(b, -ca.Hi);
    const TDd numerator = FastTwoSum(head.Hi, head.Lo - ca.Lo);
    const TDd denominator = TwoProd(c, b) + TDd{a, 0.0};
    const TDd tau = numerator / denominator;
    const double t = tau.Hi, t2 = t * t;
    const double tail = t * t2 * (-1.0 / 3 + t2 * (1.0 / 5 + t2 * (-1.0 / 7 + t2 * (1.0 / 9))));
    TDd angle = ArcTangentTable[k] + (tau + TDd{tail, 0.0});
    if (swapped)
        angle = HalfPi - angle;
    if (X < 0.0)
        angle = Pi - angle;
    return std::signbit(Y) ? -angle : angle;
}

// (z/2)^Nu / Gamma(1 + Nu) e^Shift = e^(A + iB), B = Nu arg z, A = Nu
// log|z/2| - log Gamma(1 + Nu) + Shift from order QuickStirlingOrder on;
// below it A = Nu log|z/2| + Shift and the result times
// QuickReciprocalGammaDd. (Shift brings the scaled forms' e^(-|Re z|) or
// e^(-|Im z|) in at no further product.)
//
// Error. log|z/2| = LeanLog(|z|^2/4)/2 (|z|^2 from exact squares, 3 u^2; the
// halving exact) is within LeanLogError/2 + 2^-103 |log|z/2|| + 2^-104, B's
// argument within LeanArgError; the products by Nu add 2 u^2 of their
// values, the difference with log Gamma its bound (QuickLogGammaError (1 +
// Nu) + 2^-72) and 3 u^2 of its value, the sum with Shift 3 u^2 |A|. Errors
// dA, dB in A and B become a relative error |e^(dA + i dB) - 1| <= 1.01
// (|dA| + |dB|) of e^(A + iB) (the sum stays below 2^-50: Nu <= 1024, |A|,
// |B| < 2^20); QuickExp adds QuickExpError, QuickSinCos QuickSinCosError to
// each part (2 QuickSinCosError in modulus), the last products 7 u^2 each;
// all these compound within 1.01 times their sum. Below order 31 the
// product with 1/Gamma(1 + Nu) adds its bound and 7 u^2 (1.01 for the
// compounding).
KELRUNE_DD_CLONES bool QuickSeriesFactor(std::complex<double> z, double Nu, TDdPower& Out, double Shift) {
    const double x = z.real(), y = z.imag() == 0.0 ? 0.0 : z.imag(); // -0 is the upper side too
    const TDd quarterSquare = (TwoProd(x, x) + TwoProd(y, y)) * 0.25;
    if (!(quarterSquare.Hi >= 0x1p-402 && quarterSquare.Hi <= 0x1p38 && Nu >= 0.0 && Nu <= MaxGammaOrder))
        return false;
    const TDd logHalfModulus = LeanLog(quarterSquare) * 0.5;
    const TDd theta = LeanArg(x, y);
    const bool stirling = Nu >= QuickStirlingOrder;
    const TDd power = logHalfModulus * Nu;
    const TDd a = (stirling ? power - QuickLogGamma(Nu) : power) + TDd{Shift, 0.0};
    const TDd b = theta * Nu;
    if (!(std::fabs(a.Hi) < MaxReducedArgument && std::fabs(b.Hi) < MaxReducedArgument))
        return false;
    TDd sin, cos;
    QuickSinCos(b, sin, cos);
    TDd magnitude = QuickExp(a, Out.Exponent);
    const double logError = 0.5 * LeanLogError + 0x1p-103 * std::fabs(logHalfModulus.Hi) + 0x1p-104;
    double exponentError = Nu * logError + 0x1p-105 * std::fabs(power.Hi) + 0x1p-104 * std::fabs(a.Hi);
    if (stirling)
        exponentError += QuickLogGammaError * (1.0 + Nu) + 0x1p-72 + 0x1p-104 * std::fabs(a.Hi - Shift);
    const double angleError = Nu * LeanArgError + 0x1p-105 * std::fabs(b.Hi);
    double error = 1.01 * (1.01 * (exponentError + angleError) + QuickExpError + 2.0 * QuickSinCosError + 0x1p-102);
    if (!stirling) {
        TDdScaled reciprocal;
        if (!QuickReciprocalGammaDd(Nu, reciprocal))
            return false;
        magnitude = magnitude * reciprocal.Mantissa;
        error = 1.01 * (error + reciprocal.RelativeError + 0x1p-103);
    }
    Out.Mantissa = {magnitude * cos, magnitude * sin};
    Out.RelativeError = error;
    return true;
}

// t_0 = 1, t_k = t_(k-1) W / (k (B + k - 1)), each ratio at most 2^-8
// (|W| <= ModulusBound(W) <= 2^-8 B <= 2^-8 k (B + k - 1)): t_1 = W (1/B) in
// double-double, the others in doubles from t_1's leading parts, summed
// until a term's ModulusBound falls to 2^-80 (by k = 10, as |t_k| <=
// 2^-8k / k!).
// Error. t_1: the division 15 u^2, the products 7 u^2, W's own error
// (SeriesInputError): below 2^-98 of |t_1|. A step in doubles: W's leading
// parts (1.5 u of |W|), the complex product (3 u), the denominator from B's
// leading part, the sum and the product by k (3 u), the division (u), W's
// own error: 9 u in all; with t_1's leading parts (1.5 u) term k >= 2 is
// within 1.01 k 9 u of itself (k <= 12). Their sums in doubles: each
// addition u of the moduli so far, below K u of the moduli in each part,
// 2 K u in modulus; the two double-double sums forming 1 + t_1 + the rest,
// 3 u^2 each of a sum below 1.01. The terms left out: below 2^-8 / (1 -
// 2^-8) of the last (ratios at most 2^-8). Underflow in a step: below
// 2^-1070 each. The factor 1.01 for the moduli of the leading parts
// standing for the terms'.
KELRUNE_DD_CLONES bool SumSmallArgument0F1(TDd B, const TDdComplex& W, TSeriesSum& Out) {
    constexpr int MaxTerms = 12;
    if (!(B.Hi >= 1.0 && ModulusBound(W) <= SmallSeriesRatio * B.Hi))
        return false;
    const TDdComplex first = W * (TDd{1.0, 0.0} / B);
    const double wRe = W.Re.Hi, wIm = W.Im.Hi;
    double re = first.Re.Hi, im = first.Im.Hi, sumRe = 0.0, sumIm = 0.0, moduli = 0.0, weighted = 0.0;
    for (int k = 2; k <= MaxTerms; ++k) {
        const double denominator = k * (B.Hi + (k - 1));
        const double nextRe = re * wRe - im * wIm, nextIm = re * wIm + im * wRe;
        re = nextRe / denominator;
        im = nextIm / denominator;
        sumRe += re;
        sumIm += im;
        const double modulus = std::fabs(re) + std::fabs(im);
        moduli += modulus;
        weighted += k * modulus;
        if (modulus <= 0x1p-80) {
            Out.Sum = TDdComplex{{TDd{1.0, 0.0} + first.Re}, first.Im} + TDdComplex{{sumRe, 0.0}, {sumIm, 0.0}};
            Out.Error = 1.01 * (0x1p-98 * ModulusBound(first) + 1.01 * 0x1.2p-50 * weighted +
                                2.0 * k * 0x1p-53 * moduli + 0x1p-102 + 0x1.02p-8 * modulus + k * 0x1p-1070);
            return true;
        }
    }
    return false;
}

} // namespace Kelrune::Native::Detail
