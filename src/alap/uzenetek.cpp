#include "alap/uzenetek.h"

std::string kitolt(std::string_view minta, std::string_view ertek) {
  std::string szoveg(minta);
  if (const std::size_t hely = szoveg.find("{}"); hely != std::string::npos) {
    szoveg.replace(hely, 2, ertek);
  }
  return szoveg;
}
