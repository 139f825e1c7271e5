// The page's way into the program: the one function its worker calls.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "szoveg.h"
#include "webfelulet.h"

// Runs the `hossz` bytes of `bemenet` as an input file with the options of
// `kapcsolok`, one per line. The answer (see webFuttat) stays until the next
// call.
extern "C" const char* relalg_futtat(const char* bemenet, std::size_t hossz,
                                     const char* kapcsolok) {
  static std::string valasz;
  std::vector<std::string> k;
  for (const std::string_view kapcsolo : darabol(kapcsolok, '\n')) {
    if (!kapcsolo.empty()) k.emplace_back(kapcsolo);
  }
  valasz = webFuttat(std::string_view(bemenet, hossz), k);
  return valasz.c_str();
}
