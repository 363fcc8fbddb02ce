// A first look at the core: constants, a few scalar functions, and an error
// raised and caught through the library's one error path.
#include <cstdio>

#include "kelrune/Kelrune.h"

int main() {
    using namespace Kelrune;
    std::printf("Kelrune core started.\n");
    std::printf("  PI            = %.17g\n", PI);
    std::printf("  MINNUM        = %.17g (one unit above the smallest normal double)\n", MINNUM);
    std::printf("  30!           = %.17g (from the factorial table)\n", FactorialTable()[30]);
    std::printf("  Sin(1e22)     = %.17g\n", Sin(1e22));
    std::printf("  Sinh(1e-20)   = %.17g\n", Sinh(1e-20));
    std::printf("  Power(-2, 3)  = %.17g\n", Power(-2.0, 3.0));
    std::printf("  Pythag(3e200, 4e200) = %.17g\n", Pythag(3e200, 4e200));
    std::printf("  ArcTan2(0, -1) = %.17g\n", ArcTan2(0.0, -1.0));

    // Vectors come from the object cache and go back to it.
    TVec *A, *B, *Sum;
    CreateIt(A, B, Sum);
    A->Size(3, false);
    B->Size(3, false);
    for (int32_t i = 0; i < 3; ++i) {
        (*A)[i] = i + 1.0;
        (*B)[i] = 10.0 * (i + 1);
    }
    Sum->Add(*A, *B);
    std::printf("  (1, 2, 3) + (10, 20, 30) = (%g, %g, %g)\n", (*Sum)[0], (*Sum)[1], (*Sum)[2]);

    // A small linear system through LAPACK: [[4, 1], [2, 3]] x = (1, 2).
    TQmat M;
    M.Size(2, 2, false);
    M(0, 0) = 4;
    M(0, 1) = 1;
    M(1, 0) = 2;
    M(1, 1) = 3;
    A->Size(2, false);
    (*A)[0] = 1;
    (*A)[1] = 2;
    M.LUSolve(*A, *B, mtGeneral, opNone);
    std::printf("  solution of [[4, 1], [2, 3]] x = (1, 2): x = (%.17g, %.17g)\n", (*B)[0], (*B)[1]);
    FreeIt(A, B, Sum);

    try {
        ERaise("Length is not power of two!");
    } catch (const Exception& e) {
        std::printf("Caught the library's exception: \"%s\"\n", e.Message().c_str());
    }
    return 0;
}
