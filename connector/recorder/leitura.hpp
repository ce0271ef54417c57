#pragma once

#include <functional>
#include <string>

#include "recorder/json_text.hpp"

namespace vexlo::recorder {

/// A sequence of decoded lines: called with a visitor, it shows it each in turn. An evening's
/// recording is thus never in memory as a whole.
using Linhas = std::function<void(const std::function<void(const Json&)>&)>;

/// The lines of a recording that hold a JSON value; the others are skipped. Walking them throws
/// when the file cannot be read or is not UTF-8.
Linhas ler_jsonl(std::string caminho);

}  // namespace vexlo::recorder
