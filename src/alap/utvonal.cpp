/*
 * Converts paths through char8_t strings, which std::filesystem takes as UTF-8 whatever the
 * system's own encoding is.
 */
#include "alap/utvonal.h"

std::filesystem::path utvonalbol(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utvonalSzovege(const std::filesystem::path& utvonal) {
  const std::u8string szoveg = utvonal.u8string();
  return std::string(szoveg.begin(), szoveg.end());
}
