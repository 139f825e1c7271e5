/*
 * Passes the calls straight to POSIX and leaves errno as the system set it, so it must be read
 * before another call. Writes may be short or interrupted; continuing them is up to the caller.
 */
#include "rendszer/leiro.h"

#include <fcntl.h>
#include <unistd.h>

int leiroIrasra(const std::filesystem::path& utvonal, bool hozzafuz) {
  // The mode 0666 is narrowed by the umask, and O_CLOEXEC keeps the descriptor out of programs
  // started by exec.
  return ::open(utvonal.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (hozzafuz ? O_APPEND : O_TRUNC),
                0666);
}

long long leiroIr(int leiro, const char* p, std::size_t n) { return ::write(leiro, p, n); }

long long leiroOlvas(int leiro, char* p, std::size_t n, std::uint64_t honnan) {
  // Needs a descriptor open for reading: on one from leiroIrasra, which is write-only, pread
  // fails.
  return ::pread(leiro, p, n, static_cast<off_t>(honnan));
}

void leiroLemezreIndit([[maybe_unused]] int leiro, [[maybe_unused]] std::uint64_t eleje,
                       [[maybe_unused]] std::uint64_t hossz) {
#ifdef __linux__
  ::sync_file_range(leiro, static_cast<off_t>(eleje), static_cast<off_t>(hossz),
                    SYNC_FILE_RANGE_WRITE);
#endif
}

bool leiroLemezre(int leiro) { return ::fdatasync(leiro) == 0; }

bool leiroZar(int leiro) { return ::close(leiro) == 0; }

bool leiroTerminal(int leiro) { return ::isatty(leiro) == 1; }

// Opened without waiting: should the file have become a pipe meanwhile,
// opening it must not wait for a writer.
void gyorsitotarbolKi(const std::filesystem::path& utvonal) {
  const int leiro = ::open(utvonal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (leiro < 0) return;
  ::posix_fadvise(leiro, 0, 0, POSIX_FADV_DONTNEED);
  ::close(leiro);
}
