// The page: the editor, the tree, the tables, the exercise, wired to the
// module through the relalg interface (relalg-api.js).
import { egeszFa, faRajzol, nagyit } from "./fa.js";
import {
  beallitasIr,
  beallitasOlvas,
  ellenorzesKapcsolok,
  iteletMutat,
  kulcsReszei,
  vartMutat,
} from "./feladat.js";
import { linkKeszit, linkOlvas } from "./megosztas.js";
import {
  beallit,
  cimkeAtad,
  jelolesHelye,
  jelolesekAtad,
  kijelol,
  nevekAtad,
  szerkeszto,
  szoveg,
} from "./szerkeszto.js";
import { aktualisNyelv, forditas, nyelvValt, t } from "./szovegek.js";
import { csomopontTabla } from "./tablazat.js";

// Inputs up to this size are evaluated as they are typed.
const ELO_HATAR = 200000;
const $ = (id) => document.getElementById(id);

let utolso = null; // the last run shown: {valasz, szoveg, ms, feladat}
let folyamatban = 0; // runs started and not answered
let idozito = null;
let kulcsszavak = { muveletek: [], feltetelek: [] };
let feladat = null; // the exercise open: {kulcs, beallitas}

const view = szerkeszto($("bemenet"), gepeles, t("bemenetLeiras"));
// The editor, for the page's tests.
$("bemenet").szerkeszto = view;

function gepeles() {
  clearTimeout(idozito);
  if (view.state.doc.length <= ELO_HATAR) idozito = setTimeout(kiertekel, 300);
}

function betolt(uj) {
  beallit(view, uj);
  clearTimeout(idozito);
  kiertekel();
}

function allapot(fajta, szoveg) {
  $("allapot").dataset.allapot = fajta;
  $("allapot").textContent = szoveg;
}

// A piece of the query: the bytes of its UTF-8 from `eleje`.
function reszlet(parancs, eleje, hossz) {
  return new TextDecoder().decode(new TextEncoder().encode(parancs).slice(eleje, eleje + hossz));
}

// The messages' marks, listed: each selects its piece in the editor.
function jelolesLista(valasz) {
  const hely = $("jelolesek");
  hely.textContent = "";
  for (const j of valasz.marks) {
    const h = jelolesHelye(view, j);
    if (!h) continue;
    const sor = h.sor.text.replace(/\r$/, "");
    const a = h.from - h.sor.from;
    const b = h.to - h.sor.from;
    const gomb = document.createElement("button");
    gomb.className = "jeloles " + (j.error ? "hiba" : "figyelmeztetes");
    gomb.title = t("jelolesKijelol");
    gomb.append(t("sorban", j.line) + sor.slice(0, a));
    const m = document.createElement("mark");
    m.textContent = a === b ? " " : sor.slice(a, b);
    gomb.append(m, sor.slice(b));
    gomb.onclick = () => kijelol(view, h.from, Math.max(h.to, Math.min(h.from + 1, h.sor.to)));
    hely.append(gomb);
  }
}

// The relation of node `i`, or the result's before any node is chosen.
function csomopontMutat(i, g) {
  const fa = utolso.valasz.tree;
  document.querySelectorAll("g.csomopont.valasztott").forEach((x) => x.classList.remove("valasztott"));
  if (g) g.classList.add("valasztott");
  const n = fa.csomopontok[i];
  $("csomopont-cim").textContent = g ? t("csomopont", n.cimke) : t("eredmeny");
  const hely = $("csomopont");
  hely.textContent = "";
  hely.append(csomopontTabla(n, reszlet(utolso.szoveg.split("\n")[0], n.eleje, n.hossz)));
}

function megjelenit() {
  const { valasz, szoveg: s, ms } = utolso;
  allapot(valasz.status === 0 ? "kesz" : "hiba", t(valasz.status === 0 ? "kesz" : "hiba", ms));
  $("jelentes").textContent = valasz.report;
  $("uzenetek").textContent = valasz.messages;
  $("letolt").disabled = valasz.status !== 0;
  nevekAtad(view, kulcsszavak, valasz.relations, valasz.tree);
  const friss = s === szoveg(view);
  jelolesekAtad(view, friss ? valasz.marks : []);
  if (friss) jelolesLista(valasz);
  faRajzol($("fa"), valasz.tree, csomopontMutat);
  if (valasz.tree) {
    csomopontMutat(valasz.tree.gyoker, null);
  } else {
    $("csomopont-cim").textContent = t("eredmeny");
    $("csomopont").textContent = t("nincsEredmeny");
  }
  feladatMegjelenit();
}

function feladatMegjelenit() {
  const f = utolso && utolso.feladat;
  if (!feladat || !f) return;
  const fa = f.vart && f.vart.tree;
  const oszlopok = fa ? fa.csomopontok[fa.gyoker].oszlopok : null;
  iteletMutat(f.itelet, f.hiba, oszlopok, betolt);
  vartMutat(f.vart, kulcsReszei(feladat.kulcs).parancs);
}

// The check of the editor's query against the exercise's key, and the
// key's result on the editor's relations.
async function feladatEllenoriz(s) {
  const eredmeny = { itelet: null, hiba: null, vart: null };
  try {
    eredmeny.itelet = await relalg.check(feladat.kulcs, s, ellenorzesKapcsolok(feladat.beallitas));
  } catch (e) {
    if (e.name !== "CheckError") throw e;
    eredmeny.hiba = e.message;
  }
  const sorvege = s.indexOf("\n");
  if (sorvege >= 0) eredmeny.vart = await relalg.run(kulcsReszei(feladat.kulcs).parancs + s.slice(sorvege), ["--quiet"]);
  return eredmeny;
}

async function kiertekel() {
  const s = szoveg(view);
  folyamatban++;
  $("leallit").disabled = false;
  allapot("fut", t("fut"));
  const kezdet = performance.now();
  let valasz;
  let f = null;
  try {
    valasz = await relalg.run(s);
    if (feladat) f = await feladatEllenoriz(s);
  } catch (e) {
    allapot("hiba", e.message);
    return;
  } finally {
    if (--folyamatban === 0) $("leallit").disabled = true;
  }
  if (s !== szoveg(view) && folyamatban > 0) return; // a newer run follows
  utolso = { valasz, szoveg: s, ms: Math.round(performance.now() - kezdet), feladat: f };
  megjelenit();
}

function feladatMegnyit(kulcs, beallitas, bemenet) {
  feladat = { kulcs, beallitas };
  beallitasIr(beallitas);
  $("feladat").hidden = false;
  betolt(bemenet ?? kulcsReszei(kulcs).adatok);
}

function feladatBezar() {
  feladat = null;
  $("feladat").hidden = true;
  $("itelet").textContent = "";
  $("vart").textContent = "";
}

function fulValaszt(ful) {
  for (const f of document.querySelectorAll('[role="tab"]')) {
    const ez = f === ful;
    f.setAttribute("aria-selected", String(ez));
    f.tabIndex = ez ? 0 : -1;
    $(f.getAttribute("aria-controls")).hidden = !ez;
  }
}

function nyelvBeallit() {
  forditas();
  $("nyelv").lang = aktualisNyelv() === "hu" ? "en" : "hu";
  $("uzenetek").dataset.ures = t("nincsHiba");
  cimkeAtad(view, t("bemenetLeiras"));
  if (utolso) megjelenit();
}

function kezelok() {
  $("peldak").onchange = (e) => {
    const p = relalg.examples.find((x) => x.nev === e.target.value);
    if (p) betolt(p.szoveg);
  };
  $("fajl").onchange = async (e) => {
    const f = e.target.files[0];
    if (f) betolt(await f.text());
  };
  $("kulcsfajl").onchange = async (e) => {
    const f = e.target.files[0];
    if (f) feladatMegnyit(await f.text(), { set: false, forbid: "", require: "" });
  };
  for (const id of ["halmaz", "tiltott", "kotelezo"]) {
    $(id).onchange = () => {
      feladat.beallitas = beallitasOlvas();
      kiertekel();
    };
  }
  $("feladat-bezar").onclick = feladatBezar;
  $("futtat").onclick = kiertekel;
  $("leallit").onclick = () => relalg.stop();
  $("letolt").onclick = () => {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([utolso.valasz.report], { type: "text/plain" }));
    a.download = "jelentes.txt";
    a.click();
  };
  $("megoszt").onclick = async () => {
    location.hash = await linkKeszit(szoveg(view), feladat);
    $("megosztas").hidden = false;
    $("link").value = location.href;
    $("link").select();
  };
  $("nyelv").onclick = () => {
    nyelvValt();
    nyelvBeallit();
  };
  $("nagyit").onclick = () => nagyit(1.25);
  $("kicsinyit").onclick = () => nagyit(0.8);
  $("egesz").onclick = egeszFa;
  for (const ful of document.querySelectorAll('[role="tab"]')) {
    ful.onclick = () => fulValaszt(ful);
    ful.onkeydown = (e) => {
      if (e.key !== "ArrowLeft" && e.key !== "ArrowRight") return;
      const fulek = [...document.querySelectorAll('[role="tab"]')];
      const masik = fulek[(fulek.indexOf(ful) + (e.key === "ArrowRight" ? 1 : fulek.length - 1)) % fulek.length];
      fulValaszt(masik);
      masik.focus();
    };
  }
  document.addEventListener("keydown", (e) => {
    if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) {
      e.preventDefault();
      kiertekel();
    }
  });
  let szelesseg = $("fa").clientWidth;
  new ResizeObserver(() => {
    if ($("fa").clientWidth === szelesseg || !utolso) return;
    szelesseg = $("fa").clientWidth;
    faRajzol($("fa"), utolso.valasz.tree, csomopontMutat);
  }).observe($("fa"));
}

async function indul() {
  for (const p of relalg.examples) {
    const o = document.createElement("option");
    o.value = p.nev;
    o.textContent = p.nev;
    $("peldak").append(o);
  }
  nyelvBeallit();
  kezelok();
  kulcsszavak = await relalg.keywords();
  const link = await linkOlvas(location.hash);
  if (link.feladat) {
    feladatMegnyit(link.feladat.kulcs, link.feladat.beallitas, link.bemenet);
  } else {
    betolt(link.bemenet ?? (relalg.examples.length ? relalg.examples[0].szoveg : ""));
  }
}

indul();
