// Plays the sound probe (sound_probe.cpp) in headless Chromium and listens to what reaches the speakers
// (audio_tap.js): tunes, loops, end notifications, volumes and effects, and a page without its soundfont.
//   node sound_check.cjs FOLDER   (FOLDER holds sound_probe.js/.wasm and synth/)
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { launch } = require('./browser_kit');
const { tap_script, silence, loudness } = require('./audio_tap');

const folder = path.resolve(process.argv[2]);

const page_html = `<!doctype html><meta charset="utf-8"><title>sound probe</title>
<script>${tap_script}</script><script src="sound_probe.js"></script>`;

// The probe's folder; under /without-soundfont/ the soundfont is not found.
function serve() {
  const types = {'.js': 'text/javascript', '.wasm': 'application/wasm', '.sf2': 'application/octet-stream'};
  const server = http.createServer((request, response) => {
    let file = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const missing_soundfont = file.startsWith('/without-soundfont/');
    if (missing_soundfont) file = file.slice('/without-soundfont'.length);
    if (file === '/favicon.ico') {
      response.writeHead(204);
      return response.end();
    }
    if (file === '/') {
      response.writeHead(200, {'Content-Type': 'text/html'});
      return response.end(page_html);
    }
    const local = path.join(folder, path.normalize(file));
    if (!local.startsWith(path.resolve(folder)) || !fs.existsSync(local) || (missing_soundfont && file.endsWith('.sf2'))) {
      response.writeHead(404);
      return response.end();
    }
    response.writeHead(200, {'Content-Type': types[path.extname(local)] || 'application/octet-stream'});
    fs.createReadStream(local).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function open_probe(browser, base, errors) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(base);
  await page.waitForFunction('Module.probe_ready === true', {timeout: 10000});
  await page.evaluate(() => {
    window.command = (text) => Module.ccall('probe_command', 'number', ['string'], [text]);
    setInterval(() => Module._probe_poll(), 2);  // as often as the game's loop polls
  });
  return page;
}

const failures = [];
function check(what, ok, detail) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(what);
}

// Plays the one-second tune and, at each of its end notifications but the last, starts it again as the
// game's loop does; gives the notification times and the play's start, in page time.
function play_looped(page, plays) {
  return page.evaluate(async (count) => {
    const times = [];
    const started = performance.now();
    command('play music notify');
    while (times.length < count) {
      const before = Module._probe_notifications();
      while (Module._probe_notifications() === before) await new Promise((resolve) => setTimeout(resolve, 1));
      times.push(performance.now());
      if (times.length < count) {
        command('seek music to start');
        command('play music notify');
      }
    }
    return {started, times};
  }, plays);
}

async function main() {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rozal-sound-'));
  const browser = await launch(profile);
  try {
    const errors = [];
    const page = await open_probe(browser, base, errors);

    // Before any key: nothing may sound, yet the tune keeps time and notifies at its end.
    check('a tune opens before sound is allowed', await page.evaluate(() => command('open "one_second.mid" alias music')) === 0);
    const silent = await play_looped(page, 1);
    const late = silent.times[0] - silent.started - 1000;
    check('its end is notified on time without sound', Math.abs(late) < 50, `${late.toFixed(0)} ms late`);
    check('nothing sounds before a key', (await page.evaluate(() => heard.music.length)) === 0);
    await page.evaluate(() => command('close music'));

    // The first key allows sound: the field's tune sounds once the soundfont is in.
    await page.keyboard.press('KeyZ');
    check('the field tune plays', await page.evaluate(() => command('open "Field01.mid" alias music') + command('play music notify')) === 0);
    const first_sound = await page.evaluate(async (threshold) => {
      const start = performance.now();
      while (performance.now() - start < 15000) {
        const found = heard.music.find(([, rms]) => rms > threshold);
        if (found) return found[0] - start;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return -1;
    }, silence);
    check('music sounds after the first key', first_sound >= 0, `after ${first_sound.toFixed(0)} ms`);
    await wait(3000);
    const field = await page.evaluate(() => { const now = performance.now(); return [now - 3000, now]; });
    const field_rms = loudness(await page.evaluate(() => heard.music), ...field);
    check('three seconds of the field tune are not silent', field_rms > silence, `RMS ${field_rms.toFixed(4)}`);

    await page.evaluate(() => command('close music'));
    await wait(1500);  // what rang on dies away

    // The town tune's opening at three volumes, and the effect's first 0.3 s beside its first 0.3 s: the
    // same levels as on the desktop (tests/platform/volume_test.cpp). The volumes compare 1.5 s, which the
    // blocks' 23 ms and the page's timers cannot shift much.
    const opening_level = async (kind, span_ms, play) => {
      const start = await page.evaluate(play);
      await wait(span_ms + 300);
      const blocks = await page.evaluate((chosen) => heard[chosen], kind);
      await page.evaluate(() => command('close music'));
      await wait(1500);
      // From the first block above silence: what still rang of the last sound may come before it.
      const first = blocks.find(([time, rms]) => time > start && rms > silence);
      const level = first === undefined ? 0 : loudness(blocks, first[0], first[0] + span_ms);
      // Blocks heard in the first 0.1 s were made before the play, the output's latency later.
      const loudest = blocks.filter(([time]) => time > start + 100).reduce((most, [, rms]) => Math.max(most, rms), 0);
      return { level, loudest };
    };
    const town_at = (volume, span_ms) => opening_level('music', span_ms, `(Module._probe_music_volume(${volume}),
        command('open "Machi01.mid" alias music'), command('play music'), performance.now())`);
    const full = (await town_at(100, 1500)).level, half = (await town_at(50, 1500)).level;
    const none = (await town_at(0, 1500)).loudest;
    const decibels = (ratio) => 20 * Math.log10(ratio);
    check('half the music volume is 12 dB down', Math.abs(decibels(half / full) + 12) < 1,
          `${decibels(half / full).toFixed(1)} dB (RMS ${full.toFixed(4)} at 100)`);
    check('music volume 0 is silent', none < 1e-6, `loudest RMS ${none.toExponential(1)}`);
    await page.evaluate(() => Module._probe_music_volume(100));
    const town = (await town_at(100, 300)).level;
    const kettei = (await opening_level('effect', 300, () => (Module.ccall('probe_effect', 'number', ['string'], ['Kettei.wav']), performance.now()))).level;
    check('the decide effect stands a few dB above the music', decibels(kettei / town) > 2 && decibels(kettei / town) < 9,
          `${decibels(kettei / town).toFixed(1)} dB (RMS ${kettei.toFixed(4)} and ${town.toFixed(4)})`);

    // The one-second tune looped three times: each end notified a second after its start, each restart
    // sounding its first note, and after the last end only what rings on.
    await page.evaluate(() => command('open "one_second.mid" alias music'));
    const looped = await play_looped(page, 3);
    const starts = [looped.started, ...looped.times.slice(0, 2)];
    const lengths = looped.times.map((time, i) => time - starts[i]);
    check('each loop ends a second after it starts', lengths.every((length) => Math.abs(length - 1000) < 50),
          lengths.map((length) => length.toFixed(0)).join(', ') + ' ms');
    await wait(1000);
    const music = await page.evaluate(() => heard.music);
    const opening = starts.map((start) => loudness(music, start + 100, start + 400));
    const tail = loudness(music, looped.times[2] + 100, looped.times[2] + 400);
    check('every loop sounds its first note', opening.every((rms) => rms > silence && rms > 3 * tail),
          `RMS ${opening.map((rms) => rms.toFixed(4)).join(', ')}, after the end ${tail.toFixed(4)}`);
    check('no error on the console', errors.length === 0, errors.join(' | '));
    await page.close();

    // Without the soundfont: tunes are refused as on the desktop, effects still play, and no exception.
    const missing_errors = [];
    const bare = await open_probe(browser, base + 'without-soundfont/', missing_errors);
    await bare.keyboard.press('KeyZ');
    await wait(1500);
    const refused = await bare.evaluate(() => command('open "one_second.mid" alias music'));
    check('without the soundfont the tune is refused', refused === 313, `answer ${refused}`);
    await bare.evaluate(() => Module.ccall('probe_effect', 'number', ['string'], ['Kettei.wav']));
    await wait(400);
    const bare_effect = await bare.evaluate(() => heard.effect.reduce((most, [, rms]) => Math.max(most, rms), 0));
    check('without the soundfont effects still sound', bare_effect > silence, `RMS ${bare_effect.toFixed(4)}`);
    // The browser reports the missing file itself; nothing else may reach the console.
    const unexpected = missing_errors.filter((text) => !/404/.test(text));
    check('without the soundfont no error but the missing file', unexpected.length === 0, unexpected.join(' | '));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(failures.length === 0 ? 'sound check passed' : `sound check failed: ${failures.join('; ')}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
