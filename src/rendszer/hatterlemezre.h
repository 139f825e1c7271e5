// Puts a file that is still being written on the disk in steps, on a thread
// of its own, while the writing goes on. The final fsync then waits only
// for what came after the last step, not for the whole file.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

class hatterLemezre {
 public:
  explicit hatterLemezre(int leiro) : leiro_(leiro) {}
  ~hatterLemezre() { leall(); }
  hatterLemezre(const hatterLemezre&) = delete;
  hatterLemezre& operator=(const hatterLemezre&) = delete;

  // The file now holds `bajt` bytes: each time some MiB more than at the
  // last step are written, the thread takes another step. Where no thread
  // can be had, it takes none, and the final fsync does it all.
  void irt(std::uint64_t bajt);
  // Waits for the step asked for, if any, and takes no more. Returns why a step
  // failed, or no error: a failure that a step saw is not reported again
  // to the final fsync. REQUIRES: before the descriptor is closed.
  std::error_code leall();

 private:
  void fut();

  const int leiro_;
  std::uint64_t kert_ = 0;   // bytes written at the last step asked for
  bool szalNelkul_ = false;  // no thread to take steps, or none any more
  std::mutex zar_;           // over what follows
  std::condition_variable jel_;
  bool lepes_ = false;  // a step is asked for
  bool vege_ = false;
  std::error_code hiba_;
  std::thread szal_;
};
