// A stream onto a file descriptor: the report's way out. Written at the
// descriptor's own offset, so that a report sent to /dev/stdout lands where
// the caller's other output does instead of over it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <system_error>

#include "rendszer/hatterlemezre.h"

class leiroPuffer : public std::streambuf {
 public:
  // With `lemezreKeszul` (a new file that will be put on the disk when
  // complete) the system is asked to start writing what is done to the disk
  // every few megabytes, and a large file is put on the disk in steps (see
  // hatterLemezre), so that the wait at the end is short.
  explicit leiroPuffer(int leiro, bool lemezreKeszul = false);
  // Writes what is buffered; false when a write failed (see hibaKod).
  bool kiurit();
  // Writes `hossz` bytes of its own file, from `honnan`, after what is
  // written: read back a MiB at a time. False when that failed.
  bool masol(std::uint64_t honnan, std::uint64_t hossz);
  std::error_code hibaKod() const { return hiba_; }
  // Takes no more steps to the disk, once the one under way is done; before
  // the descriptor is closed. Returns why a step failed, or no error.
  std::error_code lepesekVege();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override { return kiurit() ? 0 : -1; }

 private:
  bool ir(const char* p, std::size_t n);
  // Counts bytes that reached the file.
  void irtak(std::size_t n);
  void koraiLemezre();

  int leiro_;
  bool lemezreKeszul_;
  std::uint64_t irt_ = 0;         // bytes written so far
  std::uint64_t lemezenVan_ = 0;  // bytes the system was asked to put on the disk
  std::error_code hiba_;
  std::optional<hatterLemezre> lepesek_;
  std::array<char, 1 << 16> puffer_;
};
