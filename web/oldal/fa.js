// The query's tree: laid out by d3-hierarchy's tidy tree, zoomed and panned
// by d3-zoom. A tree of up to ILLESZTHETO nodes starts scaled to fit its
// box; a larger one starts at its own size, its root at the top. A node
// that takes the focus is brought into view, so that every node is
// reachable from the keyboard at any width.
import { hierarchy, tree } from "d3-hierarchy";
import { select } from "d3-selection";
import { zoom, zoomIdentity } from "d3-zoom";
import { t } from "./szovegek.js";

const NS = "http://www.w3.org/2000/svg";
const SZELES = 180; // a node's box
const MAGAS = 42;
const TAV_X = 14; // between boxes side by side
const TAV_Y = 34; // between a box and its operands
const SZEL = 8; // around the tree
const ILLESZTHETO = 60;
const LEGMAGASABB = 460; // the box's height, at the most

function elem(nev, tulajdonsagok = {}) {
  const e = document.createElementNS(NS, nev);
  for (const [k, v] of Object.entries(tulajdonsagok)) e.setAttribute(k, v);
  return e;
}

// Each operand is a child of its own: an operand that stands twice
// (union(R)) is drawn twice.
function elrendez(fa) {
  const cs = fa.csomopontok;
  const gyoker = hierarchy({ i: fa.gyoker }, (d) => cs[d.i].operandusok.map((i) => ({ i })));
  tree().nodeSize([SZELES + TAV_X, MAGAS + TAV_Y])(gyoker);
  const csucsok = gyoker.descendants();
  const balra = Math.min(...csucsok.map((c) => c.x)) - SZELES / 2;
  const jobbra = Math.max(...csucsok.map((c) => c.x)) + SZELES / 2;
  const melyseg = Math.max(...csucsok.map((c) => c.y)) + MAGAS;
  return { gyoker, csucsok, balra, szeles: jobbra - balra, magas: melyseg };
}

function csomopontRajz(c, cs, valaszt) {
  const n = cs[c.data.i];
  const sorok = t("sor", n.sorok);
  const g = elem("g", {
    class: "csomopont " + n.fajta,
    tabindex: "0",
    role: "treeitem",
    "aria-level": c.depth + 1,
    "aria-label": n.cimke + ", " + sorok,
    transform: `translate(${c.x - SZELES / 2},${c.y})`,
  });
  g.dataset.csomopont = c.data.i;
  g.append(elem("rect", { width: SZELES, height: MAGAS, rx: 5 }));
  // The label and the row count, in one text: what is drawn is then the
  // start of the node's name, as assistive technology reads it. A label
  // longer than the box is cut at its edge; the title holds it whole.
  const s = elem("text", { "font-size": 13, "clip-path": "url(#csomopont-vag)" });
  s.append(elem("tspan", { x: 6, y: 17 }), " ", elem("tspan", { x: 6, y: 35 }));
  s.firstChild.textContent = n.cimke;
  s.lastChild.textContent = sorok;
  g.append(s);
  const cim = elem("title");
  cim.textContent = n.cimke + "\n" + sorok + "\n" + n.oszlopok.join(", ");
  g.append(cim);
  g.onclick = () => valaszt(c.data.i, g);
  g.onkeydown = (e) => {
    if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      valaszt(c.data.i, g);
    }
  };
  return g;
}

function elek(e, vaszon) {
  for (const c of e.csucsok) {
    for (const gy of c.children || []) {
      vaszon.append(
        elem("line", { x1: c.x, y1: c.y + MAGAS, x2: gy.x, y2: gy.y, stroke: "#6b6b6b", "aria-hidden": "true" }),
      );
    }
  }
}

// The transform that shows the whole tree in a box `szeles` by `magas`.
function illesztes(e, szeles, magas) {
  const k = Math.min(1, (szeles - 2 * SZEL) / e.szeles, (magas - 2 * SZEL) / e.magas);
  return zoomIdentity.translate((szeles - e.szeles * k) / 2 - e.balra * k, SZEL).scale(k);
}

// The box's height, and what it shows first: the whole tree scaled to fit,
// or for a large one its root at its own size.
function kezdoNezet(e, szeles) {
  if (e.csucsok.length > ILLESZTHETO) {
    return { magas: LEGMAGASABB, kezdo: zoomIdentity.translate(szeles / 2, SZEL) };
  }
  const k = Math.min(1, (szeles - 2 * SZEL) / e.szeles);
  const magas = Math.min(LEGMAGASABB, e.magas * k + 2 * SZEL);
  return { magas, kezdo: illesztes(e, szeles, magas) };
}

let aktualis = null; // {svg, z, egesz}: the tree drawn, for the zoom buttons

// Draws `fa` (the module's record) into `hely`; `valaszt(i, g)` is called
// when node i is chosen.
export function faRajzol(hely, fa, valaszt) {
  hely.textContent = "";
  aktualis = null;
  if (!fa || fa.gyoker === null) return;
  const e = elrendez(fa);
  const dobozSzeles = hely.clientWidth || 600;
  const n = kezdoNezet(e, dobozSzeles);
  const svg = elem("svg", { width: dobozSzeles, height: n.magas, role: "tree", "aria-label": t("faLeiras") });
  const vagas = elem("clipPath", { id: "csomopont-vag" });
  vagas.append(elem("rect", { width: SZELES - 6, height: MAGAS }));
  svg.append(vagas);
  const vaszon = elem("g", { role: "presentation" });
  elek(e, vaszon);
  for (const c of e.csucsok) vaszon.append(csomopontRajz(c, fa.csomopontok, valaszt));
  svg.append(vaszon);
  hely.append(svg);

  const z = zoom()
    .scaleExtent([0.05, 4])
    // The wheel scrolls the page; with Ctrl it zooms.
    .filter((ev) => (ev.type === "wheel" ? ev.ctrlKey || ev.metaKey : !ev.button))
    .on("zoom", (ev) => vaszon.setAttribute("transform", ev.transform));
  select(svg).call(z).call(z.transform, n.kezdo);
  vaszon.addEventListener("focusin", (ev) => lathatova(svg, z, ev.target, dobozSzeles, n.magas));
  aktualis = { svg, z, egesz: illesztes(e, dobozSzeles, n.magas) };
}

// Brings a focused node into the box when it is not wholly in it.
function lathatova(svg, z, g, szeles, magas) {
  const doboz = g.getBoundingClientRect();
  const keret = svg.getBoundingClientRect();
  if (doboz.left >= keret.left && doboz.right <= keret.right && doboz.top >= keret.top && doboz.bottom <= keret.bottom) return;
  const c = g.transform.baseVal.consolidate().matrix;
  select(svg).call(z.translateTo, c.e + SZELES / 2, c.f + MAGAS / 2, [szeles / 2, magas / 2]);
}

export function nagyit(szorzo) {
  if (aktualis) select(aktualis.svg).call(aktualis.z.scaleBy, szorzo);
}

export function egeszFa() {
  if (aktualis) select(aktualis.svg).call(aktualis.z.transform, aktualis.egesz);
}
