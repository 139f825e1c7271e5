#include "rendszer/ujfajl.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "rendszer/leiro.h"

namespace {

namespace fs = std::filesystem;

fs::path mappaja(const fs::path& cel) {
  return cel.parent_path().empty() ? fs::path(".") : cel.parent_path();
}

// Asks the system to put the file (or folder) at `utvonal` on the disk now:
// a report renamed into place before its bytes are there could be found
// empty after a power cut.
std::error_code lemezre(const fs::path& utvonal) {
  const int fd = ::open(utvonal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return rendszerHiba();
  const bool siker = ::fsync(fd) == 0;
  const std::error_code hiba = siker ? std::error_code() : rendszerHiba();
  ::close(fd);
  return hiba;
}

// A hidden name beside `cel` that nobody chose: ".report.txt.relalg-123".
fs::path ideiglenesNev(const fs::path& cel, unsigned szam) {
  return cel.parent_path() / ("." + cel.filename().string() + ".relalg-" + std::to_string(szam));
}

// A new file in the folder of `cel` that has no name yet; -1 where the
// file system has no such files, or the file could not be named later
// through /proc.
int nevtelenFajl(const fs::path& cel) {
  if (::access("/proc/self/fd", F_OK) != 0) return -1;
  return ::open(mappaja(cel).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
}

// A new, empty file of our own beside `cel`, or nothing when the folder
// takes none. Created exclusively, so no other file is ever overwritten.
std::optional<fs::path> ideiglenesFajl(const fs::path& cel) {
  std::random_device veletlen;
  for (int probalkozas = 0; probalkozas < 16; ++probalkozas) {
    const fs::path utvonal = ideiglenesNev(cel, veletlen());
    if (std::FILE* f = std::fopen(utvonal.c_str(), "wbx")) {
      std::fclose(f);
      return utvonal;
    }
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

// A signal that ends the program while the new file has a name removes it
// first: the name is one nobody chose, which nobody would clean up.
constexpr int kJelzesek[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gElozo[std::size(kJelzesek)];
char gIdeiglenes[4096];

extern "C" void ideiglenesTorol(int jelzes) {
  ::unlink(gIdeiglenes);
  ::signal(jelzes, SIG_DFL);
  ::raise(jelzes);
}

// A signal the caller has the program ignore (nohup, a background job)
// stays ignored.
void jelzesekre(const fs::path& ideiglenes) {
  const std::string& s = ideiglenes.native();
  if (s.size() >= sizeof gIdeiglenes) return;
  std::memcpy(gIdeiglenes, s.c_str(), s.size() + 1);
  struct sigaction torol {};
  torol.sa_handler = ideiglenesTorol;
  sigemptyset(&torol.sa_mask);
  for (std::size_t i = 0; i < std::size(kJelzesek); ++i) {
    ::sigaction(kJelzesek[i], nullptr, &gElozo[i]);
    if (gElozo[i].sa_handler != SIG_IGN) ::sigaction(kJelzesek[i], &torol, nullptr);
  }
}

void jelzesekVissza() {
  for (std::size_t i = 0; i < std::size(kJelzesek); ++i)
    ::sigaction(kJelzesek[i], &gElozo[i], nullptr);
}

// The unnamed file at `leiro`, complete, gets a temporary name beside `cel`.
std::optional<fs::path> nevetAd(int leiro, const fs::path& cel) {
  const std::string forras = "/proc/self/fd/" + std::to_string(leiro);
  std::random_device veletlen;
  for (int probalkozas = 0; probalkozas < 16; ++probalkozas) {
    const fs::path nev = ideiglenesNev(cel, veletlen());
    jelzesekre(nev);
    if (::linkat(AT_FDCWD, forras.c_str(), AT_FDCWD, nev.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return nev;
    jelzesekVissza();
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

}  // namespace

ujFajl::ujFajl(fs::path cel) : cel_(std::move(cel)) {
  leiro_ = nevtelenFajl(cel_);
  rendszerTorli_ = leiro_ >= 0;
  if (rendszerTorli_) return;
  ideiglenes_ = ideiglenesFajl(cel_);
  if (!ideiglenes_) return;
  jelzesekre(*ideiglenes_);
  errno = 0;
  leiro_ = ::open(ideiglenes_->c_str(), O_RDWR | O_TRUNC | O_CLOEXEC);
  if (leiro_ < 0) hiba_ = rendszerHiba();
}

ujFajl::~ujFajl() {
  if (leiro_ >= 0) leiroZar(leiro_);
  if (ideiglenes_) {
    std::error_code torles;
    fs::remove(*ideiglenes_, torles);
    jelzesekVissza();
  }
}

std::error_code ujFajl::helyere(const std::optional<fs::perms>& jogok) {
  std::error_code hiba;
  if (rendszerTorli_) {
    ideiglenes_ = nevetAd(leiro_, cel_);
    if (!ideiglenes_) hiba = rendszerHiba();
  }
  if (!leiroZar(std::exchange(leiro_, -1)) && !hiba) hiba = rendszerHiba();
  if (!hiba && jogok) fs::permissions(*ideiglenes_, *jogok, hiba);
  if (!hiba) hiba = lemezre(*ideiglenes_);
  if (!hiba) fs::rename(*ideiglenes_, cel_, hiba);
  if (hiba) return hiba;
  ideiglenes_.reset();
  jelzesekVissza();
  // The new name is an entry of the folder: it is on the disk with it.
  lemezre(mappaja(cel_));
  return {};
}
