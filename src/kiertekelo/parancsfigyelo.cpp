#include "kiertekelo/parancsfigyelo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alap/hiba.h"
#include "alap/szoveg.h"
#include "alap/uzenetek.h"

void parancsFigyelo::mond(std::string_view mondat, std::string_view resz,
                          std::string_view tovabbi) {
  f_.parancsban(mondat, parancs_, resz, tovabbi);
}

// The first closing parenthesis without an opening one, and the last
// opening one left unclosed.
void parancsFigyelo::zarojelEllenoriz() {
  std::vector<std::size_t> nyitottak;
  bool felesleges = false;
  for (std::size_t i = 0; i < parancs_.size(); ++i) {
    if (parancs_[i] == '(') {
      nyitottak.push_back(i);
    } else if (parancs_[i] == ')' && !nyitottak.empty()) {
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

void parancsFigyelo::hivasEllenoriz(std::string_view szoveg, const hivas& h,
                                    std::string_view vesszoNelkul, std::string_view alak,
                                    bool ketOperandus) {
  hivasVegEllenoriz(szoveg);
  if (!h.vesszo && !vesszoNelkul.empty()) {
    mond(vesszoNelkul, h.elso, "Alak: " + std::string(alak) + ".");
  }
  nevSzelEllenoriz(h.elso);
  if (ketOperandus) nevSzelEllenoriz(h.masodik);
}

// A call loses its last character whatever it is: anything but ")" there
// was most likely meant to stay.
void parancsFigyelo::hivasVegEllenoriz(std::string_view szoveg) {
  if (!szoveg.empty() && szoveg.back() != ')')
    mond(uzenet::kHivasVege, szoveg.substr(szoveg.size() - 1));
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
  if (szoveg.find('(') == std::string_view::npos) {
    mond(uzenet::kHianyzoOszloplistaUjNevUtan, szoveg, "Alak: rename(R,S(a,b)).");
    return;
  }
  hivasVegEllenoriz(szoveg);
  for (const std::string_view nev : nevek) nevSzelEllenoriz(nev);
  if (nevek.size() < a.cimkek.size()) {
    mond(uzenet::kKevesOszlopnev, szoveg,
         nevLista("Oszlopok", oszlopnevek(a), uzenet::kNincsOszlop));
  }
}
