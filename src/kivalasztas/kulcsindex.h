// The rows of a factor of a join by the value of one of its columns, so
// that the rows that match a value are found by lookup: each value leads to
// its rows in ascending order. Open addressing with linear probing; a slot
// of 16 bytes keeps its value (a short one itself, a longer one's address),
// part of the value's hash with its length, and its first row, so that a
// lookup of a short value reads nothing but the slot.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "alap/memoria.h"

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
  // added in descending order; the value's text outlives the index.
  void hozzaad(std::uint32_t sor, std::string_view ertek, std::uint64_t h);

  // The rows whose value is `ertek`: the first, or kNincs, and whether more
  // follow it (by kovetkezo), which a lookup knows without reading them.
  struct sorok {
    std::uint32_t elso = kNincs;
    bool tobb = false;
  };
  sorok keres(std::string_view ertek) const { return keres(ertek, hasitas(ertek)); }
  sorok keres(std::string_view ertek, std::uint64_t h) const;
  // The next row with the value of row `sor`, or kNincs after the last.
  std::uint32_t kovetkezo(std::uint32_t sor) const { return kovetkezo_[sor]; }
  // Asks for where kovetkezo(sor) is kept to be brought into the cache.
  void kovetkezoElore(std::uint32_t sor) const { ::elore(&kovetkezo_[sor]); }

 private:
  static constexpr std::size_t kRovid = sizeof(std::uint64_t);
  // A length at or past this one is kept with the value, out of the slot.
  static constexpr std::uint32_t kHosszu = 0xff;
  static constexpr std::uint32_t kTobb = 0x100;  // the value has more than one row
  struct rekesz {
    std::uint64_t ertek = 0;      // the bytes of a value of kRovid or fewer, else see tarolt
    std::uint32_t elso = kNincs;  // kNincs in a free slot
    std::uint32_t jegy = 0;       // the hash's high bits, kTobb and the length (see jegyzet)
  };
  std::uint64_t tarolt(std::string_view ertek);
  static std::uint64_t rovidSzo(std::string_view ertek);
  static std::uint32_t jegyzet(std::uint64_t h, std::string_view ertek) {
    const auto hossz = static_cast<std::uint32_t>(std::min<std::size_t>(ertek.size(), kHosszu));
    return (static_cast<std::uint32_t>(h >> 32) & ~(kTobb | kHosszu)) | hossz;
  }
  bool egyezik(const rekesz& r, std::uint32_t jegy, std::string_view ertek) const;
  static std::size_t rekeszSzam(std::size_t sorok);
  // The slot a hash leads to first: its low half scaled to the slots.
  std::size_t elsoRekesz(std::uint64_t h) const {
    return static_cast<std::size_t>((h & 0xffffffffu) * rekeszek_.size() >> 32);
  }

  nagyTomb<rekesz> rekeszek_;
  nagyTomb<std::uint32_t> kovetkezo_;
  std::vector<std::string_view> hosszuak_;  // the values of kHosszu bytes or more
};
