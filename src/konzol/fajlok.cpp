/*
 * Reads an input within a memory budget, by mapping it where asked and possible and otherwise
 * through the stream reader, and words the message when that fails.
 */
#include "konzol/fajlok.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <utility>

#include "alap/utvonal.h"
#include "alap/uzenetek.h"
#include "rendszer/lekepzes.h"

namespace {

// Why the input could not be read: a folder for what it is, whatever the
// system says of it (Windows says that access is denied).
std::error_code olvasasiHiba(const std::string& utvonal) {
  // errno is saved first, since the folder test below may overwrite it.
  const std::error_code ok(errno, std::generic_category());
  std::error_code hiba;
  if (utvonal != "-" && std::filesystem::is_directory(utvonalbol(utvonal), hiba))
    return std::make_error_code(std::errc::is_a_directory);
  return ok;
}

}  // namespace

std::string fajlHiba(std::string_view uzenet, const std::string& utvonal, std::error_code ok) {
  std::string s(uzenet);
  s += '\n' + utvonal;
  // A zero code leaves the reason out, so the second line is the path alone.
  if (ok) s += ": " + ok.message();
  return s + '\n';
}

bool fajlOlvas(fileStringbe& olvaso, const std::string& utvonal, const keret& k, std::string& hiba,
               bool lekepezve) {
  if (lekepezve && utvonal != "-") {
    const std::string levagva =
        fajlHiba(uzenet::kHibasFajl, utvonal, std::make_error_code(std::errc::io_error));
    if (auto m = fajlLekepzes::lekepez(utvonalbol(utvonal), k.bajt, levagva)) {
      // The view is taken before m is moved: within one call the order of the arguments is not
      // fixed, and m could already be empty.
      const std::string_view szoveg = m->szoveg();
      olvaso.beolvas(szoveg, std::move(m));
      return true;
    }
  }
  // Cleared so that a failure that sets no errno does not report the reason of some earlier call.
  errno = 0;
  olvaso.legfeljebb(k.bajt);
  const bool siker = utvonal == "-" ? olvaso.beolvas(std::cin) : olvaso.beolvas();
  if (siker) return true;
  if (const auto& kell = olvaso.tulNagy()) {
    hiba = kitolt(uzenet::kTulNagyBemenet, {utvonal}) + "\n" + keretTullepes(*kell, k) + "\n";
  } else {
    hiba = fajlHiba(uzenet::kHibasFajl, utvonal, olvasasiHiba(utvonal));
  }
  return false;
}
