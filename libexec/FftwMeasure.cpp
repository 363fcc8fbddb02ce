// kelrune-fftw-measure: makes FFTW's measured plan of one plan key of the
// signal layer and writes the resulting wisdom to standard output.
//
// The library starts it from its background planner. FFTW's planner is one
// per process and may run in one thread at a time, and a measurement takes
// seconds; made here, in a process of its own, it leaves the library's planner
// free for the estimate plans of new sizes in the meantime.
//
// Arguments: the key (native/signal/NspFftPlanMaking.h) and the process id of
// the library's process. Exit status 0 with the wisdom written, 1 when FFTW
// made no plan, 2 on bad arguments or a gone parent.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kelrune/native/signal/NspFftPlanMaking.h"

int main(int argc, char** argv) {
    using namespace Kelrune::Native::Signal;
    if (argc != 7)
        return 2;
    // Ends with the library's process (strictly: with its planner thread),
    // which would never read the result.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(getppid()) != argv[6])
        return 2;
    PlanKey key{};
    if (!PlanKeyFromArguments(std::vector<std::string>(argv + 1, argv + 6), key))
        return 2;
    fftw_plan plan = MakePlan(key, FFTW_MEASURE);
    if (!plan)
        return 1;
    fftw_destroy_plan(plan);
    char* wisdom = fftw_export_wisdom_to_string(); // allocated with malloc
    const bool written = wisdom && std::fputs(wisdom, stdout) >= 0 && std::fflush(stdout) == 0;
    std::free(wisdom);
    return written ? 0 : 1;
}
