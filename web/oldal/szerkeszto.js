// The editor of the input file: CodeMirror, with the names the module's
// last run read. Its colouring is lexical: a word is coloured by the list
// it is on (operators, conditions, relation names, column names), and the
// query's grammar stays the module's alone.
import { autocompletion, closeBrackets, closeBracketsKeymap } from "@codemirror/autocomplete";
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { bracketMatching } from "@codemirror/language";
import { lintGutter, lintKeymap, setDiagnostics } from "@codemirror/lint";
import { highlightSelectionMatches, searchKeymap } from "@codemirror/search";
import { Compartment, EditorSelection, EditorState, StateEffect, StateField } from "@codemirror/state";
import {
  Decoration,
  EditorView,
  ViewPlugin,
  drawSelection,
  highlightActiveLine,
  highlightActiveLineGutter,
  highlightSpecialChars,
  keymap,
  lineNumbers,
} from "@codemirror/view";

const uresNevek = { muveletek: [], feltetelek: [], tablak: [], oszlopok: [] };

// The names words are coloured and completed by.
const nevekBeallit = StateEffect.define();
const nevekMezo = StateField.define({
  create: () => nevHalmazok(uresNevek),
  update(ertek, tr) {
    for (const e of tr.effects) if (e.is(nevekBeallit)) ertek = nevHalmazok(e.value);
    return ertek;
  },
});

function nevHalmazok(n) {
  return {
    lista: n,
    muveletek: new Set(n.muveletek),
    feltetelek: new Set(n.feltetelek),
    tablak: new Set(n.tablak),
    oszlopok: new Set(n.oszlopok),
  };
}

// A parenthesis, a comma, a quoted value or a word.
const SZO = /[()]|,|'[^']*'?|[^\s(),']+/g;
const jelek = {
  zarojel: Decoration.mark({ class: "tok-zarojel" }),
  szoveg: Decoration.mark({ class: "tok-szoveg" }),
  szam: Decoration.mark({ class: "tok-szam" }),
  muvelet: Decoration.mark({ class: "tok-muvelet" }),
  feltetel: Decoration.mark({ class: "tok-feltetel" }),
  tabla: Decoration.mark({ class: "tok-tabla" }),
  oszlop: Decoration.mark({ class: "tok-oszlop" }),
};

function fajta(szo, nevek) {
  if (szo === "(" || szo === ")") return "zarojel";
  if (szo === ",") return null;
  if (szo.startsWith("'")) return "szoveg";
  if (nevek.muveletek.has(szo)) return "muvelet";
  if (nevek.feltetelek.has(szo)) return "feltetel";
  if (nevek.tablak.has(szo)) return "tabla";
  if (nevek.oszlopok.has(szo)) return "oszlop";
  if (/^-?\d+$/.test(szo)) return "szam";
  return null;
}

function szinezes(view) {
  const nevek = view.state.field(nevekMezo);
  const jelolesek = [];
  for (const { from, to } of view.visibleRanges) {
    for (let hely = from; hely <= to; ) {
      const sor = view.state.doc.lineAt(hely);
      for (const m of sor.text.matchAll(SZO)) {
        const f = fajta(m[0], nevek);
        if (f) jelolesek.push(jelek[f].range(sor.from + m.index, sor.from + m.index + m[0].length));
      }
      hely = sor.to + 1;
    }
  }
  return Decoration.set(jelolesek, true);
}

const szinezo = ViewPlugin.fromClass(
  class {
    constructor(view) {
      this.decorations = szinezes(view);
    }
    update(u) {
      const ujNevek = u.transactions.some((tr) => tr.effects.some((e) => e.is(nevekBeallit)));
      if (u.docChanged || u.viewportChanged || ujNevek) this.decorations = szinezes(u.view);
    }
  },
  { decorations: (p) => p.decorations },
);

function kiegeszites(context) {
  const szo = context.matchBefore(/[^\s(),']+/);
  if (!szo && !context.explicit) return null;
  const { lista } = context.state.field(nevekMezo);
  const opciok = [
    ...lista.muveletek.map((label) => ({ label, type: "keyword" })),
    ...lista.feltetelek.map((label) => ({ label, type: "function" })),
    ...lista.tablak.map((label) => ({ label, type: "class" })),
    ...lista.oszlopok.map((label) => ({ label, type: "property" })),
  ];
  return { from: szo ? szo.from : context.pos, options: opciok, validFor: /^[^\s(),']*$/ };
}

const cimkeResz = new Compartment();

function cimkeTulajdonsagok(cimke) {
  return EditorView.contentAttributes.of({ "aria-label": cimke, spellcheck: "false", tabindex: "0" });
}

// The editor in `hely`, named `cimke` for assistive technology; `valtozott`
// is called after each change of the text.
export function szerkeszto(hely, valtozott, cimke) {
  return new EditorView({
    parent: hely,
    state: EditorState.create({
      extensions: [
        lineNumbers(),
        highlightActiveLineGutter(),
        highlightSpecialChars(),
        history(),
        drawSelection(),
        highlightActiveLine(),
        bracketMatching(),
        closeBrackets(),
        autocompletion({ override: [kiegeszites] }),
        highlightSelectionMatches(),
        lintGutter(),
        nevekMezo,
        szinezo,
        keymap.of([
          ...closeBracketsKeymap,
          ...defaultKeymap,
          ...searchKeymap,
          ...historyKeymap,
          ...lintKeymap,
        ]),
        cimkeResz.of(cimkeTulajdonsagok(cimke)),
        EditorView.updateListener.of((u) => {
          if (u.docChanged) valtozott();
        }),
      ],
    }),
  });
}

export function cimkeAtad(view, cimke) {
  view.dispatch({ effects: cimkeResz.reconfigure(cimkeTulajdonsagok(cimke)) });
}

export function szoveg(view) {
  return view.state.doc.toString();
}

export function beallit(view, uj) {
  view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: uj } });
}

// The names of the module's run: its keywords, the relations it read, and
// the columns of every step of its record (`fa`, null for a failed run),
// which hold the names a rename gave.
export function nevekAtad(view, kulcsszavak, tablak, fa) {
  const oszlopok = new Set();
  for (const r of [...tablak, ...(fa ? fa.csomopontok : [])]) for (const o of r.oszlopok) oszlopok.add(o);
  const nevek = {
    muveletek: kulcsszavak.muveletek,
    feltetelek: kulcsszavak.feltetelek,
    tablak: [...new Set(tablak.map((r) => r.nev))],
    oszlopok: [...oszlopok],
  };
  view.dispatch({ effects: nevekBeallit.of(nevek) });
}

// Byte offsets of a line's UTF-8 into offsets of the string.
function karakterhely(sor, bajt) {
  return new TextDecoder().decode(new TextEncoder().encode(sor).slice(0, bajt)).length;
}

// Where a message's mark is in the editor: {from, to}, or null when its
// line is not there.
export function jelolesHelye(view, j) {
  if (j.line < 1 || j.line > view.state.doc.lines) return null;
  const sor = view.state.doc.line(j.line);
  const szoveg = sor.text.endsWith("\r") ? sor.text.slice(0, -1) : sor.text;
  const from = sor.from + karakterhely(szoveg, j.start);
  return { from, to: sor.from + karakterhely(szoveg, j.start + j.length), sor };
}

// The run's messages as marks at their pieces, with the message on hover.
export function jelolesekAtad(view, jelolesek) {
  const diagnosztikak = [];
  for (const j of jelolesek) {
    const h = jelolesHelye(view, j);
    if (!h) continue;
    diagnosztikak.push({
      from: h.from,
      to: Math.max(h.to, Math.min(h.from + 1, h.sor.to)),
      severity: j.error ? "error" : "warning",
      message: j.message.trimEnd(),
    });
  }
  view.dispatch(setDiagnostics(view.state, diagnosztikak));
}

export function kijelol(view, from, to) {
  view.focus();
  view.dispatch({ selection: EditorSelection.single(from, to), scrollIntoView: true });
}
