// An input file's bytes seen in memory where the system keeps them, read
// only: a large input is then neither copied nor given fresh memory, which
// on a virtual machine can cost more than the rest of the run. On POSIX
// systems a file mapped (posix/lekepzes.cpp); on Windows it is read as
// before (windows/lekepzes.cpp).
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class fajlLekepzes {
 public:
  // The regular file at `utvonal` of at most `legfeljebb` bytes, or
  // nullptr where it is none, is empty or cannot be mapped: the caller
  // then reads it. `uzenet` is said, and the program ends with status 1,
  // should the file be cut short while it is read, as then its bytes are
  // gone from under the reader.
  static std::shared_ptr<const fajlLekepzes> lekepez(const std::filesystem::path& utvonal,
                                                     std::size_t legfeljebb, std::string uzenet);
  ~fajlLekepzes();
  fajlLekepzes(const fajlLekepzes&) = delete;
  fajlLekepzes& operator=(const fajlLekepzes&) = delete;

  std::string_view szoveg() const { return {eleje_, hossz_}; }

 private:
  fajlLekepzes(const char* eleje, std::size_t hossz) : eleje_(eleje), hossz_(hossz) {}

  const char* eleje_;
  std::size_t hossz_;
};
