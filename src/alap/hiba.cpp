#include "alap/hiba.h"

#include <algorithm>
#include <optional>

#include "alap/szoveg.h"
#include "alap/uzenetek.h"

namespace {

// Bytes that continue a UTF-8 character take no column of their own.
bool folytatoBajt(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The columns the character at `i` takes: none for a byte that continues
// one, nor for the byte order mark (U+FEFF), which no terminal shows.
std::size_t oszlopai(std::string_view s, std::size_t i) {
  if (folytatoBajt(s[i])) return 0;
  return s.substr(i, 3) == "\xEF\xBB\xBF" ? 0 : 1;
}

// Blanks under the query up to `eleje`, then a caret under every character
// of the next `hossz` bytes (one caret at least). Tabs are kept so that the
// carets line up under a tab-indented query.
std::string kalapSor(std::string_view parancs, std::size_t eleje, std::size_t hossz) {
  std::string sor;
  for (std::size_t i = 0; i < eleje; ++i) {
    if (parancs[i] == '\t') {
      sor += '\t';
    } else if (oszlopai(parancs, i) > 0) {
      sor += ' ';
    }
  }
  std::size_t karakterek = 0;
  for (std::size_t i = eleje; i < eleje + hossz; ++i) karakterek += oszlopai(parancs, i);
  sor.append(std::max<std::size_t>(1, karakterek), '^');
  return sor;
}

std::string kisbetus(std::string_view szoveg) {
  std::string eredmeny(szoveg);
  for (char& c : eredmeny) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return eredmeny;
}

// The name closest to `elgepelt`, ignoring ASCII case, if it lies within a
// distance that grows slowly with the length of what was typed and keeps at
// least one character (so "T" does not suggest "R").
std::optional<std::string_view> legkozelebbi(const std::vector<std::string_view>& nevek,
                                             std::string_view elgepelt) {
  const std::size_t korlat = std::clamp<std::size_t>((elgepelt.size() + 1) / 3, 1, 3);
  const std::string keresett = kisbetus(elgepelt);
  std::optional<std::string_view> legjobb;
  std::size_t legjobbTavolsag = korlat + 1;
  for (const std::string_view nev : nevek) {
    const std::size_t tavolsag = szerkesztesiTavolsag(keresett, kisbetus(nev), korlat);
    if (tavolsag < legjobbTavolsag && tavolsag < std::max(elgepelt.size(), nev.size())) {
      legjobb = nev;
      legjobbTavolsag = tavolsag;
    }
  }
  return legjobb;
}

// A name as a list shows it: between quotes where a blank at its edge would
// not be seen ("Erre gondolt: 'T '?").
std::string lathato(std::string_view nev) {
  return szelenSzokoz(nev) ? "'" + std::string(nev) + "'" : std::string(nev);
}

// The most characters a message shows of a line on either side of the
// piece it points at, and of the piece itself; what is left out is marked.
constexpr std::size_t kLathato = 100;
constexpr std::string_view kKihagyva = "...";

std::string hexa(unsigned ertek, int jegyek) {
  static constexpr char kJegyek[] = "0123456789ABCDEF";
  std::string s;
  for (int i = jegyek - 1; i >= 0; --i) s += kJegyek[(ertek >> (4 * i)) & 15];
  return s;
}

// The name of a piece that is blanks only, or one character no one sees.
std::optional<std::string> lathatatlanNeve(std::string_view resz) {
  if (!resz.empty() && resz.find_first_not_of(' ') == std::string_view::npos) {
    const std::string hany = resz.size() == 1 ? "" : std::to_string(resz.size()) + " ";
    return "'" + std::string(resz) + "' (" + hany + "szokoz)";
  }
  if (resz.size() == 1) {
    const auto c = static_cast<unsigned char>(resz[0]);
    if (c == '\t') return "tabulator (0x09)";
    if (c < 0x20 || c == 0x7F) return "vezerlo karakter (0x" + hexa(c, 2) + ")";
    if (c >= 0x80) return "bajt 0x" + hexa(c, 2);
    return std::nullopt;
  }
  // Characters of more bytes that show nothing: no-break and zero-width
  // spaces, joiners, the byte order mark.
  static constexpr std::pair<std::string_view, std::string_view> kNevek[] = {
      {"\xC2\xA0", "nem tordelo szokoz (U+00A0)"},
      {"\xE2\x80\x8B", "nulla szelessegu szokoz (U+200B)"},
      {"\xE2\x80\x8C", "lathatatlan karakter (U+200C)"},
      {"\xE2\x80\x8D", "lathatatlan karakter (U+200D)"},
      {"\xE2\x81\xA0", "lathatatlan karakter (U+2060)"},
      {"\xEF\xBB\xBF", "BOM (U+FEFF)"},
  };
  for (const auto& [bajtok, nev] : kNevek) {
    if (resz == bajtok) return std::string(nev);
  }
  return std::nullopt;
}

}  // namespace

std::string megjelolve(std::string_view fejlec, std::string_view elotag, std::string_view szoveg,
                       std::string_view resz, std::string_view tovabbi) {
  // A long line is shown around its piece only, and a long piece by its start.
  const auto eleje = static_cast<std::size_t>(resz.data() - szoveg.data());
  const std::size_t vege = eleje + resz.size();
  const std::size_t reszVege = std::min(vege, karakterekElore(szoveg, eleje, kLathato));
  const std::size_t bal = karakterekHatra(szoveg, eleje, kLathato);
  const std::size_t jobb = reszVege < vege ? reszVege : karakterekElore(szoveg, vege, kLathato);
  std::string sor(elotag);
  if (bal > 0) sor.append(kKihagyva);
  const std::size_t hol = sor.size() + eleje - bal;
  sor.append(szoveg.substr(bal, jobb - bal));
  if (jobb < szoveg.size()) sor.append(kKihagyva);
  std::string uzenet(fejlec);
  uzenet.append("\n").append(sor).append("\n");
  uzenet.append(kalapSor(sor, hol, reszVege - eleje)).append("\n");
  if (!tovabbi.empty()) uzenet.append(tovabbi).append("\n");
  return uzenet;
}

std::string megnevez(std::string_view resz) {
  if (const std::optional<std::string> nev = lathatatlanNeve(resz)) return *nev;
  const std::size_t vege = karakterekElore(resz, 0, kLathato);
  std::string s(resz.substr(0, vege));
  if (vege < resz.size()) s.append(kKihagyva);
  return s;
}
hiba::hiba(std::string_view mondat, std::string_view parancs, std::string_view resz,
           std::string_view tovabbi) {
  std::string fejlec(mondat);
  fejlec += ':';
  if (!resz.empty()) fejlec.append(" ").append(megnevez(resz));
  szoveg_ = megjelolve(fejlec, "", parancs, resz, tovabbi);
  hol_ = {1, static_cast<std::size_t>(resz.data() - parancs.data()), resz.size()};
}

void hiba::hozzatesz(std::string_view sor) { szoveg_.append(sor).append("\n"); }

std::size_t szerkesztesiTavolsag(std::string_view a, std::string_view b, std::size_t korlat) {
  if (a.size() > b.size()) std::swap(a, b);
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  const std::size_t tul = korlat + 1;
  if (m - n > korlat) return tul;
  // Only cells within `korlat` of the diagonal can stay within the bound.
  std::vector<std::size_t> elozo(m + 2, tul);
  std::vector<std::size_t> aktualis(m + 2, tul);
  for (std::size_t j = 0; j <= std::min(m, korlat); ++j) elozo[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::size_t also = i > korlat ? i - korlat : 1;
    const std::size_t felso = std::min(m, i + korlat);
    aktualis[also - 1] = also == 1 && i <= korlat ? i : tul;
    for (std::size_t j = also; j <= felso; ++j) {
      const std::size_t csere = elozo[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      aktualis[j] = std::min({csere, elozo[j] + 1, aktualis[j - 1] + 1, tul});
    }
    aktualis[felso + 1] = tul;
    std::swap(elozo, aktualis);
  }
  return std::min(elozo[m], tul);
}

std::string nevLista(std::string_view cim, const std::vector<std::string_view>& nevek,
                     std::string_view ures) {
  if (nevek.empty()) return std::string(ures);
  constexpr std::size_t kiirtNevek = 10;  // a long list would bury the hint
  std::string sor(cim);
  sor += ": ";
  for (std::size_t i = 0; i < std::min(nevek.size(), kiirtNevek); ++i) {
    if (i > 0) sor += ", ";
    sor += lathato(nevek[i]);
  }
  if (nevek.size() > kiirtNevek) sor += " es meg " + std::to_string(nevek.size() - kiirtNevek);
  sor += '.';
  return sor;
}

std::string jeloltSor(std::string_view cim, const std::vector<std::string_view>& nevek,
                      std::string_view elgepelt, std::string_view ures) {
  std::string sor = nevLista(cim, nevek, ures);
  if (const auto javaslat = legkozelebbi(nevek, elgepelt)) {
    sor.append(" ")
        .append(uzenet::kErreGondolt)
        .append(": ")
        .append(lathato(*javaslat))
        .append("?");
  }
  return sor;
}
