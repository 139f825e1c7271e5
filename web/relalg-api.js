// The JavaScript interface, for the page, its tests and course pages:
//
//   relalg.run(inputText, options) -> Promise of {status, report, messages,
//     views, marks, tree}: the exit status, the report ("" when the run
//     failed), what the command line writes on standard error and, for the
//     views asked for, on standard output; where each message points
//     ({line, start, length}: line 1 is the query, start and length count
//     bytes of the line's UTF-8), and the record of the evaluation.
//   options: the command line's flags, as an array (["--strict", "--rows",
//     "5"]) or an object ({strict, quiet, tree, steps, dot, rows}).
//   relalg.stop(): ends the run under way; its promise is rejected.
//   relalg.examples: the shipped examples, [{nev, szoveg}].
//
// Runs happen in a worker, one after the other.
globalThis.relalg = (() => {
  let worker = null;
  let kovetkezo = 1;
  const varakozok = new Map();
  // The buffers the worker handed back: the last report's and the last
  // input's, for the next run (see worker.js).
  let tartalek = null;
  let bemenetTartalek = null;

  function ujWorker() {
    const forras = new Blob([RELALG_WORKER], { type: "text/javascript" });
    worker = new Worker(URL.createObjectURL(forras));
    worker.onmessage = (e) => {
      const { id, valasz, jelentes, hossz, bemenet } = e.data;
      bemenetTartalek = bemenet;
      const v = varakozok.get(id);
      varakozok.delete(id);
      const szoveg = new TextDecoder().decode(new Uint8Array(jelentes, 0, hossz));
      tartalek = tarthato(jelentes, hossz) ? jelentes : null;
      if (v) v.resolve(eredmeny(valasz, szoveg));
    };
    worker.onerror = (e) => leallit(new Error(e.message || "A kiertekeles hibaval leallt."));
  }

  // A buffer is kept for the next run while it is not much larger than
  // what it carried: one large run does not hold its memory for good.
  function tarthato(puffer, hossz) {
    return puffer.byteLength <= 4 * hossz + (1 << 20);
  }

  // The input as UTF-8, which takes at most three bytes for each UTF-16 unit.
  function kodol(szoveg) {
    const kell = 3 * szoveg.length;
    let bemenet = bemenetTartalek;
    bemenetTartalek = null;
    if (!bemenet || bemenet.byteLength < kell || !tarthato(bemenet, kell)) bemenet = new ArrayBuffer(kell);
    const { written } = new TextEncoder().encodeInto(szoveg, new Uint8Array(bemenet));
    return { bemenet, bemenetHossz: written };
  }

  // An array is the command line's flags as they are; an object's keys are
  // turned into flags in the worker, by the module's own table of them.
  function kapcsolok(options) {
    return Array.isArray(options) ? options.map(String) : { ...options };
  }

  function eredmeny(v, jelentes) {
    return {
      status: v.kilepes,
      report: jelentes,
      messages: v.uzenetek,
      views: v.nezetek,
      marks: v.jelolesek.map(([line, start, length]) => ({ line, start, length })),
      tree: v.fa,
    };
  }

  function leallit(ok) {
    if (worker) worker.terminate();
    worker = null;
    for (const v of varakozok.values()) v.reject(ok);
    varakozok.clear();
  }

  return {
    run(inputText, options = {}) {
      if (!worker) ujWorker();
      const id = kovetkezo++;
      return new Promise((resolve, reject) => {
        varakozok.set(id, { resolve, reject });
        const { bemenet, bemenetHossz } = kodol(String(inputText));
        const puffer = tartalek;
        tartalek = null;
        worker.postMessage({ id, bemenet, bemenetHossz, kapcsolok: kapcsolok(options), puffer },
                           puffer ? [bemenet, puffer] : [bemenet]);
      });
    },
    stop() {
      leallit(new Error("Leallitva."));
    },
    examples: RELALG_PELDAK,
  };
})();
