/*
 * Runs the job in a forked child and reads its answer back from the exit status, so anything else
 * the job changes in the child's memory is lost.
 */
#include "konzol/megszakithato.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

std::optional<bool> megszakithatoan(const std::function<bool()>& munka) {
  // Text still buffered here would be copied into the child and printed twice.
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
  while (::waitpid(gyerek, &allapot, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGINT) return std::nullopt;
  return WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0;
}
