// The worker: runs the WebAssembly module, one request at a time, so that a
// long run never freezes the page. Every message in has an `id` and a
// `tur`, the request's kind; every message out has the `id` back.
//
// "futtat": {bemenet, bemenetHossz, kapcsolok, puffer} in, the input file's
// UTF-8 the first `bemenetHossz` bytes of the buffer `bemenet`; {valasz,
// jelentes, hossz, bemenet} out, the run's JSON answer parsed, the report's
// bytes the first `hossz` of the buffer `jelentes`, and the input's buffer
// back. Buffers go both ways without a copy, and each side hands the other
// its buffers back for the next run: memory the browser has given before
// costs less than new memory. `puffer` is an earlier report's buffer.
//
// "ellenoriz": {kulcs, valasz, kapcsolok} in, the key's and the answer's
// text; {itelet} out, the check's JSON line parsed.
//
// "kulcsszavak": {kulcsszavak} out, the keywords of queries.
const modulKesz = relalgModul();

// The command line's flags of the page's options: an array stays as it is;
// an object's keys ({tree: true, rows: 5}) are looked up in the module's
// table of the options a page may give. A list's items are joined by commas.
function kapcsoloLista(m, kapcsolok) {
  if (Array.isArray(kapcsolok)) return kapcsolok;
  const tabla = JSON.parse(m.UTF8ToString(m._relalg_kapcsolok()));
  const lista = [];
  for (const k of tabla) {
    const ertek = kapcsolok[k.kulcs];
    if (ertek === undefined || ertek === false) continue;
    lista.push(k.kapcsolo);
    if (k.ertekkel) lista.push(Array.isArray(ertek) ? ertek.join(",") : String(ertek));
  }
  return lista;
}

// Copies bytes into the module's memory; the caller frees them.
function masol(m, bajtok) {
  const p = m._malloc(bajtok.length + 1);
  m.HEAPU8.set(bajtok, p);
  return p;
}

function kapcsolokBe(m, kapcsolok) {
  return masol(m, new TextEncoder().encode(kapcsoloLista(m, kapcsolok).join("\n") + "\0"));
}

function futtat(m, { id, bemenet, bemenetHossz, kapcsolok, puffer }) {
  const b = masol(m, new Uint8Array(bemenet, 0, bemenetHossz));
  const k = kapcsolokBe(m, kapcsolok);
  const valasz = JSON.parse(m.UTF8ToString(m._relalg_futtat(b, bemenetHossz, k)));
  m._free(b);
  m._free(k);
  const darabok = [];
  let hossz = 0;
  for (let i = 0; i < m._relalg_jelentes_darabszam(); i++) {
    const p = m._relalg_jelentes_darab(i);
    const n = m._relalg_jelentes_darab_hossz(i);
    darabok.push([p, n]);
    hossz += n;
  }
  const jelentes = puffer && puffer.byteLength >= hossz ? puffer : new ArrayBuffer(hossz);
  let hol = 0;
  for (const [p, n] of darabok) {
    new Uint8Array(jelentes, hol, n).set(m.HEAPU8.subarray(p, p + n));
    hol += n;
  }
  postMessage({ id, valasz, jelentes, hossz, bemenet }, [jelentes, bemenet]);
}

function ellenoriz(m, { id, kulcs, valasz, kapcsolok }) {
  const kb = new TextEncoder().encode(kulcs);
  const vb = new TextEncoder().encode(valasz);
  const kp = masol(m, kb);
  const vp = masol(m, vb);
  const k = kapcsolokBe(m, kapcsolok);
  const itelet = JSON.parse(m.UTF8ToString(m._relalg_ellenoriz(kp, kb.length, vp, vb.length, k)));
  m._free(kp);
  m._free(vp);
  m._free(k);
  postMessage({ id, itelet });
}

function kulcsszavak(m, { id }) {
  postMessage({ id, kulcsszavak: JSON.parse(m.UTF8ToString(m._relalg_kulcsszavak())) });
}

const kerelmek = { futtat, ellenoriz, kulcsszavak };

onmessage = async (e) => {
  const m = await modulKesz;
  kerelmek[e.data.tur](m, e.data);
};
