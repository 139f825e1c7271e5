#include "rendszer/utvonalak.h"

#include <sys/stat.h>

#include <charconv>

namespace {

// The file a path of the input or the report names, followed through links.
std::optional<struct stat> allapot(const std::string& utvonal, std::optional<int> leiro) {
  struct stat s {};
  const int siker = leiro ? ::fstat(*leiro, &s) : ::stat(utvonal.c_str(), &s);
  if (siker != 0) return std::nullopt;
  return s;
}

}  // namespace

std::optional<int> leiroUtvonal(std::string_view utvonal) {
  if (utvonal == "-" || utvonal == "/dev/stdout") return 1;
  if (utvonal == "/dev/stderr") return 2;
  for (const std::string_view elotag : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!utvonal.starts_with(elotag)) continue;
    const std::string_view szam = utvonal.substr(elotag.size());
    int leiro = -1;
    const auto [vege, hiba] = std::from_chars(szam.data(), szam.data() + szam.size(), leiro);
    if (hiba == std::errc() && vege == szam.data() + szam.size() && leiro >= 0) return leiro;
  }
  return std::nullopt;
}

bool ugyanazAFajl(const std::string& bemenet, const std::string& jelentes) {
  const auto be = allapot(bemenet, bemenet == "-" ? std::optional<int>(0) : std::nullopt);
  const auto ki = allapot(jelentes, leiroUtvonal(jelentes));
  // Only a regular file is read whole and then replaced; a terminal or a
  // pipe on both sides is no loss.
  return be && ki && S_ISREG(be->st_mode) && be->st_dev == ki->st_dev && be->st_ino == ki->st_ino;
}
