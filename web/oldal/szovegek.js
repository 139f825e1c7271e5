// The page's own texts in Hungarian and English. The program's messages,
// warnings and reports are the program's, and stay as they are.
//
// An element names its text by data-t (its content), data-t-aria (its
// aria-label) or data-t-title (its title); a text that depends on a value
// is a function of it.
const szovegek = {
  hu: {
    cim: "relalg: relacios algebra a bongeszoben",
    peldak: "Peldak:",
    valasszon: "valasszon",
    fajlMegnyitasa: "Fajl megnyitasa",
    kulcsMegnyitasa: "Feladat (kulcs) megnyitasa",
    kiertekeles: "Kiertekeles",
    leallitas: "Leallitas",
    jelentesLetoltese: "Jelentes letoltese",
    megosztas: "Megosztas",
    masikNyelv: "English",
    bemenetCim: "Bemenet (az 1. sor a lekerdezes)",
    bemenetLeiras: "A bemeneti fajl: az 1. sor a lekerdezes, utana egy ures sor, aztan a tablak",
    hibakCim: "Hibak es figyelmeztetesek",
    nincsHiba: "Nincs hiba, nincs figyelmeztetes.",
    jelolesKijelol: "Kijeloles a szerkesztoben",
    sorban: (n) => n + ". sor: ",
    link: "Link:",
    linkLeiras: "A megosztott link",
    faCim: "A lekerdezes faja (a csomopontra kattintva a tablaja)",
    faLeiras: "A lekerdezes faja",
    nagyit: "Nagyitas",
    kicsinyit: "Kicsinyites",
    igazit: "Az egesz fa",
    eredmenyFul: "Tabla",
    jelentesFul: "Jelentes",
    fulek: "Az eredmeny nezetei",
    jelentesLeiras: "A jelentes",
    eredmeny: "Az eredmeny",
    csomopont: (cimke) => "A csomopont tablaja: " + cimke,
    nincsEredmeny: "Nincs eredmeny: a lekerdezes hibas.",
    sor: (n) => (n === null ? "nem szamolhato ki" : n + " sor"),
    latszik: (n) => ", az elso " + n + " latszik",
    fut: "Kiertekeles...",
    kesz: (ms) => "Kesz (" + ms + " ms)",
    hiba: (ms) => "Hiba (" + ms + " ms)",
    feladatCim: "Feladat",
    nemTitkos:
      "A kulcs nem titkos: a megnyitott vagy megosztott kulcs egeszeben utazik, a helyes lekerdezessel egyutt. " +
      "Osztalyzott munkahoz a tanar tartsa meg a kulcsot, es a valaszokat a relalg --check paranccsal ellenorizze.",
    halmazkent: "A sorok halmazkent (--set)",
    tiltott: "Tiltott kulcsszavak (--forbid)",
    kotelezo: "Kotelezo kulcsszavak (--require)",
    feladatBezarasa: "Feladat bezarasa",
    helyes: "Helyes valasz.",
    hibas: "Hibas valasz.",
    sikertelen: "A valasz nem ertekelheto ki.",
    hianyzoSorok: "Hianyzo sorok (a kulcs eredmenyeben benne vannak, a valaszeban nem)",
    feleslegesSorok: "Felesleges sorok (a valasz eredmenyeben benne vannak, a kulcseban nem)",
    darab: "db",
    ellenpeldaBetoltese: "Ellenpelda betoltese",
    ellenpeldaLeiras: (n) => "A legkisebb bemenet, amelyen a valasz mast ad: " + n + " sor.",
    vartEredmeny: "A kulcs eredmenye ezeken a tablakon",
    kulcsHibas: "A kulcs nem hasznalhato:",
  },
  en: {
    cim: "relalg: relational algebra in the browser",
    peldak: "Examples:",
    valasszon: "choose",
    fajlMegnyitasa: "Open a file",
    kulcsMegnyitasa: "Open an exercise (key)",
    kiertekeles: "Evaluate",
    leallitas: "Stop",
    jelentesLetoltese: "Download the report",
    megosztas: "Share",
    masikNyelv: "Magyar",
    bemenetCim: "Input (line 1 is the query)",
    bemenetLeiras: "The input file: line 1 is the query, then an empty line, then the relations",
    hibakCim: "Errors and warnings",
    nincsHiba: "No errors, no warnings.",
    jelolesKijelol: "Select in the editor",
    sorban: (n) => "line " + n + ": ",
    link: "Link:",
    linkLeiras: "The share link",
    faCim: "The query's tree (click a node for its relation)",
    faLeiras: "The query's tree",
    nagyit: "Zoom in",
    kicsinyit: "Zoom out",
    igazit: "The whole tree",
    eredmenyFul: "Table",
    jelentesFul: "Report",
    fulek: "Views of the result",
    jelentesLeiras: "The report",
    eredmeny: "The result",
    csomopont: (cimke) => "The node's relation: " + cimke,
    nincsEredmeny: "No result: the query failed.",
    sor: (n) => (n === null ? "cannot be computed" : n === 1 ? "1 row" : n + " rows"),
    latszik: (n) => ", the first " + n + " shown",
    fut: "Evaluating...",
    kesz: (ms) => "Done (" + ms + " ms)",
    hiba: (ms) => "Error (" + ms + " ms)",
    feladatCim: "Exercise",
    nemTitkos:
      "The key is not secret: a key that is opened or shared travels whole, its reference query included. " +
      "For graded work the teacher keeps the key and checks the answers with relalg --check.",
    halmazkent: "Rows as a set (--set)",
    tiltott: "Forbidden keywords (--forbid)",
    kotelezo: "Required keywords (--require)",
    feladatBezarasa: "Close the exercise",
    helyes: "Correct answer.",
    hibas: "Wrong answer.",
    sikertelen: "The answer cannot be evaluated.",
    hianyzoSorok: "Missing rows (in the key's result, not in the answer's)",
    feleslegesSorok: "Extra rows (in the answer's result, not in the key's)",
    darab: "times",
    ellenpeldaBetoltese: "Load the counterexample",
    ellenpeldaLeiras: (n) => "The smallest input on which the answer differs: " + n + " rows.",
    vartEredmeny: "The key's result on these relations",
    kulcsHibas: "The key cannot be used:",
  },
};

const TAROLT = "relalg-nyelv";

// The language: the one chosen before on this page, else the browser's.
function kezdoNyelv() {
  let tarolt = null;
  try {
    tarolt = localStorage.getItem(TAROLT);
  } catch {
    // storage may be closed to pages from the disk
  }
  if (tarolt in szovegek) return tarolt;
  const bongeszoe = (navigator.languages || [navigator.language]).find((l) => /^(hu|en)\b/i.test(l));
  return bongeszoe && /^hu/i.test(bongeszoe) ? "hu" : "en";
}

let nyelv = kezdoNyelv();

export function aktualisNyelv() {
  return nyelv;
}

// The text of `kulcs` in the page's language; `ertekek` fill a function's.
export function t(kulcs, ...ertekek) {
  const s = szovegek[nyelv][kulcs];
  return typeof s === "function" ? s(...ertekek) : s;
}

// Writes the page's language into every element that names a text.
export function forditas(gyoker = document) {
  document.documentElement.lang = nyelv;
  document.title = t("cim");
  for (const e of gyoker.querySelectorAll("[data-t]")) e.textContent = t(e.dataset.t);
  for (const e of gyoker.querySelectorAll("[data-t-aria]")) e.setAttribute("aria-label", t(e.dataset.tAria));
  for (const e of gyoker.querySelectorAll("[data-t-title]")) e.title = t(e.dataset.tTitle);
}

export function nyelvValt() {
  nyelv = nyelv === "hu" ? "en" : "hu";
  try {
    localStorage.setItem(TAROLT, nyelv);
  } catch {
    // the choice then lasts as long as the page
  }
  forditas();
}
