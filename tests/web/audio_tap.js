// Listening to a page: every node connected to the audio destination is also led into a recorder that
// keeps the RMS of each block of 1024 frames with the page's time it was heard, music and effects apart.
'use strict';

// Run in the page before its scripts (evaluateOnNewDocument, or a script tag first in the page).
const tap_script = `
window.heard = {music: [], effect: []};
(function() {
  const connect = AudioNode.prototype.connect;
  const recorders = new Map();
  function recorder(context, kind) {
    const node = context.createScriptProcessor(1024, 2, 2);
    node.onaudioprocess = (event) => {
      let sum = 0;
      const input = event.inputBuffer;
      for (let channel = 0; channel < 2; ++channel)
        for (const sample of input.getChannelData(channel)) sum += sample * sample;
      window.heard[kind].push([performance.now(), Math.sqrt(sum / (2 * input.length))]);
    };
    connect.call(node, context.destination);
    return node;
  }
  // Music is what the synthesiser's worklet feeds, through whatever nodes; the rest is effects.
  AudioNode.prototype.connect = function(target, ...rest) {
    if (this instanceof AudioWorkletNode || this.carries_music) target.carries_music = true;
    if (target instanceof AudioDestinationNode) {
      if (!recorders.has(this.context))
        recorders.set(this.context, {music: recorder(this.context, 'music'), effect: recorder(this.context, 'effect')});
      connect.call(this, recorders.get(this.context)[this.carries_music ? 'music' : 'effect']);
    }
    return connect.call(this, target, ...rest);
  };
})();`;

const silence = 0.001;  // RMS below this is silence, as in the desktop's tests

// The RMS of what was heard between two page times (the blocks are all of one size).
function loudness(blocks, from, to) {
  const chosen = blocks.filter(([time]) => time >= from && time < to).map(([, rms]) => rms * rms);
  return chosen.length === 0 ? 0 : Math.sqrt(chosen.reduce((a, b) => a + b, 0) / chosen.length);
}

// What the page heard of a kind in the last ms milliseconds.
async function recent_loudness(page, kind, ms) {
  const [blocks, now] = await page.evaluate((chosen) => [window.heard[chosen], performance.now()], kind);
  return loudness(blocks, now - ms, now);
}

module.exports = { tap_script, silence, loudness, recent_loudness };
