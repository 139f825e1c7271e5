#include "filestringbe.h"

#include <fstream>
#include <utility>

#include "szoveg.h"

namespace {

// Hands out the lines of a text the way a line-by-line stream reader would:
// a line feed ends a line, and a read at the very end yields one empty line
// and marks the end. One carriage return before the line feed is dropped, so
// files saved with CR LF line ends read the same.
class sorolvaso {
 public:
  explicit sorolvaso(std::string_view szoveg) : szoveg_(szoveg) {}

  bool vege() const { return vege_; }

  std::string_view kovetkezo() {
    if (vege_ || hely_ == szoveg_.size()) {
      vege_ = true;
      return {};
    }
    const std::size_t sorveg = szoveg_.find('\n', hely_);
    std::string_view sor;
    if (sorveg == std::string_view::npos) {
      sor = szoveg_.substr(hely_);
      hely_ = szoveg_.size();
      vege_ = true;
    } else {
      sor = szoveg_.substr(hely_, sorveg - hely_);
      hely_ = sorveg + 1;
    }
    if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
    return sor;
  }

 private:
  std::string_view szoveg_;
  std::size_t hely_ = 0;
  bool vege_ = false;
};

std::string_view idezojelNelkul(std::string_view ertek) {
  if (ertek.empty() || ertek.front() != '\'') return ertek;
  if (ertek.size() == 1) return {};
  return ertek.substr(1, ertek.size() - 2);
}

}  // namespace

fileStringbe::fileStringbe(std::string fajlnev) : fajlnev_(std::move(fajlnev)) {}

bool fileStringbe::beolvas() {
  blokkok_.clear();
  std::ifstream bemenet(fajlnev_, std::ios::in | std::ios::binary);
  if (!bemenet) return false;
  return beolvas(bemenet);
}

bool fileStringbe::beolvas(std::istream& bemenet) {
  blokkok_.clear();
  tartalom_.clear();
  char puffer[1 << 16];
  do {
    bemenet.read(puffer, sizeof puffer);
    tartalom_.append(puffer, static_cast<std::size_t>(bemenet.gcount()));
  } while (bemenet);
  if (bemenet.bad() || !bemenet.eof()) return false;
  blokkokraBont();
  return true;
}

void fileStringbe::blokkokraBont() {
  sorolvaso olvaso(tartalom_);
  parancs_ = olvaso.kovetkezo();
  olvaso.kovetkezo();  // line 2 separates the query from the relations
  blokk aktualis;
  bool uresVolt = true;  // so that an empty line 3 ends the reading at once
  while (!olvaso.vege()) {
    const std::string_view sor = olvaso.kovetkezo();
    if (!sor.empty()) {
      uresVolt = false;
      aktualis.push_back(sor);
      continue;
    }
    if (uresVolt) break;
    uresVolt = true;
    blokkok_.push_back(std::move(aktualis));
    aktualis.clear();
  }
  if (!uresVolt) blokkok_.push_back(std::move(aktualis));
}

const tablak& fileStringbe::atalakit(std::string& parancs) {
  tablak_.clear();
  tablak_.reserve(blokkok_.size());
  for (const blokk& b : blokkok_) tablak_.push_back(tablaAlakit(b));
  parancs = parancs_;
  return tablak_;
}

tabla fileStringbe::tablaAlakit(const blokk& sorok) {
  const std::string_view fejlec = sorok.front();
  const std::size_t zarojel = fejlec.find('(');
  tabla eredmeny;
  eredmeny.nev = fejlec.substr(0, zarojel);
  // The closing character is dropped by position, whatever it is.
  const std::size_t eleje = zarojel == std::string_view::npos ? 0 : zarojel + 1;
  const std::size_t vege = fejlec.size() - 1;
  eredmeny.cimkek = cimkeAlakit(eleje < vege ? fejlec.substr(eleje, vege - eleje) : "");
  eredmeny.adatsorok.reserve(sorok.size() - 1);
  for (std::size_t i = 1; i < sorok.size(); ++i) {
    eredmeny.adatsorok.push_back(adatsorElemAlakit(sorok[i]));
  }
  return eredmeny;
}

std::vector<cimke> fileStringbe::cimkeAlakit(std::string_view szoveg) {
  std::vector<cimke> cimkek;
  for (;;) {
    const std::size_t vesszo = szoveg.find(',');
    if (vesszo == std::string_view::npos) break;
    cimkek.push_back(cimkeElemAlakit(szoveg.substr(0, vesszo)));
    // The character after the comma (the blank of ", ") is skipped whatever
    // it is; a comma at the very end leaves an empty last entry.
    szoveg.remove_prefix(std::min(vesszo + 2, szoveg.size()));
  }
  cimkek.push_back(cimkeElemAlakit(szoveg));
  return cimkek;
}

cimke fileStringbe::cimkeElemAlakit(std::string_view szoveg) {
  const std::size_t szokoz = szoveg.find(' ');
  if (szokoz == std::string_view::npos) return {std::string(szoveg), std::string(szoveg)};
  return {std::string(szoveg.substr(0, szokoz)), std::string(szoveg.substr(szokoz + 1))};
}

adatsor fileStringbe::adatsorElemAlakit(std::string_view sor) {
  adatsor eredmeny;
  for (const std::string_view ertek : darabol(sor, ','))
    eredmeny.emplace_back(idezojelNelkul(ertek));
  return eredmeny;
}
