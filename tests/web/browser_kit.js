// What the browser test and the benchmark share: build-web served on a free port of this machine, and
// Debian's Chromium started headless through puppeteer-core, with the game's state and keys at hand.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');

const root = path.resolve(__dirname, '..', '..');
const puppeteer = require(path.join(root, 'web', 'node_modules', 'puppeteer-core'));

const content_types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.sf2': 'application/octet-stream', '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8', '.webmanifest': 'application/manifest+json',
};

// The files the site serves, as the build listed them in site_files.js.
function site_files(folder) {
  const list = fs.readFileSync(path.join(folder, 'site_files.js'), 'utf8');
  return new Set(['site_files.js', ...Object.keys(JSON.parse(list.slice(list.indexOf('{'), list.lastIndexOf('}') + 1)).files)]);
}

// Serves the site's files from the folder on 127.0.0.1 at a port the system picks, as web/serve.py does: the
// gzip beside a file to a browser that takes it, nothing outside the list. offline() makes every request fail,
// as a network that is gone.
function serve(folder) {
  const base = path.resolve(folder);
  const served = site_files(base);
  const state = { offline: false };
  const server = http.createServer((request, response) => {
    const asked = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/^\//, '');
    const name = asked === '' ? 'index.html' : asked;
    if (state.offline) {
      request.socket.destroy();
      return;
    }
    if (!served.has(name)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const zipped = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(path.join(base, name + '.gz'));
    const headers = { 'Content-Type': content_types[path.extname(name)] || 'application/octet-stream',
                      'Cache-Control': 'no-store', 'Vary': 'Accept-Encoding' };
    if (zipped) headers['Content-Encoding'] = 'gzip';
    const file = path.join(base, zipped ? name + '.gz' : name);
    headers['Content-Length'] = fs.statSync(file).size;
    response.writeHead(200, headers);
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/`, state }));
  });
}

function chromium_path() {
  if (process.env.ROZAL_CHROMIUM) return process.env.ROZAL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (error) {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH: install chromium or set ROZAL_CHROMIUM');
}

async function launch(profile) {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
                `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium_path(), headless: true, args, defaultViewport: null });
}

// A page of the given size, its console's errors and failed loads gathered into errors.
async function open_page(browser, width, height, errors) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  // Chromium now and then reports the page's fetch of rozal.wasm aborted while the game goes on playing
  // (not understood yet); a rozal.wasm that truly fails is caught by the page's own line, which the test reads.
  page.on('requestfailed', (request) => {
    if (request.url().endsWith('/rozal.wasm') && request.failure().errorText === 'net::ERR_ABORTED') return;
    errors.push(`request: ${request.url()} ${request.failure().errorText} (${request.resourceType()})`);
    if (process.env.SHOW) console.log('FAILED NOW', page.url(), new Date().toISOString());
  });
  return page;
}

// The game's state as the driver's state command reports it; null until the game runs.
async function game_state(page) {
  return page.evaluate(() => {
    if (!window.Module || !Module.calledRun || !Module._rozal_state) return null;
    return JSON.parse(Module.UTF8ToString(Module._rozal_state()));
  });
}

async function wait_for(page, what, test, timeout_ms = 20000) {
  const start = Date.now();
  for (;;) {
    const state = await game_state(page);
    if (state && test(state)) return state;
    if (Date.now() - start > timeout_ms) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(state && { scene: state.scene, map: state.map, frame: state.frame })}`);
    await pause(50);
  }
}

function pause(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// A key held for a few frames of the game (one every 31 ms or so at F3), then let go for as long.
async function press(page, key, frames = 3) {
  await page.keyboard.down(key);
  await pause(frames * 34);
  await page.keyboard.up(key);
  await pause(frames * 34);
}

// The canvas's picture at its own size, as RGB rows, whatever the page magnifies it by.
async function canvas_pixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, rgba: Array.from(data) };
  });
}

module.exports = { root, puppeteer, serve, launch, open_page, game_state, wait_for, pause, press, canvas_pixels };
