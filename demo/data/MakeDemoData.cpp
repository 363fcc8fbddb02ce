// Writes the demonstration's data files into the folder given as the only
// argument (the build runs it for the folder the program runs in).
#include <cstdio>
#include <exception>

#include "kelrune/demo/pages/DemoData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        Kelrune::Demo::WriteDemoData(argv[1]);
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], Error.what());
        return 1;
    }
    return 0;
}
