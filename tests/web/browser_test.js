// The web build played in headless Chromium: the title as the Linux driver draws it, magnified by whole
// steps and centred on black; a new game, a few steps, the field menu; a save at the home town's save
// point that outlasts a reload; the keys the address gives; storage refused; and no error in the console.
// Usage: node tests/web/browser_test.js [BUILD_WEB [HOST_BUILD]]; the pictures go to BUILD_WEB/test-shots.
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const kit = require('./browser_kit');
const { read_png } = require('./png');

const build_web = path.resolve(process.argv[2] || path.join(kit.root, 'build-web'));
const host_build = path.resolve(process.argv[3] || path.join(kit.root, 'build'));
const shots = path.join(build_web, 'test-shots');
const viewport = { width: 1000, height: 700 };  // the 320 x 240 picture fits twice, with black around it
const save_point = { map: 1, x: 12, y: 16 };    // the home town's, two steps left of where the opening ends

function say(text) {
  console.log(`[web] ${text}`);
}

// The title as the Linux build's driver draws it, unmagnified.
function driver_title() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rozal-web-title-'));
  fs.writeFileSync(path.join(folder, 'rozal.ini'), '[Game]\nBai=1\n');
  const shot = path.join(folder, 'title.png');
  execFileSync(path.join(host_build, 'game', 'rozal'), ['--headless'], {
    cwd: folder, input: `run 60\nshot ${shot}\nquit\n`,
  });
  const picture = read_png(fs.readFileSync(shot));
  fs.rmSync(folder, { recursive: true, force: true });
  return picture;
}

// The page's screenshot must be the picture magnified by the largest whole step that fits above the bar,
// every step a square of one colour, centred, and black all around but for the bar.
async function check_magnified(page, screenshot, picture) {
  const bar = await page.$eval('#bar', (element) => element.getBoundingClientRect().top);
  const steps = Math.floor(Math.min(viewport.width / picture.width, bar / picture.height));
  const left = Math.floor((viewport.width - picture.width * steps) / 2), top = Math.floor((bar - picture.height * steps) / 2);
  let wrong = 0, first_wrong = '';
  for (let y = 0; y < bar; ++y) {
    for (let x = 0; x < screenshot.width; ++x) {
      const inside = x >= left && x < left + picture.width * steps && y >= top && y < top + picture.height * steps;
      const source = inside ? (Math.floor((y - top) / steps) * picture.width + Math.floor((x - left) / steps)) * 3 : -1;
      for (let channel = 0; channel < 3; ++channel) {
        const expected = inside ? picture.rgb[source + channel] : 0;
        if (screenshot.rgb[(y * screenshot.width + x) * 3 + channel] !== expected) {
          if (wrong++ === 0) first_wrong = `(${x}, ${y})`;
          break;
        }
      }
    }
  }
  assert.strictEqual(wrong, 0, `${wrong} screen pixels differ from the driver's title magnified ${steps} times, the first at ${first_wrong}`);
}

async function shoot(page, name) {
  const file = path.join(shots, `${name}.png`);
  await page.screenshot({ path: file });
  return read_png(fs.readFileSync(file));
}

function place(state) {
  return { map: state.map, x: state.trail[0][0], y: state.trail[0][1] };
}

const walking = (state) => state.scene === 'Field' && state.field_mode === 'Walk' && !state.event.active;

// Decides through the opening's messages until the party may walk and still may some frames later (the
// opening starts a few frames into the new game).
async function through_opening(page) {
  for (let presses = 0, calm = 0; presses < 120; ) {
    const state = await kit.game_state(page);
    if (walking(state)) {
      if (++calm === 3) return state;
      await kit.pause(150);
      continue;
    }
    calm = 0;
    await kit.press(page, 'z', 2);
    ++presses;
  }
  throw new Error('the opening never let the party walk');
}

async function step(page, key) {
  const before = place(await kit.game_state(page));
  await kit.press(page, key, 4);
  return kit.wait_for(page, `a step ${key}`, (state) => {
    const now = place(state);
    return now.x !== before.x || now.y !== before.y;
  }, 3000);
}

// A key held when the page loses the focus is let go: the party stops after the step it is taking.
async function focus_lost_while_walking(page) {
  const start = place(await kit.game_state(page));
  await page.keyboard.down('ArrowDown');
  await kit.wait_for(page, 'a step down', (state) => place(state).y > start.y, 3000);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await kit.pause(400);
  const stopped = place(await kit.game_state(page));
  await kit.pause(400);
  const later = place(await kit.game_state(page));
  await page.keyboard.up('ArrowDown');
  assert.deepStrictEqual(later, stopped, 'the party walks on after the page lost the focus');
  // Back up to the house, waiting out a townsman who wanders into the way and reading on if he speaks.
  for (let presses = 0; ; ++presses) {
    const state = await kit.game_state(page);
    if (place(state).y <= start.y && !state.event.active) break;
    assert.ok(presses < 60, `the way back up is blocked at ${JSON.stringify(place(state))}`);
    await kit.press(page, state.event.active ? 'z' : 'ArrowUp', 4);
  }
}

async function new_game_to_save(page, url) {
  await page.goto(url);
  await kit.wait_for(page, 'the title', (state) => state.scene === 'Title' && state.frame >= 30);
  await check_magnified(page, await shoot(page, 'title'), driver_title());
  say('the title matches the Linux driver\'s, magnified twice and centred on black');
  const before_escape = await kit.game_state(page);
  await kit.press(page, 'Escape');
  await kit.wait_for(page, 'the game after Escape', (state) => state.frame > before_escape.frame + 5 && state.window);

  await kit.press(page, 'z');
  await kit.wait_for(page, 'the new game', (state) => state.scene === 'Field');
  const start = await through_opening(page);
  say(`a new game: the party walks on map ${start.map} at (${place(start).x}, ${place(start).y})`);

  await step(page, 'ArrowDown');
  await step(page, 'ArrowUp');
  await shoot(page, 'field');
  await kit.press(page, 'x');
  await kit.wait_for(page, 'the field menu', (state) => state.field_mode === 'Menu');
  await shoot(page, 'menu');
  await kit.press(page, 'x');
  await kit.wait_for(page, 'the menu closed', walking);
  say('walked down and up, opened and closed the field menu');
  await focus_lost_while_walking(page);
  say('a key held as the page lost the focus was let go');

  await step(page, 'ArrowLeft');
  await step(page, 'ArrowLeft');
  await kit.wait_for(page, 'the save point', (state) => state.event.active && state.field_mode !== 'Walk');
  assert.deepStrictEqual(place(await kit.game_state(page)), save_point, 'the party is not on the save point');
  for (let presses = 0; (await kit.game_state(page)).field_mode !== 'SaveScreen'; ++presses) {
    assert.ok(presses < 10, 'the save point never showed the save screen');
    await kit.press(page, 'z');
  }
  await kit.press(page, 'z');  // the first slot of the first page
  await shoot(page, 'saved');
  await kit.press(page, 'x');
  return place(await kit.wait_for(page, 'the field after saving', walking));
}

// What the page keeps in IndexedDB: the save folder and its slot, no half-written .new beside it, and
// nothing the page brings again (the tunes, the effects, rozal.ini).
async function stored_paths(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/rozal');
    request.onerror = () => reject(new Error('IndexedDB would not open'));
    request.onsuccess = () => {
      const keys = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => {
        request.result.close();
        resolve(keys.result.sort());
      };
    };
  }));
}

async function continue_after_reload(page, saved) {
  await page.reload();
  await kit.wait_for(page, 'the title again', (state) => state.scene === 'Title' && state.frame >= 30);
  await kit.press(page, 'ArrowDown');
  await kit.wait_for(page, 'つづきから chosen', (state) => state.title.selection === 1, 3000);
  await kit.press(page, 'z');
  await kit.wait_for(page, 'the load screen', (state) => state.title.phase === 1, 3000);
  await kit.press(page, 'z');  // its first slot
  const continued = await kit.wait_for(page, 'the continued game', walking);
  await kit.wait_for(page, 'the wipe into the field', (state) => state.frame >= continued.frame + 42);
  await shoot(page, 'continued');
  assert.deepStrictEqual(place(continued), saved, 'the continued game is not where it was saved');
  say(`reloaded and continued: the party stands at the save point (${saved.x}, ${saved.y}) of map ${saved.map}`);
}

// Private windows refuse IndexedDB, some by throwing, some by failing the request later.
const refusals = {
  throws: () => {
    IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); };
  },
  fails: () => {
    IDBFactory.prototype.open = function () {
      const request = {};
      setTimeout(() => request.onerror && request.onerror({ preventDefault() {} }), 0);
      return request;
    };
  },
};

// The game plays without storage and says so; the address's decide key (Enter) starts a new game.
async function without_storage(browser, url, errors) {
  for (const [name, refuse] of Object.entries(refusals)) {
    const context = await browser.createBrowserContext();
    const page = await kit.open_page(context, viewport.width, viewport.height, errors);
    await page.evaluateOnNewDocument(refuse);
    await page.goto(`${url}?kettei=13&cancel=8`);
    await kit.wait_for(page, 'the title without storage', (state) => state.scene === 'Title' && state.frame >= 30);
    const line = await page.$eval('#status', (status) => status.textContent);
    assert.match(line, /will not survive a reload/, `storage that ${name}: the page does not say saves are lost`);
    await kit.press(page, 'Enter');
    const started = await kit.wait_for(page, 'a new game by Enter', (state) => state.scene === 'Field');
    await kit.wait_for(page, 'the wipe into the field', (state) => state.frame >= started.frame + 42);
    await shoot(page, `no-storage-${name}`);
    await context.close();
  }
  say('storage refused (thrown or failed): the page says saves will not survive a reload, and Enter from ?kettei=13 starts a game');
}

// What the page says where the game cannot start or cannot sound, instead of staying blank.
const lacks = [
  { what: 'no WebAssembly', line: /cannot run WebAssembly/, plays: false,
    set_up: (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }) },
  { what: 'rozal.wasm not loading', line: /could not start/, plays: false,
    set_up: async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (request) => (request.url().endsWith('.wasm') ? request.abort() : request.continue()));
    } },
  { what: 'no audio', line: /plays silently/, plays: true,
    set_up: (page) => page.evaluateOnNewDocument(() => { delete window.AudioContext; delete window.webkitAudioContext; }) },
];

async function lacking(browser, url) {
  for (const lack of lacks) {
    // A context of its own, where no service worker of an earlier page answers for the network.
    const context = await browser.createBrowserContext();
    const page = await kit.open_page(context, viewport.width, viewport.height, []);
    await lack.set_up(page);
    await page.goto(url);
    await page.waitForFunction((pattern) => new RegExp(pattern).test(document.getElementById('status').textContent),
                               { timeout: 10000 }, lack.line.source)
      .catch(() => { throw new Error(`${lack.what}: the page does not say so`); });
    if (lack.plays) await kit.wait_for(page, `the title with ${lack.what}`, (state) => state.scene === 'Title');
    await context.close();
  }
  say(`the page says so in one line for ${lacks.map((lack) => lack.what).join(', ')}`);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await kit.serve(build_web);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rozal-chromium-'));
  const browser = await kit.launch(profile);
  const errors = [];
  try {
    const page = await kit.open_page(browser, viewport.width, viewport.height, errors);
    const saved = await new_game_to_save(page, url);
    assert.deepStrictEqual(await stored_paths(page), ['/rozal/SAVE000001', '/rozal/SAVE000001/000'],
                           'IndexedDB holds other than the save');
    await continue_after_reload(page, saved);
    assert.strictEqual(await page.$eval('#status', (status) => status.textContent), '', 'the page shows a message');
    await without_storage(browser, url, errors);
    await lacking(browser, url);
    assert.deepStrictEqual(errors, [], 'the page reported errors');
    say(`no error in the console; the pictures are in ${shots}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`[web] FAILED: ${error.message}`);
  process.exit(1);
});
