/*
 * Writes each start-up step to standard error with the wall time since the first call and the
 * process's CPU time, but only when VALTEKST_STARTTIJD is set.
 */
#include "Starttijd.h"

#include <QtGlobal>

#include <cstdio>
#include <ctime>

namespace {

double Ms(clockid_t klok)
{
    timespec t{};
    clock_gettime(klok, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

} // namespace

void Starttijd(const char* stap)
{
    // Read once, at the first call: setting the variable later changes nothing.
    static const bool aan = qEnvironmentVariableIsSet("VALTEKST_STARTTIJD");
    if (!aan)
        return;
    // The first call, at the top of main, sets the origin.
    static const double begin = Ms(CLOCK_MONOTONIC);
    const double nu = Ms(CLOCK_MONOTONIC) - begin;
    const double processor = Ms(CLOCK_PROCESS_CPUTIME_ID);
    std::fprintf(stderr, "starttijd %7.1f ms  (processor %6.1f ms)  %s\n", nu, processor, stap);
}
