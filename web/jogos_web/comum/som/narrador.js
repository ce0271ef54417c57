/* exported Narrador */

/** Speaks one recorded line at a time, and over another only when the moment matters more. */
class Narrador {
  static CHANCE_DO_TIME = 0.7;
  /** An announcement waits this long after a line, in place of the whole breath. */
  static PAUSA_DO_ANUNCIO = 0.3;
  static FOLGA_DA_FILA = 0.06;
  static PAUSA_DA_FILA = 0.35;

  falas = [];
  _fala = null;
  _falaForte = false;
  _livreEm = 0;
  _ultimaFala = null;
  _fila = [];
  _espera = null;

  /** `som` is the `SomGravado` that plays the lines and holds the game's constants. */
  constructor(som) {
    this.som = som;
  }

  /** Forgets the line in progress, whose times belong to an audio clock that is gone. */
  esquecer() {
    this._fala = null;
    this._falaForte = false;
    this._livreEm = 0;
  }

  /** `repetida` marks the one retry of an announcement, which is not retried again. */
  falar(momento, time, n, repetida = false) {
    const { som } = this;
    if (!som.narrador || !som.rodando()) return;
    const forte = som.FALA_FORTE.includes(momento);
    const anuncio = som.ANUNCIO.includes(momento);
    const adianto = anuncio && this._fala ? som.RESPIRO - Narrador.PAUSA_DO_ANUNCIO : 0;
    const falta = this._livreEm - adianto - som.agora();
    const corta = forte && (som.FORTE_SEMPRE_CORTA || !this._falaForte);
    if (falta > 0 && !corta) {
      if (anuncio && som.FILA_DE_ANUNCIOS > 0) this._enfileirar(momento, falta);
      else if (anuncio && !repetida) this._repetir(() => this.falar(momento, time, n, true), falta);
      return;
    }
    const fala = this._sortear(this._candidatas(momento, time, n));
    if (fala) this._dizer(fala, forte);
  }

  _candidatas(momento, time, n) {
    let falas = this.falas.filter((f) => f.momento === momento && this.som.tem(`voz:${f.id}`));
    if (n != null) {
      const doMarco = falas.filter((fala) => fala.n === n);
      falas = doMarco.length > 0 ? doMarco : falas.filter((fala) => fala.n == null);
    }
    const gerais = falas.filter((fala) => !fala.time);
    const doTime = falas.filter((fala) => time && fala.time === time);
    if (doTime.length === 0) return gerais;
    const obrigatoria = gerais.length === 0 || this.som.FALA_DO_TIME.includes(momento);
    return obrigatoria || Math.random() < Narrador.CHANCE_DO_TIME ? doTime : gerais;
  }

  _sortear(falas) {
    const novas = falas.length > 1 ? falas.filter(({ id }) => id !== this._ultimaFala) : falas;
    return novas[Math.floor(Math.random() * novas.length)];
  }

  _dizer({ id, momento }, forte) {
    const { som } = this;
    this._fala?.fonte.stop();
    this._fala = som.tocar(`voz:${id}`, { volume: som.VOLUME_VOZ });
    if (!this._fala) return;
    const { dur } = this._fala;
    this._ultimaFala = id;
    this._falaForte = forte;
    this._livreEm = som.agora() + dur + som.RESPIRO;
    som.abafar(dur);
    som.registrar(`voz:${id}`, { momento });
    if (this._fila.length > 0) this._acordar(dur + Narrador.PAUSA_DA_FILA);
  }

  _repetir(pedido, falta) {
    const { limite, folga } = this.som.REPETICAO;
    if (this._espera === null && falta < limite) this._esperar(falta + folga, pedido);
  }

  _enfileirar(momento, falta) {
    const cabe = this._fila.length < this.som.FILA_DE_ANUNCIOS;
    if (cabe && !this._fila.includes(momento)) this._fila.push(momento);
    this._acordar(falta + Narrador.FOLGA_DA_FILA);
  }

  _acordar(segundos) {
    this._esperar(segundos, () => {
      // A moment that finds no line sets no timer, and must not hold up those behind it.
      while (this._fila.length > 0 && this._espera === null) this.falar(this._fila.shift());
    });
  }

  _esperar(segundos, depois) {
    clearTimeout(this._espera);
    this._espera = setTimeout(() => {
      this._espera = null;
      depois();
    }, segundos * 1000);
  }
}
