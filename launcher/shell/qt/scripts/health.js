// Runs in every game page, in a world that the game's scripts cannot see: hands the game's health
// reports to the launcher, the newest one at most every half second.
/* global QWebChannel, qt */

const CANAL_DE_SAUDE = "vexlo.game-health";
const INTERVALO_MS = 500;

new QWebChannel(qt.webChannelTransport, ({ objects: { saude } }) => {
  let ultimo = null;
  new BroadcastChannel(CANAL_DE_SAUDE).onmessage = ({ data }) => {
    const esperando = ultimo !== null;
    ultimo = data;
    if (esperando) return;
    setTimeout(() => {
      saude.report(JSON.stringify(ultimo));
      ultimo = null;
    }, INTERVALO_MS);
  };
});
