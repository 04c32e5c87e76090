// The fallback fonts (Chinese, Japanese, Korean; emoji) are 4 and 11 MB, so the page does not
// load them with the game: the game asks for one the first time it draws a character that
// needs it (engine/platform/FontLibrary.h). The page fetches it from fonts/ beside itself
// into the game's /fonts folder and then tells the game, which draws that text again.
'use strict';
const thFonts = (() => {
  const asked = new Set();
  return {
    want(game, name) {
      if (asked.has(name) || !/^[A-Za-z0-9._-]+$/.test(name)) return;
      asked.add(name);
      fetch('fonts/' + name)
        .then(r => {
          if (!r.ok) throw new Error(`${r.status} ${r.statusText}`);
          return r.arrayBuffer();
        })
        .then(bytes => {
          try {
            game.FS.mkdir('/fonts');
          } catch {}  // there already
          game.FS.writeFile('/fonts/' + name, new Uint8Array(bytes));
          game._th_font_arrived();
        })
        .catch(err => console.log(`[warn] fonts: cannot fetch fonts/${name} (${err}): its characters show as boxes`));
    },
  };
})();
