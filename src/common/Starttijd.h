#pragma once

// With VALTEKST_STARTTIJD set, the start-up writes to standard error how far
// it got when: milliseconds since main began, and the processor time the
// program had used by then (the dynamic loader's work before main included).
// bench/budget.sh shows these lines beside the time to the first window.
// Without the variable nothing is written.
void Starttijd(const char* stap);
