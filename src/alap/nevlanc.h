// A relation's name as a chain of pieces: pieces of text (a relation's name
// in the file, a piece of the query, an operator word) and other names.
//
// Nested operators build their names from their operands' names, and
// `union(union(R))` doubles its name at every level: a chain shares its
// operands' names instead of copying them, so making a name costs its
// number of pieces, not its length. Its length is known at once; it is
// written out only into the report and into messages.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class nevLanc {
 public:
  nevLanc() = default;
  // Implicit: a name read from the file, or a word of the query, is a text.
  nevLanc(std::string szoveg);

  // The pieces one after the other. Saturates at the largest size_t.
  static nevLanc osszefuz(std::initializer_list<nevLanc> reszek);

  std::size_t size() const { return cs_ ? cs_->hossz : 0; }
  bool empty() const { return size() == 0; }

  // Calls f(darab) for every piece of text, in order. Nesting does not use
  // the call stack: a name may be as deep as the query.
  template <class F>
  void darabonkent(F f) const;

  // The whole name. REQUIRES: it fits in memory (see size()).
  std::string szoveg() const;
  // The name, or where it is longer than `legfeljebb` bytes its first and
  // last kRovidResz characters with " [...] " between them (see szoveg.h):
  // a view of a deep query shows so many names that whole they would take
  // gigabytes. A name made of others keeps its start and end for this.
  std::string roviditve(std::size_t legfeljebb) const;

  friend bool operator==(const nevLanc& a, std::string_view b);
  friend bool operator==(const nevLanc& a, const std::string& b) {
    return a == std::string_view(b);
  }
  friend bool operator==(const nevLanc& a, const char* b) { return a == std::string_view(b); }
  friend bool operator==(const nevLanc& a, const nevLanc& b);
  friend std::ostream& operator<<(std::ostream& ki, const nevLanc& nev);

 private:
  struct csomopont {
    std::string szoveg;           // a piece of text, when there are no parts
    std::vector<nevLanc> reszek;  // otherwise the parts, in order
    std::size_t hossz = 0;
    std::string eleje, vege;  // of the parts: the first and last bytes, kVeg of each
  };
  static constexpr std::size_t kVeg = 4 * 100;  // room for 100 characters of four bytes
  // The first and last bytes of the name, at most kVeg of each.
  std::string_view elejeBajtok() const;
  std::string_view vegeBajtok() const;

  std::shared_ptr<const csomopont> cs_;
};

template <class F>
void nevLanc::darabonkent(F f) const {
  std::vector<std::pair<const csomopont*, std::size_t>> verem;
  if (cs_) verem.emplace_back(cs_.get(), 0);
  while (!verem.empty()) {
    auto& [cs, kovetkezo] = verem.back();
    if (cs->reszek.empty()) {
      if (!cs->szoveg.empty()) f(std::string_view(cs->szoveg));
      verem.pop_back();
    } else if (kovetkezo == cs->reszek.size()) {
      verem.pop_back();
    } else {
      const nevLanc& resz = cs->reszek[kovetkezo++];
      if (resz.cs_) verem.emplace_back(resz.cs_.get(), 0);
    }
  }
}
