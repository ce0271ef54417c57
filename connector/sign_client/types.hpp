#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "net/text_map.hpp"

namespace vexlo::sign {

/// The absent marker: not given, sent or received. A JSON null counts as given.
using Unset = std::nullopt_t;
inline constexpr Unset UNSET = std::nullopt;

/// A `T` or `UNSET`; tests false only for `UNSET`.
template <class T>
using OrUnset = std::optional<T>;

/// The outcome of one exchange with the sign service.
template <class T>
struct Response {
  int status_code = 0;
  std::string content;
  net::Headers headers;
  /// None for a status whose body the endpoint does not read.
  std::optional<T> parsed;
};

using FileContent = std::variant<std::shared_ptr<std::istream>, std::string>;

/// File name, content and content type of one part of a multipart body, and maybe its headers.
using FilePart = std::tuple<std::optional<std::string>, FileContent, std::optional<std::string>>;
using FilePartWithHeaders =
    std::tuple<std::optional<std::string>, FileContent, std::optional<std::string>, net::Headers>;
using FileTypes = std::variant<FilePart, FilePartWithHeaders>;

/// The files of one request, each with the name of its form field.
using RequestFiles = std::vector<std::pair<std::string, FileTypes>>;

struct File {
  std::shared_ptr<std::istream> payload;
  std::optional<std::string> file_name;
  std::optional<std::string> mime_type;

  FilePart to_tuple() const { return {file_name, payload, mime_type}; }
};

}  // namespace vexlo::sign
