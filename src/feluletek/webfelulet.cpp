/*
 * Runs the query of an input text for the page and packs the outcome into one JSON object, with
 * the report apart in blocks. webFuttat parses the options, reads the text, evaluates it while a
 * naplo records the steps, and writes the report and the views; valaszJson then joins messages,
 * relations and the recorded tree through the smaller writers, which append to one shared string.
 * Whether `eredmeny` is null decides the exit status and whether there is a tree. The last two
 * functions give the page its keyword and option lists.
 */
#include "feluletek/webfelulet.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "alap/json.h"
#include "alap/szoveg.h"
#include "alap/uzenetek.h"
#include "feluletek/kapcsolok.h"
#include "jelentes/jelentes.h"
#include "kiertekelo/futas.h"
#include "nezetek/naplo.h"
#include "nezetek/nezetek.h"
#include "olvaso/filestringbe.h"

namespace {

// The rows of a node the page shows when it is clicked.
constexpr std::size_t kMintaSorok = 100;

// A stream that keeps what it is given as the blocks it came in (see
// kimenet): a string that grew as the report was written would copy it
// again at every doubling.
class blokkokba : public std::streambuf {
 public:
  explicit blokkokba(std::vector<std::string>& ide) : ide_(ide) {}

 protected:
  // No put area is ever set, so each write arrives here directly and becomes a block of its own,
  // and nothing is left to flush at the end.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    ide_.emplace_back(s, static_cast<std::size_t>(n));
    return n;
  }
  // With no buffer, a character put singly lands here and makes a block of length one. For eof
  // there is nothing to store, and not_eof turns the result into a value that does not signal
  // failure.
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      ide_.emplace_back(1, traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

 private:
  std::vector<std::string>& ide_;
};

// Appends the first rows as an array of arrays of strings, at most kMintaSorok of them: rows (1,
// x) and (2, y) give [["1","x"],["2","y"]].
void mintaJson(std::string& ki, const tabla& t) {
  ki += '[';
  bool elsoSor = true;
  t.adatsorok.bejarElso(kMintaSorok, [&](adatsor sor) {
    if (!elsoSor) ki += ',';
    elsoSor = false;
    ki += '[';
    for (ertekBejaro b(sor); !b.vege(); b.lep()) {
      // A comma is needed unless the row's bracket was just opened. The last character tells,
      // since a written value ends in a quotation mark, even when the value itself ends in "[".
      if (ki.back() != '[') ki += ',';
      jsonSzoveg(ki, idezojelNelkul(*b));
    }
    ki += ']';
  });
  ki += ']';
}

void faJson(std::string& ki, const naplo& n) {
  ki += "{\"gyoker\":";
  // An empty record has no root to ask for, hence the null.
  ki += n.empty() ? "null" : std::to_string(n.gyoker());
  ki += ",\"csomopontok\":[";
  for (std::size_t i = 0; i < n.size(); ++i) {
    const csomopont& c = n[i];
    if (i > 0) ki += ',';
    ki += "{\"cimke\":";
    jsonSzoveg(ki, c.cimke);
    ki += ",\"fajta\":";
    ki += c.tipus == csomopont::fajta::tabla     ? "\"tabla\""
          : c.tipus == csomopont::fajta::muvelet ? "\"muvelet\""
                                                 : "\"feltetel\"";
    ki += ",\"eleje\":" + std::to_string(c.eleje);
    ki += ",\"hossz\":" + std::to_string(c.szoveg.size());
    ki += ",\"operandusok\":";
    jsonLista(ki, c.operandusok, [&ki](std::size_t o) { ki += std::to_string(o); });
    const tabla* t = n.eredmeny(i);
    // This is the full row count, not the sample's: a relation of 250 rows gives 250 here and 100
    // rows in `minta`. A node without a relation gets null, which keeps it apart from an empty
    // relation's 0.
    ki +=
        ",\"sorok\":" + (t == nullptr ? std::string("null") : std::to_string(t->adatsorok.size()));
    ki += ",\"oszlopok\":";
    if (t == nullptr) {
      ki += "[],\"minta\":[]}";
      continue;
    }
    jsonLista(ki, t->cimkek, [&ki](const cimke& o) { jsonSzoveg(ki, o.nev); });
    ki += ",\"minta\":";
    mintaJson(ki, *t);
    ki += '}';
  }
  ki += "]}";
}

void jelolesekJson(std::string& ki, const std::vector<jeloltUzenet>& jelolesek) {
  jsonLista(ki, jelolesek, [&ki](const jeloltUzenet& j) {
    ki += '[' + std::to_string(j.hol.sor) + ',' + std::to_string(j.hol.eleje) + ',' +
          std::to_string(j.hol.hossz) + ',';
    jsonSzoveg(ki, j.szoveg);
    ki += j.hiba ? ",true]" : ",false]";
  });
}

// The relations read, by name and columns: what the page completes and colours.
void tablakJson(std::string& ki, const tablak& t) {
  jsonLista(ki, t, [&ki](const tabla& r) {
    ki += "{\"nev\":";
    jsonSzoveg(ki, r.nev.szoveg());
    ki += ",\"oszlopok\":";
    jsonLista(ki, r.cimkek, [&ki](const cimke& o) { jsonSzoveg(ki, o.nev); });
    ki += '}';
  });
}

// The answer but for the report: `n` is the record of a run that succeeded.
std::string valaszJson(const futas& f, const tablak& t, std::string_view nezetek, const naplo* n) {
  std::string ki = "{\"kilepes\":";
  ki += f.eredmeny == nullptr ? "1" : "0";
  ki += ",\"uzenetek\":";
  jsonSzoveg(ki, f.elotte + f.utana);
  ki += ",\"nezetek\":";
  jsonSzoveg(ki, nezetek);
  ki += ",\"jelolesek\":";
  jelolesekJson(ki, f.jelolesek);
  ki += ",\"tablak\":";
  tablakJson(ki, t);
  ki += ",\"fa\":";
  if (n != nullptr) {
    faJson(ki, *n);
  } else {
    ki += "null";
  }
  ki += '}';
  return ki;
}

}  // namespace

// The shift by 20 turns 512 into mebibytes: 536870912 bytes.
keret bongeszoKeret() { return {std::size_t{512} << 20, "a bongeszo kerete"}; }

webValasz webFuttat(std::string_view bemenet, const std::vector<std::string>& kapcsoloSzovegek) {
  const kapcsolok k = kapcsolokOlvas(kapcsoloSzovegek);
  // Refused options end the run before the input is read, so the relations are empty, the tree is
  // null and there is no report.
  if (const std::string kifogas = k.kifogas(); !kifogas.empty()) {
    futas f;
    f.elotte = kifogas + "\n";
    return {valaszJson(f, {}, "", nullptr), {}};
  }
  fileStringbe olvaso("");
  olvaso.beolvas(bemenet);
  std::string parancs;
  const tablak& tablak = olvaso.atalakit(parancs);
  parancsfd kiertekelo(tablak, parancs, bongeszoKeret());
  naplo n;
  // The record has to be attached before kiertekel runs, as the views and the tree are both made
  // from it afterwards.
  kiertekelo.naploz(n);
  futas f;
  std::vector<std::string> jelentes;
  std::ostringstream nezetek;
  try {
    f = kiertekel(kiertekelo, &olvaso, k.szigoru, k.csendes);
    if (f.eredmeny != nullptr) {
      // `puffer` is declared before the stream that writes through it, so it is destroyed after
      // it.
      blokkokba puffer(jelentes);
      std::ostream ki(&puffer);
      jelentesKiir(parancs, tablak, *f.eredmeny, ki);
    }
    nezetekKiir(n, k.kertNezetek, {k.sorok, k.tablazat ? elrendezes::tablazat : elrendezes::blokk},
                nezetek);
  } catch (const std::bad_alloc&) {
    // Resetting `f` drops whatever the run had set, so `eredmeny` is null again and the answer
    // carries exit status 1 and no tree.
    f = {};
    f.elotte = std::string(uzenet::kKevesMemoria) + "\n";
    jelentes.clear();  // a failed run has no report, not half of one
  }
  return {valaszJson(f, tablak, nezetek.str(), f.eredmeny != nullptr ? &n : nullptr),
          std::move(jelentes)};
}

std::string kulcsszavakJson() {
  std::string ki = "{\"muveletek\":";
  jsonLista(ki, parancsfd::muveletKulcsszavak(), [&ki](std::string_view k) { jsonSzoveg(ki, k); });
  ki += ",\"feltetelek\":";
  jsonLista(ki, parancsfd::feltetelKulcsszavak(), [&ki](std::string_view k) { jsonSzoveg(ki, k); });
  return ki + "}";
}

std::string oldalKapcsolokJson() {
  std::string ki;
  jsonLista(ki, oldalKapcsolok(), [&ki](const oldalKapcsolo& k) {
    ki += "{\"kulcs\":";
    jsonSzoveg(ki, k.kulcs);
    ki += ",\"kapcsolo\":";
    jsonSzoveg(ki, k.kapcsolo);
    ki += k.ertekkel ? ",\"ertekkel\":true}" : ",\"ertekkel\":false}";
  });
  return ki;
}
