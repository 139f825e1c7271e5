// The worker: evaluates one input file at a time in the WebAssembly module,
// so that a long run never freezes the page. Message in: {id, bemenet,
// bemenetHossz, kapcsolok, puffer}, the input file's UTF-8 the first
// `bemenetHossz` bytes of the buffer `bemenet`; message out: {id, valasz,
// jelentes, hossz, bemenet}, the run's JSON answer parsed, the report's
// bytes the first `hossz` of the buffer `jelentes`, and the input's buffer
// back. Buffers go both ways without a copy, and each side hands the other
// its buffers back for the next run: memory the browser has given before
// costs less than new memory. `puffer` is an earlier report's buffer.
const modulKesz = relalgModul();

// The command line's flags of the page's options: an array stays as it is;
// an object's keys ({tree: true, rows: 5}) are looked up in the module's
// table of the options a page may give.
function kapcsoloLista(m, kapcsolok) {
  if (Array.isArray(kapcsolok)) return kapcsolok;
  const tabla = JSON.parse(m.UTF8ToString(m._relalg_kapcsolok()));
  const lista = [];
  for (const k of tabla) {
    const ertek = kapcsolok[k.kulcs];
    if (ertek === undefined || ertek === false) continue;
    lista.push(k.kapcsolo);
    if (k.ertekkel) lista.push(String(ertek));
  }
  return lista;
}

onmessage = async (e) => {
  const { id, bemenet, bemenetHossz, puffer } = e.data;
  const m = await modulKesz;
  const kapcsolok = kapcsoloLista(m, e.data.kapcsolok);
  const b = m._malloc(bemenetHossz + 1);
  m.HEAPU8.set(new Uint8Array(bemenet, 0, bemenetHossz), b);
  const kapcsoloBajtok = new TextEncoder().encode(kapcsolok.join("\n") + "\0");
  const k = m._malloc(kapcsoloBajtok.length);
  m.HEAPU8.set(kapcsoloBajtok, k);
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
};
