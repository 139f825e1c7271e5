// Evaluates a query over the relations of the input file.
//
// Parsing and evaluation are one pass: every operator call is cut into its
// keyword and operands by the call-form split, and each level of nesting is
// one piece of the query, evaluated once. Every piece stays a view into the
// evaluator's copy of the query, so an error can point at it.
//
// No relation of the input is ever changed; every operator builds a new one.
// Errors are thrown as `hiba`.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tabla.h"

class parancsfd {
 public:
  // A relation of the input (not owned) or one an operator built.
  using tablaPtr = std::shared_ptr<const tabla>;

  // The call-form split of keyword(first,second).
  struct hivas {
    std::string_view kulcsszo;  // before the first "("; the whole text without one
    std::string_view belso;     // after it, up to but not including the last character
    std::string_view elso;      // the inner text before its first top-level comma
    std::string_view masodik;   // the inner text after that comma
    bool vesszo = false;        // false: no top-level comma, both operands are the inner text
  };

  // A column found by name: its position and the name piece that found it.
  struct oszlopHely {
    std::ptrdiff_t hely;
    std::string_view nev;
  };

  // More calls (operators, conditions, negations) around a piece of the
  // query than this is an error.
  static constexpr std::size_t kMaxMelyseg = 10000;
  static constexpr std::size_t kKorlatlan = static_cast<std::size_t>(-1);

  // REQUIRES: `t` outlives the evaluator. The relations the query builds may
  // take at most `keret` bytes together; a query that would need more is an
  // error before it is built.
  parancsfd(const tablak& t, std::string parancs, std::size_t keret = kKorlatlan);

  // Evaluates the query. Throws `hiba` when it cannot be evaluated.
  tablaPtr start();

  // Index of the first comma outside every parenthesis, or -1.
  static std::ptrdiff_t hzjelvpos(std::string_view szoveg);
  static hivas szetvag(std::string_view szoveg);

  // Operators on whole relations; they only read their operands.
  static tabla union_v(const tabla& a, const tabla& b);
  static tabla minus_v(const tabla& a, const tabla& b);
  static tabla product_v(const tabla& a, const tabla& b);
  // The connectives on the relations their operands selected: AND is
  // minus(r1, minus(r1, r2)), OR is union(r1, r2).
  static tabla AND(const tabla& r1, const tabla& r2);
  static tabla OR(const tabla& r1, const tabla& r2);
  static std::vector<std::ptrdiff_t> cimkeben_int_helyek(const std::vector<cimke>& cimkek);
  // True when `bal` comes strictly before `jobb`: the first differing column
  // decides, the "int" columns of `int_helyek` by number, others by bytes.
  static bool LT_ase(adatsor bal, adatsor jobb, const std::vector<std::ptrdiff_t>& int_helyek);
  // The pieces of the row `bal` followed by `jobb`, in `ide`.
  static void adatsorOssze(adatsor bal, adatsor jobb, std::vector<std::string_view>& ide);
  static std::ptrdiff_t hanyadik_cimke(std::string_view nev, const std::vector<cimke>& cimkek);

 private:
  // The pieces of text handed to the methods below are views into parancs_.

  // A piece of the query by position: equal texts elsewhere are other pieces.
  using darabKulcs = std::pair<const char*, std::size_t>;
  static darabKulcs kulcs(std::string_view darab) { return {darab.data(), darab.size()}; }

  tablaPtr pdarabolo(std::string_view gyoker);
  static std::size_t operandusSzam(std::string_view kulcsszo);
  tablaPtr lepes(std::string_view szoveg, const hivas& h, std::size_t melyseg);
  const tabla* tablakereso(std::string_view nev) const;

  tabla project_v(const tabla& a, std::string_view lista);
  tabla rename_v(const tabla& a, std::string_view szoveg);
  std::vector<std::string_view> nevvago_rn(std::string_view szoveg);
  std::vector<oszlopHely> parlist_keszit(std::string_view lista, const tabla& a);

  // What a condition selected from the relation of its select; see the
  // definition.
  struct kivalasztas;
  using kivalasztasPtr = std::shared_ptr<kivalasztas>;

  // `melyseg` is the nesting of the select itself.
  tablaPtr select_v(const tabla& r, std::string_view feltetel, std::size_t melyseg);
  kivalasztasPtr select_kif_ert(const tabla& r, std::string_view feltetel, std::size_t melyseg);
  // AND or OR of two selections.
  static kivalasztasPtr osszekot(std::string_view k, const kivalasztasPtr& r1,
                                 const kivalasztasPtr& r2);
  // The rows of a selection, built from its operands' rows where it needs them.
  static tablaPtr kifejt(const kivalasztasPtr& gyoker, const tabla& r);
  // The keyword of the opposite condition.
  static std::string_view NOT(std::string_view kulcsszo);
  kivalasztasPtr hasonlitas(std::string_view k, const hivas& h, std::string_view feltetel,
                            const tabla& r);
  kivalasztasPtr EQ(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr NEQ(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr LT(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr LTE(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr GT(std::string_view x, std::string_view y, const tabla& r);
  kivalasztasPtr GTE(std::string_view x, std::string_view y, const tabla& r);

  // The rows of r whose values in the columns x,y names pass `megtart`, a
  // test of two values.
  template <class ertekTeszt>
  kivalasztasPtr alapHasonlitas(std::string nev, std::string_view x, std::string_view y,
                                const tabla& r, ertekTeszt megtart);
  static std::string hasonlitasNev(std::string_view kulcsszo, std::string_view x,
                                   std::string_view y, const tabla& r);
  std::vector<oszlopHely> ketOszlop(std::string_view x, std::string_view y, const tabla& r);
  static hivas feltetelVag(std::string_view feltetel);

  // Counts `bajt` more against the budget, or stops at `szoveg` when they
  // would not fit.
  void foglal(std::string_view szoveg, std::size_t bajt);

  [[noreturn]] void tulMely(std::string_view szoveg) const;
  [[noreturn]] void ismeretlenNev(std::string_view szoveg) const;
  [[noreturn]] void ismeretlenFeltetel(std::string_view feltetel) const;
  [[noreturn]] void ismeretlenOszlop(std::string_view nev, const tabla& r) const;
  // Row `sorszam` (from 0) of r has only `ertekek` values.
  [[noreturn]] void rovidAdatsor(std::string_view nev, const tabla& r, std::size_t sorszam,
                                 std::size_t ertekek) const;

  const tablak& tablak_;
  std::string parancs_;
  std::map<darabKulcs, tablaPtr> kesz_;  // the pieces evaluated so far
  std::size_t keret_;
  std::size_t foglalt_ = 0;
};
