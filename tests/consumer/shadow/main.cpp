// Uses its own framework/Complex.h beside the library's complex numbers.
#include "framework/Complex.h"

#include <kelrune/Kelrune.h>

#include <cstdio>

int main() {
    const Complex Own{1, 2};
    const Kelrune::TCplx Z{Own.Re, Own.Im};
    if (Z.Re != 1 || Z.Im != 2) {
        std::printf("wrong complex number\n");
        return 1;
    }
    std::printf("own Complex and the library's TCplx side by side\n");
    return 0;
}
