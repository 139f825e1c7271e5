/*
 * Records SIGINT in a flag for the prompt to query, and runs a query in a forked child. Only the
 * query's bool comes back, as exit status 0 or 1; what it changes in memory is lost with the
 * child.
 */
#include "rendszer/megszakithato.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

namespace {

volatile std::sig_atomic_t gJott = 0;

extern "C" void megszakitas(int) { gJott = 1; }

}  // namespace

// The handler interrupts the read rather than restarting it.
void ctrlCElkap() {
  struct sigaction sa {};
  sa.sa_handler = megszakitas;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  ::sigaction(SIGINT, &sa, nullptr);
}

void ctrlCTorol() { gJott = 0; }

bool ctrlCJott() { return gJott != 0; }

std::optional<bool> megszakithatoan(const std::function<bool()>& munka) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::cout.flush();
  std::cerr.flush();
  const pid_t gyerek = ::fork();
  if (gyerek < 0) return munka();
  if (gyerek == 0) {
    ::signal(SIGINT, SIG_DFL);
    const bool siker = munka();
    std::cout.flush();
    std::cerr.flush();
    ::_exit(siker ? 0 : 1);
  }
  int allapot = 0;
  // Ctrl-C interrupts this wait too, as the handler is set without SA_RESTART; waiting again
  // collects the child.
  while (::waitpid(gyerek, &allapot, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGINT) return std::nullopt;
  return WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0;
}
