#pragma once
// A broken property found by a fuzz target: printed, then abort() so that
// libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

namespace brickvault::fuzz {

[[noreturn]] inline void CheckFailed(const char* file, int line, const char* condition)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

} // namespace brickvault::fuzz

#define FUZZ_CHECK(condition)                                                   \
    do {                                                                        \
        if (!(condition))                                                       \
            ::brickvault::fuzz::CheckFailed(__FILE__, __LINE__, #condition);    \
    } while (false)
