// A first look at the core: constants, a few scalar functions, and an error
// raised and caught through the library's one error path.
#include <cstdio>

#include "Kelrune.h"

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
    try {
        ERaise("Length is not power of two!");
    } catch (const Exception& e) {
        std::printf("Caught the library's exception: \"%s\"\n", e.Message().c_str());
    }
    return 0;
}
