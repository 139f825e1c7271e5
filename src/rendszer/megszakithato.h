// Ctrl-C at the prompt: it gives up the line being read, or stops the
// query being evaluated, and the session goes on. On POSIX systems the
// query runs in a child process, which the terminal's Ctrl-C ends while
// the prompt waits for it; on Windows it runs to its end.
#pragma once

#include <functional>
#include <optional>

// From now on Ctrl-C interrupts the read under way, which then fails, and
// marks that it came instead of ending the program.
void ctrlCElkap();

// Forgets a Ctrl-C that came before, at the start of a read.
void ctrlCTorol();

// Whether Ctrl-C came since ctrlCTorol. Asked when a read failed.
bool ctrlCJott();

// Runs `munka` and gives what it returned, or nothing when Ctrl-C stopped
// it. Where no child process can be had, it runs here. REQUIRES:
// ctrlCElkap was called.
std::optional<bool> megszakithatoan(const std::function<bool()>& munka);
