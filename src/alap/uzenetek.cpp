/*
 * Fills a message text from left to right, each value going to the next "{}".
 */
#include "alap/uzenetek.h"

std::string kitolt(std::string_view minta, std::initializer_list<std::string_view> ertekek) {
  std::string szoveg;
  for (const std::string_view ertek : ertekek) {
    const std::size_t hely = minta.find("{}");
    if (hely == std::string_view::npos) break;
    szoveg.append(minta.substr(0, hely)).append(ertek);
    // Values are not searched, so a "{}" inside one stays.
    minta.remove_prefix(hely + 2);
  }
  return szoveg.append(minta);
}
