// The worker: evaluates one input file at a time in the WebAssembly module,
// so that a long run never freezes the page. Message in: {id, szoveg,
// kapcsolok}; message out: {id, valasz, jelentes}, the run's JSON answer
// parsed and the report's bytes, handed over without a copy.
const modulKesz = relalgModul();

onmessage = async (e) => {
  const { id, szoveg, kapcsolok } = e.data;
  const m = await modulKesz;
  // UTF-8 takes at most three bytes for each UTF-16 unit.
  const bemenet = m._malloc(3 * szoveg.length + 1);
  const { written } = new TextEncoder().encodeInto(szoveg, m.HEAPU8.subarray(bemenet));
  const kapcsoloBajtok = new TextEncoder().encode(kapcsolok.join("\n") + "\0");
  const k = m._malloc(kapcsoloBajtok.length);
  m.HEAPU8.set(kapcsoloBajtok, k);
  const valasz = JSON.parse(m.UTF8ToString(m._relalg_futtat(bemenet, written, k)));
  m._free(bemenet);
  m._free(k);
  const p = m._relalg_jelentes();
  const jelentes = m.HEAPU8.slice(p, p + m._relalg_jelentes_hossz()).buffer;
  postMessage({ id, valasz, jelentes }, [jelentes]);
};
