/* global Campo, Config, Disputa, PainelDeAjustes */
/* exported Painel */

const Painel = new PainelDeAjustes({
  Config,
  titulo: () => "Ajustes da Corrida Presidencial",
  copiar: false,
  grupos: () => [
    {
      legenda: "Corrida",
      campos: [
        Campo.inteiro("Tamanho da pista (metros)", "pista", { min: 100 }),
        Campo.numero("Velocidade sem apoio (m/s)", "base", { min: 0.5, casas: 1, passo: 0.1 }),
        Campo.inteiro("Pódio (segundos)", "podio", { min: 4 }),
      ],
    },
    {
      legenda: "Efeito por tamanho do apoio (votos)",
      dica: "Abaixo do nitro, cada apoio é impulso. Presente configurado no ⚙ segue a escolha de lá.",
      campos: [
        Campo.inteiro("🔥 Nitro a partir de", "faixas.1.de", { min: 2 }),
        Campo.inteiro("🍌 Casca no rival a partir de", "faixas.2.de", { min: 3 }),
        Campo.inteiro("🚀 Jato a partir de", "faixas.3.de", { min: 4 }),
      ],
    },
    Disputa.grupoDeSom(),
    Disputa.grupoDoModoSeguro(),
  ],
  teclas: Disputa.ajudaDasTeclas("nova largada", "zera a série"),

  /** A tier out of order would swap effects. */
  ajustar({ faixas }) {
    for (let i = 1; i < faixas.length; i++) {
      faixas[i].de = Math.max(faixas[i].de, faixas[i - 1].de + 1);
    }
  },
});
