// Two jobs at once: the second on a thread of its own where one can be had
// (the page has none), else after the first on this one.
#pragma once

#include <exception>
#include <system_error>
#include <thread>

// Runs elso() on this thread and masodik() beside it; returns once both are
// done, throwing what either threw, the first's before the second's.
template <class F, class G>
void ketSzalon(F elso, G masodik) {
  std::exception_ptr hiba;
  const auto masodikat = [&] {
    try {
      masodik();
    } catch (...) {
      hiba = std::current_exception();
    }
  };
  std::thread szal;
  try {
    szal = std::thread(masodikat);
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
