#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/numerics/Probabilities.h"

using namespace Kelrune;

namespace {

// Relative error, with an absolute floor for references near zero.
double Err(double Got, double Want) {
    if (Got == Want)
        return 0;
    return std::fabs(Got - Want) / std::fmax(std::fabs(Want), 1e-300);
}

struct TPoint {
    double X, Pdf, Cdf;
};
struct TQuantile {
    double P, X;
};
struct TDistCase {
    const char* Name;
    std::function<double(double)> Pdf, Cdf, Inv;
    std::vector<TPoint> Points;
    std::vector<TQuantile> Quantiles;
};

// Density, distribution and inverse of every distribution against scipy.stats
// (values computed with scipy 1.10 and embedded), at central points and tails.
// Two references come from closed forms evaluated without cancellation, since
// scipy's own formulas lose digits there: the Cauchy CDF far left,
// atan2(2, 1000001)/pi, and the Pareto CDF just above the scale,
// -expm1(-k log1p((x - a)/a)). The medians of the t distribution are 0.
// Tolerances: density and distribution 1e-12 relative; inverses 1e-9 relative
// (the Newton inverses stop at a step of 2^-26 relative, which leaves about
// that much after the quadratic last step).
void CheckDistribution(const TDistCase& C, double PdfTol, double CdfTol, double InvTol) {
    for (const TPoint& Pt : C.Points) {
        EXPECT_LE(Err(C.Pdf(Pt.X), Pt.Pdf), PdfTol) << C.Name << " pdf x=" << Pt.X << " got " << C.Pdf(Pt.X);
        EXPECT_LE(Err(C.Cdf(Pt.X), Pt.Cdf), CdfTol) << C.Name << " cdf x=" << Pt.X << " got " << C.Cdf(Pt.X);
    }
    for (const TQuantile& Q : C.Quantiles)
        EXPECT_LE(Err(C.Inv(Q.P), Q.X), InvTol) << C.Name << " inv p=" << Q.P << " got " << C.Inv(Q.P);
}

const std::vector<TDistCase>& ContinuousCases() {
    static const std::vector<TDistCase> Cases = {
        {"Beta(2.5,3.5)",
         [](double X) { return BetaPDF(X, 2.5, 3.5); },
         [](double X) { return BetaCDF(X, 2.5, 3.5); },
         [](double P) { return BetaCDFInv(P, 2.5, 3.5); },
         {{1e-06, 2.7162375714958682e-08, 1.0864958046672592e-14},
          {0.01, 0.026488466989764398, 0.00010672090217497822},
          {0.3, 1.8297671231132155, 0.29675298929566646},
          {0.5, 1.697652726313551, 0.6697652726313549},
          {0.9, 0.07333859777674538, 0.9978262271572729},
          {0.999, 8.576637809140347e-07, 0.9999999997548714}},
         {{1e-08, 0.0002430322262001122},
          {0.01, 0.06394796069062222},
          {0.3, 0.3017723232475053},
          {0.5, 0.40684494089319373},
          {0.9, 0.6731526027354175},
          {0.999999, 0.989209902698626}}},
        {"Beta(0.5,0.7)",
         [](double X) { return BetaPDF(X, 0.5, 0.7); },
         [](double X) { return BetaCDF(X, 0.5, 0.7); },
         [](double P) { return BetaCDFInv(P, 0.5, 0.7); },
         {{0.0001, 39.908682551452834, 0.007981576867897414},
          {0.2, 0.9541405819570483, 0.3647092086118655},
          {0.5, 0.6948296752661897, 0.6003642321330016},
          {0.95, 1.0057766707843825, 0.9292394974945294}},
         {{0.001, 1.569752374777285e-06},
          {0.2, 0.061999574599043594},
          {0.5, 0.3610839131320438},
          {0.95, 0.9693759361774907}}},
        {"Beta(30,2)",
         [](double X) { return BetaPDF(X, 30, 2); },
         [](double X) { return BetaCDF(X, 30, 2); },
         [](double P) { return BetaCDFInv(P, 30, 2); },
         {{0.5, 8.661299943923945e-07, 1.4901161193847656e-08},
          {0.9, 4.38041968843901, 0.1695646331008649},
          {0.99, 6.948700477283855, 0.9616104854047645}},
         {{1e-06, 0.5783111131145663},
          {0.1, 0.8802307618874051},
          {0.5, 0.9464479478829972},
          {0.99, 0.995140511451942}}},
        {"Cauchy(2,1)",
         [](double X) { return CauchyPDF(X, 2, 1); },
         [](double X) { return CauchyCDF(X, 2, 1); },
         [](double P) { return CauchyCDFInv(P, 2, 1); },
         {{-1000000.0, 6.366184991274e-13, 6.366191357475968e-07},
          {-3.0, 0.03183098861837907, 0.14758361765043326},
          {1.0, 0.15915494309189535, 0.5},
          {2.5, 0.10185916357881303, 0.7048327646991335},
          {100.0, 6.492807469327703e-05, 0.9935703718437249}},
         {{1e-06, -636618.7723556381}, {0.1, -5.155367074350505}, {0.5, 1.0}, {0.75, 3.0}, {0.999, 637.6176779711282}}},
        {"ChiSquare(3)",
         [](double X) { return ChiSquarePDF(X, 3); },
         [](double X) { return ChiSquareCDF(X, 3); },
         [](double P) { return ChiSquareCDFInv(P, 3); },
         {{1e-05, 0.0012615599531945441, 8.410416508787017e-09},
          {0.5, 0.2196956447338612, 0.08110858834532418},
          {3.0, 0.1541803298037693, 0.6083748237289109},
          {10.0, 0.008500366602520343, 0.9814338645369568},
          {60.0, 2.8916866760980893e-13, 0.9999999999994121}},
         {{1e-06, 0.00024181048720124264},
          {0.05, 0.35184631774927144},
          {0.5, 2.3659738843753377},
          {0.95, 7.814727903251179},
          {0.999999, 30.66484970615427}}},
        {"ChiSquare(40)",
         [](double X) { return ChiSquarePDF(X, 40); },
         [](double X) { return ChiSquareCDF(X, 40); },
         [](double P) { return ChiSquareCDFInv(P, 40); },
         {{10.0, 5.2824215498513e-07, 3.452135820914455e-07},
          {39.0, 0.045267926482261904, 0.48485574668593745},
          {80.0, 4.799941476173076e-05, 0.9998236971022614}},
         {{1e-06, 10.727973172363303}, {0.5, 39.33534484661134}, {0.99, 63.690739751564465}}},
        {"Exp(2.5)",
         [](double X) { return ExpPDF(X, 2.5); },
         [](double X) { return ExpCDF(X, 2.5); },
         [](double P) { return ExpCDFInv(P, 2.5); },
         {{1e-09, 0.39999999984, 3.9999999992e-10},
          {0.5, 0.3274923012311927, 0.18126924692201815},
          {2.5, 0.14715177646857697, 0.6321205588285577},
          {40.0, 4.5014069887703645e-08, 0.9999998874648253}},
         {{1e-10, 2.500000000125e-10},
          {0.3, 0.8916873598468311},
          {0.5, 1.7328679513998633},
          {0.999999, 34.53877639483879}}},
        {"F(3,7)",
         [](double X) { return FPDF(X, 3, 7); },
         [](double X) { return FCDF(X, 3, 7); },
         [](double P) { return FCDFInv(P, 3, 7); },
         {{0.01, 0.22378887323809846, 0.0015047529598882995},
          {0.5, 0.6123581302772119, 0.3059636124311863},
          {1.0, 0.38425109585377515, 0.5529203865315163},
          {4.0, 0.031036812005802324, 0.9403691778487973},
          {50.0, 2.848405757029119e-06, 0.9999571896396127}},
         {{0.0001, 0.0016289847467397358},
          {0.1, 0.18989043672042047},
          {0.5, 0.8709442531872845},
          {0.95, 4.346831399907815},
          {0.9999, 38.676451131044416}}},
        {"F(20,40)",
         [](double X) { return FPDF(X, 20, 40); },
         [](double X) { return FCDF(X, 20, 40); },
         [](double P) { return FCDFInv(P, 20, 40); },
         {{0.3, 0.05814833601020346, 0.0026703813425784915},
          {1.0, 1.0201016212832639, 0.517250563357318},
          {2.5, 0.020293910661754382, 0.9932758227925007}},
         {{0.01, 0.3710921268007489}, {0.5, 0.9832262707366524}, {0.99, 2.3688761223373955}}},
        {"Gamma(2.5,1.5)",
         [](double X) { return GammaPDF(X, 2.5, 1.5); },
         [](double X) { return GammaCDF(X, 2.5, 1.5); },
         [](double P) { return GammaCDFInv(P, 2.5, 1.5); },
         {{0.0001, 2.729648334188918e-07, 1.0918801313043207e-11},
          {0.5, 0.06915535766981622, 0.015252120981490966},
          {3.0, 0.19196788093577968, 0.4505840486472198},
          {10.0, 0.01098598765331152, 0.9795525180541848},
          {50.0, 3.2218693770757554e-13, 0.9999999999994946}},
         {{1e-08, 0.001530552918702401},
          {0.05, 0.8591071695463269},
          {0.5, 3.263595143321645},
          {0.95, 8.302873270137264},
          {0.999999, 26.916140159707815}}},
        {"Gamma(0.3,2)",
         [](double X) { return GammaPDF(X, 0.3, 2); },
         [](double X) { return GammaCDF(X, 0.3, 2); },
         [](double P) { return GammaCDFInv(P, 0.3, 2); },
         {{1e-06, 4303.202283407186, 0.014344013128284525},
          {0.1, 1.294426080853524, 0.4484368621065926},
          {1.0, 0.16468147110855227, 0.8138118046743924},
          {10.0, 0.00036502244464951746, 0.9993486812492816}},
         {{0.0001, 6.47288045320729e-14},
          {0.2, 0.0065406790493698986},
          {0.5, 0.14626227173390396},
          {0.99, 5.2788183141410645}}},
        {"Gamma(150,0.5)",
         [](double X) { return GammaPDF(X, 150, 0.5); },
         [](double X) { return GammaCDF(X, 150, 0.5); },
         [](double P) { return GammaCDFInv(P, 150, 0.5); },
         {{60.0, 0.002528690497289884, 0.004563441304151236},
          {75.0, 0.0651108189136691, 0.5108582297493597},
          {90.0, 0.003826699517335555, 0.9900898814275666}},
         {{1e-06, 49.39923174638736}, {0.5, 74.83339933730451}, {0.999, 95.35631213010288}}},
        {"LogNormal(0.5,0.8)",
         [](double X) { return LogNormalPDF(X, 0.5, 0.8); },
         [](double X) { return LogNormalCDF(X, 0.5, 0.8); },
         [](double P) { return LogNormalCDFInv(P, 0.5, 0.8); },
         {{0.01, 7.160090675023628e-08, 8.770220574467518e-11},
          {0.5, 0.3279692407270728, 0.06792379675498926},
          {1.65, 0.3022288583813425, 0.5003866188492031},
          {5.0, 0.03812685477001987, 0.9172482234787089},
          {100.0, 9.548134371376747e-09, 0.9999998562504233}},
         {{1e-12, 0.005930854015478458},
          {0.01, 0.2563841689945863},
          {0.5, 1.6487212707001282},
          {0.9, 4.596252292620807},
          {0.999999999, 199.98565034146085}}},
        {"Maxwell(2)",
         [](double X) { return MaxwellPDF(X, 2); },
         [](double X) { return MaxwellCDF(X, 2); },
         [](double P) { return MaxwellCDFInv(P, 2); },
         {{0.01, 0.00022565326696410228, 7.522076445089201e-07},
          {0.5, 0.4393912894677225, 0.08110858834532421},
          {1.0, 0.8302149948411894, 0.42759329552912034},
          {3.0, 0.0025065549350414577, 0.9995601503471612},
          {6.0, 1.8844568922594582e-14, 0.9999999999999984}},
         {{1e-06, 0.010995692047371157},
          {0.1, 0.5405434183093821},
          {0.5, 1.087652031758167},
          {0.9, 1.767963324162909},
          {0.999999, 3.91566403730927}}},
        {"Normal(1,2)",
         [](double X) { return NormalPDF(X, 1, 2); },
         [](double X) { return NormalCDF(X, 1, 2); },
         [](double P) { return NormalCDFInv(P, 1, 2); },
         {{-40.0, 1.1059921901052853e-92, 1.0764673258790346e-93},
          {-5.0, 0.002215924205969004, 0.0013498980316300933},
          {0.0, 0.17603266338214973, 0.3085375387259869},
          {1.0, 0.19947114020071635, 0.5},
          {3.5, 0.09132454269451096, 0.8943502263331446},
          {12.0, 5.3848800212716394e-08, 0.9999999810104375}},
         {{1e-300, -73.0941925987224},
          {1e-20, -17.524680179596817},
          {1e-06, -8.506848617645797},
          {0.1, -1.5631031310892007},
          {0.5, 1.0},
          {0.7, 2.0488010254160813},
          {0.9, 3.5631031310892007},
          {0.999999999999, 15.068973820095671}}},
        {"Pareto(2.5,1.5)",
         [](double X) { return ParetoPDF(X, 2.5, 1.5); },
         [](double X) { return ParetoCDF(X, 2.5, 1.5); },
         [](double P) { return ParetoCDFInv(P, 2.5, 1.5); },
         {{1.5, 1.6666666666666667, 0.0},
          {1.5000001, 1.6666662777778365, 1.6666664731953533e-07},
          {2.0, 0.6089241120359336, 0.5128607103712532},
          {10.0, 0.0021785531322416713, 0.9912857874710334},
          {10000.0, 6.889189901577687e-14, 0.9999999997244324}},
         {{0.0, 1.5}, {1e-10, 1.50000000006}, {0.5, 1.9792618661593413}, {0.99, 9.464360167202896}}},
        {"Rayleigh(1.5)",
         [](double X) { return RayleighPDF(X, 1.5); },
         [](double X) { return RayleighCDF(X, 1.5); },
         [](double P) { return RayleighCDFInv(P, 1.5); },
         {{1e-05, 4.444444444345681e-06, 2.2222222221975315e-11},
          {0.5, 0.21021321531261453, 0.054040531093234534},
          {1.5, 0.40435377314175563, 0.3934693402873666},
          {6.0, 0.0008945670077400318, 0.9996645373720975},
          {12.0, 6.75422162618355e-14, 0.9999999999999873}},
         {{1e-12, 2.1213203435601727e-06},
          {0.2, 1.0020708462548664},
          {0.5, 1.7661150337732119},
          {0.999999, 7.884782654627191}}},
        {"Student(1)",
         [](double X) { return StudentPDF(X, 1); },
         [](double X) { return StudentCDF(X, 1); },
         [](double P) { return StudentCDFInv(P, 1); },
         {{-100.0, 3.1827805837795295e-05, 0.0031829927649082547},
          {-1.0, 0.15915494309189537, 0.24999999999999978},
          {0.0, 0.31830988618379075, 0.5},
          {0.3, 0.2920274185172392, 0.5927735790777423},
          {20.0, 0.0007937902398598273, 0.9840977487438236}},
         {{1e-05, -31830.98860820534},
          {0.1, -3.077683537207806},
          {0.5, 0.0},
          {0.7, 0.7265425280172025},
          {0.999, 318.3088389855419}}},
        {"Student(5)",
         [](double X) { return StudentPDF(X, 5); },
         [](double X) { return StudentCDF(X, 5); },
         [](double P) { return StudentCDFInv(P, 5); },
         {{-30.0, 6.401741489594478e-08, 3.8593243102480234e-07},
          {-2.0, 0.06509031032621647, 0.05096973941492914},
          {0.0, 0.37960668982249446, 0.5},
          {0.7, 0.28676545757669786, 0.7424255258425918},
          {4.0, 0.005123727051917914, 0.9948382922595843}},
         {{1e-06, -24.771029720535676},
          {0.025, -2.57058183661474},
          {0.3, -0.5594296444681034},
          {0.5, 0.0},
          {0.9, 1.4758840487820273},
          {0.99999, 15.546854539811914}}},
        {"Student(60)",
         [](double X) { return StudentPDF(X, 60); },
         [](double X) { return StudentCDF(X, 60); },
         [](double P) { return StudentCDFInv(P, 60); },
         {{-5.0, 9.67022305354013e-06, 2.6440121053371307e-06},
          {0.5, 0.3499642346030314, 0.6905480202810086},
          {3.0, 0.005595210866887561, 0.9980361513335138}},
         {{1e-05, -4.631251938499336}, {0.4, -0.2544733949736412}, {0.975, 2.0002978210582616}}},
        {"Uniform(-1,3)",
         [](double X) { return UniformPDF(X, -1, 3); },
         [](double X) { return UniformCDF(X, -1, 3); },
         [](double P) { return UniformCDFInv(P, -1, 3); },
         {{-1.0, 0.25, 0.0}, {0.0, 0.25, 0.25}, {2.9, 0.25, 0.975}, {3.0, 0.25, 1.0}},
         {{0.0, -1.0}, {0.25, 0.0}, {1.0, 3.0}}},
        {"Weibull(0.5,1.7)",
         [](double X) { return WeibullPDF(X, 0.5, 1.7); },
         [](double X) { return WeibullCDF(X, 0.5, 1.7); },
         [](double P) { return WeibullCDFInv(P, 0.5, 1.7); },
         {{1e-06, 5.363137427912451e-05, 3.154786722351205e-11},
          {0.3, 0.3430508350813937, 0.0625358323463795},
          {1.5, 0.4169269369108594, 0.630701836462986},
          {8.0, 1.3005801056579955e-07, 0.9999999643092898}},
         {{1e-09, 7.637633617015008e-06},
          {0.3, 0.8197990490091402},
          {0.5, 1.2118374966512933},
          {0.999999, 7.044992739251779}}},
    };
    return Cases;
}

const std::vector<TDistCase>& DiscreteCases() {
    static const std::vector<TDistCase> Cases = {
        {"Binom(12,0.3)",
         [](double X) { return BinomPDF(X, 12, 0.3); },
         [](double X) { return BinomCDF(X, 12, 0.3); },
         [](double P) { return BinomCDFInv(P, 12, 0.3); },
         {{0.0, 0.01384128720099999, 0.013841287201000013},
          {1.0, 0.07118376274799997, 0.08502504994899993},
          {3.0, 0.23970042557999985, 0.4925157734350003},
          {7.0, 0.029111471928000003, 0.99051062887},
          {11.0, 1.4880347999999997e-05, 0.999999468559},
          {12.0, 5.314409999999998e-07, 1.0}},
         {{0.01, 0.0}, {0.5, 4.0}, {0.9, 6.0}, {0.999999, 11.0}}},
        {"Binom(2000,0.5)",
         [](double X) { return BinomPDF(X, 2000, 0.5); },
         [](double X) { return BinomCDF(X, 2000, 0.5); },
         [](double P) { return BinomCDFInv(P, 2000, 0.5); },
         {{900.0, 8.004611877464882e-07, 4.228544767751906e-06},
          {1000.0, 0.017839011145854313, 0.5089195055729268},
          {1100.0, 8.004611877464882e-07, 0.99999657191642}},
         {{0.001, 931.0}, {0.5, 1000.0}, {0.99, 1052.0}}},
        {"Geometric(0.2)",
         [](double X) { return GeometricPDF(X, 0.2); },
         [](double X) { return GeometricCDF(X, 0.2); },
         [](double P) { return GeometricCDFInv(P, 0.2); },
         {{0.0, 0.2, 0.2},
          {1.0, 0.16000000000000003, 0.36},
          {5.0, 0.06553600000000002, 0.737856},
          {60.0, 3.064991081731788e-07, 0.9999987740035673}},
         {{0.1, 0.0}, {0.5, 3.0}, {0.999, 30.0}}},
        {"HypGeometric(50,20,10)",
         [](double X) { return HypGeometricPDF(X, 50, 20, 10); },
         [](double X) { return HypGeometricCDF(X, 50, 20, 10); },
         [](double P) { return HypGeometricCDFInv(P, 50, 20, 10); },
         {{0.0, 0.002924863842545261, 0.002924863842545261},
          {2.0, 0.10825794741888305, 0.13903865738090698},
          {4.0, 0.28005860310537134, 0.645026889882208},
          {9.0, 0.0004905240995824787, 0.9999820141163487},
          {10.0, 1.798588365135755e-05, 1.0}},
         {{0.01, 1.0}, {0.5, 4.0}, {0.95, 6.0}}},
        {"NegBinom(4,0.35)",
         [](double X) { return NegBinomPDF(X, 4, 0.35); },
         [](double X) { return NegBinomCDF(X, 4, 0.35); },
         [](double P) { return NegBinomCDFInv(P, 4, 0.35); },
         {{0.0, 0.015006249999999997, 0.015006249999999997},
          {3.0, 0.08242182812499994, 0.19984573437499992},
          {7.0, 0.08827686874042971, 0.5744498523845702},
          {30.0, 0.00019977780555166302, 0.9995138217322489},
          {60.0, 3.548006440828602e-09, 0.9999999924278663}},
         {{0.01, 0.0}, {0.5, 7.0}, {0.99, 21.0}, {0.999999999, 66.0}}},
        {"Poisson(3.5)",
         [](double X) { return PoissonPDF(static_cast<int32_t>(X), 3.5); },
         [](double X) { return PoissonCDF(X, 3.5); },
         [](double P) { return PoissonCDFInv(P, 3.5); },
         {{0.0, 0.0301973834223185, 0.0301973834223185},
          {1.0, 0.10569084197811475, 0.13588822540043327},
          {3.0, 0.215785469038651, 0.536632667900785},
          {10.0, 0.0022955498270153577, 0.998980605562383},
          {25.0, 7.780808797389359e-14, 0.999999999999988}},
         {{0.01, 0.0}, {0.5, 3.0}, {0.999, 11.0}, {0.999999999999, 23.0}}},
        {"Poisson(800)",
         [](double X) { return PoissonPDF(static_cast<int32_t>(X), 800); },
         [](double X) { return PoissonCDF(X, 800); },
         [](double P) { return PoissonCDFInv(P, 800); },
         {{700.0, 2.2040631730729254e-05, 0.00016609078555177714},
          {800.0, 0.014103270421591058, 0.5094016579999424},
          {950.0, 2.2607111203866624e-08, 0.9999998840296618}},
         {{1e-06, 669.0}, {0.5, 800.0}, {0.999, 889.0}}},
        {"UniformD(8)",
         [](double X) { return UniformDPDF(X, 8); },
         [](double X) { return UniformDCDF(X, 8); },
         [](double P) { return UniformDCDFInv(P, 8); },
         {{1.0, 0.125, 0.125}, {4.0, 0.125, 0.5}, {8.0, 0.125, 1.0}},
         {{0.01, 1.0}, {0.5, 4.0}, {1.0, 8.0}}},
    };
    return Cases;
}

TEST(ProbabilitiesDist, ContinuousAgreeWithScipy) {
    for (const TDistCase& C : ContinuousCases())
        CheckDistribution(C, 1e-12, 1e-12, 1e-9);
}

// Probabilities to 1e-11 relative (long sums of terms); inverses exactly.
TEST(ProbabilitiesDist, DiscreteAgreeWithScipy) {
    for (const TDistCase& C : DiscreteCases())
        CheckDistribution(C, 1e-11, 1e-11, 0);
}

} // namespace

namespace {

constexpr double kMaxDouble = 1.797693134862315e308;

TEST(ProbabilitiesDist, EdgesOfTheDomains) {
    EXPECT_EQ(NormalCDFInv(0.5, 0, 1), 0);
    EXPECT_EQ(NormalCDFInv(0, 0, 1), -INF);
    EXPECT_EQ(NormalCDFInv(1, 0, 1), INF);
    EXPECT_DOUBLE_EQ(CauchyPDF(0, 1, 0), 1 / PI);
    EXPECT_EQ(BinomPDF(2.5, 5, 0.5), 0);
    EXPECT_DOUBLE_EQ(BinomPDF(2, 5, 0.5), 0.3125);
    EXPECT_EQ(BinomCDF(-1, 5, 0.5), 0);
    EXPECT_EQ(BinomCDF(5, 5, 0.5), 1);
    EXPECT_EQ(GammaCDFInv(1, 2, 3), INF);
    EXPECT_EQ(GammaCDFInv(0, 2, 3), 0);
    EXPECT_NEAR(MaxwellCDF(60, 1), 1, 1e-15);
    EXPECT_NEAR(MaxwellCDFInv(MaxwellCDF(1.3, 2), 2), 1.3, 1.3 * 1.5e-8);
    EXPECT_EQ(GeometricCDF(3, 1), 1);
    EXPECT_EQ(GeometricPDF(0, 1), 1);
    EXPECT_EQ(GeometricPDF(1, 1), 0);
    EXPECT_EQ(PoissonCDFInv(1, 2), kMaxDouble);
    EXPECT_EQ(PoissonPDF(-1, 2), 0);
    EXPECT_EQ(PoissonCDF(2, 2), JGamma(3, 2));
    EXPECT_EQ(HypGeometricCDFInv(0, 10, 5, 3), 0);
    EXPECT_EQ(HypGeometricCDFInv(1, 10, 5, 3), 3);
    EXPECT_EQ(BetaPDF(0, 0.5, -1), INF); // the pole wins over the bad parameter
    EXPECT_EQ(GammaPDF(0, 0.5, -1), INF);
    EXPECT_EQ(WeibullPDF(0, -1, 0.5), INF);
    EXPECT_EQ(GammaPDF(0, 1, 4), 0.25);
    EXPECT_EQ(WeibullPDF(0, 3, 1), 3);
    EXPECT_EQ(StudentCDFInv(1, 1), Tan(PI / 2));
    EXPECT_EQ(StudentCDFInv(1, 5), kMaxDouble);
    EXPECT_EQ(StudentCDFInv(0, 5), -kMaxDouble);
    EXPECT_EQ(FCDFInv(1, 3, 4), INF);
    EXPECT_EQ(FCDFInv(1.5, 3, 4), 0);
    EXPECT_EQ(LogNormalCDFInv(0, 0, 1), 0);
    EXPECT_EQ(LogNormalCDFInv(1, 0, 1), INF);
    EXPECT_EQ(ParetoCDFInv(1, 2, 1), INF);
    EXPECT_EQ(RayleighCDFInv(1, 2), INF);
    EXPECT_EQ(WeibullCDFInv(1, 2, 3), INF);
    EXPECT_EQ(GeometricCDFInv(1, 0.3), INF);
    EXPECT_EQ(NegBinomCDFInv(1, 3, 0.3), INF);
    EXPECT_EQ(BetaCDFInv(0, 2, 3), 0);
    EXPECT_EQ(BetaCDFInv(1, 2, 3), 1);
    EXPECT_EQ(UniformDCDF(9, 8), 1);
    EXPECT_EQ(UniformDCDF(0.5, 8), 0);
    EXPECT_EQ(FermiDiracPDF(2, 1, -2), 0.5);
}

// Every point outside a domain gives NaN, never an exception.
TEST(ProbabilitiesDist, OutsideTheDomainIsNaN) {
    const double Results[] = {
        NormalPDF(0, 0, 0),
        NormalCDFInv(1.5, 0, 1),
        BetaCDF(0.5, 0, 1),
        BetaCDFInv(-0.1, 2, 2),
        BetaPDF(1.5, 2, 2),
        ChiSquareCDF(1, 0),
        ChiSquareCDFInv(0.5, -1),
        ExpPDF(1, 0),
        FPDF(1, 0, 3),
        GammaCDF(1, 2, 0),
        GammaCDFInv(2, 2, 1),
        LogNormalPDF(0, 0, 1),
        LogNormalCDFInv(-1, 0, 1),
        MaxwellPDF(-1, 1),
        MaxwellCDFInv(0.5, 0),
        ParetoPDF(0.5, 2, 1),
        ParetoCDFInv(1.2, 2, 1),
        RayleighCDF(-1, 1),
        StudentPDF(0, 0),
        StudentCDFInv(2, 3),
        UniformPDF(0, 1, 1),
        UniformCDFInv(2, 0, 1),
        WeibullCDF(1, 0, 1),
        WeibullCDFInv(-0.5, 1, 1),
        BinomPDF(6, 5, 0.5),
        BinomCDF(1, 5, 1.5),
        BinomCDFInv(0.5, -1, 0.5),
        GeometricPDF(1, 0),
        GeometricCDF(-1, 0.5),
        GeometricCDFInv(2, 0.5),
        HypGeometricPDF(1, 10, 11, 3),
        HypGeometricCDF(4, 10, 5, 3),
        HypGeometricCDFInv(2, 10, 5, 3),
        NegBinomPDF(1, 0, 0.5),
        NegBinomCDF(-1, 2, 0.5),
        NegBinomCDFInv(0.5, 2, 1.5),
        PoissonPDF(1, 0),
        PoissonCDF(1, -1),
        PoissonCDFInv(0.5, 0),
        UniformDPDF(1, 0),
        UniformDCDFInv(0, 5),
        NormalCDF(NAN, 0, 1),
        GammaPDF(NAN, 2, 1),
        BinomPDF(NAN, 5, 0.5),
        PoissonCDF(NAN, 2),
    };
    for (size_t I = 0; I < std::size(Results); ++I)
        EXPECT_TRUE(std::isnan(Results[I])) << "case " << I;
}

// Values that the plain Newton inverses, summations and 1 - CDF forms got
// wrong (no convergence, 0 for a tiny tail, digits lost), against mpmath at 50
// digits (closed forms where there are: F(1, 1) is 2/pi atan(sqrt x), the
// Cauchy tail atan2(1, -x)/pi, P(a, a) = 1/2 + 1/(3 sqrt(2 pi a)) + O(a^-3/2)).
// Where the true quantile lies below the smallest double the answer is 0.
TEST(ProbabilitiesDist, HardCasesAgreeWithMpmath) {
    struct TCase {
        const char* Name;
        double Got, Want, Tol;
    };
    const double Eps52 = std::ldexp(1.0, -52);
    const TCase Cases[] = {
        {"BetaCDFInv(1e-20, 1, 1)", BetaCDFInv(1e-20, 1, 1), 1e-20, 1e-15},
        {"BetaCDFInv(0.99999, 30, 0.7)", BetaCDFInv(0.99999, 30, 0.7), 0.9999999978974463, 1e-16},
        {"BetaCDFInv(1e-5, 0.05, 7)", BetaCDFInv(1e-5, 0.05, 7), 8.948586066765569e-102, 1e-13},
        {"BetaCDFInv(0.5, 0.1, 0.02)", BetaCDFInv(0.5, 0.1, 0.02), 0.9999999999930527, 1e-16},
        {"BetaCDFInv(1e-6, 0.01, 0.01)", BetaCDFInv(1e-6, 0.01, 0.01), 0, 0},
        {"GammaCDFInv(0.05, 0.01, 5)", GammaCDFInv(0.05, 0.01, 5), 2.2327675094552007e-130, 1e-13},
        {"GammaCDFInv(1e-6, 0.01, 1)", GammaCDFInv(1e-6, 0.01, 1), 0, 0},
        {"GammaCDFInv(1 - 2^-53, 2.5, 1)", GammaCDFInv(1 - Eps52 / 2, 2.5, 1), 42.09751611826066, 1e-14},
        {"ChiSquareCDFInv(1e-300, 1)", ChiSquareCDFInv(1e-300, 1), 0, 0},
        {"ChiSquareCDFInv(1 - 2^-52, 1)", ChiSquareCDFInv(1 - Eps52, 1), 67.39648382445012, 1e-14},
        {"FCDFInv(1e-5, 1, 1)", FCDFInv(1e-5, 1, 1), 2.4674011006782115e-10, 1e-14},
        {"StudentCDFInv(1e-300, 3)", StudentCDFInv(1e-300, 3), -1.033110836044653e+100, 1e-13},
        {"StudentCDFInv(0.5000001, 3)", StudentCDFInv(0.5000001, 3), 2.720699044919316e-07, 1e-9},
        {"IGamma(1e12, 1e12)", IGamma(1e12, 1e12), 0.5000001329807602, 1e-15},
        {"JGamma(1e-10, 0.5)", JGamma(1e-10, 0.5), 5.5977359480549876e-11, 1e-13},
        {"StudentCDF(-1e100, 1)", StudentCDF(-1e100, 1), 3.183098861837907e-101, 1e-15},
        {"StudentCDF(-30, 5)", StudentCDF(-30, 5), 3.8593243102480255e-07, 1e-13},
        {"StudentCDF(1e-8, 5)", StudentCDF(1e-8, 5), 0.5000000037960669, 1e-15},
        {"BinomCDF(980, 1000, 0.999)", BinomCDF(980, 1000, 0.999), 1.3357486992362778e-19, 1e-12},
        {"FCDF(2.4674015085797204e-20, 1, 1)", FCDF(2.4674015085797204e-20, 1, 1), 1.0000000827403707e-10, 1e-13},
        {"FermiDiracPDF(17.8222..., 40, 3.3818...)", FermiDiracPDF(17.822202731826081, 40, 3.3818798769697125),
         8.47024864444e-312, 1e-10},
        {"PoissonPDF(1e7, 1e7)", PoissonPDF(10000000, 1e7), 0.0001261566250497028, 1e-13},
        {"PoissonCDF(1e7 + 0.5, 1e7)", PoissonCDF(1e7 + 0.5, 1e7), 0.500084104416326, 1e-13},
        {"PoissonCDF(1e9 - 1e5, 1e9)", PoissonCDF(1e9 - 1e5, 1e9), 0.0007826161253353164, 1e-12},
        {"BinomPDF(250000, 500000, 0.5)", BinomPDF(250000, 500000, 0.5), 0.00112837860290607, 1e-13},
        {"NegBinomPDF(1e6, 5, 1e-5)", NegBinomPDF(1e6, 5, 1e-5), 1.8915880744083334e-07, 1e-12},
        {"NegBinomCDF(3e5, 5, 1e-5)", NegBinomCDF(3e5, 5, 1e-5), 0.18474431697755314, 1e-12},
    };
    for (const TCase& C : Cases)
        EXPECT_LE(Err(C.Got, C.Want), C.Tol) << C.Name << " gave " << C.Got;
}

// Counts whose cost used to grow with the count: each is one closed form or a
// search over a few dozen distribution values. Quantiles from scipy.stats,
// except where scipy itself is off at these sizes (Poisson(1e15): the median
// is 1e15, as the Edgeworth expansion shows; the binomial with odd n and
// p = 1/2 is 1/2 at (n - 1)/2 by symmetry, one probability 1.7e-5 above the
// level before; the hypergeometric sums are
// mpmath's).
TEST(ProbabilitiesDist, LargeCountsAreQuickAndRight) {
    constexpr int32_t M = 2147483647;
    EXPECT_EQ(PoissonCDFInv(0.5, 1e15), 1e15);
    EXPECT_EQ(BinomCDFInv(0.5, 500000, 0.5), 250000);
    EXPECT_EQ(NegBinomCDFInv(0.5, 5, 2.5e-6), 1868359);
    EXPECT_EQ(BinomCDFInv(0.4999999, M, 0.5), 1073741823);
    EXPECT_EQ(BinomCDFInv(1e-300, M, 0.5), 1072883425);
    EXPECT_LE(Err(BinomCDF(1073741823, M, 0.5), 0.5), 1e-13);
    EXPECT_EQ(NegBinomCDF(1e12, 5, 1e-9), 1);
    EXPECT_EQ(HypGeometricCDF(1e9, M, 1500000000, 1200000000), 1);
    EXPECT_LE(Err(HypGeometricCDF(838190000, M, 1500000000, 1200000000), 0.4880239850961242), 1e-12);
    EXPECT_LE(Err(HypGeometricCDF(536870000, M, 1073741823, 1073741823), 0.46867023298125765), 1e-12);
    EXPECT_LE(Err(HypGeometricPDF(536870911, M, 1073741823, 1073741823), 3.443539937443331e-05), 1e-12);
    EXPECT_EQ(HypGeometricCDFInv(0.5, M, 1073741823, 1073741823), 536870911);
    // Huge arguments simply finish, with values in range.
    const double Finishing[] = {
        PoissonCDFInv(1e-300, 1e300),
        NegBinomCDFInv(0.5, M, 0.5),
        NegBinomCDFInv(1 - 1e-16, 3, 1e-300),
        PoissonCDF(2e15, 1e300),
        NegBinomCDF(1e300, M, 1e-300),
        BinomCDF(1e9, M, 1e-300),
        HypGeometricCDF(1073741823, M, M - 1, M - 1),
        GammaCDFInv(0.5, 1e300, 1),
        BetaCDFInv(0.5, 1e9, 1e9),
        BetaCDF(0.5, 1e300, 1e300),
        IGamma(1e300, 1e300),
        GammaCDFInv(1e-300, 1e-3, 1),
    };
    for (size_t I = 0; I < std::size(Finishing); ++I)
        EXPECT_FALSE(std::isnan(Finishing[I])) << "case " << I;
}

// Every distribution function is 1 at +INF and 0 at -INF, at once.
TEST(ProbabilitiesDist, DistributionFunctionsAtInfinity) {
    const std::function<double(double)> Cdfs[] = {
        [](double X) { return BetaCDF(X, 2, 3); },        [](double X) { return CauchyCDF(X, 2, 1); },
        [](double X) { return ChiSquareCDF(X, 3); },      [](double X) { return ExpCDF(X, 2); },
        [](double X) { return FCDF(X, 3, 7); },           [](double X) { return GammaCDF(X, 2, 3); },
        [](double X) { return LogNormalCDF(X, 0, 1); },   [](double X) { return MaxwellCDF(X, 2); },
        [](double X) { return NormalCDF(X, 1, 2); },      [](double X) { return ParetoCDF(X, 2, 1); },
        [](double X) { return RayleighCDF(X, 1.5); },     [](double X) { return StudentCDF(X, 1); },
        [](double X) { return StudentCDF(X, 5); },        [](double X) { return UniformCDF(X, -1, 3); },
        [](double X) { return WeibullCDF(X, 0.5, 1.7); }, [](double X) { return BinomCDF(X, 12, 0.3); },
        [](double X) { return GeometricCDF(X, 0.2); },    [](double X) { return HypGeometricCDF(X, 50, 20, 10); },
        [](double X) { return NegBinomCDF(X, 4, 0.35); }, [](double X) { return PoissonCDF(X, 3.5); },
        [](double X) { return PoissonCDF(X, 1e300); },    [](double X) { return UniformDCDF(X, 8); },
    };
    for (size_t I = 0; I < std::size(Cdfs); ++I) {
        EXPECT_EQ(Cdfs[I](INF), 1) << "case " << I;
        EXPECT_EQ(Cdfs[I](-INF), 0) << "case " << I;
    }
}

// Near a pole of the density the Newton step is tiny though the point is far
// from the root; such a point must not be returned as the answer.
TEST(ProbabilitiesDist, BetaInverseNearAPoleIsTheRoot) {
    const double Cases[][3] = {{0.999, 0.02, 0.3}, {0.999, 0.5, 0.5}, {0.001, 0.1, 0.02}};
    for (const auto& C : Cases) {
        const double X = BetaCDFInv(C[0], C[1], C[2]);
        EXPECT_NEAR(BetaCDF(X, C[1], C[2]), C[0], 1e-9 * C[0]) << C[0] << " " << C[1] << " " << C[2];
    }
    // Quantiles within 1e-18 of 1 (1 - 1e-54 and 1 - 2.5e-18) round to 1.
    EXPECT_EQ(BetaCDFInv(0.999, 0.05, 0.05), 1);
    EXPECT_EQ(BetaCDFInv(1 - 1e-9, 0.5, 0.5), 1);
}

// The searches of the unbounded discrete inverses end when the sum stops
// growing, also for a level the rounded sum never reaches.
TEST(ProbabilitiesDist, DiscreteSearchesEnd) {
    const double Y = std::nextafter(1.0, 0.0);
    EXPECT_TRUE(std::isfinite(PoissonCDFInv(Y, 3.5)));
    EXPECT_TRUE(std::isfinite(NegBinomCDFInv(Y, 4, 0.35)));
    EXPECT_LE(BinomCDFInv(Y, 12, 0.3), 12);
}

} // namespace
