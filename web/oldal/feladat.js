// An exercise: a teacher's key (the --check KEY) opened in the page. Each
// run of the editor's input also checks its query against the key, by the
// same check as relalg --check, and shows the key's result on the editor's
// relations.
import { t } from "./szovegek.js";
import { csomopontTabla, tablazat } from "./tablazat.js";

const $ = (id) => document.getElementById(id);

// The key's reference query, and its relations behind an empty query line:
// what the editor starts an exercise with.
export function kulcsReszei(kulcs) {
  const sorvege = kulcs.indexOf("\n");
  if (sorvege < 0) return { parancs: kulcs, adatok: "\n" };
  return { parancs: kulcs.slice(0, sorvege).replace(/\r$/, ""), adatok: "\n" + kulcs.slice(sorvege + 1) };
}

// The options of the check, as the exercise's form holds them.
export function beallitasOlvas() {
  return { set: $("halmaz").checked, forbid: $("tiltott").value.trim(), require: $("kotelezo").value.trim() };
}

export function beallitasIr(b) {
  $("halmaz").checked = !!b.set;
  $("tiltott").value = b.forbid || "";
  $("kotelezo").value = b.require || "";
}

// The check's options for relalg.check: empty lists left out.
export function ellenorzesKapcsolok(b) {
  const k = { set: b.set };
  if (b.forbid) k.forbid = b.forbid;
  if (b.require) k.require = b.require;
  return k;
}

// A text that may be long: it scrolls, and the keyboard reaches it.
function elore(szoveg) {
  const pre = document.createElement("pre");
  pre.tabIndex = 0;
  pre.textContent = szoveg;
  return pre;
}

function bekezdes(szoveg, osztaly) {
  const p = document.createElement("p");
  if (osztaly) p.className = osztaly;
  p.textContent = szoveg;
  return p;
}

// Rows of the verdict in a table, headed by `oszlopok` where they fit.
function sorTabla(cim, sorok, oszlopok) {
  const doboz = document.createElement("div");
  doboz.className = "tablahely";
  const szelesseg = sorok[0].row.length;
  const fejek = oszlopok && oszlopok.length === szelesseg ? oszlopok : Array.from({ length: szelesseg }, (_, i) => String(i + 1));
  const db = sorok.some((s) => s.count > 1) ? sorok.map((s) => s.count) : null;
  doboz.append(bekezdes(cim), tablazat(fejek, sorok.map((s) => s.row), db));
  return doboz;
}

// Shows the verdict `v` (relalg.check's), or the key's error `hiba`;
// `oszlopok` are the key's result's columns, `betolt` loads a text into
// the editor.
export function iteletMutat(v, hiba, oszlopok, betolt) {
  const hely = $("itelet");
  hely.textContent = "";
  if (hiba) {
    hely.append(bekezdes(t("kulcsHibas"), "itelet hiba"), elore(hiba));
    return;
  }
  const fajta = { correct: ["helyes", "itelet helyes"], wrong: ["hibas", "itelet hibas"], error: ["sikertelen", "itelet hiba"] }[v.verdict];
  hely.append(bekezdes(t(fajta[0]), fajta[1]));
  for (const szoveg of [v.message, v.warnings]) if (szoveg) hely.append(elore(szoveg));
  if (v.notes.length) {
    const ul = document.createElement("ul");
    for (const m of v.notes) {
      const li = document.createElement("li");
      li.textContent = m;
      ul.append(li);
    }
    hely.append(ul);
  }
  if (v.missing.length) hely.append(sorTabla(t("hianyzoSorok"), v.missing, oszlopok));
  if (v.extra.length) hely.append(sorTabla(t("feleslegesSorok"), v.extra, oszlopok));
  if (v.counterexample !== null) {
    const gomb = document.createElement("button");
    gomb.id = "ellenpelda";
    gomb.textContent = t("ellenpeldaBetoltese");
    gomb.onclick = () => betolt(v.counterexample);
    hely.append(gomb, elore(v.counterexample));
  }
}

// The key's result on the editor's relations, when there is one.
export function vartMutat(valasz, reszlet) {
  const hely = $("vart");
  hely.textContent = "";
  const fa = valasz && valasz.tree;
  if (!fa || fa.gyoker === null) return;
  const n = fa.csomopontok[fa.gyoker];
  hely.append(bekezdes(t("vartEredmeny")), csomopontTabla(n, reszlet));
}
