// The sound of the page, linked into the game with --js-library: the MIDI events of our sequencer go to
// FluidSynth (js-synthesizer's, driven by web/music_worklet.js) in an audio worklet, the effects to Web
// Audio. A browser sounds only after a gesture, so the audio context is made at the page's first key press,
// and the soundfont is fetched only then (6 MB the title need not wait for; the service worker keeps it after
// the first visit). A hidden tab is silent until it shows again, and a tab another one took the game from for
// good. Until the synthesiser sounds, the events that start notes are dropped and the channels' settings
// kept, so that the tune joins in where it is with its own instruments. Whatever fails leaves the game
// silent, never an error on the console.
mergeInto(LibraryManager.library, {
  $rozal_sound: {
    folder: 'synth/',
    soundfont_file: 'TimGM6mb.sf2',
    cannot_sound: false,  // no soundfont or no synthesiser: tunes are refused, as on the desktop
    context: null,
    synth: null,  // set once the soundfont is in the worklet
    waiting: null,  // the channels' settings made while there is no sound, replayed when it comes
    gain: 0.5,  // the music's loudness
    music_level: null,  // the node that applies it after the synthesiser, whose own gain of 0 leaves its reverb ringing
    effect: null,
    wake: null,
    silenced: false,  // the game went on in another tab

    sounding: function() {
      return rozal_sound.synth !== null && rozal_sound.context.state === 'running';
    },

    // The synthesiser in the worklet (web/music_worklet.js) as the page calls it: each call one message to
    // the worklet, which answers none.
    synthesiser_calls: function(node) {
      var synth = {};
      ['midiNoteOn', 'midiNoteOff', 'midiKeyPressure', 'midiControl', 'midiProgramChange', 'midiChannelPressure',
       'midiPitchBend', 'midiSystemReset', 'midiAllNotesOff', 'midiAllSoundsOff'].forEach(function(method) {
        synth[method] = function() { node.port.postMessage([method].concat(Array.prototype.slice.call(arguments))); };
      });
      return synth;
    },

    // The soundfont handed to the worklet; settled when the worklet has loaded it or failed to.
    give_soundfont: function(node, bytes) {
      return new Promise(function(resolve, reject) {
        node.port.onmessage = function(message) { if (message.data === 'ready') resolve(); else reject(); };
        node.port.postMessage({soundfont: bytes}, [bytes]);
      });
    },

    // The settings a channel keeps: one per controller, one per kind of other message.
    keep: function(status, data1, data2) {
      var kind = status & 0xF0;
      if (kind === 0x80 || kind === 0x90 || kind === 0xA0) return;
      rozal_sound.waiting.set(kind === 0xB0 ? status << 8 | data1 : status << 8, [status, data1, data2]);
    },

    deliver: function(status, data1, data2) {
      var synth = rozal_sound.synth, channel = status & 0x0F;
      switch (status & 0xF0) {
        case 0x80: synth.midiNoteOff(channel, data1); break;
        case 0x90: if (data2 === 0) synth.midiNoteOff(channel, data1); else synth.midiNoteOn(channel, data1, data2); break;
        case 0xA0: synth.midiKeyPressure(channel, data1, data2); break;
        case 0xB0: synth.midiControl(channel, data1, data2); break;
        case 0xC0: synth.midiProgramChange(channel, data1); break;
        case 0xD0: synth.midiChannelPressure(channel, data1); break;
        case 0xE0: synth.midiPitchBend(channel, data1 | data2 << 7); break;
      }
    },

    replay_waiting: function() {
      if (!rozal_sound.sounding()) return;
      rozal_sound.waiting.forEach(function(event) { rozal_sound.deliver(event[0], event[1], event[2]); });
      rozal_sound.waiting.clear();
    },

    shown_or_hidden: function() {
      var context = rozal_sound.context;
      if (context === null) return;
      if (document.hidden) context.suspend().catch(function() {});
      else if (!rozal_sound.silenced) context.resume().catch(function() {});
    },

    // The context, the worklet and the soundfont, made in the gesture that allows sound.
    start_context: function() {
      var context = new AudioContext();
      rozal_sound.context = context;
      context.onstatechange = rozal_sound.replay_waiting;
      var soundfont = fetch(rozal_sound.folder + rozal_sound.soundfont_file)
        .then(function(response) { return response.ok ? response.arrayBuffer() : null; })
        .catch(function() { return null; });
      var node = null;
      context.audioWorklet.addModule(rozal_sound.folder + 'libfluidsynth-2.4.6.js')
        .then(function() { return context.audioWorklet.addModule(rozal_sound.folder + 'js-synthesizer.worklet.min.js'); })
        .then(function() { return context.audioWorklet.addModule('music_worklet.js'); })
        .then(function() {
          node = new AudioWorkletNode(context, 'rozal-music', {numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2]});
          rozal_sound.music_level = context.createGain();
          rozal_sound.music_level.gain.value = rozal_sound.gain;
          node.connect(rozal_sound.music_level).connect(context.destination);
          return soundfont;
        })
        .then(function(bytes) {
          if (bytes === null) throw new Error('no soundfont');
          return rozal_sound.give_soundfont(node, bytes);
        })
        .then(function() {
          rozal_sound.synth = rozal_sound.synthesiser_calls(node);
          rozal_sound.replay_waiting();
        })
        .catch(function() { rozal_sound.cannot_sound = true; });
    },
  },

  rozal_sound_start__deps: ['$rozal_sound'],
  rozal_sound_start: function() {
    rozal_sound.waiting = new Map();
    if (typeof AudioContext === 'undefined' || typeof AudioWorkletNode === 'undefined') return;  // no audio: silence
    rozal_sound.wake = function() {
      if (document.hidden || rozal_sound.silenced) return;
      if (rozal_sound.context === null) rozal_sound.start_context();
      else if (rozal_sound.context.state === 'suspended') rozal_sound.context.resume().catch(function() {});
    };
    window.addEventListener('keydown', rozal_sound.wake, true);
    window.addEventListener('pointerdown', rozal_sound.wake, true);
    document.addEventListener('visibilitychange', rozal_sound.shown_or_hidden);
    Module['silence'] = function() {
      rozal_sound.silenced = true;
      if (rozal_sound.context !== null) rozal_sound.context.suspend().catch(function() {});
    };
  },

  rozal_sound_stop__deps: ['$rozal_sound'],
  rozal_sound_stop: function() {
    if (rozal_sound.wake !== null) {
      window.removeEventListener('keydown', rozal_sound.wake, true);
      window.removeEventListener('pointerdown', rozal_sound.wake, true);
      document.removeEventListener('visibilitychange', rozal_sound.shown_or_hidden);
    }
    if (rozal_sound.context !== null) rozal_sound.context.close().catch(function() {});
    rozal_sound.context = null;
    rozal_sound.synth = null;
    rozal_sound.music_level = null;
    rozal_sound.wake = null;
  },

  rozal_soundfont_missing__deps: ['$rozal_sound'],
  rozal_soundfont_missing: function() { return rozal_sound.cannot_sound; },

  rozal_music_event__deps: ['$rozal_sound'],
  rozal_music_event: function(status, data1, data2) {
    if (rozal_sound.sounding()) rozal_sound.deliver(status, data1, data2);
    else rozal_sound.keep(status, data1, data2);
  },

  // Every channel back to its power-on state.
  rozal_music_reset__deps: ['$rozal_sound'],
  rozal_music_reset: function() {
    if (rozal_sound.sounding()) rozal_sound.synth.midiSystemReset();
    rozal_sound.waiting.clear();
  },

  // Every note let go and the controllers reset; the instruments stay.
  rozal_music_release__deps: ['$rozal_sound'],
  rozal_music_release: function() {
    if (rozal_sound.sounding()) {
      rozal_sound.synth.midiAllNotesOff();
      for (var channel = 0; channel < 16; ++channel) rozal_sound.synth.midiControl(channel, 121, 0);
    }
    rozal_sound.waiting.forEach(function(event, key) {
      if ((event[0] & 0xF0) !== 0xC0) rozal_sound.waiting.delete(key);
    });
  },

  rozal_music_silence__deps: ['$rozal_sound'],
  rozal_music_silence: function() {
    if (rozal_sound.sounding()) rozal_sound.synth.midiAllSoundsOff();
  },

  rozal_music_gain__deps: ['$rozal_sound'],
  rozal_music_gain: function(gain) {
    rozal_sound.gain = gain;
    if (rozal_sound.music_level !== null) rozal_sound.music_level.gain.value = gain;
  },

  // Interleaved stereo at 44100 Hz, copied out of the program's memory; an effect before sound is allowed
  // is not played late.
  rozal_effect_play__deps: ['$rozal_sound'],
  rozal_effect_play: function(samples, frames, gain) {
    var context = rozal_sound.context;
    if (context === null || context.state !== 'running') return;
    var buffer = context.createBuffer(2, frames, 44100);
    var left = buffer.getChannelData(0), right = buffer.getChannelData(1), at = samples >> 2;
    for (var i = 0; i < frames; ++i) {
      left[i] = HEAPF32[at + 2 * i];
      right[i] = HEAPF32[at + 2 * i + 1];
    }
    var source = context.createBufferSource();
    source.buffer = buffer;
    var level = context.createGain();
    level.gain.value = gain;
    source.connect(level).connect(context.destination);
    source.start();
    rozal_sound.effect = source;
  },

  rozal_effect_stop__deps: ['$rozal_sound'],
  rozal_effect_stop: function() {
    if (rozal_sound.effect === null) return;
    rozal_sound.effect.stop();
    rozal_sound.effect.disconnect();
    rozal_sound.effect = null;
  },
});
