// The page's music in its audio worklet: FluidSynth (js-synthesizer's Synthesizer, loaded into the worklet
// before this) fed the sequencer's MIDI events by the page, rendered every quantum. js-synthesizer's own
// processor posts its status to the page after every quantum and answers every event, some 350 messages a
// second that each wake the page's main thread for nothing; this one speaks only when the soundfont has
// loaded or failed.
'use strict';

class RozalMusic extends AudioWorkletProcessor {
  constructor() {
    super();
    this.synth = null;
    var ready = JSSynth.Synthesizer.waitForWasmInitialized().then(() => {
      this.synth = new JSSynth.Synthesizer();
      this.synth.init(sampleRate, { initialGain: 1 });
    });
    // [method, arguments…]: one of the Synthesizer's midi calls; { soundfont: bytes }: the soundfont.
    this.port.onmessage = (message) => {
      ready.then(() => {
        var data = message.data;
        if (Array.isArray(data)) {
          this.synth[data[0]].apply(this.synth, data.slice(1));
          return;
        }
        Promise.resolve()
          .then(() => this.synth.loadSFont(data.soundfont))
          .then(() => this.port.postMessage('ready'), () => this.port.postMessage('failed'));
      });
    };
  }

  process(inputs, outputs) {
    if (this.synth !== null) this.synth.render(outputs[0]);
    return true;
  }
}

registerProcessor('rozal-music', RozalMusic);
