#include "ellenorzes/ellenpelda.h"

#include <algorithm>
#include <new>
#include <set>
#include <string>

#include "alap/hiba.h"
#include "alap/szoveg.h"
#include "kiertekelo/parancsfd.h"
#include "sorok/adatsor.h"

namespace {

// A row of the data: its relation and its place there.
struct sorHely {
  std::size_t tabla;
  std::size_t sor;
};

// A candidate: rows by their number among all rows of the data, ascending.
using jelolt = std::vector<std::size_t>;

class kereso {
 public:
  kereso(const ellenpeldaFeladat& f, const osszevetes& elteres) : f_(f) {
    for (std::size_t t = 0; t < f.adatok.size(); ++t) {
      for (std::size_t i = 0; i < f.adatok[t].adatsorok.size(); ++i) sorok_.push_back({t, i});
    }
    rangsor_ = rangsor(elteres);
  }

  ellenpelda keres() {
    jelolt s = elso();
    s = szukit(std::move(s));
    s = minimalis(std::move(s));
    if (sorok_.size() <= kKicsi)
      s = legkisebb(std::move(s), rangsor_.size(), 3);
    else
      s = legkisebb(std::move(s), std::min<std::size_t>(rangsor_.size(), 60), 2);
    return eredmeny(s);
  }

 private:
  // Rows that share values with the first row the results differ in, then
  // with the next ones, come first; the rest in the data's order.
  std::vector<std::size_t> rangsor(const osszevetes& elteres) const {
    std::vector<std::set<std::string_view>> ertekek;
    for (const auto* sorok : {&elteres.hianyzo, &elteres.felesleges}) {
      for (const ertekSor& e : *sorok) {
        if (ertekek.size() == 10) break;
        std::set<std::string_view> s;
        for (const auto& v : e.ertekek) {
          if (v) s.insert(idezojelNelkul(*v));
        }
        ertekek.push_back(std::move(s));
      }
    }
    std::vector<std::size_t> pont(sorok_.size(), 0);
    std::vector<std::string_view> nyers;
    for (std::size_t i = 0; i < sorok_.size(); ++i) {
      nyersErtekek(sor(i), nyers);
      for (std::size_t d = 0; d < ertekek.size(); ++d) {
        for (const std::string_view v : nyers) {
          if (ertekek[d].contains(idezojelNelkul(v))) pont[i] += d == 0 ? 100 : 1;
        }
      }
    }
    std::vector<std::size_t> r(sorok_.size());
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = i;
    std::stable_sort(r.begin(), r.end(),
                     [&pont](std::size_t a, std::size_t b) { return pont[a] > pont[b]; });
    return r;
  }

  adatsor sor(std::size_t i) const { return f_.adatok[sorok_[i].tabla].adatsorok[sorok_[i].sor]; }

  // False once the cap is reached, which the result then says.
  bool korlatig() {
    if (kiertekelesek_ < f_.korlat) return true;
    korlatElerve_ = true;
    return false;
  }

  // True when the two queries disagree on the rows of `j`. A candidate on
  // which either fails (a short row left alone, say) shows nothing.
  bool elter(const jelolt& j) {
    ++kiertekelesek_;
    const tablak adatok = reszAdatok(f_.adatok, csoportosit(j));
    try {
      const tablaPtr a = parancsfd(adatok, std::string(f_.kulcsParancs), f_.k).start();
      const tablaPtr b = parancsfd(adatok, std::string(f_.valaszParancs), f_.k).start();
      return !egyeznek(*a, *b, f_.halmaz);
    } catch (const hiba&) {
      return false;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  ellenpelda csoportosit(const jelolt& j) const {
    ellenpelda e;
    e.sorok.resize(f_.adatok.size());
    for (const std::size_t i : j) e.sorok[sorok_[i].tabla].push_back(sorok_[i].sor);
    return e;
  }

  // Some subset on which they disagree: none at all where that does (the
  // columns differ), else the first rows of the ranking, twice as many each
  // time, and at worst all of them.
  jelolt elso() {
    if (elter({})) return {};
    for (std::size_t k = 1; k < sorok_.size(); k *= 2) {
      if (!korlatig()) break;
      jelolt j(rangsor_.begin(), rangsor_.begin() + static_cast<std::ptrdiff_t>(k));
      std::sort(j.begin(), j.end());
      if (elter(j)) return j;
    }
    jelolt minden(sorok_.size());
    for (std::size_t i = 0; i < minden.size(); ++i) minden[i] = i;
    return minden;
  }

  // Delta debugging: leaves out one of `n` parts whenever they still
  // disagree without it, with finer parts as none can go.
  jelolt szukit(jelolt s) {
    std::size_t n = 2;
    while (s.size() >= 2 && korlatig()) {
      bool kivett = false;
      const std::size_t resz = (s.size() + n - 1) / n;
      for (std::size_t eleje = 0; eleje < s.size() && korlatig(); eleje += resz) {
        jelolt t(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(eleje));
        t.insert(t.end(), s.begin() + static_cast<std::ptrdiff_t>(std::min(eleje + resz, s.size())),
                 s.end());
        if (elter(t)) {
          s = std::move(t);
          n = std::max<std::size_t>(n - 1, 2);
          kivett = true;
          break;
        }
      }
      if (kivett) continue;
      if (n >= s.size()) break;
      n = std::min(2 * n, s.size());
    }
    return s;
  }

  // Leaves out single rows until no one can go: 1-minimal, whatever the cap.
  jelolt minimalis(jelolt s) {
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (std::size_t i = 0; i < s.size();) {
        jelolt t = s;
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
        if (elter(t)) {
          s = std::move(t);
          valtozott = true;
        } else {
          ++i;
        }
      }
    }
    return s;
  }

  // Tries every subset of 1 to `legfeljebb` rows, smaller than `s`, of the
  // first `elsok` rows of the ranking, fewest rows first. The first that
  // disagrees is the smallest there is among them, and 1-minimal: each of
  // its subsets was tried before it.
  jelolt legkisebb(jelolt s, std::size_t elsok, std::size_t legfeljebb) {
    for (std::size_t meret = 1; meret < s.size() && meret <= legfeljebb; ++meret) {
      std::vector<std::size_t> hely(meret);
      for (std::size_t i = 0; i < meret; ++i) hely[i] = i;
      while (meret <= elsok) {
        if (!korlatig()) return s;
        jelolt j;
        for (const std::size_t h : hely) j.push_back(rangsor_[h]);
        std::sort(j.begin(), j.end());
        if (elter(j)) return j;
        if (!kovetkezo(hely, elsok)) break;
      }
    }
    return s;
  }

  // The next combination of `hely.size()` places below `n`.
  static bool kovetkezo(std::vector<std::size_t>& hely, std::size_t n) {
    const std::size_t k = hely.size();
    for (std::size_t i = k; i-- > 0;) {
      if (hely[i] < n - k + i) {
        ++hely[i];
        for (std::size_t j = i + 1; j < k; ++j) hely[j] = hely[j - 1] + 1;
        return true;
      }
    }
    return false;
  }

  ellenpelda eredmeny(const jelolt& s) const {
    ellenpelda e = csoportosit(s);
    e.kiertekelesek = kiertekelesek_;
    e.korlatElerve = korlatElerve_;
    return e;
  }

  const ellenpeldaFeladat& f_;
  std::vector<sorHely> sorok_;
  std::vector<std::size_t> rangsor_;
  std::size_t kiertekelesek_ = 0;
  bool korlatElerve_ = false;
};

}  // namespace

std::size_t ellenpelda::meret() const {
  std::size_t n = 0;
  for (const auto& s : sorok) n += s.size();
  return n;
}

ellenpelda ellenpeldaKeres(const ellenpeldaFeladat& f, const osszevetes& elteres) {
  return kereso(f, elteres).keres();
}

tablak reszAdatok(const tablak& adatok, const ellenpelda& e) {
  tablak eredmeny;
  eredmeny.reserve(adatok.size());
  for (std::size_t t = 0; t < adatok.size(); ++t) {
    tabla r{adatok[t].nev, adatok[t].cimkek, adatsorTar()};
    for (const std::size_t i : e.sorok[t]) r.adatsorok.push_back(adatok[t].adatsorok[i]);
    eredmeny.push_back(std::move(r));
  }
  return eredmeny;
}
