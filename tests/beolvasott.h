// An input file's text read through the program's own reader, for tests
// that need no file on disk.
#pragma once

#include <sstream>
#include <string>

#include "olvaso/filestringbe.h"

struct beolvasott {
  explicit beolvasott(const std::string& fajl) {
    std::istringstream bemenet(fajl);
    siker = olvaso.beolvas(bemenet);
    if (siker) tablak = &olvaso.atalakit(parancs);
  }

  fileStringbe olvaso{""};
  bool siker = false;
  std::string parancs;
  const ::tablak* tablak = nullptr;
};
