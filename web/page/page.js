// Starts the game on the canvas once its files and the page's storage are loaded.
'use strict';
(() => {
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const game = {
    canvas,
    preRun: [m => thStorage.mount(m)],
    print: text => console.log(text),
    printErr: text => console.log(text),
    setStatus: text => { status.textContent = text; },
    thWantFont: name => thFonts.want(game, name),
  };
  createTwelveHeroes(game).then(game => {
    status.remove();
    canvas.focus();
    thKeyboard.attach(game, canvas);
    window.thGame = game;
  }, err => {
    status.textContent = 'The game could not start: ' + err;
  });
})();
