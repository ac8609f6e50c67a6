// The web build's pace in headless Chromium at the normal speed (F3, a frame every 31 ms or so): the frames
// a second and the frames missed over a minute of the field (walking in the home town) and a minute of a
// battle (waiting for the party's orders), the share of the time the page's main thread was busy, and the
// download in MB, gzip -9 of every file the page fetched. The frame counter is read every READ_MS (2 by
// default): often enough to time each frame, though the reading itself then keeps the main thread busy some
// points; read every 50 ms or more, the busy share is the page's own and the longest gap is not measured.
// Usage: node bench/web_frames.js [BUILD_WEB [SECONDS [READ_MS]]] after ./web.sh --build-only.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const kit = require('../tests/web/browser_kit');

const build_web = path.resolve(process.argv[2] || path.join(kit.root, 'build-web'));
const seconds = Number(process.argv[3] || 60);
const read_ms = Number(process.argv[4] || 2);
const frame_ms = 31;  // the loop's pace at F3: a frame once more than 30 ms have passed

// Inside the page: the game's frame counter read every read_ms for the span, and the time each
// new frame was first seen. The keys, if any, are pressed in turn meanwhile, one step each.
async function frame_times(page, keys) {
  const busy_before = (await page.metrics()).TaskDuration;
  const sampling = page.evaluate((span_ms, read_ms) => new Promise((resolve) => {
    const times = [];
    let last = -1;
    const start = performance.now();
    (function sample() {
      const frame = JSON.parse(Module.UTF8ToString(Module._rozal_state())).frame;
      const now = performance.now();
      if (frame !== last) {
        times.push([now, frame]);
        last = frame;
      }
      if (now - start < span_ms) setTimeout(sample, read_ms);
      else resolve(times);
    })();
  }), seconds * 1000, read_ms);
  const start = Date.now();
  while (keys.length > 0 && Date.now() - start < seconds * 1000) {
    for (const key of keys) await kit.press(page, key, 4);
  }
  const times = await sampling;
  times.busy_share = ((await page.metrics()).TaskDuration - busy_before) / seconds;
  return times;
}

// Frames a second, and the frames that came later than one pace after the one before, counted as the
// paces they lost.
function pace(times) {
  const frames = times[times.length - 1][1] - times[0][1];
  const span_s = (times[times.length - 1][0] - times[0][0]) / 1000;
  let missed = 0, longest = 0;
  for (let i = 1; i < times.length; ++i) {
    const gap = times[i][0] - times[i - 1][0];
    const counted = times[i][1] - times[i - 1][1];
    longest = Math.max(longest, gap / counted);
    missed += Math.max(0, Math.round(gap / frame_ms) - counted);
  }
  const timed = read_ms <= 5 ? `${missed} missed, longest gap ${longest.toFixed(1)} ms, ` : '';
  return `${(frames / span_s).toFixed(2)} frames/s over ${span_s.toFixed(1)} s, ${frames} frames, ${timed}` +
         `page's main thread busy ${(times.busy_share * 100).toFixed(1)} % (read every ${read_ms} ms)`;
}

function place(state) {
  return { map: state.map, x: state.trail[0][0], y: state.trail[0][1] };
}

// From the hero's home down the sand path to the town's south gate: each leg is a key held until the party
// stands on the line, pressed again while a townsman is in the way, and a townsman's words read on.
const way_out = [['ArrowDown', (at) => at.y >= 18], ['ArrowLeft', (at) => at.x <= 12], ['ArrowDown', (at) => at.y >= 22],
                 ['ArrowRight', (at) => at.x >= 13], ['ArrowDown', (at) => at.map === 0]];

async function into_battle(page) {
  for (const [key, arrived] of way_out) {
    for (let presses = 0; ; ++presses) {
      const state = await kit.game_state(page);
      if (arrived(place(state))) break;
      if (presses === 60) throw new Error(`the way out of the home town is blocked: ${JSON.stringify(place(state))}`);
      await kit.press(page, state.event.active && state.map !== 0 ? 'z' : key, 4);
    }
  }
  await kit.wait_for(page, 'the world map', (state) => state.field_mode === 'Walk');
  await kit.press(page, 'ArrowDown', 4);
  for (let steps = 0; steps < 400; ++steps) {
    if ((await kit.game_state(page)).scene === 'Battle') return;
    await kit.press(page, steps % 4 < 2 ? 'ArrowLeft' : 'ArrowRight', 4);
  }
  throw new Error('no battle in 400 steps');
}

function download_mb(files) {
  let compressed = 0;
  const lines = [];
  for (const file of [...files].sort()) {
    const size = zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
    compressed += size;
    lines.push(`  ${path.relative(build_web, file)}: ${(size / 1e6).toFixed(3)} MB`);
  }
  return `download (gzip -9) ${(compressed / 1e6).toFixed(2)} MB\n${lines.join('\n')}`;
}

async function main() {
  const { server, url } = await kit.serve(build_web);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rozal-chromium-'));
  const browser = await kit.launch(profile);
  const fetched = new Set();
  try {
    const page = await kit.open_page(browser, 1000, 700, []);
    page.on('response', (response) => {
      const asked = new URL(response.url());
      const file = path.join(build_web, decodeURIComponent(asked.pathname === '/' ? '/index.html' : asked.pathname));
      if (response.status() === 200 && fs.existsSync(file)) fetched.add(file);
    });
    await page.goto(url);
    await kit.wait_for(page, 'the title', (state) => state.scene === 'Title' && state.frame >= 30);
    await kit.press(page, 'z');
    for (let presses = 0, calm = 0; calm < 3 && presses < 120; ) {
      const state = await kit.game_state(page);
      if (state.scene === 'Field' && state.field_mode === 'Walk' && !state.event.active) {
        ++calm;
        await kit.pause(150);
      } else {
        calm = 0;
        await kit.press(page, 'z', 2);
        ++presses;
      }
    }
    console.log(`field, walking:   ${pace(await frame_times(page, ['ArrowDown', 'ArrowDown', 'ArrowUp', 'ArrowUp']))}`);
    await into_battle(page);
    console.log(`battle, waiting:  ${pace(await frame_times(page, []))}`);
    console.log(download_mb(fetched));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`web_frames: ${error.message}`);
  process.exit(1);
});
