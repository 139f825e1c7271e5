// The page in a real browser (the system's Chromium, headless):
//   node web/test/oldal.test.mjs PAGE RELALG EXAMPLES SCREENSHOTS
// PAGE is build/web/index.html, RELALG the command-line program whose
// reports and verdicts the page must give byte for byte, EXAMPLES the
// folder of shipped examples, SCREENSHOTS where each test leaves a picture
// of the page.
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";
import puppeteer from "puppeteer-core";

const [oldal, relalg, peldak, kepek] = process.argv.slice(2);
fs.mkdirSync(kepek, { recursive: true });
const url = "file://" + path.resolve(oldal);
const axe = fileURLToPath(new URL("../node_modules/axe-core/axe.min.js", import.meta.url));
let hibak = 0;

function ellenoriz(feltetel, mi) {
  if (!feltetel) {
    console.log("FAIL:", mi);
    hibak++;
  }
}

function ideiglenes(fajlok) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "relalg-oldal-"));
  for (const [nev, szoveg] of Object.entries(fajlok)) fs.writeFileSync(path.join(dir, nev), szoveg);
  return dir;
}

// The command line on a file: its report, or its --tree.
function parancssor(szoveg, ...kapcsolok) {
  const dir = ideiglenes({ "be.txt": szoveg });
  const kimenet = execFileSync(relalg, [...kapcsolok, path.join(dir, "be.txt"), path.join(dir, "ki.txt")], {
    encoding: "utf8",
  });
  const jelentes = fs.readFileSync(path.join(dir, "ki.txt"), "utf8");
  fs.rmSync(dir, { recursive: true });
  return { jelentes, kimenet };
}

// relalg --check --json on a key and an answer: the verdict's line parsed.
function ellenorzes(kulcs, valasz, ...kapcsolok) {
  const dir = ideiglenes({ "kulcs.txt": kulcs, valasz: valasz });
  const r = spawnSync(path.resolve(relalg), ["--check", "--json", ...kapcsolok, "kulcs.txt", "valasz"], { cwd: dir, encoding: "utf8" });
  fs.rmSync(dir, { recursive: true });
  return JSON.parse(r.stdout);
}

// The rows of a report's last relation, values without their quotes.
function eredmenySorai(jelentes) {
  const blokk = jelentes.trimEnd().split("\n\n").pop().split("\n");
  return blokk.slice(1).map((sor) => sor.split(",").map((e) => e.replace(/^'(.*)'$/, "$1")));
}

// A share link's fragment, as the page makes it: raw deflate, base64url.
function link(bemenet, kulcs) {
  const kod = (s) => zlib.deflateRawSync(Buffer.from(s)).toString("base64url");
  return url + "#k=" + kod(bemenet) + (kulcs ? "&f=" + kod(kulcs) : "");
}

const bongeszo = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--allow-file-access-from-files=false"],
});

// A new page at `cim`, `szelesseg` px wide, in a browser whose language is
// `nyelv`; its first run answered. Each page has storage of its own, so
// that no language chosen on one carries over to the next.
async function ujOldal(cim = url, szelesseg = 1280, nyelv = "hu") {
  const p = await (await bongeszo.createBrowserContext()).newPage();
  await p.setViewport({ width: szelesseg, height: 900 });
  await p.evaluateOnNewDocument((n) => {
    Object.defineProperty(navigator, "languages", { get: () => [n] });
  }, nyelv);
  p.on("pageerror", (e) => ellenoriz(false, "page error: " + e.message));
  p.on("dialog", (d) => {
    ellenoriz(false, "a dialog opened: " + d.message());
    d.dismiss();
  });
  // Nothing may be asked of the network.
  await p.setRequestInterception(true);
  p.on("request", (r) => {
    const u = r.url();
    ellenoriz(u.startsWith("file:") || u.startsWith("blob:") || u.startsWith("data:"), "request " + u);
    r.continue();
  });
  await p.goto(cim);
  await kesz(p);
  return p;
}

// Waits until the last run is answered.
async function kesz(p) {
  await p.waitForFunction(() => ["kesz", "hiba"].includes(document.getElementById("allapot").dataset.allapot), {
    timeout: 20000,
  });
}

async function ujra(p) {
  await p.$eval("#allapot", (e) => {
    e.dataset.allapot = "";
  });
}

// Replaces the editor's text, as typing would, and waits for its run.
async function beir(p, szoveg) {
  await ujra(p);
  await p.$eval(
    "#bemenet",
    (e, s) => e.szerkeszto.dispatch({ changes: { from: 0, to: e.szerkeszto.state.doc.length, insert: s } }),
    szoveg,
  );
  await kesz(p);
}

const szerkesztoSzovege = (p) => p.$eval("#bemenet", (e) => e.szerkeszto.state.doc.toString());
const szoveg = (p, hol) => p.$eval(hol, (e) => e.textContent);
const szovegek = (p, hol) => p.$$eval(hol, (es) => es.map((e) => e.textContent));

async function teszt(nev, f) {
  const p = await f();
  await p.screenshot({ path: path.join(kepek, nev + ".png"), fullPage: true });
  await p.close();
}

// Every node of the tree inside the tree's box.
async function faBenne(p) {
  return p.evaluate(() => {
    const doboz = document.getElementById("fa").getBoundingClientRect();
    return [...document.querySelectorAll("g.csomopont")].every((g) => {
      const r = g.getBoundingClientRect();
      return r.left >= doboz.left - 0.5 && r.right <= doboz.right + 0.5 && r.top >= doboz.top - 0.5 && r.bottom <= doboz.bottom + 0.5;
    });
  });
}

// Every example: the page's report is the command line's, byte for byte.
for (const fajl of fs.readdirSync(peldak).filter((f) => f.endsWith(".txt") && !f.endsWith(".report.txt"))) {
  const nev = fajl.slice(0, -4);
  await teszt("pelda-" + nev, async () => {
    const p = await ujOldal();
    await ujra(p);
    await p.select("#peldak", nev);
    await kesz(p);
    const bemenet = fs.readFileSync(path.join(peldak, fajl), "utf8");
    const jelentes = await p.$eval("#jelentes", (e) => e.textContent);
    ellenoriz(jelentes === parancssor(bemenet).jelentes, `${nev}: the page's report differs`);
    const api = await p.evaluate((s) => relalg.run(s, ["--tree"]), bemenet);
    ellenoriz(api.status === 0 && api.report === jelentes, `${nev}: relalg.run gives another report`);
    ellenoriz(api.views === parancssor(bemenet, "--tree").kimenet, `${nev}: relalg.run's --tree differs`);
    // The options as an object name the views by their page keys.
    const kulcsokkal = await p.evaluate((s) => relalg.run(s, { steps: true, dot: true, rows: 2 }), bemenet);
    ellenoriz(
      kulcsokkal.views === parancssor(bemenet, "--steps", "--dot", "--rows", "2").kimenet,
      `${nev}: relalg.run's {steps, dot, rows} differs from --steps --dot --rows 2`,
    );
    // The result is shown as a table before any click: one header per
    // column, and the report's rows without their quotes.
    const fejek = await szovegek(p, "#csomopont th");
    const sorok = await p.$$eval("#csomopont tbody tr", (t) => t.map((r) => [...r.cells].map((c) => c.textContent)));
    const vart = eredmenySorai(jelentes);
    ellenoriz(JSON.stringify(sorok) === JSON.stringify(vart), `${nev}: the result's rows ${JSON.stringify(sorok)}`);
    const oszlopok = jelentes.trimEnd().split("\n\n").pop().split("\n")[0].match(/\(([^()]*)\)$/)[1];
    const vartFejek = oszlopok.split(", ").map((o) => o.split(" ")[0]);
    ellenoriz(JSON.stringify(fejek) === JSON.stringify(vartFejek), `${nev}: the result's headers ${fejek}`);
    ellenoriz((await szoveg(p, "#csomopont p")).includes(vart.length + " sor"), `${nev}: the result's row count`);
    return p;
  });
}

const egyetem = fs.readFileSync(path.join(peldak, "egyetem.txt"), "utf8");
const adat = egyetem.slice(egyetem.indexOf("\n"));

// A mistyped relation name: the error, and its piece marked in the editor
// and in the list of marks; a warning marks its piece too.
await teszt("elgepelt", async () => {
  const p = await ujOldal();
  await beir(p, "project(Hallgatok,nev)" + adat);
  const uzenet = await szoveg(p, "#uzenetek");
  ellenoriz(uzenet.startsWith("Ismeretlen tabla: Hallgatok\n"), "the error: " + uzenet);
  const jelolt = await szovegek(p, "#jelolesek mark");
  ellenoriz(jelolt[0] === "Hallgatok", "marked: " + jelolt);
  ellenoriz((await szovegek(p, ".cm-lintRange-error")).join() === "Hallgatok", "the error's inline mark");
  // The mark in the list selects the piece in the editor.
  await p.click("#jelolesek button");
  const kijelolt = await p.$eval("#bemenet", (e) => {
    const s = e.szerkeszto.state.selection.main;
    return e.szerkeszto.state.sliceDoc(s.from, s.to);
  });
  ellenoriz(kijelolt === "Hallgatok", "selected: " + kijelolt);
  await beir(p, "project(Hallgato,nevv)" + adat);
  ellenoriz((await szovegek(p, "#jelolesek mark"))[0] === "nevv", "warning listed");
  ellenoriz((await p.$eval("#allapot", (e) => e.dataset.allapot)) === "kesz", "a warning is no error");
  return p;
});

// An unknown column: an inline mark at it, its message on hover.
await teszt("inline-jeloles", async () => {
  const p = await ujOldal();
  await beir(p, "project(Hallgato,nevv)" + adat);
  ellenoriz((await szovegek(p, ".cm-lintRange-warning")).join() === "nevv", "the warning's inline mark");
  await p.hover(".cm-lintRange-warning");
  await p.waitForSelector(".cm-tooltip-lint", { timeout: 5000 });
  const tipp = await szoveg(p, ".cm-tooltip-lint");
  ellenoriz(tipp.includes("Figyelem: Ismeretlen oszlop, kimarad: nevv"), "the message on hover: " + tipp);
  return p;
});

// Typing Hall offers Hallgato, from the relations in the editor; Enter takes it.
await teszt("kiegeszites", async () => {
  const p = await ujOldal();
  await beir(p, adat);
  await p.click(".cm-line");
  await p.keyboard.type("project(Hall");
  await p.waitForSelector(".cm-tooltip-autocomplete", { timeout: 5000 });
  // The editor takes no Enter in the first moments of a list, so that one
  // typed on does not accept what was not seen.
  await new Promise((r) => setTimeout(r, 150));
  const ajanlat = await szovegek(p, ".cm-tooltip-autocomplete li");
  ellenoriz(ajanlat.includes("Hallgato"), "offered: " + ajanlat);
  await ujra(p);
  await p.keyboard.press("Enter");
  await kesz(p);
  const elso = (await szerkesztoSzovege(p)).split("\n")[0];
  // The parenthesis typed was closed by the editor.
  ellenoriz(elso === "project(Hallgato)", "after Enter: " + elso);
  const szinek = await p.$$eval(".cm-line:first-child span", (s) => s.map((x) => x.className + ":" + x.textContent));
  ellenoriz(szinek.includes("tok-muvelet:project") && szinek.includes("tok-tabla:Hallgato"), "colours: " + szinek);
  return p;
});

// The tree: every node's row count as the command line's --tree gives it;
// a click, or Enter on a focused node, shows its relation.
await teszt("fa", async () => {
  const p = await ujOldal();
  const cimkek = (await p.$$eval("g.csomopont", (g) => g.map((x) => x.getAttribute("aria-label")))).sort();
  const vart = parancssor(egyetem, "--tree")
    .kimenet.trim()
    .split("\n")
    .map((sor) => sor.replace(/^[│├└─ ]+/, "").split(" | ").slice(0, 2).join(", "))
    .sort();
  ellenoriz(JSON.stringify(cimkek) === JSON.stringify(vart), "tree nodes: " + cimkek + " / " + vart);
  ellenoriz(await faBenne(p), "the tree does not fit its box at 1,280 px");
  const product = await p.$('g.csomopont[aria-label="product, 15 sor"]');
  await product.click();
  ellenoriz((await p.$$eval("#csomopont tr", (t) => t.length)) === 16, "the product's table is not 1 + 15 lines");
  const fej = (await szovegek(p, "#csomopont th")).join(",");
  ellenoriz(fej === "hkod,nev,evfolyam,minimum,fkod,kurzus,jegy", "columns: " + fej);
  await p.$eval('g.csomopont[aria-label="Hallgato, 3 sor"]', (g) => g.focus());
  await p.keyboard.press("Enter");
  ellenoriz((await p.$$eval("#csomopont tr", (t) => t.length)) === 4, "Enter on a node shows its table");
  ellenoriz((await szoveg(p, "#csomopont-cim")).endsWith(": Hallgato"), "the node's title");
  return p;
});

// A tree of more than 60 nodes at a phone's width: each node, focused
// from the keyboard, is brought into the box.
await teszt("nagy-fa", async () => {
  const p = await ujOldal(url, 390);
  let q = "R";
  for (let i = 0; i < 31; i++) q = `union(${q},R)`;
  await beir(p, q + "\n\nR(a int)\n1\n");
  const csomopontok = await p.$$("g.csomopont");
  ellenoriz(csomopontok.length === 63, "nodes: " + csomopontok.length);
  let elerheto = 0;
  for (const g of csomopontok) {
    await g.evaluate((x) => x.focus());
    await new Promise((r) => setTimeout(r, 20));
    const benne = await p.evaluate((x) => {
      const d = document.getElementById("fa").getBoundingClientRect();
      const r = x.getBoundingClientRect();
      return r.left >= d.left - 0.5 && r.right <= d.right + 0.5 && r.top >= d.top - 0.5 && r.bottom <= d.bottom + 0.5;
    }, g);
    if (benne) elerheto++;
  }
  ellenoriz(elerheto === csomopontok.length, `${elerheto} of ${csomopontok.length} nodes brought into view`);
  await p.click("#egesz");
  await new Promise((r) => setTimeout(r, 50));
  ellenoriz(await faBenne(p), "the whole tree button fits the tree in its box");
  return p;
});

// A share link restores its input exactly.
await teszt("megosztas", async () => {
  const p = await ujOldal();
  const szoveg = "union(R,S)\n\nR(a int, b str)\n1,'árvíztűrő'\n\nS(a int, b str)\n2,x\n";
  await beir(p, szoveg);
  await p.click("#megoszt");
  await p.waitForFunction(() => document.getElementById("link").value.includes("#k="));
  const masik = await ujOldal(await p.$eval("#link", (e) => e.value));
  ellenoriz((await szerkesztoSzovege(masik)) === szoveg, "the share link lost its input");
  await masik.close();
  return p;
});

// Ctrl+Enter evaluates; a run can be stopped, and the next one still works.
await teszt("leallitas", async () => {
  const p = await ujOldal();
  await p.$eval("#bemenet", (e) => {
    const v = e.szerkeszto;
    v.dispatch({ changes: { from: 0, to: v.state.doc.line(1).to, insert: "Hallgato" } });
  });
  await ujra(p);
  await p.click(".cm-content");
  await p.keyboard.down("Control");
  await p.keyboard.press("Enter");
  await p.keyboard.up("Control");
  await kesz(p);
  ellenoriz((await szoveg(p, "#jelentes")).startsWith("Hallgato\n"), "Ctrl+Enter");
  const leallitva = await p.evaluate(() => {
    const futas = relalg.run("R\n\nR(a int)\n1\n");
    relalg.stop();
    return futas.then(
      () => "lefutott",
      (e) => e.message,
    );
  });
  ellenoriz(leallitva === "Leallitva.", "stop: " + leallitva);
  const utana = await p.evaluate(() => relalg.run("R\n\nR(a int)\n1\n").then((r) => r.status));
  ellenoriz(utana === 0, "a run after a stop");
  return p;
});

// A phone's width: nothing wider than the screen, and the tree in its box.
await teszt("telefon", async () => {
  const p = await ujOldal(url, 390);
  const szeles = await p.evaluate(() => document.documentElement.scrollWidth);
  ellenoriz(szeles <= 390, "the page is " + szeles + " px wide on a 390 px screen");
  ellenoriz(await faBenne(p), "the tree does not fit its box at 390 px");
  return p;
});

// The report is one click away.
await teszt("jelentes", async () => {
  const p = await ujOldal();
  ellenoriz(!(await p.$eval("#jelentes", (e) => e.checkVisibility())), "the report shows before its tab is chosen");
  await p.click("#ful-jelentes");
  ellenoriz(await p.$eval("#jelentes", (e) => e.checkVisibility()), "the report's tab shows it");
  ellenoriz((await szoveg(p, "#jelentes")) === parancssor(egyetem).jelentes, "the report's tab");
  return p;
});

const kulcs = fs.readFileSync(path.join(peldak, "feladat", "kulcs.txt"), "utf8");
const hibas = fs.readFileSync(path.join(peldak, "feladat", "hibas_gt.txt"), "utf8");

// An exercise: the key opened as a file; a wrong answer's verdict, and its
// counterexample, which gives another result than the key's query.
await teszt("feladat", async () => {
  const p = await ujOldal();
  const bemenet = await p.$("#kulcsfajl");
  await ujra(p);
  await bemenet.uploadFile(path.join(peldak, "feladat", "kulcs.txt"));
  await kesz(p);
  ellenoriz(await p.$eval("#feladat", (e) => e.checkVisibility()), "the exercise is shown");
  ellenoriz((await szoveg(p, "#feladat .figyelem")).includes("nem titkos"), "the key is said not to be secret");
  ellenoriz((await szerkesztoSzovege(p)) === kulcs.slice(kulcs.indexOf("\n")), "the editor holds the key's relations");
  const valasz = hibas.split("\n")[0];
  await beir(p, valasz + kulcs.slice(kulcs.indexOf("\n")));
  ellenoriz((await szoveg(p, "#itelet .itelet")) === "Hibas valasz.", "the verdict: " + (await szoveg(p, "#itelet")));
  const cli = ellenorzes(kulcs, valasz + "\n");
  const api = await p.evaluate((k, v) => relalg.check(k, v), kulcs, valasz + "\n");
  for (const mezo of ["verdict", "missing", "extra", "notes", "message", "counterexample", "warnings"]) {
    ellenoriz(JSON.stringify(api[mezo]) === JSON.stringify(cli[mezo]), "relalg.check's " + mezo + " differs from --json");
  }
  ellenoriz(Object.keys(api).join() === Object.keys(cli).join(), "relalg.check's fields: " + Object.keys(api));
  const hianyzo = await p.$$eval("#itelet table tbody tr", (t) => t.map((r) => [...r.cells].map((c) => c.textContent).join(",")));
  ellenoriz(hianyzo.join(";") === cli.missing.map((s) => s.row.join(",")).join(";"), "missing rows: " + hianyzo);
  await ujra(p);
  await p.click("#ellenpelda");
  await kesz(p);
  const ellenpelda = await szerkesztoSzovege(p);
  ellenoriz(ellenpelda === cli.counterexample, "the counterexample loaded: " + ellenpelda);
  const kulcsEredmenye = parancssor(kulcs.split("\n")[0] + ellenpelda.slice(ellenpelda.indexOf("\n"))).jelentes;
  const valaszEredmenye = await szoveg(p, "#jelentes");
  ellenoriz(
    JSON.stringify(eredmenySorai(kulcsEredmenye)) !== JSON.stringify(eredmenySorai(valaszEredmenye)),
    "the counterexample gives the key's result",
  );
  // The key's result on the editor's relations is shown beside.
  const vart = await p.$$eval("#vart tbody tr", (t) => t.map((r) => [...r.cells].map((c) => c.textContent)));
  ellenoriz(JSON.stringify(vart) === JSON.stringify(eredmenySorai(kulcsEredmenye)), "the key's result: " + vart);
  return p;
});

// A share link of an exercise opens it, with its key and the answer.
await teszt("feladat-link", async () => {
  const valasz = "project(Hallgato,nev)" + kulcs.slice(kulcs.indexOf("\n"));
  const p = await ujOldal(link(valasz, kulcs));
  ellenoriz(await p.$eval("#feladat", (e) => e.checkVisibility()), "the shared exercise is shown");
  ellenoriz((await szerkesztoSzovege(p)) === valasz, "the shared answer");
  ellenoriz((await szoveg(p, "#itelet .itelet")) === "Hibas valasz.", "the shared exercise's verdict");
  await p.click("#halmaz");
  await kesz(p);
  await p.click("#megoszt");
  await p.waitForFunction(() => document.getElementById("link").value.includes("&set=1"));
  return p;
});

// The page's texts follow the browser's language, and the switch changes them.
await teszt("nyelv", async () => {
  const p = await ujOldal(url, 1280, "en-US");
  ellenoriz((await szoveg(p, "#futtat")) === "Evaluate", "an English browser's page");
  ellenoriz((await p.$eval("html", (e) => e.lang)) === "en", "the page's lang");
  await p.click("#nyelv");
  ellenoriz((await szoveg(p, "#futtat")) === "Kiertekeles", "the switch to Hungarian");
  ellenoriz((await szoveg(p, "#csomopont p")).includes("4 sor"), "the row count in Hungarian");
  await p.click("#nyelv");
  ellenoriz((await szoveg(p, "#bemenet-cim")) === "Input (line 1 is the query)", "the switch back");
  ellenoriz(
    (await p.$$eval("g.csomopont", (g) => g.map((x) => x.getAttribute("aria-label")))).includes("product, 15 rows"),
    "the tree in English",
  );
  // The program's own messages stay as they are.
  await beir(p, "project(Hallgatok,nev)" + adat);
  ellenoriz((await szoveg(p, "#uzenetek")).startsWith("Ismeretlen tabla: Hallgatok"), "the program's message");
  return p;
});

// Someone else's text is text: markup in a name, a value and a message
// shows as those characters, in the tables, the tree and the messages, and
// runs nothing.
await teszt("biztonsag", async () => {
  const nev = "<svg/onload=window.xss=1>";
  const ertek = "<img src=x onerror=window.xss=2>";
  const bemenet = `project(${nev},a,<b/onmouseover=window.xss=3>)\n\n${nev}(a str)\n${ertek}\n`;
  const p = await ujOldal(link(bemenet));
  await new Promise((r) => setTimeout(r, 300));
  ellenoriz((await p.evaluate(() => window.xss)) === undefined, "a script ran");
  ellenoriz((await p.$$("[onload], [onerror], [onmouseover], img")).length === 0, "markup became elements");
  ellenoriz((await szovegek(p, "#csomopont td")).includes(ertek), "the value in the result's table");
  const cimkek = await p.$$eval("g.csomopont", (g) => g.map((x) => x.getAttribute("aria-label")));
  ellenoriz(cimkek.includes(nev + ", 1 sor"), "the name in the tree: " + cimkek);
  await p.click(`g.csomopont[aria-label="${nev}, 1 sor"]`);
  ellenoriz((await szoveg(p, "#csomopont-cim")).endsWith(nev), "the name in the node's title");
  ellenoriz((await szoveg(p, "#uzenetek")).includes("<b/onmouseover=window.xss=3>"), "the message");
  ellenoriz((await szovegek(p, "#jelolesek mark")).includes("<b/onmouseover=window.xss=3>"), "the mark");
  await p.hover(".cm-lintRange-warning");
  await p.waitForSelector(".cm-tooltip-lint", { timeout: 5000 });
  ellenoriz((await szoveg(p, ".cm-tooltip-lint")).includes("<b/onmouseover"), "the message on hover");
  await p.click("#ful-jelentes");
  ellenoriz((await szoveg(p, "#jelentes")).includes(ertek), "the value in the report");
  ellenoriz((await p.evaluate(() => window.xss)) === undefined, "a script ran");
  return p;
});

// axe-core finds no violation of serious or critical impact: on the page
// as it opens, with an exercise's verdict, in English, and at a phone's width.
async function axeVizsgal(p, mi) {
  await p.addScriptTag({ path: axe });
  const { violations } = await p.evaluate(() => axe.run());
  for (const v of violations.filter((x) => x.impact === "serious" || x.impact === "critical")) {
    ellenoriz(false, `axe (${mi}): ${v.id}: ${v.help} at ${v.nodes.map((n) => n.target.join(" ")).join("; ")}`);
  }
}

await teszt("akadalymentes", async () => {
  const p = await ujOldal();
  await axeVizsgal(p, "the page");
  await p.click("#ful-jelentes");
  await axeVizsgal(p, "the report");
  const telefon = await ujOldal(link("project(Hallgato,nev)" + kulcs.slice(kulcs.indexOf("\n")), kulcs), 390, "en");
  await axeVizsgal(telefon, "an exercise in English at 390 px");
  await telefon.close();
  return p;
});

// Everything from the keyboard: Tab reaches the editor, the tree's nodes
// and the tabs; keys choose them.
await teszt("billentyuzet", async () => {
  const p = await ujOldal();
  const elertek = new Set();
  for (let i = 0; i < 40; i++) {
    await p.keyboard.press("Tab");
    elertek.add(await p.evaluate(() => document.activeElement.id || document.activeElement.className.baseVal || document.activeElement.className));
  }
  for (const id of ["peldak", "fajl", "kulcsfajl", "futtat", "megoszt", "nyelv", "nagyit", "ful-tabla"]) {
    ellenoriz(elertek.has(id), "Tab does not reach #" + id);
  }
  ellenoriz([...elertek].some((x) => String(x).includes("cm-content")), "Tab does not reach the editor");
  ellenoriz([...elertek].some((x) => String(x).startsWith("csomopont")), "Tab does not reach the tree");
  await p.focus("#ful-tabla");
  await p.keyboard.press("ArrowRight");
  ellenoriz(await p.$eval("#jelentes", (e) => e.checkVisibility()), "the arrow key chooses the report's tab");
  // The editor's usual keys: undo, and search.
  const elotte = await szerkesztoSzovege(p);
  await p.click(".cm-content");
  await p.keyboard.type("xyz");
  await p.keyboard.down("Control");
  await p.keyboard.press("z");
  await p.keyboard.up("Control");
  ellenoriz((await szerkesztoSzovege(p)) === elotte, "Ctrl+Z undoes");
  await p.keyboard.down("Control");
  await p.keyboard.press("f");
  await p.keyboard.up("Control");
  ellenoriz((await p.$(".cm-search")) !== null, "Ctrl+F opens the search");
  return p;
});

// The page with its module is at most 2 MB.
const meret = ["index.html", "relalg.js", "oldal.js"].reduce((n, f) => n + fs.statSync(path.join(path.dirname(oldal), f)).size, 0);
ellenoriz(meret <= 2 * 1024 * 1024, "the page is " + meret + " bytes");

await bongeszo.close();
console.log(hibak === 0 ? "all browser tests passed" : hibak + " failed");
process.exit(hibak === 0 ? 0 : 1);
