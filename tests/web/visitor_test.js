// The web build as visitors meet it, in headless Chromium: screens of many sizes and pixel ratios, with and
// without the on-screen pad, each showing the picture in whole device-pixel steps with the pad and the bar
// beside it; a phone played with touches alone, upright and sideways, from the title through the opening to
// a save and a battle;
// a few steps with a gamepad; a second tab that takes over without losing the first one's save; reloads at
// moments after the save key that each find a whole save; the game offline from its service worker; and
// the time to the title on a throttled fast 4G line.
// Usage: node tests/web/visitor_test.js [BUILD_WEB]; the pictures go to BUILD_WEB/test-shots.
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const kit = require('./browser_kit');
const { read_png } = require('./png');

const build_web = path.resolve(process.argv[2] || path.join(kit.root, 'build-web'));
const shots = path.join(build_web, 'test-shots');
const save_size = 2500;  // bytes of one slot's file
const phones = [
  { name: 'portrait', width: 390, height: 844, ratio: 3 },
  { name: 'landscape', width: 844, height: 390, ratio: 3 },
];
// Screens in CSS pixels and device pixels to one: every size and every ratio of phones, tablets and desktops
// at least once, the picture's CSS width a fraction at most of them (844 x 390 at 3: 1280 / 3).
const screens = [
  { width: 844, height: 390, ratio: 3, touch: true },
  { width: 390, height: 844, ratio: 3, touch: true },
  { width: 667, height: 375, ratio: 2.625, touch: true },
  { width: 390, height: 844, ratio: 1.25, touch: true },
  { width: 844, height: 390, ratio: 1.5, touch: true },
  { width: 1366, height: 768, ratio: 1.25, touch: false },
  { width: 1280, height: 720, ratio: 2.625, touch: false },
  { width: 667, height: 375, ratio: 2, touch: false },
  { width: 390, height: 844, ratio: 1, touch: false },
];

function say(text) {
  console.log(`[visitor] ${text}`);
}

function place(state) {
  return { map: state.map, x: state.trail[0][0], y: state.trail[0][1] };
}

const walking = (state) => state.scene === 'Field' && state.field_mode === 'Walk' && !state.event.active;

// The game's keys as each kind of visitor presses them: hold(direction, ms), tap(button).
function keyboard(page) {
  const keys = { up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight', decide: 'z', cancel: 'x' };
  return {
    hold: async (direction, ms) => { await page.keyboard.down(keys[direction]); await kit.pause(ms); await page.keyboard.up(keys[direction]); await kit.pause(100); },
    tap: (button) => kit.press(page, keys[button]),
  };
}

async function centre(page, selector, dx = 0, dy = 0) {
  return page.$eval(selector, (element, dx, dy) => {
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width * (0.5 + dx), y: box.top + box.height * (0.5 + dy) };
  }, dx, dy);
}

const arms = { up: [0, -0.35], down: [0, 0.35], left: [-0.35, 0], right: [0.35, 0] };

function touches(page) {
  return {
    hold: async (direction, ms) => {
      const at = await centre(page, '#dpad', ...arms[direction]);
      const finger = await page.touchscreen.touchStart(at.x, at.y);
      await kit.pause(ms);
      await finger.end();
      await kit.pause(100);
    },
    tap: async (button) => {
      const at = await centre(page, `#pad-${button}`);
      const finger = await page.touchscreen.touchStart(at.x, at.y);
      await kit.pause(100);
      await finger.end();
      await kit.pause(100);
    },
  };
}

// A fake Gamepad in the standard layout: set_pad(buttons held) or null for none plugged in.
function gamepad(page) {
  const buttons = { up: 12, down: 13, left: 14, right: 15, decide: 0, cancel: 1 };
  const set = (held) => page.evaluate((held) => { window.fake_pad = held; }, held);
  return {
    hold: async (direction, ms) => { await set([buttons[direction]]); await kit.pause(ms); await set([]); await kit.pause(100); },
    tap: async (button) => { await set([buttons[button]]); await kit.pause(100); await set([]); await kit.pause(100); },
  };
}

function fake_gamepads() {
  window.fake_pad = null;
  navigator.getGamepads = () => {
    if (window.fake_pad === null) return [];
    const buttons = Array.from({ length: 17 }, (_, i) => ({ pressed: window.fake_pad.includes(i), value: window.fake_pad.includes(i) ? 1 : 0 }));
    return [{ id: 'fake pad', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(), axes: [0, 0, 0, 0], buttons }];
  };
}

async function title(page) {
  return kit.wait_for(page, 'the title', (state) => state.scene === 'Title' && state.frame >= 30);
}

async function through_opening(page, input) {
  for (let taps = 0; (await kit.game_state(page)).scene === 'Title'; ++taps) {
    assert.ok(taps < 10, 'decide on the title never started a new game');
    await input.tap('decide');
    await kit.pause(300);
  }
  for (let presses = 0, calm = 0; presses < 120; ) {
    if (walking(await kit.game_state(page))) {
      if (++calm === 3) return;
      await kit.pause(150);
      continue;
    }
    calm = 0;
    await input.tap('decide');
    ++presses;
  }
  throw new Error('the opening never let the party walk');
}

async function step(page, input, direction) {
  const before = place(await kit.game_state(page));
  await input.hold(direction, 130);
  return kit.wait_for(page, `a step ${direction}`, (state) => {
    const now = place(state);
    return now.x !== before.x || now.y !== before.y;
  }, 3000);
}

// From where the opening ends, two steps left onto the save point; its first slot, or the one below.
async function save_at_save_point(page, input, slot_below = false) {
  await step(page, input, 'left');
  await step(page, input, 'left');
  for (let presses = 0; (await kit.game_state(page)).field_mode !== 'SaveScreen'; ++presses) {
    assert.ok(presses < 10, 'the save point never showed the save screen');
    await input.tap('decide');
  }
  if (slot_below) await input.hold('down', 100);
  await input.tap('decide');
  await input.tap('cancel');
  await kit.wait_for(page, 'the field after saving', walking);
}

// Down the sand path to the town's south gate, then to and fro on the world map until a battle.
const way_out = [['down', (at) => at.y >= 18], ['left', (at) => at.x <= 12], ['down', (at) => at.y >= 22],
                 ['right', (at) => at.x >= 13], ['down', (at) => at.map === 0]];

async function into_battle(page, input) {
  for (const [direction, arrived] of way_out) {
    for (let presses = 0; ; ++presses) {
      const state = await kit.game_state(page);
      if (arrived(place(state))) break;
      assert.ok(presses < 60, `the way out of the home town is blocked: ${JSON.stringify(place(state))}`);
      if (state.event.active && state.map !== 0) await input.tap('decide');
      else await input.hold(direction, 130);
    }
  }
  await kit.wait_for(page, 'the world map', (state) => state.field_mode === 'Walk');
  await input.hold('down', 130);
  for (let steps = 0; steps < 400; ++steps) {
    if ((await kit.game_state(page)).scene === 'Battle') return steps;
    await input.hold(steps % 4 < 2 ? 'left' : 'right', 130);
  }
  throw new Error('no battle in 400 steps');
}

// A device-resolution screenshot of the page and every picture the canvas held from a little before it until
// after it: the title's cursor blinks faster than a screenshot is taken, and the page shows a change a frame
// or so after the canvas has it.
async function screenshot_with_pictures(page) {
  await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    let last = null;
    window.pictures_seen = [];
    (function look() {
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      if (last === null || data.some((value, i) => value !== last[i])) window.pictures_seen.push(last = data);
      window.looking = setTimeout(look, 5);
    })();
  });
  await kit.pause(100);
  const screenshot = read_png(await page.screenshot({ optimizeForSpeed: true }));
  const pictures = await page.evaluate(() => {
    clearTimeout(window.looking);
    const canvas = document.getElementById('screen');
    return window.pictures_seen.map((data) => ({ width: canvas.width, height: canvas.height, rgba: Array.from(data) }));
  });
  return { screenshot, pictures };
}

// The picture's rectangle must lie on whole device pixels, each pixel of the game a square of the same whole
// number of device pixels, in uniform columns and rows, with black round it. Each square shows the game's
// pixel as the canvas held it at some moment around the screenshot.
async function check_whole_pixels(page, name, ratio) {
  const box = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().toJSON());
  const { screenshot, pictures } = await screenshot_with_pictures(page);
  const edges = [box.left, box.top, box.width, box.height].map((css) => css * ratio);
  assert.ok(edges.every((edge) => Math.abs(edge - Math.round(edge)) < 1e-3), `${name}: the picture's edges ${edges} are not on device pixels`);
  const [left, top, width, height] = edges.map(Math.round);
  const { width: picture_width, height: picture_height } = pictures[0];
  const steps = width / picture_width;
  assert.ok(Number.isInteger(steps) && height === picture_height * steps, `${name}: a picture of ${width} x ${height} device pixels is no whole magnification`);
  let wrong = 0, first = '';
  for (let y = Math.max(0, top - 1); y < Math.min(screenshot.height, top + height + 1); ++y) {
    for (let x = Math.max(0, left - 1); x < Math.min(screenshot.width, left + width + 1); ++x) {
      const inside = x >= left && x < left + width && y >= top && y < top + height;
      const source = (Math.floor((y - top) / steps) * picture_width + Math.floor((x - left) / steps)) * 4;
      const seen = screenshot.rgb.subarray((y * screenshot.width + x) * 3, (y * screenshot.width + x) * 3 + 3);
      const shows = (picture) => [0, 1, 2].every((channel) => seen[channel] === (inside ? picture.rgba[source + channel] : 0));
      if (!pictures.some(shows) && wrong++ === 0) first = `(${x - left}, ${y - top})`;
    }
  }
  assert.strictEqual(wrong, 0, `${name}: ${wrong} device pixels are not whole ${steps}-pixel squares of the picture or its black edge, the first at ${first}`);
  return steps;
}

// The pad (where there is one) and the bar lie apart from the picture, the cross large enough for a thumb;
// the bar's buttons lie within the page, and its line of keys is shown whole or not at all.
async function check_beside(page, name, touch) {
  const boxes = await page.evaluate(() => ['#screen', '#dpad', '#pad-buttons', '#bar'].map((selector) => document.querySelector(selector).getBoundingClientRect().toJSON()));
  const [picture, ...others] = touch ? boxes : [boxes[0], boxes[3]];
  for (const other of others) {
    const apart = other.right <= picture.left || other.left >= picture.right || other.bottom <= picture.top || other.top >= picture.bottom;
    assert.ok(apart, `${name}: the pad or the bar lies over the picture`);
  }
  if (touch) assert.ok(boxes[1].width >= 120, `${name}: the cross is too small for a thumb`);
  const bar = await page.evaluate(() => {
    const line = document.getElementById('keys-line');
    const shown = Array.from(document.getElementById('bar').children).filter((item) => !item.hidden);
    return { width: innerWidth, lefts: shown.map((item) => item.getBoundingClientRect().left), rights: shown.map((item) => item.getBoundingClientRect().right),
             line_cut: !line.hidden && line.scrollWidth > line.clientWidth };
  });
  assert.ok(Math.min(...bar.lefts) >= 0 && Math.max(...bar.rights) <= bar.width, `${name}: the bar's buttons run out of the page`);
  assert.ok(!bar.line_cut, `${name}: the bar's line of keys is cut`);
}

// The title on each screen of the table, with touch emulated and the pad shown on the touch screens. The
// page is loaded anew at each: Chromium's emulated pixel ratio changes no size, and the page hears nothing.
async function screens_check(browser, url, errors) {
  const context = await browser.createBrowserContext();
  const page = await kit.open_page(context, 1000, 700, errors);
  const seen = [];
  for (const screen of screens) {
    await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio, isMobile: screen.touch, hasTouch: screen.touch });
    await page.goto(url);
    await title(page);
    const name = `${screen.width}x${screen.height} at ${screen.ratio}x${screen.touch ? ' with touch' : ''}`;
    await check_beside(page, name, screen.touch);
    seen.push(`${name}: ${await check_whole_pixels(page, name, screen.ratio)}`);
  }
  await context.close();
  say(`whole device-pixel squares of the game's pixels (device pixels a side), the pad and the bar beside the picture: ${seen.join('; ')}`);
}

async function phone_play(browser, url, phone, errors) {
  const context = await browser.createBrowserContext();
  const page = await kit.open_page(context, phone.width, phone.height, errors);
  await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true });
  await page.goto(url);
  await title(page);
  await page.screenshot({ path: path.join(shots, `phone-${phone.name}.png`) });
  const input = touches(page);
  await through_opening(page, input);
  await save_at_save_point(page, input);
  // Sliding a finger from one arm to another turns the party, and decide held meanwhile keeps it walking.
  const start = place(await kit.game_state(page));
  const at = await centre(page, '#dpad', ...arms.right);
  const finger = await page.touchscreen.touchStart(at.x, at.y);
  await kit.wait_for(page, 'a step right', (state) => place(state).x > start.x, 3000);
  const down = await centre(page, '#dpad', ...arms.down);
  await finger.move(down.x, down.y);
  const decide = await centre(page, '#pad-decide');
  const thumb = await page.touchscreen.touchStart(decide.x, decide.y);
  await kit.wait_for(page, 'a step down after sliding', (state) => place(state).y > start.y, 3000);
  await thumb.end();
  await finger.end();
  await kit.pause(300);
  const steps_to_battle = await into_battle(page, input);
  say(`${phone.name}: a battle after ${steps_to_battle} steps on the world map`);
  await page.screenshot({ path: path.join(shots, `phone-${phone.name}-battle.png`) });
  await context.close();
  say(`${phone.name} ${phone.width}x${phone.height} at ${phone.ratio}x: touches alone played the opening, saved, slid from right to down while holding decide, and met a battle`);
}

async function pad_play(browser, url, errors) {
  const context = await browser.createBrowserContext();
  const page = await kit.open_page(context, 1000, 700, errors);
  await page.evaluateOnNewDocument(fake_gamepads);
  await page.goto(url);
  await title(page);
  const input = gamepad(page);
  await through_opening(page, input);
  await step(page, input, 'down');
  await step(page, input, 'up');
  const held = place(await kit.game_state(page));
  await page.evaluate(() => { window.fake_pad = [13]; });
  await kit.wait_for(page, 'a step with the pad held', (state) => place(state).y > held.y, 3000);
  await page.evaluate(() => { window.fake_pad = null; });  // pulled out while held
  await kit.pause(400);
  const stopped = place(await kit.game_state(page));
  await kit.pause(400);
  assert.deepStrictEqual(place(await kit.game_state(page)), stopped, 'a pad pulled out still holds its arrow');
  await context.close();
  say('a gamepad played the opening and walked; pulled out while held, it holds nothing');
}

// What IndexedDB holds: each path and the size of its bytes.
async function stored(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/rozal');
    request.onerror = () => reject(new Error('IndexedDB would not open'));
    request.onsuccess = () => {
      const all = {};
      const cursor = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        if (!cursor.result) {
          request.result.close();
          return resolve(all);
        }
        all[cursor.result.key] = cursor.result.value.contents ? cursor.result.value.contents.length : -1;
        cursor.result.continue();
      };
    };
  }));
}

async function continue_first_slot(page, input) {
  await title(page);
  // The keys go to the picture, which a button just clicked (taking over) may have taken the focus from;
  // and on a slow machine a short press may come before the title's menu takes keys.
  await page.click('#screen');
  for (let presses = 0; presses < 10 && (await kit.game_state(page)).title.selection !== 1; ++presses) await input.hold('down', 100);
  await kit.wait_for(page, 'つづきから chosen', (state) => state.title.selection === 1, 3000);
  await input.tap('decide');
  await kit.wait_for(page, 'the load screen', (state) => state.title.phase === 1, 3000);
  await input.tap('decide');
  const continued = await kit.wait_for(page, 'the continued game', walking);
  await kit.wait_for(page, 'the wipe into the field', (state) => state.frame >= continued.frame + 42);
}

// Tab A saves; tab B says the game is open elsewhere, takes over, and saves in the next slot; A has stopped
// and said so, and both saves are there.
async function two_tabs(context, url, errors) {
  const first = await kit.open_page(context, 1000, 700, errors);
  await first.goto(url);
  await title(first);
  await through_opening(first, keyboard(first));
  await save_at_save_point(first, keyboard(first));
  const second = await kit.open_page(context, 1000, 700, errors);
  second.on('dialog', (dialog) => dialog.accept());
  await second.goto(url);
  await second.waitForSelector('#take-over', { timeout: 10000 });
  assert.match(await second.$eval('#status', (line) => line.textContent), /open in another tab/);
  await second.click('#take-over');
  const input = keyboard(second);
  await continue_first_slot(second, input);
  await first.waitForFunction(() => /went on in another tab/.test(document.getElementById('status').textContent), { timeout: 10000 });
  const frozen = (await kit.game_state(first)).frame;
  await step(second, input, 'right');
  await step(second, input, 'left');
  for (let presses = 0; (await kit.game_state(second)).field_mode !== 'SaveScreen'; ++presses) {
    assert.ok(presses < 10, 'the save point never showed the save screen');
    await input.tap('decide');
  }
  await input.hold('down', 100);
  await input.tap('decide');
  await input.tap('cancel');
  await kit.wait_for(second, 'the field after saving', walking);
  assert.strictEqual((await kit.game_state(first)).frame, frozen, 'the first tab plays on');
  const kept = await stored(second);
  assert.strictEqual(kept['/rozal/SAVE000001/000'], save_size, 'the first tab\'s save is gone');
  assert.strictEqual(kept['/rozal/SAVE000001/001'], save_size, 'the second tab\'s save is not there');
  await first.close();
  say('a second tab said the game was open elsewhere, took over, stopped the first, and saved beside its save');
  return second;
}

// The save key, then a reload after each of these waits: every time IndexedDB holds whole saves and no .new.
const reload_after_ms = [0, 8, 20, 50, 150];

async function reloads_after_saving(page) {
  const input = keyboard(page);
  for (const wait of reload_after_ms) {
    await step(page, input, 'right');
    await step(page, input, 'left');
    for (let presses = 0; (await kit.game_state(page)).field_mode !== 'SaveScreen'; ++presses) {
      assert.ok(presses < 10, 'the save point never showed the save screen');
      await input.tap('decide');
    }
    await page.keyboard.down('z');
    await kit.pause(wait);
    await page.reload();
    await page.keyboard.up('z');
    await title(page);
    const kept = await stored(page);
    const files = Object.keys(kept).filter((key) => key !== '/rozal/SAVE000001');
    assert.deepStrictEqual(files, ['/rozal/SAVE000001/000', '/rozal/SAVE000001/001'], `a reload ${wait} ms after the save key left ${files}`);
    for (const file of files) assert.strictEqual(kept[file], save_size, `a reload ${wait} ms after the save key left ${file} cut short`);
    await continue_first_slot(page, input);
  }
  say(`reloads ${reload_after_ms.join(', ')} ms after the save key each left whole saves and no stray .new`);
}

// Once the service worker holds the game, a reload with the network gone still starts a new game.
async function offline(page, served) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller || registration.installing || registration.waiting) await new Promise((resolve) => setTimeout(resolve, 100));
  });
  served.state.offline = true;
  await page.setOfflineMode(true);
  try {
    await page.reload();
    await title(page);
    await kit.press(page, 'z');
    await kit.wait_for(page, 'a new game offline', (state) => state.scene === 'Field');
  } finally {
    await page.setOfflineMode(false);
    served.state.offline = false;
  }
  say('with the network gone, the page loaded from its service worker and started a new game');
}

// A first visit on a fast 4G line: the progress bar from the first paint, the title soon after.
async function fast_4g(browser, url, errors) {
  const context = await browser.createBrowserContext();
  const page = await kit.open_page(context, 1000, 700, errors);
  await page.emulateNetworkConditions(kit.puppeteer.PredefinedNetworkConditions['Fast 4G']);
  const start = Date.now();
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  assert.ok(await page.$eval('#loading', (loading) => !loading.hidden), 'no progress bar at the first paint');
  await kit.wait_for(page, 'the title on fast 4G', (state) => state.scene === 'Title', 15000);
  const seconds = (Date.now() - start) / 1000;
  await context.close();
  say(`the title ${seconds.toFixed(1)} s after a first visit began on throttled fast 4G`);
  assert.ok(seconds < 6, `the title took ${seconds.toFixed(1)} s on fast 4G`);
}

async function help_page(browser, url, errors) {
  const context = await browser.createBrowserContext();
  const page = await kit.open_page(context, 1000, 700, errors);
  await page.goto(url);
  await title(page);
  await page.click('#help-button');
  await page.screenshot({ path: path.join(shots, 'help.png') });
  // The decide key chosen by pressing Enter, kept for the next visit; Space still decides, X still cancels.
  await page.click('#choose-decide');
  await kit.press(page, 'Enter');
  await page.click('#help-close');
  assert.match(await page.$eval('#keys-line', (line) => line.textContent), /決定 Enter/);
  await page.reload();
  await title(page);
  assert.match(await page.$eval('.decide-name', (name) => name.textContent), /Enter/, 'the chosen key was not kept');
  await kit.press(page, 'Space');
  await kit.wait_for(page, 'a new game by Space', (state) => state.scene === 'Field');
  await context.close();
  say('the help shows the keys; Enter chosen as the decide key was kept for the next visit, and Space decides');
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const served = await kit.serve(build_web);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rozal-chromium-'));
  const browser = await kit.launch(profile);
  const errors = [];
  try {
    await fast_4g(browser, served.url, errors);
    await screens_check(browser, served.url, errors);
    for (const phone of phones.slice(Number(process.env.FIRST_PHONE || 0), Number(process.env.PHONES || 2))) await phone_play(browser, served.url, phone, errors);
    await pad_play(browser, served.url, errors);
    await help_page(browser, served.url, errors);
    const context = await browser.createBrowserContext();
    const page = await two_tabs(context, served.url, errors);
    await reloads_after_saving(page);
    await offline(page, served);
    await context.close();
    assert.deepStrictEqual(errors.filter((error) => !/ERR_INTERNET_DISCONNECTED/.test(error)), [], 'the page reported errors');
  } finally {
    await browser.close();
    served.server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`[visitor] FAILED: ${error.message}`);
  process.exit(1);
});
