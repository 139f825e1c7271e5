/*
 * Recognises descriptor paths by their text alone; whether the descriptor is open is not checked.
 */
#include "rendszer/utvonalak.h"

#include <charconv>

std::optional<int> leiroUtvonal(std::string_view utvonal) {
  if (utvonal == "-" || utvonal == "/dev/stdout") return 1;
  if (utvonal == "/dev/stderr") return 2;
  for (const std::string_view elotag : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!utvonal.starts_with(elotag)) continue;
    const std::string_view szam = utvonal.substr(elotag.size());
    int leiro = -1;
    const auto [vege, hiba] = std::from_chars(szam.data(), szam.data() + szam.size(), leiro);
    // The rest must be one whole number: "/dev/fd/3" gives 3, "/dev/fd/3x" and "/dev/fd/" nothing.
    if (hiba == std::errc() && vege == szam.data() + szam.size() && leiro >= 0) return leiro;
  }
  return std::nullopt;
}
