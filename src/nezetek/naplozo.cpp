/*
 * Turns the evaluator's progress into numbered nodes of a naplo, linking operators to operands by
 * where their text stands in the query. A select goes in a fixed order: feltetel gathers its
 * conditions, feltetelekLezar makes their nodes and remembers the whole condition's, and muvelet
 * hangs that one under the select. The whole condition gets its relation at once, the others a
 * function that makes it on demand.
 */
#include "nezetek/naplozo.h"

#include <memory>

#include "kivalasztas/sorjelolo.h"

namespace {

// An OR whose operands keep their relation's order (see unioKivalogatva).
bool ketRendezettUnioja(const kivalasztas& k) {
  return k.osszekotes() && !k.es() && k.bal()->sorrendben() && k.jobb()->sorrendben();
}

}  // namespace

csomopont naplozo::uj(csomopont::fajta tipus, std::string_view szoveg, std::string cimke) const {
  csomopont c;
  c.tipus = tipus;
  c.szoveg = szoveg;
  // Pointer subtraction: szoveg must be a view into parancs_ itself, not a copy with equal
  // characters.
  c.eleje = static_cast<std::size_t>(szoveg.data() - parancs_.data());
  c.cimke = std::move(cimke);
  return c;
}

void naplozo::tabla(std::string_view szoveg, const tablaPtr& t) {
  csomopontok_[kulcs(szoveg)] =
      n_.felvesz(uj(csomopont::fajta::tabla, szoveg, std::string(szoveg)), t);
}

std::string naplozo::cimkeje(std::string_view kulcsszo,
                             std::optional<std::string_view> argumentum) {
  std::string cimke(kulcsszo);
  if (argumentum) cimke.append(" ").append(*argumentum);
  return cimke;
}

void naplozo::muvelet(const darab& d, const tablaPtr& t) {
  csomopont c = uj(csomopont::fajta::muvelet, d.szoveg, cimkeje(*d.kulcsszo, d.argumentum));
  for (const std::string_view o : d.operandusok) c.operandusok.push_back(csomopontok_.at(kulcs(o)));
  // The condition comes after the relation operand. The exchange empties feltetelGyoker_;
  // otherwise the next operator recorded would take this select's condition as its operand too.
  if (feltetelGyoker_) c.operandusok.push_back(*std::exchange(feltetelGyoker_, std::nullopt));
  csomopontok_[kulcs(d.szoveg)] = n_.felvesz(std::move(c), t);
}

void naplozo::feltetel(std::string_view szoveg, std::string cimke,
                       std::vector<std::string_view> operandusok, kivalasztas::ptr k,
                       bool tagadva) {
  feltetelek_.push_back({szoveg, std::move(cimke), std::move(operandusok), std::move(k), tagadva});
}

void naplozo::feltetelekLezar(const tablaPtr& r, const tablaPtr& eredmeny, kulonKiertekelo kulon) {
  if (feltetelek_.empty()) return;
  const bool tesztelheto = r->adatsorok.szorzatbol() == nullptr;
  std::vector<kivalasztas::ptr> tesztelve;                      // the conditions counted together
  constexpr std::size_t kKulon = static_cast<std::size_t>(-1);  // evaluated on its own
  std::vector<std::size_t> hanyadik(feltetelek_.size(), kKulon);
  for (std::size_t i = 0; i + 1 < feltetelek_.size(); ++i) {
    const feltetelDarab& d = feltetelek_[i];
    // With tagadva, k selects the rows this condition leaves out, so its rows would be the
    // opposite of the node's.
    if (!tesztelheto || d.tagadva || !d.k->sorrendben()) continue;
    hanyadik[i] = tesztelve.size();
    tesztelve.push_back(d.k);
  }
  // The same walk keeps the rows of both operands of each OR that merges
  // them (see unioKivalogatva): by the OR's place, where its operands' are.
  std::vector<std::size_t> tartott;
  std::map<std::size_t, std::size_t> unioOperandusai;
  for (std::size_t i = 0; i + 1 < feltetelek_.size(); ++i) {
    const feltetelDarab& d = feltetelek_[i];
    if (!tesztelheto || d.tagadva || !ketRendezettUnioja(*d.k)) continue;
    // With one condition already at place 0 of tesztelve, an OR's operands go to places 1 and 2:
    // tartott becomes {1, 2} and the OR remembers 0, its left operand's index in tartott. The
    // right one follows it, hence sorai(j) and sorai(j + 1) below.
    unioOperandusai[i] = tartott.size();
    for (const kivalasztas::ptr& o : {d.k->bal(), d.k->jobb()}) {
      tartott.push_back(tesztelve.size());
      tesztelve.push_back(o);
    }
  }
  // Shared by the functions stored below, which keep it alive after this call returns.
  const auto szamlalo = std::make_shared<feltetelSzamlalo>(r, tesztelve, tartott);
  std::map<darabKulcs, std::size_t> szamok;
  for (std::size_t i = 0; i < feltetelek_.size(); ++i) {
    feltetelDarab& d = feltetelek_[i];
    csomopont c = uj(csomopont::fajta::feltetel, d.szoveg, std::move(d.cimke));
    // Relies on conditions arriving operands first: at() throws if an operand has no number yet.
    for (const std::string_view o : d.operandusok) c.operandusok.push_back(szamok.at(kulcs(o)));
    std::size_t& szam = szamok[kulcs(d.szoveg)];
    if (i + 1 == feltetelek_.size()) {
      szam = n_.felvesz(std::move(c), eredmeny);
    } else if (hanyadik[i] != kKulon) {
      szam = n_.felvesz(std::move(c), [r, szamlalo, j = hanyadik[i], k = d.k] {
        return kivalogatva(r, k, szamlalo->darab(j));
      });
    } else if (const auto u = unioOperandusai.find(i); u != unioOperandusai.end()) {
      szam = n_.felvesz(std::move(c), [r, szamlalo, j = u->second, k = d.k] {
        return unioKivalogatva(*r, *k, szamlalo->sorai(j), szamlalo->sorai(j + 1));
      });
    } else {
      szam = n_.felvesz(std::move(c), [kulon, szoveg = d.szoveg] { return kulon(szoveg); });
    }
  }
  feltetelek_.clear();
  // gyoker() is the node recorded last, here the whole condition's, so nothing may be recorded
  // between the loop and this line.
  feltetelGyoker_ = n_.gyoker();
}

std::size_t naplozo::operandusCsomopont(std::string_view szoveg) {
  if (const auto hely = csomopontok_.find(kulcs(szoveg)); hely != csomopontok_.end()) {
    return hely->second;
  }
  const std::size_t zarojel = szoveg.find('(');
  // Without a parenthesis the piece counts as a relation's name; otherwise the label is the text
  // before the first one: join(R,S) gives join.
  csomopont c = zarojel == std::string_view::npos
                    ? uj(csomopont::fajta::tabla, szoveg, std::string(szoveg))
                    : uj(csomopont::fajta::muvelet, szoveg, std::string(szoveg.substr(0, zarojel)));
  c.ertekelt = false;
  return n_.felvesz(std::move(c));
}

void naplozo::hibasLanc(const std::vector<darab>& lanc, std::string hiba) {
  feltetelek_.clear();
  feltetelGyoker_.reset();
  for (std::size_t i = 0; i < lanc.size(); ++i) {
    const darab& d = lanc[i];
    csomopont c = d.kulcsszo
                      ? uj(csomopont::fajta::muvelet, d.szoveg, cimkeje(*d.kulcsszo, d.argumentum))
                      : uj(csomopont::fajta::tabla, d.szoveg, std::string(d.szoveg));
    c.ertekelt = false;
    if (i == 0) c.hiba = hiba;
    for (const std::string_view o : d.operandusok) c.operandusok.push_back(operandusCsomopont(o));
    // Entered before the next round, so that the enclosing piece finds this node as its operand
    // instead of making another for it.
    csomopontok_[kulcs(d.szoveg)] = n_.felvesz(std::move(c));
  }
}
