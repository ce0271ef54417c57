// How each game's name is lettered on its poster. A cover with `stage` is photographed from the
// game itself at those `seconds` of its demo, and its poster is cut around `subject` (a point in
// fractions of the stage) with only the `shown` elements, by default the canvases, left visible.
// Any other cover is drawn by drawings/<id>.js.

export const COVERS = {
  multidao: { lines: ["Baile", ["da Live"]], ink: "#ff7ad9", shade: "#1c0540" },
  passarela: { lines: ["Desfile"], ink: "#ffc45e", shade: "#3a0730" },
  show: { lines: ["Show", ["da Live"]], ink: "#ffc81e", shade: "#050b3d" },
  corrida: { lines: ["Corrida"], ink: "#ffd21e", shade: "#4a0f0a" },
  duelo: { lines: [["Duelo de"], "Aura"], ink: "#c98bff", shade: "#0f0530" },
  batalha: {
    lines: ["Batalha", ["de Torres"]],
    ink: "#ffc81e",
    shade: "#170d2e",
    stage: {
      seconds: [25, 50, 80],
      subject: { y: 0.61, zoom: 1.5 },
      shown: "canvas, .fundo, .fundo *",
    },
  },
  urna: {
    lines: ["Disputa", ["da Live"]],
    ink: "#61fc78",
    shade: "#06162e",
    stage: { seconds: [20, 60, 110], subject: { y: 0.47 }, shown: "*" },
  },
  presidencial: {
    lines: ["Corrida", ["da Live"]],
    ink: "#35d5ff",
    shade: "#071a3d",
    stage: { seconds: [6, 9, 12], subject: { y: 0.52, zoom: 1.2 } },
  },
  pipa: { lines: ["Pipa", ["Combate"]], ink: "#ffd21e", shade: "#2b0f45" },
  escalada: { lines: ["Escalada"], ink: "#9dff5c", shade: "#04303d" },
  ilha: { lines: [["Sobreviva à"], "Ilha"], ink: "#ff9a3c", shade: "#04162e" },
  racha: { lines: ["Racha", ["da Live"]], ink: "#35d5ff", shade: "#0b0528" },
  chefao: { lines: ["Chefão", ["Coletivo"]], ink: "#ffae1e", shade: "#24030e" },
  flappy: { lines: [["Voa,"], "Tuca!"], ink: "#ffb21e", shade: "#04301f" },
  bolinha: { lines: [["Chuva de"], "Bolinha"], ink: "#ff8fd0", shade: "#170b52" },
  penaltis: {
    lines: ["Penaltis", ["da Live"]],
    ink: "#9dff5c",
    shade: "#04200f",
    stage: { seconds: [24, 32, 40], subject: { y: 0.5 } },
  },
  pebolim: {
    lines: ["Rebolim", ["Gigante"]],
    ink: "#ffae1e",
    shade: "#241203",
    stage: { seconds: [24, 32, 40], subject: { y: 0.5 } },
  },
  embaixadinha: {
    lines: ["Direvuzerizo", ["Zuvereri 25"]],
    ink: "#ffe04a",
    shade: "#0a1430",
    stage: { seconds: [24, 32, 40], subject: { y: 0.56, zoom: 1.1 } },
  },
  pinball: { lines: ["Pinball", ["Gigante"]], ink: "#ff6b9d", shade: "#0e0628" },
  aquario: { lines: ["Aquario", ["da Live"]], ink: "#7cf0ff", shade: "#041d52" },
};
