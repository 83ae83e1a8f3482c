// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "child_output.h"

#include <spawn.h>
#include <unistd.h>

// Spawns a program with a pipe as its standard output and hands the caller the pid, still to be
// waited for, and the pipe's read end.
extern char** environ;

namespace whirlomat::bench {

std::optional<ChildOutput> startWithOutput(const std::vector<std::string>& command) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    // These pointers borrow from command, which outlives the spawn call.
    for (const std::string& arg : command)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, a reader would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    return ChildOutput{pid, out[0]};
}

}  // namespace whirlomat::bench
