// The rows of a factor of a join by the value of one of its columns, so
// that the rows that match a value are found by lookup: each value leads to
// its rows in ascending order. Open addressing with linear probing; a slot
// keeps its value (a short one itself, a longer one's address), the high
// half of the value's hash, and its first and last row, so that a lookup of
// a short value reads nothing but the slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "memoria.h"

class kulcsIndex {
 public:
  static constexpr std::uint32_t kNincs = static_cast<std::uint32_t>(-1);

  // The bytes an index of a factor of `sorok` rows takes; REQUIRES sorok < kNincs.
  static std::size_t meret(std::size_t sorok);

  // An index of none of the rows of a factor of `sorok` rows yet.
  // REQUIRES: sorok < kNincs.
  explicit kulcsIndex(std::size_t sorok);

  // The hash a value is found by.
  static std::uint64_t hasitas(std::string_view ertek);
  // Asks for the slot a hash leads to be brought into the cache.
  void elore(std::uint64_t h) const { ::elore(&rekeszek_[elsoRekesz(h)]); }

  // Adds row `sor`, whose value is `ertek` of hash `h`. REQUIRES: rows are
  // added in ascending order; the value's text outlives the index. Throws
  // std::bad_alloc for a value of four gigabytes or more.
  void hozzaad(std::uint32_t sor, std::string_view ertek, std::uint64_t h);

  // The rows whose value is `ertek`: the first and the last, both kNincs
  // when there is none. Those between follow from the first by kovetkezo.
  struct sorok {
    std::uint32_t elso = kNincs;
    std::uint32_t utolso = kNincs;
  };
  sorok keres(std::string_view ertek) const { return keres(ertek, hasitas(ertek)); }
  sorok keres(std::string_view ertek, std::uint64_t h) const;
  // The next row with the value of row `sor`. REQUIRES: `sor` is not the last.
  std::uint32_t kovetkezo(std::uint32_t sor) const { return kovetkezo_[sor]; }

 private:
  static constexpr std::size_t kRovid = sizeof(std::uint64_t);
  struct rekesz {
    std::uint64_t ertek = 0;  // the bytes of a value of kRovid or fewer, a longer one's address
    std::uint32_t hossz = 0;
    std::uint32_t ujjlenyomat = 0;
    sorok s;  // s.elso is kNincs in a free slot
  };
  static std::uint64_t tarolt(std::string_view ertek);

  static std::uint32_t ujjlenyomat(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }
  static bool egyezik(const rekesz& r, std::uint32_t u, std::string_view ertek);
  static std::size_t rekeszSzam(std::size_t sorok);
  // The slot a hash leads to first: its low half scaled to the slots.
  std::size_t elsoRekesz(std::uint64_t h) const {
    return static_cast<std::size_t>((h & 0xffffffffu) * rekeszek_.size() >> 32);
  }

  nagyTomb<rekesz> rekeszek_;
  nagyTomb<std::uint32_t> kovetkezo_;
};
