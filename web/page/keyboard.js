// The phone's keyboard for the game's text fields. A phone shows its keyboard only for a
// text box of the page that is focused while a touch is handled, so a touch that ends on a
// field of the game (asked of the game at once: th_field_at) focuses a box of the page,
// which hands on what is typed (th_type) and the keys that edit (th_key); the box lets go
// once the game's field has lost its focus. Keys typed into the box never reach the game
// twice: they stop at the box. A mouse and a hardware keyboard go to the game directly.
'use strict';
const thKeyboard = (() => {
  const kBackspace = 0, kEnter = 1, kTab = 2, kEscape = 3;
  const kKeep = ' ';  // one character always in the box, so that a Backspace has something to delete
  let game = null;
  const box = document.createElement('input');
  box.type = 'text';
  box.setAttribute('autocomplete', 'off');
  box.setAttribute('autocapitalize', 'off');
  box.setAttribute('autocorrect', 'off');
  box.setAttribute('spellcheck', 'false');
  box.setAttribute('aria-hidden', 'true');
  // On the page but not seen; 16px text so that no phone zooms in on it.
  box.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px;';
  document.body.appendChild(box);

  function reset() {
    box.value = kKeep;
    box.setSelectionRange(1, 1);
  }

  function canvasPoint(canvas, x, y) {
    const r = canvas.getBoundingClientRect();
    const scale = Math.min(r.width / 1280, r.height / 720);
    return [(x - r.left - r.width / 2) / scale, (r.top + r.height / 2 - y) / scale];
  }

  function handOn() {
    if (!game) return;
    const text = box.value;
    if (text.length === 0) {
      game.ccall('th_key', null, ['number'], [kBackspace]);
    } else {
      const typed = text.startsWith(kKeep) ? text.slice(kKeep.length) : text;
      if (typed) game.ccall('th_type', null, ['string'], [typed]);
    }
    reset();
  }

  box.addEventListener('input', e => { if (!e.isComposing) handOn(); });
  box.addEventListener('compositionend', handOn);
  box.addEventListener('keydown', e => {
    e.stopPropagation();
    if (!game) return;
    const key = { Enter: kEnter, Tab: kTab, Escape: kEscape }[e.key];
    if (key === undefined) return;
    e.preventDefault();
    game.ccall('th_key', null, ['number'], [key]);
  });
  box.addEventListener('keyup', e => e.stopPropagation());
  box.addEventListener('keypress', e => e.stopPropagation());

  function watch() {
    if (game && document.activeElement === box && !game.ccall('th_field_focused', 'number', [], [])) box.blur();
    requestAnimationFrame(watch);
  }

  function attach(m, canvas) {
    game = m;
    canvas.addEventListener('touchend', e => {
      const t = e.changedTouches[0];
      if (!t) return;
      const [x, y] = canvasPoint(canvas, t.clientX, t.clientY);
      if (game.ccall('th_field_at', 'number', ['number', 'number'], [x, y])) {
        reset();
        box.focus({ preventScroll: true });
      }
    });
    requestAnimationFrame(watch);
  }

  return { attach };
})();
