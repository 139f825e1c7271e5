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

onmessage = async (e) => {
  const { id, bemenet, bemenetHossz, kapcsolok, puffer } = e.data;
  const m = await modulKesz;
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
