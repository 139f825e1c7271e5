// The check of an answer against a key (relalg --check KEY ANSWER...): is
// the answer's query right?
//
// A key is an input file: its line 1 is the reference query, its relations
// the data the answers are checked on. An answer's line 1 is a query, which
// is evaluated on the key's relations exactly as relalg evaluates a query,
// and its result is compared with the reference's (see osszevetes.h). A
// wrong answer comes with the smallest input that shows the difference (see
// ellenpelda.h); exercise rules may forbid or require keywords, counted
// from the evaluation's own record of the query, as written.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ellenorzes/osszevetes.h"
#include "kiertekelo/futas.h"
#include "kiertekelo/parancsfd.h"
#include "olvaso/filestringbe.h"
#include "sorok/keret.h"

struct ellenorzesBeallitas {
  bool halmaz = false;                // --set: rows compared as sets
  bool szigoru = false;               // --strict: an answer with a warning is wrong
  bool csendes = false;               // --quiet: the answers' warnings are left out
  std::vector<std::string> tiltott;   // --forbid: keywords an answer may not use
  std::vector<std::string> kotelezo;  // --require: keywords it must use
  std::size_t korlat = 50000;         // the counterexample search's evaluations
};

// A query evaluated for a check: its run, and what its record says of it.
struct kiertekeles {
  futas eredmeny;
  bool figyelmeztetett = false;       // the query had warnings, said or not
  std::vector<std::size_t> tablak;    // the relations it names, by their place in the data
  std::set<std::string> kulcsszavak;  // the operators and conditions it uses, as written
};

// A key read, with its reference query evaluated once.
class kulcs {
 public:
  // REQUIRES: `olvaso` has read the key's file.
  kulcs(std::unique_ptr<fileStringbe> olvaso, keret k);
  kulcs(const kulcs&) = delete;
  kulcs& operator=(const kulcs&) = delete;

  // Why the key cannot be used, as relalg says it (the reference query's
  // error); empty when it can.
  const std::string& hiba() const { return referencia_.eredmeny.elotte; }
  // The warnings of the key's file and of its reference query.
  const std::string& figyelmeztetesek() const { return referencia_.eredmeny.utana; }

  const tablak& adatok() const { return *tablak_; }
  const std::string& parancs() const { return parancs_; }
  const kiertekeles& referencia() const { return referencia_; }
  const keret& kerete() const { return keret_; }
  // The header line of the relation at `i`, as the key's file has it.
  std::string_view fejlec(std::size_t i) const { return olvaso_->fejlec(i); }

 private:
  std::unique_ptr<fileStringbe> olvaso_;
  std::string parancs_;
  const tablak* tablak_;
  keret keret_;
  kiertekeles referencia_;
};

// Evaluates `parancs` over `t` under the budget `k`, recording it, with the
// warnings of the file `olvaso` read where it is given; `csendes` leaves
// the warnings out of the run's messages.
kiertekeles kiertekelesFelvetellel(const tablak& t, const std::string& parancs, const keret& k,
                                   const fileStringbe* olvaso, bool csendes);

struct ellenorzesEllenpelda {
  std::string fajl;  // a complete input file: line 1 the answer's query, then the relations
  std::size_t sorok = 0;
  std::string kulcsEredmenye;   // the reference's result on it, as the report writes it
  std::string valaszEredmenye;  // the answer's
};

struct valaszItelet {
  enum class fajta { helyes, hibas, hiba };
  fajta itelet = fajta::helyes;
  std::string fajl;                       // the answer's name
  std::string uzenet;                     // an answer that fails: its message, as relalg says it
  std::string figyelmeztetesek;           // the answer's warnings, as relalg says them
  osszevetes kulonbseg;                   // the comparison with the reference's result
  std::vector<std::string> megjegyzesek;  // the comparison's notes, then the check's own
  std::optional<ellenorzesEllenpelda> ellenpelda;
  double ms = 0;  // the time the check of this answer took
};

// The check of the answer `fajl`, whose query is `parancs`, against `k`.
// REQUIRES: k.hiba() is empty.
valaszItelet ellenoriz(const kulcs& k, std::string fajl, const std::string& parancs,
                       const ellenorzesBeallitas& b);

// The check of the answer whose file `olvaso` has read: its line 1 is the
// query. An answer whose check runs out of memory fails.
valaszItelet valaszEllenoriz(const kulcs& k, std::string fajl, fileStringbe& olvaso,
                             const ellenorzesBeallitas& b);
// The verdict on an answer that could not be checked, `uzenet` saying why.
valaszItelet sikertelenValasz(std::string fajl, std::string uzenet);

// The keywords --forbid and --require may name: every operator and condition.
bool ismertKulcsszo(std::string_view kulcsszo);
