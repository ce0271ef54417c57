/* exported Sintetizador */

/** The gift effects and the background loop, composed here so that nobody holds rights to them. */
const Sintetizador = (() => {
  const SILENCIO = 0.0001;
  const ATAQUE_S = 0.012;
  const FOLGA_S = 0.05;
  const ACORDE_S = 2.4;
  const SUMIR_S = 0.3;
  const DESLIGAR_MS = 1500;
  const ACORDES = [
    { notas: [220, 261.6, 329.6], baixo: 110 },
    { notas: [174.6, 220, 261.6], baixo: 87.3 },
    { notas: [261.6, 329.6, 392], baixo: 130.8 },
    { notas: [196, 246.9, 293.7], baixo: 98 },
  ];

  /** One effect for each band of coins. Times are in seconds from now. */
  const EFEITOS = [
    (saida) => {
      notas(saida, [1318.5], { duracao: 0.18 });
      notas(saida, [1975.5], { inicio: 0.06, duracao: 0.22, volume: 0.18 });
    },
    (saida) => {
      notas(saida, [1046.5], { duracao: 0.2, onda: "triangle" });
      notas(saida, [1568], { inicio: 0.09, duracao: 0.32, onda: "triangle" });
    },
    (saida) => {
      const arpejo = [784, 988, 1175, 1568];
      notas(saida, arpejo, { passo: 0.07, duracao: 0.3, onda: "triangle", volume: 0.28 });
      notas(saida, [2637, 3136], { inicio: 0.32, passo: 0.05, duracao: 0.25, volume: 0.1 });
    },
    (saida) => {
      const acorde = [523, 659, 784, 1046];
      notas(saida, [523, 659, 784], { passo: 0.11, duracao: 0.18, onda: "sawtooth", volume: 0.12 });
      notas(saida, acorde, { inicio: 0.36, duracao: 0.9, onda: "sawtooth", volume: 0.09 });
      estouro(saida, { inicio: 0.36, duracao: 0.6, volume: 0.18 });
    },
    (saida) => {
      const subida = [392, 523, 659, 784, 1046, 1318];
      const acorde = [523, 659, 784, 1046, 1568];
      const brilho = [2093, 2637, 3136, 2637, 3520];
      notas(saida, subida, { passo: 0.07, duracao: 0.22, onda: "square", volume: 0.07 });
      estouro(saida, { inicio: 0.45, duracao: 1.4, volume: 0.35 });
      notas(saida, acorde, { inicio: 0.45, duracao: 1.6, onda: "sawtooth", volume: 0.07 });
      notas(saida, brilho, { inicio: 0.7, passo: 0.12, duracao: 0.3, volume: 0.08 });
    },
  ];

  let audio = null;
  let musica = null;

  function novaSaida(volume) {
    audio ??= new AudioContext();
    if (audio.state === "suspended") audio.resume();
    const saida = new GainNode(audio, { gain: volume });
    saida.connect(audio.destination);
    return saida;
  }

  /** Plays the frequencies `passo` seconds apart; together, without a `passo`. */
  function notas(saida, frequencias, { inicio = 0, passo = 0, duracao, onda, volume = 0.3 }) {
    for (const [i, frequency] of frequencias.entries()) {
      const comeco = audio.currentTime + inicio + i * passo;
      const oscilador = new OscillatorNode(audio, { frequency, type: onda ?? "sine" });
      const envelope = new GainNode(audio);
      envelope.gain
        .setValueAtTime(SILENCIO, comeco)
        .exponentialRampToValueAtTime(volume, comeco + ATAQUE_S)
        .exponentialRampToValueAtTime(SILENCIO, comeco + duracao);
      oscilador.connect(envelope).connect(saida);
      oscilador.start(comeco);
      oscilador.stop(comeco + duracao + FOLGA_S);
    }
  }

  function estouro(saida, { inicio, duracao, volume }) {
    const comeco = audio.currentTime + inicio;
    const length = Math.floor(audio.sampleRate * duracao);
    const amostra = (_, i) => (Math.random() * 2 - 1) * (1 - i / length) ** 2;
    const buffer = audio.createBuffer(1, length, audio.sampleRate);
    buffer.copyToChannel(Float32Array.from({ length }, amostra), 0);

    const ruido = new AudioBufferSourceNode(audio, { buffer });
    const filtro = new BiquadFilterNode(audio, { type: "lowpass" });
    const ganho = new GainNode(audio, { gain: volume });
    filtro.frequency
      .setValueAtTime(5000, comeco)
      .exponentialRampToValueAtTime(300, comeco + duracao);
    ruido.connect(filtro).connect(ganho).connect(saida);
    ruido.start(comeco);
  }

  function tocarAcordes(saida) {
    for (const [i, acorde] of ACORDES.entries()) {
      const inicio = i * ACORDE_S;
      notas(saida, acorde.notas, { inicio, duracao: 2.28, onda: "triangle", volume: 0.05 });
      notas(saida, [acorde.baixo], { inicio, duracao: 0.6, volume: 0.16 });
      notas(saida, [acorde.baixo], { inicio: inicio + 1.2, duracao: 0.6, volume: 0.12 });
      notas(saida, [acorde.notas[2] * 2], { inicio: inicio + 1.8, duracao: 0.4, volume: 0.03 });
    }
  }

  function tocarEfeito(faixa, volume) {
    EFEITOS[faixa](novaSaida(volume));
  }

  function volumeDaMusica(volume) {
    if (musica) musica.saida.gain.value = volume;
  }

  function ligarMusica(volume) {
    if (musica) return volumeDaMusica(volume);
    const saida = novaSaida(volume);
    tocarAcordes(saida);
    const repeticao = setInterval(() => tocarAcordes(saida), ACORDES.length * ACORDE_S * 1000);
    musica = { saida, repeticao };
  }

  function pararMusica() {
    if (!musica) return;
    const { saida, repeticao } = musica;
    musica = null;
    clearInterval(repeticao);
    saida.gain.setTargetAtTime(0, audio.currentTime, SUMIR_S);
    setTimeout(() => saida.disconnect(), DESLIGAR_MS);
  }

  return { tocarEfeito, ligarMusica, volumeDaMusica, pararMusica };
})();
