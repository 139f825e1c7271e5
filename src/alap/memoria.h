// Memory for the large arrays: the input text, the rows of a relation, a
// difference's counting table.
//
// On a virtual machine each page touched for the first time can cost more
// than the work that fills it, and a relation of a million rows touches
// thousands of pages: an array filled at once can have its pages brought
// in first, on two threads, and one filled from its start, on a thread of
// its own ahead of the filling.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <limits>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

// Asks for the memory at `p` to be brought into the cache where the compiler
// can: a hint, so that several cache misses can be under way at once.
inline void elore(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  static_cast<void>(p);
#endif
}

// At least `bajt` bytes; throws std::bad_alloc when there is no memory.
void* nagyFoglal(std::size_t bajt);
// REQUIRES: `p` came from nagyFoglal(bajt) with the same `bajt`.
void nagyFelszabadit(void* p, std::size_t bajt) noexcept;
// The bytes that nagyFoglal(bajt) takes: whole huge pages where it maps them.
std::size_t nagyMeret(std::size_t bajt);

// Where nagyFoglal mapped `p` on its own, brings the pages of the first
// `bajt` bytes in now, the two halves on two threads: on a virtual machine
// a page touched for the first time can cost more than the work that fills
// it, and two processors take the faults in half the time. Their bytes are
// not changed.
void nagyBehoz(void* p, std::size_t bajt);

// Brings in the pages of an array that is filled from its start, where
// nagyFoglal mapped it: on a thread of its own, at most a few MiB
// ahead of the filling (see tolt). The faults of pages touched for the
// first time (see nagyBehoz) are then taken beside the work that fills the
// array, and no page is brought in that the filling does not reach.
// Where the array is small or the system cannot, it does nothing.
class elotteBehoz {
 public:
  elotteBehoz(void* p, std::size_t bajt);
  // Stops where it is.
  ~elotteBehoz();
  elotteBehoz(const elotteBehoz&) = delete;
  elotteBehoz& operator=(const elotteBehoz&) = delete;

  // The filling has reached `bajt` bytes from the start.
  void tolt(std::size_t bajt);

 private:
  void fut();

  char* const eleje_;
  const std::size_t hossz_;
  std::mutex zar_;  // over what follows
  std::condition_variable jel_;
  std::size_t toltott_ = 0;
  bool vege_ = false;
  std::thread szal_;
};

// The most bytes held through nagyFoglal at once since nagyCsucsKezd, which
// starts the count again from what is held now: what the budget's
// estimates are measured against.
std::size_t nagyCsucs();
void nagyCsucsKezd();

// An allocator over nagyFoglal. Elements it constructs without a value are
// default-initialised: a buffer of bytes about to be overwritten by a read
// is not zeroed first.
template <class T>
struct nagyFoglalo {
  using value_type = T;

  nagyFoglalo() = default;
  template <class U>
  nagyFoglalo(const nagyFoglalo<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(nagyFoglal(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { nagyFelszabadit(p, n * sizeof(T)); }

  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(nagyFoglalo, nagyFoglalo) { return true; }
};

template <class T>
using nagyTomb = std::vector<T, nagyFoglalo<T>>;

// Room for at least `n` elements in `tomb`, grown as the vector grows (to
// twice its size) and to all the memory its allocation takes anyway. A
// buffer used again for pieces of about the same size then holds each of
// them where it is: one moved to a new allocation would touch memory that
// the system has to find and clear first.
template <class T>
void nagyHely(nagyTomb<T>& tomb, std::size_t n) {
  if (tomb.capacity() >= n) return;
  const std::size_t kell = std::max(n, 2 * tomb.size());
  tomb.reserve(std::max(kell, nagyMeret(kell * sizeof(T)) / sizeof(T)));
}

// Makes `tomb` n default-initialised elements, for an array filled at once:
// its pages are brought in first (see nagyBehoz). REQUIRES: `tomb` is empty.
template <class T>
void nagyKitolt(nagyTomb<T>& tomb, std::size_t n) {
  tomb.reserve(n);
  nagyBehoz(tomb.data(), n * sizeof(T));
  tomb.resize(n);
}
