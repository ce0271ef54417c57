#include "recorder/gravador.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <openssl/sha.h>

#include "recorder/pasta_dados.hpp"

namespace vexlo::recorder {
namespace {

/// The name comes from the command line and must not be able to lead out of its folder.
std::string nome_do_arquivo(std::string_view nome) {
  const auto proibido = [](unsigned char c) {
    constexpr std::string_view kReservados = "/\\:*?\"<>|\x7f";
    return c < ' ' || kReservados.find(static_cast<char>(c)) != std::string_view::npos;
  };
  std::string seguro(nome);
  std::ranges::replace_if(seguro, proibido, '_');
  return fmt::format("{}_{:%Y-%m-%d_%H-%M}.jsonl", seguro, fmt::localtime(std::time(nullptr)));
}

bool termina_cortado(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  char ultimo = '\n';
  arquivo.seekg(-1, std::ios::end).get(ultimo);
  return ultimo != '\n';
}

/// The same viewer has the same code in every recording.
std::string _codigo(const std::string& uid) {
  constexpr int kBytesDoCodigo = 5;
  std::array<unsigned char, SHA_DIGEST_LENGTH> resumo{};
  SHA1(reinterpret_cast<const unsigned char*>(uid.data()), uid.size(), resumo.data());
  return fmt::format("{:02x}", fmt::join(resumo.begin(), resumo.begin() + kBytesDoCodigo, ""));
}

Json anonimizado(Json pacote) {
  const auto user = pacote.find("user");
  if (user != pacote.end() && user->is_object() && !user->empty()) {
    *user = {{"id", _codigo(user->at("id").get<std::string>())}};
  }
  return pacote;
}

}  // namespace

Gravador::Gravador(std::string_view destino, std::string_view nome, bool anonimo)
    : anonimo_(anonimo) {
  const auto pasta = pasta_dados() / destino;
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  if (erro) throw std::system_error(erro, "não deu pra criar a pasta " + pasta.string());

  caminho_ = (pasta / nome_do_arquivo(nome)).string();
  // A run of the same minute may have left half a line, which would swallow our first packet.
  const bool cortado = termina_cortado(caminho_);
  arquivo_.open(caminho_, std::ios::app);
  conferir();
  if (cortado) escrever_linha("");
}

void Gravador::gravar(const Json& pacote) {
  escrever_linha(anonimo_ ? json_text(anonimizado(pacote)) : json_text(pacote));
}

void Gravador::fechar() {
  if (!arquivo_.is_open()) return;
  arquivo_.clear();
  arquivo_.close();
  conferir();
}

void Gravador::escrever_linha(std::string texto) {
  texto += '\n';
  // One failed write, on a full disk say, must not make the stream refuse all later ones.
  arquivo_.clear();
  arquivo_ << texto << std::flush;
  conferir();
}

void Gravador::conferir() const {
  if (arquivo_.fail()) {
    throw std::system_error(errno, std::generic_category(), "não deu pra gravar em " + caminho_);
  }
}

}  // namespace vexlo::recorder
