// Preconditions of the engine's operations, checked in debug and sanitizer
// builds (as the self-check after every throw is) and free in a release
// build. A broken one is a fault of the caller: the program stops there
// with the condition in words, before the position is damaged.
#pragma once

#if !defined(NDEBUG) || defined(KEGELHATZ_SELBSTPRUEFUNG)
#include <cstdio>
#include <cstdlib>
#define KEGELHATZ_VORAUSSETZUNG(bedingung)                                                         \
    ((bedingung) ? void(0)                                                                      \
                 : (std::fprintf(stderr, "kegelhatz: Voraussetzung verletzt (%s:%d): %s\n", __FILE__, \
                                 __LINE__, #bedingung),                                         \
                    std::abort()))
#else
#define KEGELHATZ_VORAUSSETZUNG(bedingung) void(0)
#endif
