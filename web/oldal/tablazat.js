// Relations as HTML tables: the column names as headers, the values as
// text, never as markup.
import { t } from "./szovegek.js";

// A table of `oszlopok` over `sorok`, each row an array of values; a row's
// `db` > 1 is shown as its count.
export function tablazat(oszlopok, sorok, db = null) {
  const tabla = document.createElement("table");
  const fej = tabla.createTHead().insertRow();
  for (const o of oszlopok) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = o;
    fej.append(th);
  }
  if (db) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = t("darab");
    fej.append(th);
  }
  const test = tabla.createTBody();
  sorok.forEach((sor, i) => {
    const tr = test.insertRow();
    for (const e of sor) tr.insertCell().textContent = e ?? "";
    if (db) tr.insertCell().textContent = db[i];
  });
  return tabla;
}

// A node of the record: the piece of the query it stands for, its row
// count, and its first rows as a table.
export function csomopontTabla(n, reszlet) {
  const doboz = document.createDocumentFragment();
  const p = document.createElement("p");
  const kod = document.createElement("code");
  kod.textContent = reszlet;
  const reszben = n.sorok > n.minta.length ? t("latszik", n.minta.length) : "";
  p.append(kod, " — " + t("sor", n.sorok) + reszben);
  doboz.append(p, tablazat(n.oszlopok, n.minta));
  return doboz;
}
