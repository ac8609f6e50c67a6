// The game's sound in headless Chromium (build-web served as a player gets it): silent on the title until
// a key, then the opening's tune once the new game starts and again after its end, the decide effect as
// the opening's messages advance, and nothing on the console; without the soundfont the same game runs with effects only.
//   node game_sound_check.cjs [BUILD_WEB]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const kit = require('./browser_kit');
const { tap_script, silence, recent_loudness } = require('./audio_tap');

const build_web = path.resolve(process.argv[2] || path.join(kit.root, 'build-web'));
const shots = path.join(build_web, 'test-shots');

const failures = [];
function check(what, ok, detail) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(what);
}

async function wait_until(page, test, timeout_ms) {
  const start = Date.now();
  while (Date.now() - start < timeout_ms) {
    if (await test()) return Date.now() - start;
    await kit.pause(50);
  }
  return -1;
}

// From the page's opening to the first message of a new game, the first key pressed on the title.
async function start_new_game(page, url, errors) {
  await page.evaluateOnNewDocument(tap_script);
  await page.goto(url);
  await kit.wait_for(page, 'the title', (state) => state.scene === 'Title' && state.frame >= 30);
  await kit.pause(1000);
  const before_key = await page.evaluate(() => window.heard.music.length + window.heard.effect.length);
  await kit.press(page, 'z');
  await kit.wait_for(page, 'the new game', (state) => state.scene === 'Field');
  return before_key;
}

async function with_soundfont(browser, url) {
  const errors = [];
  const page = await kit.open_page(browser, 640, 480, errors);
  const before_key = await start_new_game(page, url, errors);
  check('nothing sounds on the title before a key', before_key === 0);
  // The new game's town tune gives way at once to the opening's.
  const { music } = await kit.wait_for(page, 'the opening\'s tune',
    (state) => state.music.track === 'Sound\\Battle01.mid' && state.music.state !== 'Stopped');
  await kit.pause(300);  // what was heard of the town tune dies away
  const sounding = await wait_until(page, async () => await recent_loudness(page, 'music', 200) > silence, 15000);
  const sounding_at = Date.now();
  check(`the opening's tune sounds`, sounding >= 0, `${music.track} ${music.state}, ${sounding + 300} ms after it began`);
  await kit.pause(3000);
  check('three seconds of it are not silent', await recent_loudness(page, 'music', 3000) > silence,
        `RMS ${(await recent_loudness(page, 'music', 3000)).toFixed(4)}`);
  await kit.press(page, 'z', 2);  // the opening's message goes on
  const effect = await recent_loudness(page, 'effect', 200);
  check('the decide effect sounds on a message', effect > silence, `RMS ${effect.toFixed(4)}`);
  await page.screenshot({ path: path.join(shots, 'sound-field.png') });
  // The opening's tune lasts 41.1 s from its start, which came before it first sounded: past that the
  // game has started it again.
  await kit.pause(Math.max(0, sounding_at + 43500 - Date.now()));
  const again = await recent_loudness(page, 'music', 1500);
  check('the tune plays again after its end', again > silence, `RMS ${again.toFixed(4)} 42 to 43.5 s in`);
  check('no error on the console', errors.length === 0, errors.join(' | '));
  await page.close();
}

// The soundfont answered 404, as when it is left out of build-web.
async function without_soundfont(browser, url) {
  const errors = [];
  // A context of its own and no service worker, which would answer with the soundfont past the 404.
  const context = await browser.createBrowserContext();
  const page = await kit.open_page(context, 640, 480, errors);
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().endsWith('.sf2')) request.respond({ status: 404, body: '' });
    else request.continue();
  });
  await start_new_game(page, url, errors);
  await kit.pause(2000);
  const frame = (await kit.game_state(page)).frame;
  await kit.press(page, 'z', 2);
  const effect = await recent_loudness(page, 'effect', 200);
  const music = await page.evaluate(() => window.heard.music.reduce((most, [, rms]) => Math.max(most, rms), 0));
  const later = await kit.wait_for(page, 'the game going on', (state) => state.frame > frame + 30);
  check('without the soundfont the game goes on in silence', music < silence && later.frame > frame,
        `loudest music RMS ${music.toFixed(5)}`);
  check('without the soundfont effects still sound', effect > silence, `RMS ${effect.toFixed(4)}`);
  // The browser reports the missing file itself; nothing else may reach the console.
  const unexpected = errors.filter((text) => !/ 404 |TimGM6mb\.sf2/.test(text));
  check('without the soundfont no error but the missing file', unexpected.length === 0, unexpected.join(' | '));
  await context.close();
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await kit.serve(build_web);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rozal-game-sound-'));
  const browser = await kit.launch(profile);
  try {
    await with_soundfont(browser, url);
    await without_soundfont(browser, url);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(failures.length === 0 ? 'game sound check passed' : `game sound check failed: ${failures.join('; ')}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
