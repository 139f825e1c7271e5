/*
 * Turns the text of /proc and cgroup files into byte counts, and a list of limits into a budget.
 * Both readers parse numbers through egeszSzam, whose empty result means that the text gives no
 * figure.
 */
#include "rendszer/rendszerkeret.h"

#include <algorithm>
#include <charconv>

namespace {

std::optional<std::size_t> egeszSzam(std::string_view szoveg) {
  while (!szoveg.empty() && (szoveg.front() == ' ' || szoveg.front() == '\t')) {
    szoveg.remove_prefix(1);
  }
  // from_chars skips no blanks itself and stops at the first non-digit, so "  123 kB" gives 123; a
  // number too large for size_t gives nothing.
  std::size_t n = 0;
  const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), n);
  if (hiba != std::errc() || vege == szoveg.data()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<std::size_t> kilobajtMezo(std::string_view szoveg, std::string_view kulcs) {
  for (std::size_t hely = 0; hely < szoveg.size();) {
    const std::size_t vege = std::min(szoveg.find('\n', hely), szoveg.size());
    const std::string_view sor = szoveg.substr(hely, vege - hely);
    // The colon must follow the key at once, so "Mem" does not match "MemAvailable:".
    if (sor.starts_with(kulcs) && sor.substr(kulcs.size()).starts_with(":")) {
      const std::optional<std::size_t> kb = egeszSzam(sor.substr(kulcs.size() + 1));
      if (kb) return szorzat(*kb, 1024);
    }
    // On a last line without a line feed this passes the end and stops the loop.
    hely = vege + 1;
  }
  return std::nullopt;
}

keret legszukebbKeret(const std::vector<memoriaHatar>& hatarok) {
  if (hatarok.empty()) return {};
  const auto legszukebb = std::ranges::min_element(hatarok, {}, &memoriaHatar::szabad);
  return {legszukebb->szabad / 4, legszukebb->miez + " negyede"};
}

std::optional<std::size_t> szabadMemoria(std::string_view meminfo) {
  return kilobajtMezo(meminfo, "MemAvailable");
}

std::optional<std::size_t> cgroupSzabad(std::string_view max, std::string_view current) {
  const std::optional<std::size_t> korlat = egeszSzam(max);
  if (!korlat) return std::nullopt;  // "max", or no such file
  const std::size_t hasznalt = egeszSzam(current).value_or(0);
  // Unsigned subtraction would wrap when use exceeds the limit: 100 against 120 gives 0.
  return *korlat > hasznalt ? *korlat - hasznalt : 0;
}
