// Evaluates a query over the relations of the input file.
//
// Parsing and evaluation are one pass: every operator call is cut into its
// keyword and operands by the call-form cut (see hivas.h), and each level
// of nesting is one piece of the query, evaluated once. Every piece stays a
// view into the evaluator's copy of the query, so an error can point at it.
//
// Two tables drive it: the operators (keyword, operands, budget estimate,
// how the result is made) and the conditions of select (keyword, opposite,
// name, test, the member that computes it).
//
// No relation of the input is ever changed; every operator builds a new one.
// Errors are thrown as `hiba` (see parancshibak.h); likely mistakes are
// warnings (see parancsfigyelo.h).
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alap/hiba.h"
#include "alap/hivas.h"
#include "alap/vesszokereso.h"
#include "kiertekelo/parancsfigyelo.h"
#include "kivalasztas/kivalasztas.h"
#include "nezetek/naplozo.h"
#include "sorok/keret.h"
#include "sorok/szorzatalak.h"
#include "sorok/tabla.h"

class parancsfd {
 public:
  using tablaPtr = ::tablaPtr;

  // A column found by name: its position and the name piece that found it.
  struct oszlopHely {
    std::ptrdiff_t hely;
    std::string_view nev;
  };

  // More calls (operators, conditions, negations) around a piece of the
  // query than this is an error.
  static constexpr std::size_t kMaxMelyseg = 10000;

  // REQUIRES: `t` outlives the evaluator. The relations the query builds may
  // take at most `k` bytes together; a query that would need more is an
  // error before it is built. With `kiiras`, the room where the report is
  // written, a report certain to be larger is an error before it is
  // written; without it the result is held in memory, and its rows count
  // against `k`.
  parancsfd(const tablak& t, std::string parancs, keret k = {},
            std::optional<keret> kiiras = std::nullopt);
  parancsfd(const parancsfd&) = delete;  // the pieces point into its query
  parancsfd& operator=(const parancsfd&) = delete;

  // Evaluates the query. Throws `hiba` when it cannot be evaluated.
  tablaPtr start();
  // Records every node of the evaluation in `n`, for the views.
  // REQUIRES: `n` outlives the evaluator's last use; called before start().
  void naploz(naplo& n) { naplo_.emplace(n, parancs_); }
  // The likely mistakes of the query met so far, an error's included.
  const figyelmeztetesek& figyelmeztetesLista() const { return figyelo_.lista(); }

  // Index of the first comma outside every parenthesis, or -1.
  static std::ptrdiff_t hzjelvpos(std::string_view szoveg);

  // Operators on whole relations; they only read their operands.
  static tabla union_v(const tabla& a, const tabla& b);
  static tabla minus_v(const tabla& a, const tabla& b);
  static tabla product_v(const tabla& a, const tabla& b);
  static std::vector<std::ptrdiff_t> cimkeben_int_helyek(const std::vector<cimke>& cimkek);
  // True when `bal` comes strictly before `jobb` in union's row order.
  static bool LT_ase(adatsor bal, adatsor jobb, const std::vector<std::ptrdiff_t>& int_helyek);
  static std::ptrdiff_t hanyadik_cimke(std::string_view nev, const std::vector<cimke>& cimkek);

  using kivalasztasPtr = kivalasztas::ptr;

  // The conditions: what each selects from r. They are the members the
  // table of conditions names.
  kivalasztasPtr EQ(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr NEQ(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr LT(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr LTE(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr GT(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr GTE(std::string_view x, std::string_view y, const tabla& r);
  // AND is minus(r1, minus(r1, r2)), OR is union(r1, r2).
  kivalasztasPtr AND(const kivalasztasPtr& r1, const kivalasztasPtr& r2);
  kivalasztasPtr OR(const kivalasztasPtr& r1, const kivalasztasPtr& r2);
  // The keyword of the opposite condition.
  static std::string_view NOT(std::string_view kulcsszo);

  // The keywords of the operators and of the conditions, in the order they
  // are tried.
  static std::vector<std::string_view> muveletKulcsszavak();
  static std::vector<std::string_view> feltetelKulcsszavak();

 private:
  // The pieces of text handed to the methods below are views into parancs_.

  // What an operator is handed: its operands, done.
  struct operandusok {
    const tabla& a;
    const tabla* b;            // the second relation, for union, minus and product
    std::string_view masodik;  // the second operand as text
    std::size_t melyseg;       // the calls around it
  };
  // What an operator's result will take: bytes to count, and its name's length.
  struct becsles {
    std::size_t bajt;
    std::size_t nevHossz;
  };
  struct muvelet {
    std::string_view kulcsszo;
    std::size_t operandusSzam;  // relations it takes: 1 or 2
    std::size_t vartOperandus;  // operands of its call
    bool legalabb;              // or more: its second operand is a column list
    bool sorszerint;            // reads its operands' rows by number, so holds them
    // What a call without a comma most likely lacks, and the call's form.
    std::string_view vesszoNelkul;
    std::string_view alak;
    bool listaCimkeben;  // its second operand is its own argument, shown with it
    becsles (*becslo)(const operandusok& o);
    tablaPtr (*vegrehajt)(parancsfd& p, const operandusok& o);
    bool oszlopokEgyeznek;  // warns where its operands' columns differ
  };
  // What the result of a union, difference or product takes: `sorok` bytes
  // for its rows, and a name of its operands' names joined by `szo`.
  static becsles ketTabla(const operandusok& o, std::size_t sorok, std::string_view szo);
  static const std::array<muvelet, 6> kMuveletek;
  static const muvelet* muveletKeres(std::string_view kulcsszo);

  // The conditions of select, in the order their keywords are tried: the
  // keyword, its opposite (which NOT turns it into; a double negation drops
  // out), and either a comparison of the values at columns x and y of r (its
  // name, the test of two values it keeps a row for, none for LTE, which is
  // a union of two comparisons, and its member) or a connective of two
  // selections (its name from theirs, and its member). NOT is neither.
  struct feltetelLeiras {
    std::string_view kulcsszo;
    std::string_view ellentet;
    nevLanc (*hasonlitasNev)(const nevLanc& r, std::string_view x, std::string_view y) = nullptr;
    kivalasztas::rendek kimenet;  // of a comparison
    kivalasztasPtr (parancsfd::*hasonlit)(std::string_view x, std::string_view y,
                                          const tabla& r) = nullptr;
    nevLanc (*kotoszoNev)(const nevLanc& n1, const nevLanc& n2) = nullptr;
    kivalasztasPtr (parancsfd::*kot)(const kivalasztasPtr& r1, const kivalasztasPtr& r2) = nullptr;
  };
  static const std::array<feltetelLeiras, 9> kFeltetelek;
  static const feltetelLeiras* feltetelKeres(std::string_view kulcsszo);

  // A piece of the query by position: equal texts elsewhere are other pieces.
  using darabKulcs = std::pair<const char*, std::size_t>;
  static darabKulcs kulcs(std::string_view darab) { return {darab.data(), darab.size()}; }

  // The call-form cut of a piece of the query.
  hivas vag(std::string_view darab) const {
    return szetvag(darab, [this](std::string_view belso) { return vesszok_.elsoVesszo(belso); });
  }

  // The operands of the call `h`, which takes `vart`: counted up to one
  // more than that where `legalabb` allows more.
  parancsFigyelo::kapottOperandusok operandusokSzamol(const hivas& h, std::size_t vart,
                                                      bool legalabb = false) const;
  // A piece waiting on the stack of pdarabolo, with the calls around it.
  struct feladat {
    std::string_view szoveg;
    std::size_t melyseg;
  };
  tablaPtr pdarabolo(std::string_view gyoker);
  void pdaraboloLepesek(std::vector<feladat>& verem);
  tablaPtr lepes(std::string_view szoveg, const hivas& h, std::size_t melyseg);
  // Counts what the result of the whole query takes where it goes.
  void eredmenyFoglal(const tabla& eredmeny);
  const tabla* tablakereso(std::string_view nev) const;

  tabla project_v(const tabla& a, std::string_view lista);
  tabla rename_v(const tabla& a, std::string_view szoveg);
  std::vector<std::string_view> nevvago_rn(std::string_view szoveg);
  // The columns `lista` names, each by its first column of that name. With
  // `kihagyottJelez` a name that finds none is warned of; it is left out.
  std::vector<oszlopHely> parlist_keszit(std::string_view lista, const tabla& a,
                                         bool kihagyottJelez = false);

  // `melyseg` is the nesting of the select itself.
  tablaPtr select_v(const tabla& r, std::string_view feltetel, std::size_t melyseg);
  kivalasztasPtr select_kif_ert(const tabla& r, std::string_view feltetel, std::size_t melyseg);
  // The rows of r whose values in the columns x and y pass the test of the
  // comparison `kulcsszo`, under its name.
  kivalasztasPtr alapHasonlitas(std::string_view kulcsszo, std::string_view x, std::string_view y,
                                const tabla& r);
  // The columns x and y of the comparison `kulcsszo` name.
  std::vector<oszlopHely> ketOszlop(std::string_view kulcsszo, std::string_view x,
                                    std::string_view y, const tabla& r);
  hivas feltetelVag(std::string_view feltetel) const;
  // Warns of an ordering comparison of two int columns that orders text.
  void szamokSzovegkent(std::string_view szoveg, const hivas& h, const tabla& r);
  // Warns of a condition given another number of operands than it takes.
  void feltetelOperandusai(const hivas& h, const feltetelLeiras& l);
  // The shape of r's rows, worked out once for a select.
  const szorzatAlak& alakja(const tabla& r);

  // A piece as the record shows it.
  naplozo::darab csomopontja(std::string_view szoveg) const;
  // Records a piece evaluated to `t`, and a select's conditions with it.
  void felvesz(std::string_view szoveg, const tablaPtr& t, std::size_t melyseg);
  // Records where the query failed: the piece on top of the stack `verem`.
  void hibaFelvesz(const std::vector<std::string_view>& verem, const hiba& h);

  const tablak& tablak_;
  std::string parancs_;
  vesszoKereso vesszok_;                 // of parancs_
  std::map<darabKulcs, tablaPtr> kesz_;  // the pieces evaluated so far
  memoriaKeret keret_;
  std::optional<memoriaKeret> kiiras_;
  parancsFigyelo figyelo_;
  // The recorder, while a record is made.
  std::optional<naplozo> naplo_;
  std::optional<std::pair<const tabla*, szorzatAlak>> alak_;  // of the select's relation
};
