/*
 * Checks how DetectQmatType classifies a matrix by exact comparison of its elements, and which
 * triangle form it leaves behind. Each table case is loaded with SetIt and given the triangle form
 * opposite to the expected one, so a missing write would show. It is then classified with or
 * without the positive definite probe. The test checks the kind, the form, a zero Info and values
 * identical to the input. A non-square matrix is tested separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"

using namespace Kelrune;

namespace {

struct TDetectCase {
    const char* Name;
    int Rows, Cols;
    bool Complex;
    std::vector<double> Values; // complex: re, im pairs
    // TestPosDef asks for the positive definite probe: the same symmetric data gives mtSymmetric
    // without it and mtSymmPosDef with it.
    bool TestPosDef;
    TQmatType Expected;
    TTriangleForm ExpectedForm;
};

// A matrix triangular both ways (1x1, zero, diagonal) reports tfLower, and the zero case shows a
// triangle is reported even when the probe is asked for; every non-triangular kind in the table
// reports tfUpper, and UpperCplxImagOnly shows an imaginary part alone above the diagonal makes
// the matrix upper.
const TDetectCase DetectCases[] = {
    {"OneByOne", 1, 1, false, {5}, false, mtTriangle, tfLower},
    {"Zero", 2, 2, false, {0, 0, 0, 0}, true, mtTriangle, tfLower},
    {"Diagonal", 3, 3, false, {1, 0, 0, 0, 2, 0, 0, 0, 3}, false, mtTriangle, tfLower},
    {"Lower", 3, 3, false, {1, 0, 0, 4, 2, 0, 5, 6, 3}, false, mtTriangle, tfLower},
    {"Upper", 3, 3, false, {1, 4, 5, 0, 2, 6, 0, 0, 3}, false, mtTriangle, tfUpper},
    {"UpperCplxImagOnly", 2, 2, true, {1, 0, 0, 1, 0, 0, 2, 0}, false, mtTriangle, tfUpper},
    {"General", 3, 3, false, {1, 2, 3, 4, 5, 6, 7, 8, 10}, false, mtGeneral, tfUpper},
    {"Symmetric", 3, 3, false, {4, 1, 2, 1, 5, 3, 2, 3, 6}, false, mtSymmetric, tfUpper},
    {"SymmPosDefProbed", 3, 3, false, {4, 1, 2, 1, 5, 3, 2, 3, 6}, true, mtSymmPosDef, tfUpper},
    {"SymmIndefiniteProbed", 2, 2, false, {1, 2, 2, 1}, true, mtSymmetric, tfUpper},
    // One element off: A[2][0] differs from A[0][2] by one ulp-sized step.
    {"AlmostSymmetric", 3, 3, false, {4, 1, 2, 1, 5, 3, 2.0000000000000004, 3, 6}, false, mtGeneral, tfUpper},
    {"Hermitian", 2, 2, true, {2, 0, 1, 1, 1, -1, 3, 0}, false, mtHermitian, tfUpper},
    {"HermPosDefProbed", 2, 2, true, {2, 0, 1, 1, 1, -1, 3, 0}, true, mtHermPosDef, tfUpper},
    {"HermIndefiniteProbed", 2, 2, true, {1, 0, 0, 2, 0, -2, 1, 0}, true, mtHermitian, tfUpper},
    // Conjugate pairs off the diagonal, but a non-real diagonal.
    {"HermitianButComplexDiagonal", 2, 2, true, {2, 0.5, 1, 1, 1, -1, 3, 0}, true, mtGeneral, tfUpper},
    {"AlmostHermitian", 2, 2, true, {2, 0, 1, 1, 1, -0.999, 3, 0}, false, mtGeneral, tfUpper},
    // Complex symmetric, not Hermitian: never positive definite.
    {"ComplexSymmetricProbed", 2, 2, true, {2, 1, 1, 1, 1, 1, 3, 0}, true, mtSymmetric, tfUpper},
    // Real-valued complex data is symmetric and Hermitian: Hermitian wins.
    {"RealValuedComplex", 2, 2, true, {4, 0, 1, 0, 1, 0, 3, 0}, false, mtHermitian, tfUpper},
    {"RealValuedComplexProbed", 2, 2, true, {4, 0, 1, 0, 1, 0, 3, 0}, true, mtHermPosDef, tfUpper},
};

class DetectKinds : public ::testing::TestWithParam<TDetectCase> {};

TEST_P(DetectKinds, ClassifiesAndSetsTriangleForm) {
    const TDetectCase& C = GetParam();
    TQmat A;
    A.SetIt(C.Rows, C.Cols, C.Complex, C.Values);
    A.SetTriangleForm(C.ExpectedForm == tfUpper ? tfLower : tfUpper);
    EXPECT_EQ(A.DetectQmatType(C.TestPosDef), C.Expected);
    EXPECT_EQ(A.TriangleForm(), C.ExpectedForm);
    // The probe leaves no INFO behind and never touches the matrix.
    EXPECT_EQ(A.Info(), 0);
    // Values are compared element for element with the input, so the probe must leave every double
    // exactly as given.
    EXPECT_EQ(std::vector<double>(A.Values1D().begin(), A.Values1D().end()), C.Values);
}

// Each instance takes its case Name as its test name.
INSTANTIATE_TEST_SUITE_P(DetectQmatType, DetectKinds, ::testing::ValuesIn(DetectCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DetectQmatType, NonSquareIsGeneralAndChangesNothing) {
    TQmat A;
    A.SetIt(2, 3, false, std::vector<double>{1, 0, 0, 0, 1, 0});
    A.SetTriangleForm(tfUpper);
    // A non-square matrix is general even with the probe requested, and the tfUpper set beforehand
    // is kept.
    EXPECT_EQ(A.DetectQmatType(true), mtGeneral);
    EXPECT_EQ(A.TriangleForm(), tfUpper);
}

} // namespace
