#include "alap/memoria.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include "alap/ketszalon.h"

#if __has_include(<sys/mman.h>) && !defined(__EMSCRIPTEN__)

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::size_t kHugeLap = std::size_t{1} << 21;
// Smaller arrays come from the ordinary heap. Larger ones are mapped on
// their own, aligned to a huge page, so that a system that gives huge
// pages unasked gives them whole.
constexpr std::size_t kHatar = kHugeLap / 2;

std::size_t kerekit(std::size_t bajt) { return (bajt + kHugeLap - 1) & ~(kHugeLap - 1); }

void* foglal(std::size_t bajt) {
  if (bajt < kHatar) return ::operator new(bajt);
  const std::size_t hossz = kerekit(bajt);
  if (hossz < bajt || hossz + kHugeLap < hossz) throw std::bad_alloc();
  // One huge page more than needed, so that an aligned stretch fits; the
  // ends outside it are given back.
  void* terulet =
      mmap(nullptr, hossz + kHugeLap, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (terulet == MAP_FAILED) throw std::bad_alloc();
  char* const eleje = static_cast<char*>(terulet);
  char* const igazitott =
      eleje + (kHugeLap - reinterpret_cast<std::uintptr_t>(eleje) % kHugeLap) % kHugeLap;
  if (igazitott != eleje) munmap(eleje, static_cast<std::size_t>(igazitott - eleje));
  char* const vege = eleje + hossz + kHugeLap;
  if (igazitott + hossz != vege)
    munmap(igazitott + hossz, static_cast<std::size_t>(vege - igazitott - hossz));
  // Huge pages are not asked for: on a virtual machine, one the system
  // has to get from the host first costs several times its small pages,
  // and a run's memory is mostly such, as its pages go back to the host
  // within seconds of being freed.
  return igazitott;
}

std::size_t meret(std::size_t bajt) {
  const std::size_t hossz = kerekit(bajt);
  return bajt < kHatar || hossz < bajt ? bajt : hossz;
}

#ifdef MADV_POPULATE_WRITE
constexpr bool kBehozhato = true;
#else
constexpr bool kBehozhato = false;
#endif

// The pages of one stretch, on this thread, made present as writing would
// make them, their bytes left alone: the filling may write them meanwhile.
// False where the system cannot; the pages are then faulted in as they are
// filled.
bool reszBehoz([[maybe_unused]] char* p, [[maybe_unused]] std::size_t bajt) {
#ifdef MADV_POPULATE_WRITE
  return madvise(p, bajt, MADV_POPULATE_WRITE) == 0;
#else
  return false;
#endif
}

// Below this, a thread costs more than the faults it takes over.
constexpr std::size_t kKetSzalonHatar = 4 * kHugeLap;

// Cut at a huge page, so that no page is faulted in from both sides.
void lapokatBehoz(void* p, std::size_t bajt) {
  if (!kBehozhato || bajt < kKetSzalonHatar) return;
  char* const eleje = static_cast<char*>(p);
  const std::size_t fel = kerekit(bajt / 2);
  ketSzalon([&] { reszBehoz(eleje, fel); }, [&] { reszBehoz(eleje + fel, bajt - fel); });
}

void felszabadit(void* p, std::size_t bajt) noexcept {
  if (bajt < kHatar) {
    ::operator delete(p);
    return;
  }
  munmap(p, kerekit(bajt));
}

}  // namespace

#else  // no pages to map (WebAssembly's memory has no pages of its own)

namespace {

void* foglal(std::size_t bajt) { return ::operator new(bajt); }
std::size_t meret(std::size_t bajt) { return bajt; }
void lapokatBehoz(void*, std::size_t) {}
constexpr bool kBehozhato = false;
bool reszBehoz(char*, std::size_t) { return false; }
void felszabadit(void* p, std::size_t) noexcept { ::operator delete(p); }

}  // namespace

#endif

namespace {

// The report's writer allocates while the query is evaluated.
std::atomic<std::size_t> foglalt{0};
std::atomic<std::size_t> csucs{0};

}  // namespace

void* nagyFoglal(std::size_t bajt) {
  void* p = foglal(bajt);
  const std::size_t most = foglalt.fetch_add(bajt, std::memory_order_relaxed) + bajt;
  std::size_t eddig = csucs.load(std::memory_order_relaxed);
  while (most > eddig && !csucs.compare_exchange_weak(eddig, most, std::memory_order_relaxed)) {
  }
  return p;
}

void nagyFelszabadit(void* p, std::size_t bajt) noexcept {
  felszabadit(p, bajt);
  foglalt.fetch_sub(bajt, std::memory_order_relaxed);
}

std::size_t nagyMeret(std::size_t bajt) { return meret(bajt); }

void nagyBehoz(void* p, std::size_t bajt) { lapokatBehoz(p, bajt); }

// How far ahead of the filling the pages are brought in.
constexpr std::size_t kElotte = std::size_t{4} << 20;
// Where the pages are brought in: whole huge pages, as nagyFoglal aligns
// large arrays to them.
constexpr std::size_t kLepes = std::size_t{2} << 20;

elotteBehoz::elotteBehoz(void* p, std::size_t bajt) : eleje_(static_cast<char*>(p)), hossz_(bajt) {
  if (!kBehozhato || hossz_ < 2 * kElotte) return;
  try {
    szal_ = std::thread([this] { fut(); });
  } catch (const std::system_error&) {
    // The filling takes the faults itself.
  }
}

elotteBehoz::~elotteBehoz() {
  {
    const std::lock_guard<std::mutex> zar(zar_);
    vege_ = true;
  }
  jel_.notify_all();
  if (szal_.joinable()) szal_.join();
}

void elotteBehoz::tolt(std::size_t bajt) {
  if (!szal_.joinable()) return;
  {
    const std::lock_guard<std::mutex> zar(zar_);
    toltott_ = bajt;
  }
  jel_.notify_all();
}

void elotteBehoz::fut() {
  std::size_t behozott = 0;
  std::unique_lock<std::mutex> zar(zar_);
  while (!vege_ && behozott < hossz_) {
    const std::size_t cel = std::min(hossz_, (toltott_ + kElotte) / kLepes * kLepes);
    if (cel <= behozott) {
      jel_.wait(zar);
      continue;
    }
    zar.unlock();
    const bool sikerult = reszBehoz(eleje_ + behozott, cel - behozott);
    zar.lock();
    if (!sikerult) return;
    behozott = cel;
  }
}

std::size_t nagyCsucs() { return csucs.load(std::memory_order_relaxed); }

void nagyCsucsKezd() { csucs.store(foglalt.load(std::memory_order_relaxed)); }
