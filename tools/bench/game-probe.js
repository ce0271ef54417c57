// The half of the game benchmark that runs inside the page. It brackets each frame's script, and
// the renderer within it, with marks that the other half reads from a trace.

/** Stands in for the feed's socket and watches three.js. It runs before the page's scripts. */
export function installProbe() {
  const probe = (window.probe = { socket: null, renderer: null, drawing: true });

  window.WebSocket = class {
    constructor() {
      probe.socket = this;
      setTimeout(() => this.onopen());
    }
    close() {}
  };

  const watched = (Renderer) =>
    class extends Renderer {
      constructor(...options) {
        super(...options);
        const render = this.render.bind(this);
        probe.renderer = this;
        // Drawing in software is so slow that only the sampled frames are drawn.
        this.render = (...view) => {
          if (!probe.drawing) return;
          performance.mark("pause");
          render(...view);
          performance.mark("resume");
        };
      }
    };

  // The library fills the object that it finds assigned to window.THREE.
  let three;
  let Renderer;
  Object.defineProperty(window, "THREE", {
    get: () => three,
    set(library) {
      three = Object.defineProperty(library, "WebGLRenderer", {
        get: () => Renderer,
        set(original) {
          Renderer = watched(original);
        },
      });
    },
  });
}

/** Plays one second, in which `texts` arrive evenly. */
export async function playSecond(texts, frames, drawLast) {
  const { probe, pageClock } = window;
  let sent = 0;
  for (let frame = 1; frame <= frames; frame++) {
    probe.drawing = drawLast && frame === frames;
    performance.mark("frame");
    while (sent < (texts.length * frame) / frames) probe.socket.onmessage({ data: texts[sent++] });
    pageClock.step(1000 / frames);
    performance.mark("pause");
    // What the browser does between frames, which is no script's time.
    pageClock.stepAnimations(1000 / frames);
    document.body.getBoundingClientRect();
    await null;
  }
  performance.clearMarks();
}

/**
 * What the page holds right now. The elements inside the layers that `passing` selects come and go
 * with the play, so they are counted apart from the others.
 */
export function takeStock(passing = []) {
  const info = window.probe.renderer?.info;
  const passingNodes = passing.length ? document.querySelectorAll(passing.join(" *, ") + " *") : [];
  return {
    "DOM nodes": document.getElementsByTagName("*").length - passingNodes.length,
    ...(passing.length && { "passing DOM nodes": passingNodes.length }),
    ...(info && { "draw calls": info.render.calls, ...info.memory }),
  };
}
