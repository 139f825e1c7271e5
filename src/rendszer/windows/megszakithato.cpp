#include "rendszer/megszakithato.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<bool> gJott = false;

// The console calls this on a thread of its own; the read that Ctrl-C
// interrupted returns as at the end of the input.
BOOL WINAPI megszakitas(DWORD esemeny) {
  if (esemeny != CTRL_C_EVENT) return FALSE;
  gJott = true;
  return TRUE;
}

}  // namespace

void ctrlCElkap() { ::SetConsoleCtrlHandler(megszakitas, TRUE); }

void ctrlCTorol() { gJott = false; }

// The read may return before the console's thread has marked Ctrl-C: a
// moment is given for it.
bool ctrlCJott() {
  for (int i = 0; i < 20 && !gJott; ++i) ::Sleep(5);
  return gJott;
}

// A thread cannot be stopped halfway through an evaluation: the query runs
// here to its end, and a Ctrl-C meanwhile is only marked.
std::optional<bool> megszakithatoan(const std::function<bool()>& munka) { return munka(); }
