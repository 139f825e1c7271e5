/*
 * Evaluates a query slowly and plainly, on rows that are vectors of strings, to give a report or
 * an error to compare with. The file is cut into the query and blocks of lines, each block becomes
 * a relation, and the evaluator then cuts the query text again at every level as it recurses,
 * returning whole relations by value. Conditions are built from EQ and LT with multiset union and
 * difference, so row order, duplicates and the result's name all follow from those few operations.
 * Errors and giving up travel as two exception types that szoszerintiFuttat turns into outcomes.
 */
#include "kettos/szoszerinti.h"

#include <cstddef>
#include <string>
#include <vector>

#include "alap/hiba.h"

namespace {

// Plain records: every value its own string.
struct oszlop {
  std::string nev;
  std::string tipus;
};
using sor = std::vector<std::string>;
struct relacio {
  std::string nev;
  std::vector<oszlop> oszlopok;
  // A row may hold fewer or more values than there are columns, so a column's position must be
  // checked against the row's size before it is used.
  std::vector<sor> sorok;
};

// An error of the query: the first line of its message.
struct lekerdezesHiba {
  std::string elsoSor;
};
// An input too large to evaluate this slowly.
struct feladva {
  std::string miert;
};

// Passing this depth is an error of the query and is compared as one; passing one of the three
// limits below only gives up.
constexpr std::size_t kMaxMelyseg = 10000;
constexpr std::size_t kMaxSorok = 3000;
constexpr std::size_t kMaxNev = 1 << 20;
constexpr std::size_t kMaxLepes = 20000;

// The piece is named as every message names it (see megnevez).
[[noreturn]] void hibazik(const std::string& mondat, const std::string& resz) {
  throw lekerdezesHiba{mondat + ":" + (resz.empty() ? "" : " " + megnevez(resz))};
}

// Gives one piece more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b", and an empty text gives one empty piece. Callers may therefore rely on a first piece.
std::vector<std::string> vag(const std::string& szoveg, char jel) {
  std::vector<std::string> darabok;
  std::string maradek = szoveg;
  while (maradek.find(jel) != std::string::npos) {
    const std::size_t hely = maradek.find(jel);
    darabok.push_back(maradek.substr(0, hely));
    maradek = maradek.substr(hely + 1);
  }
  darabok.push_back(maradek);
  return darabok;
}

// ---- Reading ----

oszlop oszlopAlakit(const std::string& bejegyzes) {
  // Only the first blank divides name from type. Without one the whole entry serves as both: "a"
  // is a column a of type a.
  const std::size_t szokoz = bejegyzes.find(' ');
  if (szokoz == std::string::npos) return {bejegyzes, bejegyzes};
  return {bejegyzes.substr(0, szokoz), bejegyzes.substr(szokoz + 1)};
}

std::vector<oszlop> oszlopokAlakit(std::string szoveg) {
  std::vector<oszlop> oszlopok;
  while (szoveg.find(',') != std::string::npos) {
    const std::size_t vesszo = szoveg.find(',');
    oszlopok.push_back(oszlopAlakit(szoveg.substr(0, vesszo)));
    // The blank after the comma is skipped whatever it is.
    szoveg = vesszo + 2 <= szoveg.size() ? szoveg.substr(vesszo + 2) : "";
  }
  oszlopok.push_back(oszlopAlakit(szoveg));
  return oszlopok;
}

sor sorAlakit(const std::string& sorSzoveg) {
  sor ertekek;
  // The line is cut at commas before quotes are looked at, so 'a,b' makes two values: an empty one
  // and b followed by a quote.
  for (std::string ertek : vag(sorSzoveg, ',')) {
    if (!ertek.empty() && ertek[0] == '\'') {
      // The last character goes with the opening quote whatever it is: 'ab without a closing quote
      // reads as a.
      ertek = ertek.size() == 1 ? "" : ertek.substr(1, ertek.size() - 2);
    }
    ertekek.push_back(ertek);
  }
  return ertekek;
}

relacio relacioAlakit(const std::vector<std::string>& blokk) {
  // beolvas passes no empty block and no empty line in one, so the header has at least one
  // character and size() - 1 does not wrap.
  const std::string& fejlec = blokk[0];
  relacio r;
  const std::size_t zarojel = fejlec.find('(');
  std::string lista;
  if (zarojel == std::string::npos) {
    r.nev = fejlec;
    // The last character is dropped as if it were the closing parenthesis, here too: a header "ab"
    // names the relation ab and gives it a column a.
    lista = fejlec.substr(0, fejlec.size() - 1);
  } else {
    r.nev = fejlec.substr(0, zarojel);
    if (zarojel + 1 < fejlec.size() - 1) {
      lista = fejlec.substr(zarojel + 1, fejlec.size() - 1 - (zarojel + 1));
    }
  }
  r.oszlopok = oszlopokAlakit(lista);
  for (std::size_t i = 1; i < blokk.size(); ++i) r.sorok.push_back(sorAlakit(blokk[i]));
  return r;
}

void beolvas(const std::string& fajl, std::string& parancs, std::vector<relacio>& relaciok) {
  std::vector<std::string> sorok = vag(fajl, '\n');
  for (std::string& s : sorok) {
    // Takes off one carriage return only; a second one stays as part of the line, which is then
    // not empty.
    if (!s.empty() && s.back() == '\r') s.pop_back();
  }
  parancs = sorok[0];
  std::vector<std::vector<std::string>> blokkok;
  std::vector<std::string> blokk;
  bool uresVolt = true;
  for (std::size_t i = 2; i < sorok.size(); ++i) {
    if (sorok[i].empty() && uresVolt) break;
    if (sorok[i].empty()) {
      uresVolt = true;
      blokkok.push_back(blokk);
      blokk.clear();
    } else {
      uresVolt = false;
      blokk.push_back(sorok[i]);
    }
  }
  // A file that ends in a line end leaves an empty last piece, which has already closed the block;
  // this adds a block whose last line had no line end.
  if (!uresVolt) blokkok.push_back(blokk);
  for (const auto& b : blokkok) relaciok.push_back(relacioAlakit(b));
}

// ---- Numbers and rows ----

bool feher(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool jegy(char c) { return c >= '0' && c <= '9'; }

// The number a value reads as: its sign and its digits without leading zeros.
struct egesz {
  bool negativ = false;
  std::string jegyek;
};

// Reads as far as the digits go and ignores the rest: " +5x" gives 5, "007" gives 7, and "abc"
// gives no digits, which stands for zero. Digits stay text, so no length overflows.
egesz szamkent(const std::string& ertek) {
  std::size_t i = 0;
  while (i < ertek.size() && feher(ertek[i])) ++i;
  egesz e;
  if (i < ertek.size() && (ertek[i] == '+' || ertek[i] == '-')) {
    e.negativ = ertek[i] == '-';
    ++i;
  }
  while (i < ertek.size() && jegy(ertek[i])) {
    if (!(e.jegyek.empty() && ertek[i] == '0')) e.jegyek += ertek[i];
    ++i;
  }
  // Makes -0 tie with 0.
  if (e.jegyek.empty()) e.negativ = false;
  return e;
}

// -1, 0 or 1.
int szamHasonlit(const egesz& a, const egesz& b) {
  if (a.negativ != b.negativ) return a.negativ ? -1 : 1;
  int nagysag = 0;
  // Without leading zeros the longer number is the larger, and at equal length text order is
  // number order. For -12 and -5 the magnitude gives 1, which the sign turns into -1.
  if (a.jegyek.size() != b.jegyek.size()) {
    nagysag = a.jegyek.size() < b.jegyek.size() ? -1 : 1;
  } else if (a.jegyek != b.jegyek) {
    nagysag = a.jegyek < b.jegyek ? -1 : 1;
  }
  return a.negativ ? -nagysag : nagysag;
}

// Bytes compare as unsigned values, a proper prefix first.
bool szovegElobb(const std::string& a, const std::string& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// Values beyond the last column, and columns whose type is not exactly int, compare as text.
bool szamOszlop(const std::vector<oszlop>& oszlopok, std::size_t j) {
  return j < oszlopok.size() && oszlopok[j].tipus == "int";
}

// A right row that ends where the left one goes on ties with it.
bool sorElobb(const sor& bal, const sor& jobb, const std::vector<oszlop>& oszlopok) {
  for (std::size_t j = 0; j < bal.size(); ++j) {
    if (j >= jobb.size()) return false;
    int d = 0;
    if (szamOszlop(oszlopok, j)) {
      d = szamHasonlit(szamkent(bal[j]), szamkent(jobb[j]));
    } else if (bal[j] != jobb[j]) {
      d = szovegElobb(bal[j], jobb[j]) ? -1 : 1;
    }
    if (d != 0) return d < 0;
  }
  return false;
}

// ---- The evaluator ----

class kiertekelo {
 public:
  // Keeps a reference, so the relations must outlive the evaluator.
  explicit kiertekelo(const std::vector<relacio>& relaciok) : relaciok_(relaciok) {}

  relacio kifejezes(const std::string& szoveg, std::size_t melyseg) {
    lep();
    if (melyseg > kMaxMelyseg) hibazik("Tul mely kifejezes", szoveg);
    const hivas h = szetvag(szoveg);
    const std::string& k = h.kulcsszo;
    if (k == "union" || k == "minus" || k == "product") {
      // Two statements fix the order: when both operands are wrong, the error of the first is the
      // one reported. As arguments of one call their order would be unspecified.
      const relacio a = kifejezes(h.elso, melyseg + 1);
      const relacio b = kifejezes(h.masodik, melyseg + 1);
      if (k == "union") return ellenoriz(unio(a, b));
      if (k == "minus") return ellenoriz(kulonbseg(a, b));
      return ellenoriz(szorzat(a, b));
    }
    if (k == "project" || k == "rename" || k == "select") {
      const relacio a = kifejezes(h.elso, melyseg + 1);
      if (k == "project") return ellenoriz(vetites(a, h.masodik));
      // Not checked against the limits, since a rename adds no rows to its operand's.
      if (k == "rename") return atnevezes(a, h.masodik);
      return ellenoriz(feltetel(a, h.masodik, melyseg + 1));
    }
    // The whole text must equal the name, blanks included, and the first of several relations with
    // one name is taken. Operator names were tried before this, so they win over a relation called
    // the same.
    for (const relacio& r : relaciok_) {
      if (r.nev == szoveg) return r;
    }
    if (szoveg.find('(') != std::string::npos) {
      hibazik(k.empty() ? "Hianyzo muvelet" : "Ismeretlen muvelet", k);
    }
    hibazik(szoveg.empty() ? "Hianyzo tablanev" : "Ismeretlen tabla", szoveg);
  }

 private:
  struct hivas {
    std::string kulcsszo, belso, elso, masodik;
    // Needed because elso and masodik are both set to belso when there is no comma.
    bool vesszo = false;
  };

  // Cuts "project(R,a,b)" into project, R and "a,b": only the first comma outside inner
  // parentheses divides. Without a comma both parts are the whole inside, so union(R) is the union
  // of R with itself. A text without a parenthesis is its own keyword, and its inside is all but
  // its last character.
  static hivas szetvag(const std::string& szoveg) {
    hivas h;
    const std::size_t zarojel = szoveg.find('(');
    std::size_t eleje = 0;
    if (zarojel == std::string::npos) {
      h.kulcsszo = szoveg;
    } else {
      h.kulcsszo = szoveg.substr(0, zarojel);
      eleje = zarojel + 1;
    }
    if (szoveg.size() >= 1 && eleje < szoveg.size() - 1) {
      h.belso = szoveg.substr(eleje, szoveg.size() - 1 - eleje);
    }
    int melyseg = 0;
    std::size_t vesszo = std::string::npos;
    for (std::size_t i = 0; i < h.belso.size(); ++i) {
      if (h.belso[i] == '(') ++melyseg;
      if (h.belso[i] == ')') --melyseg;
      if (h.belso[i] == ',' && melyseg == 0) {
        vesszo = i;
        break;
      }
    }
    h.vesszo = vesszo != std::string::npos;
    h.elso = h.vesszo ? h.belso.substr(0, vesszo) : h.belso;
    h.masodik = h.vesszo ? h.belso.substr(vesszo + 1) : h.belso;
    return h;
  }

  // Merges the rows in their given order and sorts nothing. Identical rows pair off one to one, so
  // 1,1 with 1 gives 1,1. The first operand's columns decide how both sides compare.
  static relacio unio(const relacio& a, const relacio& b) {
    relacio e{a.nev + " UNION " + b.nev, a.oszlopok, {}};
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.sorok.size() || j < b.sorok.size()) {
      const bool vanA = i < a.sorok.size();
      const bool vanB = j < b.sorok.size();
      if (vanA && (!vanB || sorElobb(a.sorok[i], b.sorok[j], a.oszlopok))) {
        e.sorok.push_back(a.sorok[i++]);
      } else if (vanB && (!vanA || sorElobb(b.sorok[j], a.sorok[i], a.oszlopok))) {
        e.sorok.push_back(b.sorok[j++]);
      } else if (a.sorok[i] == b.sorok[j]) {
        e.sorok.push_back(b.sorok[j++]);
        ++i;
      } else {
        // Tied without being identical: the first operand's row goes first.
        e.sorok.push_back(a.sorok[i++]);
      }
    }
    return e;
  }

  // Each row of b takes away at most one row, the first that is identical as text: 1,1,2 minus 1
  // leaves 1,2, and 7 does not take away 07. The rows left keep their order.
  static relacio kulonbseg(const relacio& a, const relacio& b) {
    relacio e{a.nev + " MINUS " + b.nev, a.oszlopok, a.sorok};
    for (const sor& s : b.sorok) {
      for (std::size_t i = 0; i < e.sorok.size(); ++i) {
        if (e.sorok[i] == s) {
          e.sorok.erase(e.sorok.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
    }
    return e;
  }

  static relacio szorzat(const relacio& a, const relacio& b) {
    // Checked before any row is built: 60 by 50 rows still pass, 55 by 55 give up.
    if (a.sorok.size() * b.sorok.size() > kMaxSorok) throw feladva{"product"};
    relacio e{a.nev + " PRODUCT " + b.nev, a.oszlopok, {}};
    for (const oszlop& o : b.oszlopok) e.oszlopok.push_back(o);
    for (const sor& x : a.sorok) {
      for (const sor& y : b.sorok) {
        sor s = x;
        // Values are appended right after x's, so when x is shorter than its columns, y's values
        // move under earlier ones.
        for (const std::string& v : y) s.push_back(v);
        e.sorok.push_back(s);
      }
    }
    return e;
  }

  // A column list's positions, and the name that found each.
  struct hely {
    std::size_t oszlop;
    std::string nev;
  };

  // Follows the order of the list and keeps repeats, but skips names it does not find: "b,zz,a" on
  // columns a, b gives positions 1 and 0. Of columns with the same name the first is found.
  static std::vector<hely> helyek(const std::string& lista, const relacio& r) {
    std::vector<hely> h;
    for (const std::string& nev : vag(lista, ',')) {
      for (std::size_t i = 0; i < r.oszlopok.size(); ++i) {
        if (r.oszlopok[i].nev == nev) {
          h.push_back({i, nev});
          break;
        }
      }
    }
    return h;
  }

  [[noreturn]] static void rovid(const std::string& nev) { hibazik("Rovid adatsor", nev); }

  static relacio vetites(const relacio& a, const std::string& lista) {
    relacio e{a.nev + " PROJECT " + lista, {}, {}};
    const std::vector<hely> h = helyek(lista, a);
    for (const hely& x : h) e.oszlopok.push_back(a.oszlopok[x.oszlop]);
    for (const sor& s : a.sorok) {
      sor uj;
      for (const hely& x : h) {
        // Raised only when a row is met, so a projection of no rows has no such error.
        if (x.oszlop >= s.size()) rovid(x.nev);
        uj.push_back(s[x.oszlop]);
      }
      e.sorok.push_back(uj);
    }
    return e;
  }

  static relacio atnevezes(const relacio& a, const std::string& szoveg) {
    const hivas h = szetvag(szoveg);
    // T(x) renames the first column and leaves the others. A new name without parentheses still
    // yields a column name: Tab gives the relation the name Tab and its first column the name Ta.
    const std::vector<std::string> nevek = vag(h.belso, ',');
    if (nevek.size() > a.oszlopok.size()) {
      std::string tobbi;
      for (std::size_t i = a.oszlopok.size(); i < nevek.size(); ++i) {
        tobbi += (i > a.oszlopok.size() ? "," : "") + nevek[i];
      }
      hibazik("Tul sok oszlopnev", tobbi);
    }
    relacio e = a;
    e.nev = h.kulcsszo;
    for (std::size_t i = 0; i < nevek.size(); ++i) e.oszlopok[i].nev = nevek[i];
    return e;
  }

  // ---- Conditions ----

  static hivas feltetelVag(const std::string& szoveg) {
    hivas h = szetvag(szoveg);
    // Unlike an operator's operands, a condition's missing part is empty, so AND(EQ(a,b)) ends in
    // a missing condition instead of using EQ(a,b) twice. belso stays, as NOT needs it.
    if (!h.vesszo) h.elso = h.masodik = "";
    return h;
  }

  relacio feltetel(const relacio& r, const std::string& szoveg, std::size_t melyseg) {
    lep();
    if (melyseg > kMaxMelyseg) hibazik("Tul mely kifejezes", szoveg);
    const hivas h = feltetelVag(szoveg);
    const std::string& k = h.kulcsszo;
    if (k == "EQ") return EQ(h.elso, h.masodik, r);
    if (k == "NEQ") return NEQ(h.elso, h.masodik, r);
    if (k == "LT") return LT(h.elso, h.masodik, r);
    if (k == "LTE") return LTE(h.elso, h.masodik, r);
    if (k == "GT") return GT(h.elso, h.masodik, r);
    if (k == "GTE") return GTE(h.elso, h.masodik, r);
    if (k == "AND" || k == "OR") {
      const relacio r1 = feltetel(r, h.elso, melyseg + 1);
      const relacio r2 = feltetel(r, h.masodik, melyseg + 1);
      return k == "AND" ? AND(r1, r2) : unio(r1, r2);
    }
    if (k == "NOT") return NOT(h.belso, r, melyseg + 1);
    ismeretlenFeltetel(szoveg);
  }

  [[noreturn]] static void ismeretlenFeltetel(const std::string& szoveg) {
    hibazik(szoveg.empty() ? "Hianyzo feltetel" : "Ismeretlen feltetel", szoveg);
  }

  // Pushes the negation inwards instead of subtracting from r: NOT(AND(EQ(a,b),LT(a,c))) becomes
  // the union of NEQ(a,b) and GTE(a,c). The result's name is built from these operations, so
  // another route to the same rows would change the report. A double negation goes back to
  // feltetel.
  relacio NOT(const std::string& c, const relacio& r, std::size_t melyseg) {
    lep();
    if (melyseg > kMaxMelyseg) hibazik("Tul mely kifejezes", c);
    const hivas h = feltetelVag(c);
    const std::string& k = h.kulcsszo;
    if (k == "EQ") return NEQ(h.elso, h.masodik, r);
    if (k == "NEQ") return EQ(h.elso, h.masodik, r);
    if (k == "LT") return GTE(h.elso, h.masodik, r);
    if (k == "LTE") return GT(h.elso, h.masodik, r);
    if (k == "GT") return LTE(h.elso, h.masodik, r);
    if (k == "GTE") return LT(h.elso, h.masodik, r);
    if (k == "AND" || k == "OR") {
      const relacio r1 = NOT(h.elso, r, melyseg + 1);
      const relacio r2 = NOT(h.masodik, r, melyseg + 1);
      return k == "AND" ? unio(r1, r2) : AND(r1, r2);
    }
    if (k == "NOT") return feltetel(r, h.belso, melyseg + 1);
    ismeretlenFeltetel(c);
  }

  template <class teszt>
  static relacio alap(const std::string& kulcsszo, const std::string& x, const std::string& y,
                      const relacio& r, teszt megtart) {
    relacio e{r.nev + kulcsszo + "(" + x + "," + y + ")", r.oszlopok, {}};
    // The first two names found are compared, wherever they stand: EQ(a,zz,b) compares a with b.
    const std::vector<hely> h = helyek(x + "," + y, r);
    // The joined list holds at least two names, so fewer than two positions mean that one is
    // unknown, and the loop throws at the first such name. Past this block h[0] and h[1] exist.
    if (h.size() < 2) {
      for (const std::string& nev : vag(x + "," + y, ',')) {
        if (helyek(nev, r).empty()) {
          hibazik(nev.empty() ? "Hianyzo oszlopnev" : "Ismeretlen oszlop", nev);
        }
      }
    }
    for (const sor& s : r.sorok) {
      if (h[0].oszlop >= s.size()) rovid(h[0].nev);
      if (h[1].oszlop >= s.size()) rovid(h[1].nev);
      if (megtart(s[h[0].oszlop], s[h[1].oszlop])) e.sorok.push_back(s);
    }
    return e;
  }

  static relacio EQ(const std::string& x, const std::string& y, const relacio& r) {
    return alap("EQ", x, y, r, [](const std::string& a, const std::string& b) { return a == b; });
  }
  static relacio LT(const std::string& x, const std::string& y, const relacio& r) {
    // Compares text even in an int column: 10 is less than 9 here, though the merge in unio orders
    // them as numbers.
    return alap("LT", x, y, r, szovegElobb);
  }
  static relacio NEQ(const std::string& x, const std::string& y, const relacio& r) {
    return kulonbseg(r, EQ(x, y, r));
  }
  static relacio LTE(const std::string& x, const std::string& y, const relacio& r) {
    // No row satisfies both conditions, so no two rows pair off in the union and none is lost.
    return unio(LT(x, y, r), EQ(x, y, r));
  }
  static relacio GT(const std::string& x, const std::string& y, const relacio& r) {
    return kulonbseg(r, LTE(x, y, r));
  }
  static relacio GTE(const std::string& x, const std::string& y, const relacio& r) {
    return kulonbseg(r, LT(x, y, r));
  }
  static relacio AND(const relacio& r1, const relacio& r2) {
    // Keeps the smaller count of each row: with 1,1,2 and 1,2,2 the inner difference is 1, and the
    // outer one leaves 1,2. The name of r1 stands twice in the result's.
    return kulonbseg(r1, kulonbseg(r1, r2));
  }

  // ---- Giving up on what would take too long ----

  void lep() {
    // Counts visits to expressions, conditions and negations, not rows; the count runs over the
    // whole query.
    if (++lepesek_ > kMaxLepes) throw feladva{"steps"};
  }

  static relacio ellenoriz(relacio r) {
    if (r.sorok.size() > kMaxSorok) throw feladva{"rows"};
    if (r.nev.size() > kMaxNev) throw feladva{"name"};
    return r;
  }

  const std::vector<relacio>& relaciok_;
  std::size_t lepesek_ = 0;
};

// ---- The report ----

bool csupasz(const std::string& ertek) {
  if (ertek == "0") return true;
  return !szamkent(ertek).jegyek.empty();
}

void kiir(const relacio& r, std::string& ki) {
  ki += r.nev + "(";
  for (std::size_t i = 0; i < r.oszlopok.size(); ++i) {
    ki += (i > 0 ? ", " : "") + r.oszlopok[i].nev + " " + r.oszlopok[i].tipus;
  }
  ki += ")\n";
  for (const sor& s : r.sorok) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i > 0) ki += ",";
      ki += csupasz(s[i]) ? s[i] : "'" + s[i] + "'";
    }
    ki += "\n";
  }
  ki += "\n";
}

}  // namespace

kimenetel szoszerintiFuttat(const std::string& fajl) {
  std::string parancs;
  std::vector<relacio> relaciok;
  beolvas(fajl, parancs, relaciok);
  try {
    // The result is written last, after every input relation, even when it is just one of them.
    const relacio eredmeny = kiertekelo(relaciok).kifejezes(parancs, 0);
    std::string jelentes = parancs + "\n\n";
    for (const relacio& r : relaciok) kiir(r, jelentes);
    kiir(eredmeny, jelentes);
    return {kimenetel::jelentes, jelentes};
  } catch (const lekerdezesHiba& h) {
    return {kimenetel::hiba, h.elsoSor};
  } catch (const feladva& f) {
    return {kimenetel::kihagyva, f.miert};
  }
}
