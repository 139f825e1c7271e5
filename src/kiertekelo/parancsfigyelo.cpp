/*
 * Turns suspicious pieces of a query into warnings and leaves the evaluation to go on. Each check
 * looks at a piece as it was cut, decides whether the reading is doubtful, and hands a sentence,
 * the piece and further detail to mond, which adds them to the shared list f_. Nothing here throws
 * a hiba or changes a relation. The checks on calls build on one another: hivasEllenoriz runs
 * those for the ending, the operand count and the name edges, and the rename check reuses two of
 * them.
 */
#include "kiertekelo/parancsfigyelo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alap/hiba.h"
#include "alap/szoveg.h"
#include "alap/uzenetek.h"
#include "sorok/adatsor.h"

namespace {

// "<", "=" or ">": how `a` stands to `b`.
template <class T>
std::string_view viszony(const T& a, const T& b) {
  // Needs no more than operator<, so it serves texts and numbers alike; "=" means that neither is
  // less.
  return a < b ? "<" : b < a ? ">" : "=";
}

// "union: 2 operandust var, itt 1 van."
std::string operandusokSzama(const parancsFigyelo::hivasAlak& a, std::size_t kapott) {
  return kitolt(a.legalabb ? uzenet::kOperandusLegalabb : uzenet::kOperandusSzam,
                {a.kulcsszo, std::to_string(a.operandusok), std::to_string(kapott)});
}

}  // namespace

// The piece goes along with the whole query so that it can be pointed at, which is why resz has to
// be a view into parancs_ and not a copy.
void parancsFigyelo::mond(std::string_view mondat, std::string_view resz,
                          std::string_view tovabbi) {
  f_.parancsban(mondat, parancs_, resz, tovabbi);
}

// The first closing parenthesis without an opening one, and the last
// opening one left unclosed.
void parancsFigyelo::zarojelEllenoriz() {
  // Positions of the parentheses still open, innermost last. For "a)(b(" the ")" at 1 is reported
  // as surplus, and 2 and 4 remain, so the mark goes to 4 and the count says 2.
  std::vector<std::size_t> nyitottak;
  bool felesleges = false;
  for (std::size_t i = 0; i < parancs_.size(); ++i) {
    if (parancs_[i] == '(') {
      nyitottak.push_back(i);
    } else if (parancs_[i] == ')' && !nyitottak.empty()) {
      // Reached with an empty stack, a ")" has no partner. The exchange sets the flag at the first
      // one, so later ones add no further warnings.
      nyitottak.pop_back();
    } else if (parancs_[i] == ')' && !std::exchange(felesleges, true)) {
      mond(uzenet::kFeleslegesZarojel, parancs_.substr(i, 1));
    }
  }
  if (!nyitottak.empty()) {
    mond(uzenet::kNincsBezarva, parancs_.substr(nyitottak.back(), 1),
         std::to_string(nyitottak.size()) + " zarojel nincs bezarva.");
  }
}

void parancsFigyelo::hivasEllenoriz(std::string_view szoveg, const hivas& h, const hivasAlak& a,
                                    const kapottOperandusok& k) {
  hivasVegEllenoriz(szoveg, h.masodik);
  // The sentence about the missing comma takes the place of the plain count warning, so one
  // shortage is not reported twice.
  if (!h.vesszo && !a.vesszoNelkul.empty()) {
    mond(a.vesszoNelkul, h.elso, operandusokSzama(a, k.db) + " Alak: " + std::string(a.alak) + ".");
  } else {
    operandusSzamEllenoriz(h, a, k);
  }
  nevSzelEllenoriz(h.elso);
  // Otherwise the second operand is no relation name; the names in a rename text, for one, are
  // checked in atnevezesEllenoriz.
  if (a.ketTabla) nevSzelEllenoriz(h.masodik);
}

void parancsFigyelo::operandusSzamEllenoriz(const hivas& h, const hivasAlak& a,
                                            const kapottOperandusok& k) {
  if (k.db == a.operandusok || (a.legalabb && k.db > a.operandusok)) return;
  const std::string tovabbi = operandusokSzama(a, k.db) + " Alak: " + std::string(a.alak) + ".";
  // With too few operands there is no text to blame, so the whole inside of the call is marked;
  // with too many, the mark covers just the surplus.
  if (k.db < a.operandusok) {
    mond(uzenet::kKevesOperandus, h.belso, tovabbi);
  } else {
    mond(uzenet::kTulSokOperandus, k.tobblet, tovabbi);
  }
}

// A call loses its last character whatever it is: anything but ")" there
// was most likely meant to stay. Where it stands after the call's ")", that
// ")" is kept in the last operand, which then names nothing the learner meant.
void parancsFigyelo::hivasVegEllenoriz(std::string_view szoveg, std::string_view utolso) {
  // The emptiness test must come first, as back() of an empty view is undefined. For "union(R,S)x"
  // the x is dropped and the last operand becomes "S)", which the detail then names.
  if (szoveg.empty() || szoveg.back() == ')') return;
  mond(uzenet::kHivasVege, szoveg.substr(szoveg.size() - 1),
       utolso.ends_with(')') ? kitolt(uzenet::kZarojelAzUtolsohoz, {megnevez(utolso)}) : "");
}

void parancsFigyelo::nevSzelEllenoriz(std::string_view nev) {
  if (szelenSzokoz(nev)) mond(uzenet::kSzokozNevSzelen, nev);
}

// An empty name, or one that other columns share, finds the first of them.
void parancsFigyelo::oszlopHasznalat(std::string_view nev, std::size_t hely, const tabla& a) {
  if (nev.empty()) {
    mond(uzenet::kUresOszlopnev, nev, nevLista("Oszlopok", oszlopnevek(a), uzenet::kNincsOszlop));
    return;
  }
  // Starts one past the column found, so that it does not count as its own duplicate. With columns
  // a, b, a and hely 0 the search covers b, a and finds the second a. hely must be a valid index
  // of a.
  const auto utana = a.cimkek.begin() + static_cast<std::ptrdiff_t>(hely) + 1;
  if (std::any_of(utana, a.cimkek.end(), [nev](const cimke& c) { return c.nev == nev; })) {
    mond(uzenet::kTobbOszlopNeve, nev, nevLista("Oszlopok", oszlopnevek(a), ""));
  }
}

void parancsFigyelo::kihagyottOszlop(std::string_view nev, const tabla& a) {
  nevSzelEllenoriz(nev);
  mond(uzenet::kKihagyottOszlop, nev,
       jeloltSor("Oszlopok", oszlopnevek(a), nev, uzenet::kNincsOszlop));
}

void parancsFigyelo::oszlopokEgyeznek(std::string_view szoveg, const tabla& a, const tabla& b) {
  const std::vector<std::string_view> bal = oszlopnevek(a);
  const std::vector<std::string_view> jobb = oszlopnevek(b);
  // Names are compared position by position, so (a,b) against (b,a) is warned of although both
  // sides hold the same names.
  if (bal == jobb) return;
  const std::string tovabbi = nevLista("Bal", bal, "A bal oldalnak nincs oszlopa.") + " " +
                              nevLista("Jobb", jobb, "A jobb oldalnak nincs oszlopa.");
  mond(bal.size() != jobb.size() ? uzenet::kOszlopszamElter : uzenet::kOszlopnevekElternek, szoveg,
       tovabbi);
}

void parancsFigyelo::atnevezesEllenoriz(std::string_view szoveg, std::string_view ujNev,
                                        const std::vector<std::string_view>& nevek,
                                        const tabla& a) {
  nevSzelEllenoriz(ujNev);
  // Without "(" there is no column list at all. Returning here keeps the ending check from also
  // complaining that "S" does not end in ")".
  if (szoveg.find('(') == std::string_view::npos) {
    mond(uzenet::kHianyzoOszloplistaUjNevUtan, szoveg, "Alak: rename(R,S(a,b)).");
    return;
  }
  hivasVegEllenoriz(szoveg, nevek.empty() ? ujNev : nevek.back());
  for (const std::string_view nev : nevek) nevSzelEllenoriz(nev);
  // Fewer names than columns is a mere warning; a surplus is the error tulSokOszlopnev.
  if (nevek.size() < a.cimkek.size()) {
    mond(uzenet::kKevesOszlopnev, szoveg,
         nevLista("Oszlopok", oszlopnevek(a), uzenet::kNincsOszlop));
  }
}

void parancsFigyelo::szovegkentHasonlit(std::string_view szoveg, const tabla& r, std::size_t x,
                                        std::size_t y) {
  // Doubles as the flag that a pair was found: the callback cannot end the walk, so the rows after
  // the first hit return at once.
  std::string par;
  r.adatsorok.bejarElso(kSzamPar, [&](adatsor sor) {
    if (!par.empty()) return;
    const ertekPar e = ketErtek(sor, x, y);
    if (!e.vanA || !e.vanB) return;
    // For 10 and 9 the text order gives "<", since '1' comes before '9', while the numbers give
    // ">". The two differ, so the pair is reported as "10 < 9" against "10 > 9".
    const std::string_view szovegkent = viszony(e.a, e.b);
    const std::string_view szamkent = viszony(szamOlvas(e.a), szamOlvas(e.b));
    if (szovegkent == szamkent) return;
    const std::string a(e.a);
    const std::string b(e.b);
    par = kitolt(uzenet::kSzovegkentPar, {a + " " + std::string(szovegkent) + " " + b,
                                          a + " " + std::string(szamkent) + " " + b});
  });
  if (!par.empty()) mond(uzenet::kSzovegkent, szoveg, par);
}
