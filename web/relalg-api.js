// The JavaScript interface, for the page, its tests and course pages:
//
//   relalg.run(inputText, options) -> Promise of {status, report, messages,
//     views, marks, relations, tree}: the exit status, the report ("" when
//     the run failed), what the command line writes on standard error and,
//     for the views asked for, on standard output; each message with where
//     it points ({line, start, length, message, error}: line 1 is the
//     query, start and length count bytes of the line's UTF-8, error is
//     false for a warning that left the run standing); the relations read
//     ([{nev, oszlopok}]), and the record of the evaluation.
//   options: the command line's flags, as an array (["--strict", "--rows",
//     "5"]) or an object ({strict, quiet, tree, steps, dot, rows, table}).
//   relalg.check(keyText, answerText, options) -> Promise of the verdict on
//     the answer's query, with the fields of one line of relalg --check
//     --json: {file, verdict, missing, extra, notes, message,
//     counterexample, warnings, ms}. Options are --check's, as an array or
//     an object ({set, strict, quiet, forbid, require}; a list as an array
//     or with commas). A key or options that cannot be used reject it with
//     an Error named "CheckError", its message the command line's.
//   relalg.keywords() -> Promise of {muveletek, feltetelek}: the operators
//     and the conditions of queries.
//   relalg.stop(): ends the request under way; its promise is rejected.
//   relalg.examples: the shipped examples, [{nev, szoveg}].
//
// Requests are answered by a worker, one after the other.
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
      const v = varakozok.get(e.data.id);
      varakozok.delete(e.data.id);
      try {
        v.resolve(v.feldolgoz(e.data));
      } catch (hiba) {
        v.reject(hiba);
      }
    };
    worker.onerror = (e) => leallit(new Error(e.message || "A kiertekeles hibaval leallt."));
  }

  function kerdez(kerelem, feldolgoz, atadott = []) {
    if (!worker) ujWorker();
    const id = kovetkezo++;
    return new Promise((resolve, reject) => {
      varakozok.set(id, { resolve, reject, feldolgoz });
      worker.postMessage({ id, ...kerelem }, atadott);
    });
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

  function futas({ valasz: v, jelentes, hossz, bemenet }) {
    bemenetTartalek = bemenet;
    const report = new TextDecoder().decode(new Uint8Array(jelentes, 0, hossz));
    tartalek = tarthato(jelentes, hossz) ? jelentes : null;
    return {
      status: v.kilepes,
      report,
      messages: v.uzenetek,
      views: v.nezetek,
      marks: v.jelolesek.map(([line, start, length, message, error]) => ({ line, start, length, message, error })),
      relations: v.tablak,
      tree: v.fa,
    };
  }

  function itelet({ itelet: v }) {
    if (v.error !== undefined) throw Object.assign(new Error(v.error.trimEnd()), { name: "CheckError" });
    return v;
  }

  function leallit(ok) {
    if (worker) worker.terminate();
    worker = null;
    for (const v of varakozok.values()) v.reject(ok);
    varakozok.clear();
  }

  return {
    run(inputText, options = {}) {
      const { bemenet, bemenetHossz } = kodol(String(inputText));
      const puffer = tartalek;
      tartalek = null;
      const kerelem = { tur: "futtat", bemenet, bemenetHossz, kapcsolok: kapcsolok(options), puffer };
      return kerdez(kerelem, futas, puffer ? [bemenet, puffer] : [bemenet]);
    },
    check(keyText, answerText, options = {}) {
      const kerelem = { tur: "ellenoriz", kulcs: String(keyText), valasz: String(answerText), kapcsolok: kapcsolok(options) };
      return kerdez(kerelem, itelet);
    },
    keywords() {
      return kerdez({ tur: "kulcsszavak" }, (d) => d.kulcsszavak);
    },
    stop() {
      leallit(new Error("Leallitva."));
    },
    examples: RELALG_PELDAK,
  };
})();
