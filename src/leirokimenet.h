// A stream onto a file descriptor the process already has: written at that
// descriptor's own offset, so that a report sent to /dev/stdout lands where
// the caller's other output does instead of over it.
#pragma once

#include <array>
#include <streambuf>
#include <system_error>

class leiroPuffer : public std::streambuf {
 public:
  explicit leiroPuffer(int leiro);
  // Writes what is buffered; false when a write failed (see hibaKod).
  bool kiurit();
  std::error_code hibaKod() const { return hiba_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override { return kiurit() ? 0 : -1; }

 private:
  int leiro_;
  std::error_code hiba_;
  std::array<char, 1 << 16> puffer_;
};
