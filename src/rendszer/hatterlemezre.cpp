#include "rendszer/hatterlemezre.h"

#include <cerrno>

#include "rendszer/leiro.h"

namespace {

// A step is taken after this many bytes: each costs the disk a flush of its
// cache, and a few in a large report keep the wait at its end short.
constexpr std::uint64_t kLepes = std::uint64_t{8} << 20;

}  // namespace

void hatterLemezre::irt(std::uint64_t bajt) {
  if (szalNelkul_ || bajt - kert_ < kLepes) return;
  kert_ = bajt;
  if (!szal_.joinable()) {
    try {
      szal_ = std::thread([this] { fut(); });
    } catch (const std::system_error&) {
      szalNelkul_ = true;
      return;
    }
  }
  {
    const std::lock_guard<std::mutex> zar(zar_);
    lepes_ = true;
  }
  jel_.notify_one();
}

std::error_code hatterLemezre::leall() {
  {
    const std::lock_guard<std::mutex> zar(zar_);
    vege_ = true;
  }
  jel_.notify_one();
  if (szal_.joinable()) szal_.join();
  szalNelkul_ = true;
  return hiba_;
}

void hatterLemezre::fut() {
  std::unique_lock<std::mutex> zar(zar_);
  for (;;) {
    jel_.wait(zar, [this] { return lepes_ || vege_; });
    if (!lepes_) return;
    lepes_ = false;
    zar.unlock();
    const bool siker = leiroLemezre(leiro_);
    const int hiba = errno;
    zar.lock();
    if (!siker && !hiba_) hiba_ = std::error_code(hiba, std::generic_category());
  }
}
