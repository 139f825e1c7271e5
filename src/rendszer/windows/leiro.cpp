#include "rendszer/leiro.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

// A folder is refused as on POSIX systems, for what it is, not for the
// access that Windows says is denied.
int leiroIrasra(const std::filesystem::path& utvonal, bool hozzafuz) {
  const int leiro =
      ::_wopen(utvonal.c_str(),
               _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (hozzafuz ? _O_APPEND : _O_TRUNC),
               _S_IREAD | _S_IWRITE);
  std::error_code hiba;
  if (leiro < 0 && errno == EACCES && std::filesystem::is_directory(utvonal, hiba)) errno = EISDIR;
  return leiro;
}

long long leiroIr(int leiro, const char* p, std::size_t n) {
  return ::_write(leiro, p, static_cast<unsigned>(std::min<std::size_t>(n, INT_MAX)));
}

// The C runtime has no positioned read: the offset is moved for the read
// and put back.
long long leiroOlvas(int leiro, char* p, std::size_t n, std::uint64_t honnan) {
  const long long hol = ::_lseeki64(leiro, 0, SEEK_CUR);
  if (hol < 0 || ::_lseeki64(leiro, static_cast<long long>(honnan), SEEK_SET) < 0) return -1;
  const int olvasott = ::_read(leiro, p, static_cast<unsigned>(std::min<std::size_t>(n, INT_MAX)));
  if (::_lseeki64(leiro, hol, SEEK_SET) < 0) return -1;
  return olvasott;
}

void leiroLemezreIndit(int, std::uint64_t, std::uint64_t) {}

// _commit is FlushFileBuffers on the descriptor's handle.
bool leiroLemezre(int leiro) { return ::_commit(leiro) == 0; }

bool leiroZar(int leiro) { return ::_close(leiro) == 0; }

bool leiroTerminal(int leiro) { return ::_isatty(leiro) != 0; }

void gyorsitotarbolKi(const std::filesystem::path&) {}
