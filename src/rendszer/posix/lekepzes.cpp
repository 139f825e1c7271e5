#include "rendszer/lekepzes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>

namespace {

// What SIGBUS says: a mapped file cut short by another program while read.
// Written by the handler as it stands, so made beforehand.
char gUzenet[4096];
std::size_t gUzenetHossz = 0;

extern "C" void levagottFajl(int) {
  [[maybe_unused]] const ssize_t irt = ::write(STDERR_FILENO, gUzenet, gUzenetHossz);
  ::_exit(1);
}

void levagasra(const std::string& uzenet) {
  gUzenetHossz = std::min(uzenet.size(), sizeof gUzenet);
  std::memcpy(gUzenet, uzenet.data(), gUzenetHossz);
  struct sigaction sa {};
  sa.sa_handler = levagottFajl;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGBUS, &sa, nullptr);
}

}  // namespace

std::shared_ptr<const fajlLekepzes> fajlLekepzes::lekepez(const std::filesystem::path& utvonal,
                                                          std::size_t legfeljebb,
                                                          std::string uzenet) {
  const int leiro = ::open(utvonal.c_str(), O_RDONLY | O_CLOEXEC);
  if (leiro < 0) return nullptr;
  struct stat adatok {};
  void* p = MAP_FAILED;
  const bool lekepezheto = ::fstat(leiro, &adatok) == 0 && S_ISREG(adatok.st_mode) &&
                           adatok.st_size > 0 &&
                           static_cast<std::uintmax_t>(adatok.st_size) <= legfeljebb;
  const auto hossz = static_cast<std::size_t>(adatok.st_size);
  if (lekepezheto) {
    // The pages the system holds are all mapped at once: a fault for each
    // as it is first read would cost more.
    p = ::mmap(nullptr, hossz, PROT_READ, MAP_PRIVATE | MAP_POPULATE, leiro, 0);
  }
  ::close(leiro);
  if (p == MAP_FAILED) return nullptr;
  levagasra(uzenet);
  return std::shared_ptr<const fajlLekepzes>(new fajlLekepzes(static_cast<const char*>(p), hossz));
}

fajlLekepzes::~fajlLekepzes() {
  ::munmap(const_cast<char*>(eleje_), hossz_);
  ::signal(SIGBUS, SIG_DFL);
}
