/* global Campo, Config, Disputa, PainelDeAjustes */
/* exported Painel */

const Painel = new PainelDeAjustes({
  Config,
  titulo: () => "Ajustes da Urna Eletrônica",
  copiar: false,
  grupos: () => [
    {
      legenda: "Rodada",
      campos: [
        Campo.inteiro("Duração (segundos)", "rodada.segundos", { min: 15 }),
        Campo.inteiro("Voto em massa a partir de (votos)", "massa", { min: 1 }),
      ],
    },
    Disputa.grupoDeSom(),
    Disputa.grupoDoModoSeguro(
      Campo.marca("Ultra seguro: sem nome dos candidatos na tela e sem a voz deles", "ultraSeguro"),
    ),
  ],
  teclas: Disputa.ajudaDasTeclas("encerra a rodada agora", "zera a rodada"),
});
