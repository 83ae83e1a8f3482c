// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A program started with its standard output on a pipe: how the benchmarks that start programs in
// turn hear from them (a first paint's moment, "ticking").

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace whirlomat::bench {

struct ChildOutput {
    pid_t pid;
    int output;  // the read end of its standard output; the caller closes it
};

// Starts command[0] with the arguments after it; nothing if the pipe or the start failed.
std::optional<ChildOutput> startWithOutput(const std::vector<std::string>& command);

}  // namespace whirlomat::bench
