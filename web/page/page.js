// Starts the game on the canvas once its files and the page's storage are loaded.
'use strict';
(() => {
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  createTwelveHeroes({
    canvas,
    preRun: [m => thStorage.mount(m)],
    print: text => console.log(text),
    printErr: text => console.log(text),
    // The host's question before it charges: the browser's own dialog, which holds the game
    // until it is answered. 1 buys, 0 does not.
    thConfirmPurchase: (title, text) => (window.confirm(title + '\n\n' + text) ? 1 : 0),
    setStatus: text => { status.textContent = text; },
  }).then(game => {
    status.remove();
    canvas.focus();
    thKeyboard.attach(game, canvas);
    window.thGame = game;
  }, err => {
    status.textContent = 'The game could not start: ' + err;
  });
})();
