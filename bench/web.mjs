// The page against the command line on the same files:
//   node bench/web.mjs PAGE RELALG WORKDIR [RUNS]
// For each workload, a 100,000-row input file (bench/gen.py's data sets)
// is evaluated by relalg.run in headless Chromium (after one run that lets
// the browser compile the module's hot code) and by the native program;
// the medians and their ratio are printed (target: at most 2). The page
// always draws the tree, which counts the rows of every condition inside
// another one, so the native program with --tree is timed too.
// Then the page's load from the disk to its first answer (target: 1 s), and
// its size with the module and the scripts (target: 2 MB).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [oldal, relalg, munka, futasok = "5"] = process.argv.slice(2);
const N = 100000;
const WORKLOADS = [
  ["W1", "plain", "R"],
  ["W3", "plain", "select(R,AND(NOT(EQ(a,c)),OR(LT(b,d),GTE(a,c))))"],
  ["W5", "sorted", "union(R,S)"],
  ["J1", "join2", "select(product(R,S),EQ(a,e))"],
];

const median = (x) => [...x].sort((a, b) => a - b)[Math.floor(x.length / 2)];
const dir = path.join(munka, "web");
execFileSync("python3", [path.join(path.dirname(new URL(import.meta.url).pathname), "gen.py"), String(N), dir]);
const bongeszo = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: ["--no-sandbox"] });
const url = "file://" + path.resolve(oldal);

let mind = true;
console.log(`N = ${N} rows, median of ${futasok} runs`);
console.log("     native s  --tree s   page s  ratio  target");
for (const [nev, halmaz, lekerdezes] of WORKLOADS) {
  const szoveg = lekerdezes + "\n\n" + fs.readFileSync(path.join(dir, halmaz + ".body"), "utf8");
  const be = path.join(dir, "input.txt");
  const ki = path.join(dir, "report.txt");
  fs.writeFileSync(be, szoveg);
  const ido = (...kapcsolok) => {
    const idok = [];
    for (let i = 0; i < Number(futasok); i++) {
      const kezdet = performance.now();
      execFileSync(relalg, [...kapcsolok, be, ki]);
      idok.push((performance.now() - kezdet) / 1000);
    }
    return idok;
  };
  const nativFa = ido("--tree");
  const nativ = ido();
  const p = await bongeszo.newPage();
  await p.goto(url);
  const bongeszoben = await p.evaluate(async (s, n) => {
    const idok = [];
    // One run first: the browser compiles a module's hot code to its best
    // only once the code has run, as it has after the first evaluation
    // while one types.
    await relalg.run(s);
    for (let i = 0; i < n; i++) {
      const kezdet = performance.now();
      const r = await relalg.run(s);
      if (r.status !== 0) throw new Error(r.messages);
      idok.push((performance.now() - kezdet) / 1000);
    }
    return idok;
  }, szoveg, Number(futasok));
  const jelentes = await p.evaluate((s) => relalg.run(s).then((r) => r.report), szoveg);
  if (jelentes !== fs.readFileSync(ki, "utf8")) throw new Error(nev + ": the page's report differs");
  await p.close();
  const arany = median(bongeszoben) / median(nativ);
  mind = mind && arany <= 2;
  console.log(`${nev}  ${median(nativ).toFixed(3).padStart(8)}  ${median(nativFa).toFixed(3).padStart(8)} ` +
              `${median(bongeszoben).toFixed(3).padStart(8)} ` +
              `${arany.toFixed(2).padStart(6)}  ${arany <= 2 ? "ok" : "MISSED"}  ${lekerdezes}`);
}

const betoltesek = [];
for (let i = 0; i < Number(futasok); i++) {
  const p = await bongeszo.newPage();
  const kezdet = performance.now();
  await p.goto(url);
  await p.waitForFunction(() => document.getElementById("allapot").dataset.allapot === "kesz");
  betoltesek.push((performance.now() - kezdet) / 1000);
  await p.close();
}
const betoltes = median(betoltesek);
const meret = ["index.html", "relalg.js", "oldal.js"].reduce((n, f) => n + fs.statSync(path.join(path.dirname(oldal), f)).size, 0);
console.log(`the page with its module and scripts: ${(meret / 1048576).toFixed(2)} MB (target 2)  ${meret <= 2 * 1048576 ? "ok" : "MISSED"}`);
console.log(`page load from the disk to its first answer: ${betoltes.toFixed(3)} s (target 1)  ${betoltes <= 1 ? "ok" : "MISSED"}`);
await bongeszo.close();
process.exit(mind && betoltes <= 1 && meret <= 2 * 1048576 ? 0 : 1);
