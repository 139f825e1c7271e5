// The fixed texts of every message and warning, in one table: the program
// says nothing on standard error that does not start with one of these.
// "{}" stands where a number or a name goes (see kitolt). The manual and
// the manual page name each text; a test reads this file and checks that
// they do.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace uzenet {

// The command line and its files.
inline constexpr std::string_view kHasznalat = "Hasznalat: relalg [KAPCSOLOK] BEMENET JELENTES";
// The dots after VALASZ stand for further answers: one key, then one answer or more.
inline constexpr std::string_view kEllenorzesHasznalat =
    "Hasznalat: relalg --check [KAPCSOLOK] KULCS VALASZ...";
inline constexpr std::string_view kKevesParameter = "Keves parameter!";
inline constexpr std::string_view kIsmeretlenKapcsolo = "Ismeretlen kapcsolo: {}";
inline constexpr std::string_view kHibasErtek = "Hibas ertek: {}";
inline constexpr std::string_view kIsmeretlenParancs = "Ismeretlen parancs: {}";
inline constexpr std::string_view kMegszakitva = "Megszakitva.";
inline constexpr std::string_view kHibasFajl = "Hibas fajl!";
inline constexpr std::string_view kHibasKimenetiFajl = "Hibas kimeneti fajl!";
inline constexpr std::string_view kKevesMemoria = "Keves a memoria!";
// Begins in lower case, as the rest of a longer line. The brackets are part of the text: "be.txt"
// gives "... mint a bemenet (be.txt), felulirna".
inline constexpr std::string_view kBemenetIs = "ugyanaz a fajl, mint a bemenet ({}), felulirna";

// Errors in the query: the text, ":" and the piece they point at.
inline constexpr std::string_view kIsmeretlenTabla = "Ismeretlen tabla";
// Texts without "{}" take no value: kitolt would return this one unchanged and drop what it was
// given. The piece has to be appended after the ":".
inline constexpr std::string_view kHianyzoTablanev = "Hianyzo tablanev";
inline constexpr std::string_view kIsmeretlenMuvelet = "Ismeretlen muvelet";
inline constexpr std::string_view kHianyzoMuvelet = "Hianyzo muvelet";
inline constexpr std::string_view kIsmeretlenFeltetel = "Ismeretlen feltetel";
inline constexpr std::string_view kHianyzoFeltetel = "Hianyzo feltetel";
// kKihagyottOszlop starts with this whole text, so a search for it finds the warning too;
// "kimarad" at the end tells them apart.
inline constexpr std::string_view kIsmeretlenOszlop = "Ismeretlen oszlop";
inline constexpr std::string_view kHianyzoOszlopnev = "Hianyzo oszlopnev";
inline constexpr std::string_view kRovidAdatsor = "Rovid adatsor";
inline constexpr std::string_view kTulSokOszlopnev = "Tul sok oszlopnev";
inline constexpr std::string_view kTulMely = "Tul mely kifejezes";
inline constexpr std::string_view kTulNagy = "Tul nagy eredmeny";
// Unlike the other errors of this group, it has a place for its value inside the text.
inline constexpr std::string_view kTulNagyBemenet = "Tul nagy bemenet: {}";

// The lines that follow an error or a warning where they help.
inline constexpr std::string_view kNincsTabla = "A fajlban nincs tabla.";
inline constexpr std::string_view kNincsOszlop = "A tablanak nincs oszlopa.";
inline constexpr std::string_view kErreGondolt = "Erre gondolt";
// kitolt takes texts, so the number must be turned into digits first: "64" gives "Legfeljebb 64
// szint ...".
inline constexpr std::string_view kLegfeljebbSzint = "Legfeljebb {} szint lehet egymasba agyazva.";
inline constexpr std::string_view kNemSzamolhato = "nem szamolhato ki";
inline constexpr std::string_view kNemErtekelt = "nem ertekelt";
// Brings its own colon and space, so what follows can be appended directly; kErreGondolt brings
// neither.
inline constexpr std::string_view kHibaItt = "HIBA: ";
// Three values in this order: the type of column k, the value in the table's single row, and the
// condition. The literals are joined with nothing between them, so the space that ends the first
// two keeps the words apart.
inline constexpr std::string_view kAllando =
    "A feltetelek ket oszlopot hasonlitanak ossze, allandot nem. Allandoval igy: a fajlba "
    "egy K(k {}) tabla, egyetlen sora {}, es a feltetel select(product(R,K),{}).";
// The bytes are spelled out because editors usually show nothing for a BOM.
inline constexpr std::string_view kBom =
    "A fajl UTF-8 BOM-mal kezdodik (EF BB BF): a lekerdezes elso nevehez tartozik. "
    "Mentse a fajlt BOM nelkul.";

// Warnings in the query, after "Figyelem: ".
inline constexpr std::string_view kKihagyottOszlop = "Ismeretlen oszlop, kimarad";
inline constexpr std::string_view kHianyzoOszloplista = "Hianyzo oszloplista";
inline constexpr std::string_view kHianyzoUjNev = "Hianyzo uj nev";
// Starts with the text of kHianyzoOszloplista; the tail says that the new name was there and the
// list after it was not.
inline constexpr std::string_view kHianyzoOszloplistaUjNevUtan =
    "Hianyzo oszloplista az uj nev utan";
// The one operand is taken twice: union(R) becomes the union of R with itself.
inline constexpr std::string_view kEgyOperandus = "Csak egy operandus, ez lesz mindketto";
inline constexpr std::string_view kKevesOperandus = "Keves operandus";
inline constexpr std::string_view kTulSokOperandus = "Tul sok operandus";
// The order is operator, expected count, found count: "union", "2", "3" give "union: 2 operandust
// var, itt 3 van." Swapped counts would still compile and say the opposite.
inline constexpr std::string_view kOperandusSzam = "{}: {} operandust var, itt {} van.";
// Takes its values in the same order as kOperandusSzam, but the first count is a lower bound.
inline constexpr std::string_view kOperandusLegalabb =
    "{}: legalabb {} operandust var, itt {} van.";
inline constexpr std::string_view kOszlopszamElter = "Az operandusok oszlopszama elter";
inline constexpr std::string_view kOszlopnevekElternek = "Az operandusok oszlopnevei elternek";
// The lone ) is plain text to kitolt, which looks for the pair "{}".
inline constexpr std::string_view kHivasVege =
    "A hivas vegen nem ) all, az utolso karakter kimarad";
inline constexpr std::string_view kZarojelAzUtolsohoz =
    "Igy a ) az utolso operandushoz tartozik: {}";
inline constexpr std::string_view kNincsBezarva = "Nincs bezarva ez a zarojel";
inline constexpr std::string_view kFeleslegesZarojel = "Felesleges bezaro zarojel";
// Too few names is a warning, as the remaining columns keep theirs; too many, kTulSokOszlopnev,
// stands among the errors.
inline constexpr std::string_view kKevesOszlopnev = "Keves oszlopnev, a tobbi oszlop neve marad";
inline constexpr std::string_view kSzokozNevSzelen = "Szokoz a nev szelen";
inline constexpr std::string_view kUresOszlopnev = "Ures oszlopnev";
inline constexpr std::string_view kTobbOszlopNeve = "Tobb oszlop neve ez, az elso szamit";
// The two orders differ: as text 10 comes before 9, since '1' is less than '9', while as numbers 9
// comes first.
inline constexpr std::string_view kSzovegkent = "Szovegkent hasonlit, nem szamkent";
// The result as text goes first, the one as numbers second.
inline constexpr std::string_view kSzovegkentPar =
    "Az int oszlopokat is. Elso ilyen par: szovegkent {}, szamkent {}.";

// Warnings in the input file, after "Figyelem: ".
inline constexpr std::string_view kMasodikSor = "A 2. sor nem ures, kimarad";
// The value is the number of lines left out after the two empty ones.
inline constexpr std::string_view kKetUresSor = "Ket ures sor vege a beolvasasnak, {} sor kimarad";
inline constexpr std::string_view kNincsNyitoZarojel = "A fejlecben nincs nyito zarojel";
inline constexpr std::string_view kUresTablanev = "Ures tablanev";
inline constexpr std::string_view kSzokozTablanevSzelen = "Szokoz a tablanev szelen";
inline constexpr std::string_view kKetszeresNev = "Ketszer megadott tablanev, az elso szamit";
// The full stop after "{}" makes the number an ordinal, so it is passed bare: "4" gives "Az elso a
// 4. sorban all."
inline constexpr std::string_view kElsoNev = "Az elso a {}. sorban all.";
inline constexpr std::string_view kFejlecVege =
    "A fejlec vegen nem ) all, az utolso karakter kimarad";
// The character is lost whatever it is: in "a int,b int" that is the "b", the second column's
// name.
inline constexpr std::string_view kVesszoUtanNemSzokoz =
    "A vesszo utan nem szokoz all, ez a karakter kimarad";
inline constexpr std::string_view kUresOszlop = "Ures oszlop: neve es tipusa is ures";
// A column written as "ev" gets "ev" both as its name and as its type.
inline constexpr std::string_view kNincsSzokozOszlopban =
    "Az oszlop nevet es tipusat nem valasztja el szokoz, mindketto ez lesz";
inline constexpr std::string_view kSzokozOszlopSzelen = "Szokoz az oszlopnev vagy a tipus szelen";
inline constexpr std::string_view kErtekszamElter =
    "Az ertekek szama nem egyezik az oszlopok szamaval";
// Quotes do not protect a comma: 'a,b' falls into 'a and b', which also raises the number of
// values in the row.
inline constexpr std::string_view kIdezettVesszo = "Vesszo idezett ertekben: ket ertekre bomlik";
// As texts " 5" and "5" differ, although szamOlvas skips the space and reads 5 from both.
inline constexpr std::string_view kSzokozVesszoUtan =
    "Szokoz a vesszo utan: az ertek resze, azzal kezdodik";

// The check of answers (--check): what the command line says of itself,
// the verdicts and what they show.
inline constexpr std::string_view kCsakEllenorzessel = "Csak a --check mellett: {}";
inline constexpr std::string_view kNemEllenorzessel = "Nem a --check mellett: {}";
// Standard input is used up by the first reading, so a second "-" would find nothing left.
inline constexpr std::string_view kEgyszerStdin =
    "A - csak egyszer allhat: a szabvanyos bemenet egyszer olvashato";
inline constexpr std::string_view kHelyes = "{}: helyes";
inline constexpr std::string_view kHibas = "{}: hibas";
// One letter short of kHibas, and a different verdict: this reports an error, kHibas a wrong
// answer. A search for this text finds both.
inline constexpr std::string_view kHiba = "{}: hiba";
inline constexpr std::string_view kOsszevetettOszlopok = "Oszlopok: {}";
inline constexpr std::string_view kHianyzoSor = "Hianyzo sor: {}";
inline constexpr std::string_view kFeleslegesSor = "Felesleges sor: {}";
// The count comes first, then the word that says which kind of row.
inline constexpr std::string_view kMegTobbSor = "... es meg {} {} sor";
inline constexpr std::string_view kEllenpelda = "Ellenpelda, {} sorral:";
inline constexpr std::string_view kKulcsEredmenye = "A kulcs eredmenye rajta:";
inline constexpr std::string_view kValaszEredmenye = "A valasz eredmenye rajta:";
// The total comes first, then the correct ones: "3", "2" give "3 valaszbol 2 helyes."
inline constexpr std::string_view kOsszegzes = "{} valaszbol {} helyes.";
// The key's value goes before the answer's, here as in kMasOszlopnevek and kMasTipus.
inline constexpr std::string_view kMasOszlopszam =
    "Mas az oszlopok szama: a kulcsban {}, a valaszban {}";
inline constexpr std::string_view kMasOszlopsorrend = "Mas az oszlopok sorrendje: {}";
inline constexpr std::string_view kMasOszlopnevek =
    "Mas oszlopnevek: a kulcsban {}, a valaszban {}";
// The column comes first, then its type in the key and in the answer.
inline constexpr std::string_view kMasTipus = "Mas tipus: {} (a kulcsban {}, a valaszban {})";
inline constexpr std::string_view kTiltottKulcsszo = "Tiltott kulcsszo: {}";
inline constexpr std::string_view kHianyzoKulcsszo = "Hianyzik a kulcsszo: {}";
inline constexpr std::string_view kFigyelmeztetessel = "Figyelmeztetes a valaszban (--strict)";
// 1-minimal means that no single row can be left out; leaving out several at once might still give
// a smaller example. The value is the limit, counted in evaluations.
inline constexpr std::string_view kKorlatElerve =
    "A kereses elerte a korlatot ({} kiertekeles): az ellenpelda 1-minimalis, de lehet kisebb is";

}  // namespace uzenet

// `minta` with its "{}" replaced by `ertekek`, one after the other.
std::string kitolt(std::string_view minta, std::initializer_list<std::string_view> ertekek);
