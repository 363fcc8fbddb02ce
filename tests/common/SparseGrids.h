#pragma once
// Test systems of the iterative solvers: five-point stencils on square grids
// as 1-based triads, a dense product for residuals, and the 4 x 4 systems
// with scipy.sparse.linalg.spsolve's solutions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace KelruneTest {

struct TTriads {
    int32_t n = 0;
    bool LowerOnly = false;
    std::vector<int32_t> ia, ja;
    std::vector<double> a;

    void Add(int32_t Row, int32_t Col, double Value) {
        if (LowerOnly && Col > Row)
            return;
        ia.push_back(Row + 1);
        ja.push_back(Col + 1);
        a.push_back(Value);
    }
    int32_t Nelt() const { return static_cast<int32_t>(a.size()); }

    // y = A x, the upper triangle mirrored when only the lower one is held.
    std::vector<double> Multiply(const std::vector<double>& x) const {
        std::vector<double> y(n, 0.0);
        for (std::size_t k = 0; k < a.size(); ++k) {
            y[ia[k] - 1] += a[k] * x[ja[k] - 1];
            if (LowerOnly && ia[k] != ja[k])
                y[ja[k] - 1] += a[k] * x[ia[k] - 1];
        }
        return y;
    }
};

// The nonzero entries of a small dense matrix given by rows.
inline TTriads FromDense(std::initializer_list<std::initializer_list<double>> Rows) {
    TTriads T;
    T.n = static_cast<int32_t>(Rows.size());
    int32_t i = 0;
    for (const auto& Row : Rows) {
        int32_t j = 0;
        for (double v : Row) {
            if (v != 0)
                T.Add(i, j, v);
            ++j;
        }
        ++i;
    }
    return T;
}

// The five-point stencil on an m x m grid, unknown k = row * m + column:
// 4 on the diagonal, West/East/South/North to the neighbours.
inline TTriads FivePoint(int32_t m, double West, double East, double South, double North, bool LowerOnly = false) {
    TTriads T;
    T.n = m * m;
    T.LowerOnly = LowerOnly;
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < m; ++c) {
            const int32_t k = r * m + c;
            if (r > 0)
                T.Add(k, k - m, South);
            if (c > 0)
                T.Add(k, k - 1, West);
            T.Add(k, k, 4);
            if (c + 1 < m)
                T.Add(k, k + 1, East);
            if (r + 1 < m)
                T.Add(k, k + m, North);
        }
    return T;
}

// Symmetric positive definite: the 2-D Laplacian.
inline TTriads Laplacian(int32_t m, bool LowerOnly = false) { return FivePoint(m, -1, -1, -1, -1, LowerOnly); }
// Unsymmetric: convection-diffusion with central differences (0.6 along the
// rows, 0.4 along the columns).
inline TTriads ConvectionDiffusion(int32_t m) { return FivePoint(m, -1.6, -0.4, -1.4, -0.6); }

inline double Norm(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x * x;
    return std::sqrt(s);
}

inline double RelativeResidual(const TTriads& T, const std::vector<double>& b, const std::vector<double>& x) {
    std::vector<double> r = T.Multiply(x);
    for (int32_t i = 0; i < T.n; ++i)
        r[i] = b[i] - r[i];
    return Norm(r) / Norm(b);
}

inline double MaxDifference(const std::vector<double>& x, const std::vector<double>& y) {
    double d = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        d = std::max(d, std::fabs(x[i] - y[i]));
    return d;
}

// The right-hand side of the 4 x 4 systems and their solutions
// (scipy.sparse.linalg.spsolve; condition numbers 9.47 and 8.03).
inline const std::vector<double> GridRhs = {1.0, 1.5, 3.0, 0.5, 2.0, 2.5, 1.0, 1.5,
                                            3.0, 0.5, 2.0, 2.5, 1.0, 1.5, 3.0, 0.5};
inline const std::vector<double> LaplacianSolution = {
    1.2934090909090907, 2.018636363636363,  2.2427272727272727, 1.1611363636363639, 2.155,
    3.03840909090909,   2.791136363636364,  1.9018181818181823, 2.288181818181818,  2.688863636363636,
    2.981590909090909,  2.1550000000000002, 1.3088636363636363, 1.9472727272727273, 2.2913636363636365,
    1.2365909090909093};
inline const std::vector<double> ConvectionDiffusionSolution = {
    0.5169946790914461, 1.030514260088558,  1.5968745044450228, 1.0685510894049286,
    1.092955020550602,  1.9268595867165161, 2.1854246097940444, 2.0320085841794633,
    1.4621394946462962, 1.9030341765725014, 2.683825600891559,  2.7256390598008027,
    0.9286787986422347, 1.6692997551603108, 2.5676627390304145, 2.1060387665424467};

} // namespace KelruneTest
