// Share links: the input, and an exercise's key with its options, each
// compressed into the URL's fragment: #k=INPUT&f=KEY&set=1&forbid=...
// Links of the input alone (#k=...) read as they always did.
async function tomorit(szoveg) {
  const folyam = new Blob([szoveg]).stream().pipeThrough(new CompressionStream("deflate-raw"));
  const bajtok = new Uint8Array(await new Response(folyam).arrayBuffer());
  let s = "";
  for (const b of bajtok) s += String.fromCharCode(b);
  return btoa(s).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

async function kitomorit(kod) {
  const s = atob(kod.replace(/-/g, "+").replace(/_/g, "/"));
  const bajtok = Uint8Array.from(s, (c) => c.charCodeAt(0));
  const folyam = new Blob([bajtok]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
  return new Response(folyam).text();
}

// The fragment of `bemenet`, and of `feladat` ({kulcs, beallitas}) when given.
export async function linkKeszit(bemenet, feladat) {
  const p = new URLSearchParams();
  p.set("k", await tomorit(bemenet));
  if (feladat) {
    p.set("f", await tomorit(feladat.kulcs));
    const { set, forbid, require } = feladat.beallitas;
    if (set) p.set("set", "1");
    if (forbid) p.set("forbid", forbid);
    if (require) p.set("require", require);
  }
  return "#" + p.toString();
}

// What a fragment carries: {bemenet, feladat}, each null when it has none.
export async function linkOlvas(hash) {
  const p = new URLSearchParams(hash.replace(/^#/, ""));
  const bemenet = p.has("k") ? await kitomorit(p.get("k")) : null;
  let feladat = null;
  if (p.has("f")) {
    const beallitas = { set: p.get("set") === "1", forbid: p.get("forbid") || "", require: p.get("require") || "" };
    feladat = { kulcs: await kitomorit(p.get("f")), beallitas };
  }
  return { bemenet, feladat };
}
