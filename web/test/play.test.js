// The page played in a real headless Chromium held like a phone on its side (844x390,
// touch): register, log in, name the player, win a battle, win a training course, buy
// coins through the host's question in the game's panel, then reload and find it all kept.
// Every tap is a touch at the place where the game draws the button (read off the game by
// name, as the window play-through reads it off a headless run). A screenshot of each step goes to
// $TH_WEB_SHOTS (default BUILD/shots).
//
// BUILD is $TH_WEB_BUILD (default build-web beside the sources); the browser is $CHROMIUM,
// else chromium on PATH. Without a browser or a built page the test is skipped, saying why.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve } = require('../serve.js');

const root = path.resolve(__dirname, '../..');
const build = path.resolve(process.env.TH_WEB_BUILD || path.join(root, 'build-web'));
const shots = path.resolve(process.env.TH_WEB_SHOTS || path.join(build, 'shots'));
const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {}
    }
  }
  return null;
}

function skipReason() {
  if (!findChromium()) return 'no chromium on PATH and CHROMIUM is not set (scripts/web/install-deps.sh installs it)';
  if (!fs.existsSync(path.join(build, 'twelve-heroes.wasm'))) return `no page built in ${build} (make web)`;
  try {
    require.resolve('puppeteer-core');
  } catch {
    return 'puppeteer-core is not installed (npm ci in web/test)';
  }
  return null;
}

// The game, driven from outside the page.
class Game {
  constructor(page) {
    this.page = page;
    this.step = 0;
  }

  async started() {
    await this.page.waitForFunction(() => window.thGame && window.thGame._th_property, { timeout: 60000 });
  }

  property(objectPath, name) {
    return this.page.evaluate((p, n) => window.thGame.ccall('th_property', 'string', ['string', 'string'], [p, n]),
                              objectPath, name);
  }

  pref(key) {
    return this.page.evaluate(k => window.thGame.ccall('th_pref', 'string', ['string'], [k]), key);
  }

  // Polls until `check()` holds; fails naming `what` after `seconds`.
  async until(what, check, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < end) {
      last = await check();
      if (last === true) return;
      await new Promise(r => setTimeout(r, 100));
    }
    await this.shot('failure');
    assert.fail(`${what}: not so after ${seconds} s (last seen: ${JSON.stringify(last)})`);
  }

  async expect(objectPath, name, value, seconds = 20) {
    await this.until(`${objectPath} ${name} is ${value}`, async () => {
      const seen = await this.property(objectPath, name);
      return seen === value ? true : seen;
    }, seconds);
  }

  // Where the game draws `objectPath`'s centre, in page pixels: the 1280x720 canvas is
  // fitted into the canvas element, centred, its origin in the middle and y up.
  async pointOf(objectPath) {
    const center = await this.property(objectPath, 'center');
    assert.ok(center, `${objectPath} does not exist`);
    const [x, y] = center.split(',').map(Number);
    return this.page.evaluate((cx, cy) => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      const scale = Math.min(r.width / 1280, r.height / 720);
      return { x: r.left + r.width / 2 + cx * scale, y: r.top + r.height / 2 - cy * scale };
    }, x, y);
  }

  async tap(objectPath) {
    await this.expect(objectPath, 'active', 'true');
    const { x, y } = await this.pointOf(objectPath);
    await this.page.touchscreen.tap(x, y);
  }

  async type(objectPath, text) {
    await this.tap(objectPath);
    await this.page.keyboard.type(text);
    await this.expect(objectPath, 'text', text);
  }

  async shot(name) {
    fs.mkdirSync(shots, { recursive: true });
    const file = path.join(shots, `${String(++this.step).padStart(2, '0')}-${name}.png`);
    await this.page.screenshot({ path: file });
  }
}

const reason = skipReason();

test('the page plays from sign-in to a training win and keeps it across a reload', { skip: reason || false,
                                                                                    timeout: 600000 }, async () => {
  const puppeteer = require('puppeteer-core');
  const server = serve(build, 0);
  await new Promise(r => server.once('listening', r));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'th-web-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           userDataDir: profile, defaultViewport: phone });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', e => errors.push(String(e)));
    // The game's own error lines (a sound or picture that cannot load, a store that cannot
    // write) and the page's failures.
    page.on('console', m => { if (/^\[error\]|abort|exception/i.test(m.text())) errors.push(m.text()); });
    // The host asks before it charges in the game's own panel, never in a dialog of the browser.
    page.on('dialog', d => { errors.push('a browser dialog: ' + d.message()); d.dismiss(); });
    // The fallback fonts are fetched only when a character needs one, not with the page.
    const fonts = [];
    page.on('requestfinished', r => { if (new URL(r.url()).pathname.startsWith('/fonts/')) fonts.push(r.url()); });
    const game = new Game(page);
    await page.goto(url);
    await game.started();

    // ---- sign in: register, log in, name the player ----
    await game.expect('Canvas/ChooseLoginPanel', 'active', 'true');
    await game.shot('login-choice');
    await game.tap('Canvas/ChooseLoginPanel/RegisterBtn');
    await game.type('Canvas/RegisterForm/Account', 'hero01');
    await game.type('Canvas/RegisterForm/Password', 'secret1');
    await game.type('Canvas/RegisterForm/PasswordAgain', 'secret1');
    await game.shot('register-form');
    await game.tap('Canvas/RegisterForm/ConfirmBtn');
    await game.expect('Canvas/LoginForm', 'active', 'true');
    // Registering fills in the account name.
    await game.expect('Canvas/LoginForm/Account', 'text', 'hero01');
    await game.type('Canvas/LoginForm/Password', 'secret1');
    await game.tap('Canvas/LoginForm/ConfirmBtn');
    await game.expect('Canvas/FirstInPanel', 'active', 'true');
    await game.tap('Canvas/FirstInPanel/NameField');
    for (let i = 0; i < 16; ++i) await page.keyboard.press('Backspace');
    await page.keyboard.type('Aria');
    await game.expect('Canvas/FirstInPanel/NameField', 'text', 'Aria');
    // A letter with a combining accent is one character: one Backspace takes it whole.
    await page.keyboard.type('e\u0301');
    await game.expect('Canvas/FirstInPanel/NameField', 'text', 'Ariae\u0301');
    await page.keyboard.press('Backspace');
    await game.expect('Canvas/FirstInPanel/NameField', 'text', 'Aria');
    // Chinese and an emoji: drawn with the fallback fonts, fetched now.
    assert.deepStrictEqual(fonts, [], 'no fallback font before a character needs one');
    await page.keyboard.type('李小龙🙂');
    await game.expect('Canvas/FirstInPanel/NameField', 'text', 'Aria李小龙🙂');
    await game.until('both fallback fonts are fetched', async () => fonts.length === 2 || fonts);
    await new Promise(r => setTimeout(r, 500));  // a few frames to draw the name again
    await game.shot('first-start');
    await game.tap('Canvas/FirstInPanel/StartBtn');
    await game.expect('UiCanvas/TopBar/PlayerName', 'text', 'Aria李小龙🙂');
    await game.shot('level-map');

    // ---- a battle, at double speed ----
    await game.tap('Canvas/ChallengeBtn');
    await game.expect('Canvas/TopBar/TimeBtn', 'active', 'true');
    await game.tap('Canvas/TopBar/TimeBtn');
    await game.shot('battle');
    await game.until('the battle ends', async () =>
      (await game.property('Canvas/WinPanel', 'active')) === 'true' ||
      (await game.property('Canvas/LosePanel', 'active')) === 'true', 90);
    await game.expect('Canvas/WinPanel', 'active', 'true', 1);
    await game.shot('battle-won');
    assert.strictEqual(await game.pref('Level2'), 'int:1');
    await game.tap('Canvas/WinPanel/Box/GameOverBtn');
    await game.expect('Canvas/Map/Level2', 'interactable', 'true');

    // ---- training course 1: left, left, left, right, left ----
    await game.tap('UiCanvas/NavBar/TrainBtn');
    await game.tap('Canvas/Courses/Train1');
    await game.expect('Canvas/TrainVideoRoot', 'active', 'true', 30);
    for (const [i, road] of ['LeftRoad', 'LeftRoad', 'LeftRoad', 'RightRoad', 'LeftRoad'].entries()) {
      await game.expect('Canvas/TrainVideoRoot/RoadChooseBtnRoot', 'active', 'true', 60);
      if (i === 0) await game.shot('course-fork');
      await game.tap(`Canvas/TrainVideoRoot/RoadChooseBtnRoot/${road}`);
      await game.expect('Canvas/TrainVideoRoot/RoadChooseBtnRoot', 'active', 'false');
    }
    await game.expect('Canvas/WinPanel', 'active', 'true', 60);
    await game.shot('course-won');
    assert.strictEqual(await game.pref('Train2'), 'int:1');
    await game.tap('Canvas/WinPanel/Box/QuitBtn');

    // ---- buy coins: the host asks first ----
    const coins = Number((await game.pref('Coin')).slice(4));
    await game.tap('UiCanvas/TopBar/CoinChargeBtn');
    await game.expect('UiCanvas/CoinRechargePanel/CoinTier1/Price/Label', 'text', '$0.99');
    await game.shot('coin-shop');
    await game.tap('UiCanvas/CoinRechargePanel/CoinTier1');
    await game.expect('UiCanvas/ConfirmPanel/Box/Question', 'text', 'Buy 400 coins for $0.99?');
    await game.shot('purchase-question');
    await game.tap('UiCanvas/ConfirmPanel/Box/BuyBtn');
    await game.until('the purchase is credited', async () => {
      const now = await game.pref('Coin');
      return Number(now.slice(4)) > coins ? true : now;
    });
    await game.expect('UiCanvas/TipPanel/TipText', 'text', 'Purchase Succeed');
    assert.strictEqual(await game.pref('PendingPurchases'), 'string:[]');
    await game.shot('bought');
    const progress = {};
    for (const key of ['myName', 'Coin', 'Diamond', 'Level2', 'Train2', 'PlayerNum']) progress[key] = await game.pref(key);

    // ---- reload at once: the progress is kept ----
    await page.reload();
    await game.started();
    await game.expect('Canvas/SecondInPanel', 'active', 'true');
    for (const [key, value] of Object.entries(progress)) assert.strictEqual(await game.pref(key), value, key);
    await game.shot('after-reload');
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
