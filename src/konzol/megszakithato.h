// A job that Ctrl-C stops, and no more than it: the prompt's session goes
// on. The job runs in a child process, which the terminal's Ctrl-C ends
// while the prompt waits for it.
#pragma once

#include <functional>
#include <optional>

// Runs `munka` and gives what it returned, or nothing when Ctrl-C stopped
// it. Where no child process can be had, it runs here, and Ctrl-C is the
// prompt's. REQUIRES: Ctrl-C has a handler here, not the default.
std::optional<bool> megszakithatoan(const std::function<bool()>& munka);
