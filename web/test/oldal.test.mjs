// The page in a real browser (the system's Chromium, headless):
//   node web/test/oldal.test.mjs PAGE RELALG EXAMPLES SCREENSHOTS
// PAGE is build/web/index.html, RELALG the command-line program whose
// reports the page must give byte for byte, EXAMPLES the folder of shipped
// examples, SCREENSHOTS where each test leaves a picture of the page.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [oldal, relalg, peldak, kepek] = process.argv.slice(2);
fs.mkdirSync(kepek, { recursive: true });
const url = "file://" + path.resolve(oldal);
let hibak = 0;

function ellenoriz(feltetel, mi) {
  if (!feltetel) {
    console.log("FAIL:", mi);
    hibak++;
  }
}

// The command line on a file: its report, or its --tree.
function parancssor(szoveg, ...kapcsolok) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "relalg-oldal-"));
  const be = path.join(dir, "be.txt");
  const ki = path.join(dir, "ki.txt");
  fs.writeFileSync(be, szoveg);
  const kimenet = execFileSync(relalg, [...kapcsolok, be, ki], { encoding: "utf8" });
  const jelentes = fs.readFileSync(ki, "utf8");
  fs.rmSync(dir, { recursive: true });
  return { jelentes, kimenet };
}

const bongeszo = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--allow-file-access-from-files=false"],
});

async function ujOldal(cim = url, szelesseg = 1280) {
  const p = await bongeszo.newPage();
  await p.setViewport({ width: szelesseg, height: 900 });
  p.on("pageerror", (e) => ellenoriz(false, "page error: " + e.message));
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
  await p.waitForFunction(
    () => /^(Kesz|Hiba)/.test(document.getElementById("allapot").textContent), { timeout: 20000 });
}

async function beir(p, szoveg) {
  await p.$eval("#allapot", (e) => { e.textContent = ""; });
  await p.$eval("#bemenet", (e, s) => {
    e.value = s;
    e.dispatchEvent(new Event("input"));
  }, szoveg);
  await kesz(p);
}

async function teszt(nev, f) {
  const p = await f();
  await p.screenshot({ path: path.join(kepek, nev + ".png"), fullPage: true });
  await p.close();
}

// Every example: the page's report is the command line's, byte for byte.
for (const fajl of fs.readdirSync(peldak).filter((f) => f.endsWith(".txt") && !f.endsWith(".report.txt"))) {
  const nev = fajl.slice(0, -4);
  await teszt("pelda-" + nev, async () => {
    const p = await ujOldal();
    await p.$eval("#allapot", (e) => { e.textContent = ""; });
    await p.select("#peldak", nev);
    await kesz(p);
    const szoveg = fs.readFileSync(path.join(peldak, fajl), "utf8");
    const jelentes = await p.$eval("#jelentes", (e) => e.textContent);
    ellenoriz(jelentes === parancssor(szoveg).jelentes, `${nev}: the page's report differs`);
    const api = await p.evaluate((s) => relalg.run(s, ["--tree"]), szoveg);
    ellenoriz(api.status === 0 && api.report === jelentes, `${nev}: relalg.run gives another report`);
    ellenoriz(api.views === parancssor(szoveg, "--tree").kimenet, `${nev}: relalg.run's --tree differs`);
    // The options as an object name the views by their page keys.
    const kulcsokkal = await p.evaluate((s) => relalg.run(s, { steps: true, dot: true, rows: 2 }), szoveg);
    ellenoriz(kulcsokkal.views === parancssor(szoveg, "--steps", "--dot", "--rows", "2").kimenet,
              `${nev}: relalg.run's {steps, dot, rows} differs from --steps --dot --rows 2`);
    return p;
  });
}

const egyetem = fs.readFileSync(path.join(peldak, "egyetem.txt"), "utf8");
const adat = egyetem.slice(egyetem.indexOf("\n"));

// A mistyped relation name: the error, and its piece marked.
await teszt("elgepelt", async () => {
  const p = await ujOldal();
  await beir(p, "project(Hallgatok,nev)" + adat);
  const uzenet = await p.$eval("#uzenetek", (e) => e.textContent);
  ellenoriz(uzenet.startsWith("Ismeretlen tabla: Hallgatok\n"), "the error: " + uzenet);
  const jelolt = await p.$$eval("#jelolesek mark", (m) => m.map((x) => x.textContent));
  ellenoriz(jelolt[0] === "Hallgatok", "marked: " + jelolt);
  // The mark selects the piece in the editor.
  await p.click("#jelolesek button");
  const kijelolt = await p.$eval("#bemenet", (e) => e.value.slice(e.selectionStart, e.selectionEnd));
  ellenoriz(kijelolt === "Hallgatok", "selected: " + kijelolt);
  // A warning marks its piece too, with the exit status still 0.
  await beir(p, "project(Hallgato,nevv)" + adat);
  const figyelmeztetes = await p.$$eval("#jelolesek mark", (m) => m.map((x) => x.textContent));
  ellenoriz(figyelmeztetes[0] === "nevv", "warning marked: " + figyelmeztetes);
  ellenoriz((await p.$eval("#allapot", (e) => e.textContent)).startsWith("Kesz"), "a warning is no error");
  return p;
});

// The tree: every node's row count as the command line's --tree gives it;
// a click, or Enter on a focused node, shows its relation.
await teszt("fa", async () => {
  const p = await ujOldal();
  const cimkek = await p.$$eval("g.csomopont", (g) => g.map((x) => x.getAttribute("aria-label")).sort());
  const vart = parancssor(egyetem, "--tree").kimenet.trim().split("\n")
    .map((sor) => sor.replace(/^[│├└─ ]+/, "").split(" | ").slice(0, 2).join(", ")).sort();
  ellenoriz(JSON.stringify(cimkek) === JSON.stringify(vart), "tree nodes: " + cimkek + " / " + vart);
  const product = await p.$('g.csomopont[aria-label="product, 15 sor"]');
  await product.click();
  const sorok = await p.$$eval("#csomopont tr", (t) => t.length);
  ellenoriz(sorok === 16, "the product's table has " + sorok + " lines, not 1 + 15");
  const fej = await p.$$eval("#csomopont th", (t) => t.map((x) => x.textContent).join(","));
  ellenoriz(fej === "hkod,nev,evfolyam,minimum,fkod,kurzus,jegy", "columns: " + fej);
  await p.$eval('g.csomopont[aria-label="Hallgato, 3 sor"]', (g) => g.focus());
  await p.keyboard.press("Enter");
  ellenoriz(await p.$$eval("#csomopont tr", (t) => t.length) === 4, "Enter on a node shows its table");
  return p;
});

// A share link restores its input exactly.
await teszt("megosztas", async () => {
  const p = await ujOldal();
  const szoveg = "union(R,S)\n\nR(a int, b str)\n1,'árvíztűrő'\n\nS(a int, b str)\n2,x\n";
  await beir(p, szoveg);
  await p.click("#megoszt");
  await p.waitForFunction(() => document.getElementById("link").value.includes("#k="));
  const link = await p.$eval("#link", (e) => e.value);
  const masik = await ujOldal(link);
  ellenoriz(await masik.$eval("#bemenet", (e) => e.value) === szoveg, "the share link lost its input");
  await masik.close();
  return p;
});

// Ctrl+Enter evaluates; a run can be stopped, and the next one still works.
await teszt("leallitas", async () => {
  const p = await ujOldal();
  await p.$eval("#bemenet", (e) => { e.value = "Hallgato" + "\n" + e.value.slice(e.value.indexOf("\n") + 1); });
  await p.$eval("#allapot", (e) => { e.textContent = ""; });
  await p.focus("#bemenet");
  await p.keyboard.down("Control");
  await p.keyboard.press("Enter");
  await p.keyboard.up("Control");
  await kesz(p);
  ellenoriz((await p.$eval("#jelentes", (e) => e.textContent)).startsWith("Hallgato\n"), "Ctrl+Enter");
  const leallitva = await p.evaluate(() => {
    const futas = relalg.run("R\n\nR(a int)\n1\n");
    relalg.stop();
    return futas.then(() => "lefutott", (e) => e.message);
  });
  ellenoriz(leallitva === "Leallitva.", "stop: " + leallitva);
  const utana = await p.evaluate(() => relalg.run("R\n\nR(a int)\n1\n").then((r) => r.status));
  ellenoriz(utana === 0, "a run after a stop");
  return p;
});

// A phone's width: nothing wider than the screen.
await teszt("telefon", async () => {
  const p = await ujOldal(url, 390);
  const szeles = await p.evaluate(() => document.documentElement.scrollWidth);
  ellenoriz(szeles <= 390, "the page is " + szeles + " px wide on a 390 px screen");
  return p;
});

await bongeszo.close();
console.log(hibak === 0 ? "all browser tests passed" : hibak + " failed");
process.exit(hibak === 0 ? 0 : 1);
