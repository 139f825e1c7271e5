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

  function ujWorker() {
    const forras = new Blob([RELALG_WORKER], { type: "text/javascript" });
    worker = new Worker(URL.createObjectURL(forras));
    worker.onmessage = (e) => {
      const v = varakozok.get(e.data.id);
      varakozok.delete(e.data.id);
      if (v) v.resolve(eredmeny(e.data.valasz, new TextDecoder().decode(e.data.jelentes)));
    };
    worker.onerror = (e) => leallit(new Error(e.message || "A kiertekeles hibaval leallt."));
  }

  function kapcsolok(options) {
    if (Array.isArray(options)) return options.map(String);
    const k = [];
    for (const [nev, kapcsolo] of [["strict", "--strict"], ["quiet", "--quiet"],
                                   ["tree", "--tree"], ["steps", "--steps"], ["dot", "--dot"]]) {
      if (options[nev]) k.push(kapcsolo);
    }
    if (options.rows !== undefined) k.push("--rows", String(options.rows));
    return k;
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
        worker.postMessage({ id, szoveg: String(inputText), kapcsolok: kapcsolok(options) });
      });
    },
    stop() {
      leallit(new Error("Leallitva."));
    },
    examples: RELALG_PELDAK,
  };
})();
