/* exported SinaisSonoros */

/** The synthesized cues of `SomGravado`, each drawn with the voices of the engine `som`. */
const SinaisSonoros = {
  /** A major chord climbing two octaves, in semitones. */
  ARPEJO: [0, 4, 7, 12, 16, 19, 24],
  DURACAO_DO_ESTRONDO: 1.8,
  TREMOR: { freq: 9, desvio: 60 },

  bip(som, agudo) {
    const freq = agudo ? [880, 1760] : [som.entre(520, 680), 1040];
    som.tom(freq, 0.12, { volume: agudo ? 0.18 : som.VOLUME_BIP, tempos: [0.08] });
  },

  /** The first `faixa` + 3 notes of the arpeggio above `base`; the last lasts `durFinal`. */
  arpejo(som, faixa, { base, intervalo, dur, durFinal, onda, volume }) {
    const notas = SinaisSonoros.ARPEJO.slice(0, faixa + 3);
    notas.forEach((semitons, i) => {
      const duracao = i === notas.length - 1 ? durFinal : dur;
      som.tom(base * 2 ** (semitons / 12), duracao, { onda, volume, atraso: i * intervalo });
    });
  },

  subida(som, faixa) {
    const grande = faixa >= 3;
    SinaisSonoros.arpejo(som, faixa, {
      base: 523.25,
      intervalo: 0.075 - 0.008 * faixa,
      dur: 0.1,
      durFinal: 0.18 + 0.08 * faixa,
      onda: grande ? "square" : "triangle",
      volume: (0.06 + 0.025 * faixa) * (grande ? 0.6 : 1),
    });
  },

  /** A rumble made of brown noise. */
  estrondo(som) {
    const dur = SinaisSonoros.DURACAO_DO_ESTRONDO;
    const t = som.agora();
    const filtro = som.filtro("lowpass", 140, som.envelope(t, dur, { volume: 1, ataque: 0.08 }));
    const fonte = som.ctx().createBufferSource();
    let anterior = 0;
    fonte.buffer = som.amostras(dur, () => {
      anterior = 0.97 * anterior + 0.03 * som.entre(-1, 1);
      return anterior * 6;
    });
    fonte.connect(filtro);
    for (const no of [fonte, som.vibrato(SinaisSonoros.TREMOR, filtro.frequency)]) {
      no.start(t);
      no.stop(t + dur);
    }
  },

  /** A rumble made of white noise over a falling sine. */
  terremoto(som) {
    const dur = SinaisSonoros.DURACAO_DO_ESTRONDO;
    som.ruido(140, dur, { tipo: "lowpass", ataque: 0.06, vibrato: SinaisSonoros.TREMOR });
    som.tom([48, 25], dur, { onda: "sine", volume: 0.9 });
  },
};
