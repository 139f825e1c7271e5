#include "rendszer/lekepzes.h"

// The reader reads the file: a mapped file could not be replaced while
// the run holds it, which an editor saving it may want to do.
std::shared_ptr<const fajlLekepzes> fajlLekepzes::lekepez(const std::filesystem::path&, std::size_t,
                                                          std::string) {
  return nullptr;
}

fajlLekepzes::~fajlLekepzes() = default;
