// Linked into every test program: the library keeps FFT wisdom in the cache
// folder, so the tests point that folder into the build tree before anything
// runs, never writing into the user's own.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool CacheFolderSet = setenv("XDG_CACHE_HOME", KELRUNE_TEST_CACHE_DIR, 1) == 0;

} // namespace
