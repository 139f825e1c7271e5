// Two jobs at once: the second on a thread of its own where one can be had
// (the page has none), else after the first on this one.
#pragma once

#include <exception>
#include <functional>
#include <system_error>
#include <thread>

// Some schedulers start a new thread on the processor of the thread that
// made it, and move it only milliseconds later: a job cut in two then runs
// its halves on one processor, one after the other. Where the system can
// place threads, it sets this at start (see rendszer/szalhely.h): called on
// the maker's thread, it returns what the new thread does first.
using szalElhelyezo = std::function<void()> (*)();
inline szalElhelyezo szalElhelyezes = nullptr;

// Runs elso() on this thread and masodik() beside it; returns once both are
// done, throwing what either threw, the first's before the second's.
template <class F, class G>
void ketSzalon(F elso, G masodik) {
  std::exception_ptr hiba;
  const std::function<void()> elhelyez = szalElhelyezes ? szalElhelyezes() : nullptr;
  const auto masodikat = [&] {
    try {
      masodik();
    } catch (...) {
      hiba = std::current_exception();
    }
  };
  std::thread szal;
  try {
    szal = std::thread([&] {
      if (elhelyez) elhelyez();
      masodikat();
    });
  } catch (const std::system_error&) {
    masodikat();
  }
  try {
    elso();
  } catch (...) {
    if (szal.joinable()) szal.join();
    throw;
  }
  if (szal.joinable()) szal.join();
  if (hiba) std::rethrow_exception(hiba);
}
