// The worker: evaluates one input file at a time in the WebAssembly module,
// so that a long run never freezes the page. Message in: {id, szoveg,
// kapcsolok}; message out: {id, valasz} with the run's JSON answer parsed.
const modulKesz = relalgModul();

onmessage = async (e) => {
  const { id, szoveg, kapcsolok } = e.data;
  const m = await modulKesz;
  const bajtok = new TextEncoder().encode(szoveg);
  const bemenet = m._malloc(bajtok.length + 1);
  m.HEAPU8.set(bajtok, bemenet);
  const kapcsoloBajtok = new TextEncoder().encode(kapcsolok.join("\n") + "\0");
  const k = m._malloc(kapcsoloBajtok.length);
  m.HEAPU8.set(kapcsoloBajtok, k);
  const valasz = m.UTF8ToString(m._relalg_futtat(bemenet, bajtok.length, k));
  m._free(bemenet);
  m._free(k);
  postMessage({ id, valasz: JSON.parse(valasz) });
};
