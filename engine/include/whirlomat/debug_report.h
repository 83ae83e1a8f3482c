// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>

// A fault of the program's own that every build survives, told on standard error by debug
// builds alone (those without NDEBUG), with printf's arguments.
#ifdef NDEBUG
#define WHIRLOMAT_DEBUG_REPORT(...) static_cast<void>(0)
#else
#define WHIRLOMAT_DEBUG_REPORT(...) std::fprintf(stderr, __VA_ARGS__)
#endif
