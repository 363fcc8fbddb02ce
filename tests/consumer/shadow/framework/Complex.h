#pragma once
// The consumer's own complex type, in a file named like one of the library's.
// Were the library's headers to find this one instead of their own, TCplx
// would be missing and nothing would build.
struct Complex {
    double Re = 0, Im = 0;
};
