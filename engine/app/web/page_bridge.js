// The page's side of the game, run before the module starts: the browser's persistent storage
// under /persistent, the sound output, and messages shown over the canvas.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persistent');
  FS.mount(IDBFS, {}, '/persistent');
  Module.addRunDependency('spellpath-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('spellpath: the browser storage could not be read (' + error +
                    '); the game starts from a new profile');
    }
    Module.removeRunDependency('spellpath-storage');
  });
});

// Called after every save: the files under /persistent go to IndexedDB. A save while one is
// being stored is stored right after it.
(function () {
  var storing = false;
  var again = false;
  Module.spellpathStore = function () {
    if (storing) {
      again = true;
      return;
    }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) {
        console.error('spellpath: the profile could not be stored in the browser (' + error +
                      '); the next save tries again');
      } else {
        Module.spellpathStores = (Module.spellpathStores || 0) + 1;
      }
      if (again) {
        again = false;
        Module.spellpathStore();
      }
    });
  };
})();

Module.spellpathShow = function (text) {
  var message = document.getElementById('message');
  if (!message) return;
  message.textContent = text;
  message.style.display = 'block';
};

// Sound: browsers let a page play only after the player has touched it, so the output starts on
// the first touch, click or key. The mixer runs in the module; each block of the output asks it
// for the next interleaved stereo samples.
(function () {
  var kSampleRate = 48000;
  var kBlockFrames = 2048;
  var started = false;
  function start() {
    var AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (started || !AudioContextType || !Module._spellpath_audio_fill) return;
    started = true;
    var context;
    try {
      context = new AudioContextType({sampleRate: kSampleRate});
    } catch (e) {
      console.warn('spellpath: no sound output (' + e + '); the game plays silent');
      return;
    }
    var node = context.createScriptProcessor(kBlockFrames, 0, 2);
    node.onaudioprocess = function (event) {
      var left = event.outputBuffer.getChannelData(0);
      var right = event.outputBuffer.getChannelData(1);
      var frames = left.length;
      var pointer = Module._spellpath_audio_fill(frames);
      if (!pointer) {
        left.fill(0);
        right.fill(0);
        return;
      }
      var first = pointer >> 2;
      for (var i = 0; i < frames; ++i) {
        left[i] = HEAPF32[first + 2 * i];
        right[i] = HEAPF32[first + 2 * i + 1];
      }
    };
    node.connect(context.destination);
    context.resume();
    Module.spellpathAudio = context;
  }
  ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (name) {
    document.addEventListener(name, start, {capture: true});
  });
})();
