// Uses the installed headers and library: a version check, a vector sum and an
// error raised through the library.
#include <kelrune/Kelrune.h>

#include <cstdio>

static_assert(KELRUNE_VERSION >= 10000, "the generated version header is installed");

int main() {
    using namespace Kelrune;
    TVec A, B;
    A.Size(3, false);
    B.Size(3, false);
    for (int32_t i = 0; i < 3; ++i) {
        A[i] = i + 1.0;
        B[i] = 10.0 * (i + 1);
    }
    A.Add(B);
    if (A[0] != 11.0 || A[2] != 33.0) {
        std::printf("wrong sum\n");
        return 1;
    }
    try {
        A.Size(-1, false);
        std::printf("no error raised\n");
        return 1;
    } catch (const Exception& E) {
        std::printf("Kelrune %s: sum ok, error \"%s\"\n", KELRUNE_VERSION_STRING, E.what());
    }
    return 0;
}
