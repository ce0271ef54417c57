#include "console/command_line.hpp"

#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "console/output.hpp"

namespace vexlo::console {

struct CommandLine::Parser {
  std::string program;
  std::string description;
  std::string usage = fmt::format("uso: {} [-h]", program);
  std::string positionals_help;
  std::string options_help;
  CLI::App app{""};

  void describe(const std::string& form, const std::string& help) {
    options_help += fmt::format("\n  {:<22}{}", form, help);
  }

  void list(const std::string& form, const std::string& help) {
    usage += fmt::format(" [{}]", form);
    describe(form, help);
  }

  int refuse(const char* message) const {
    std::cerr << usage << '\n';
    print_error(program, message);
    return 2;
  }
};

CommandLine::CommandLine(std::string program, std::string description)
    : parser_(new Parser{.program = std::move(program), .description = std::move(description)}) {
  parser_->app.allow_windows_style_options(false);
  parser_->app.option_defaults()->take_last();
  parser_->describe("-h, --help", "mostra esta ajuda e sai");
}

CommandLine::~CommandLine() = default;

void CommandLine::flag(const std::string& name, bool& target, const std::string& help) {
  parser_->app.add_flag(name, target)->disable_flag_override();
  parser_->list(name, help);
}

template <class T>
void CommandLine::option(const std::string& name, const std::string& value_name, T& target,
                         const std::string& help) {
  parser_->app.add_option(name, target);
  parser_->list(name + " " + value_name, help);
}

using Text = const std::string&;
template void CommandLine::option(Text, Text, std::string&, Text);
template void CommandLine::option(Text, Text, int&, Text);
template void CommandLine::option(Text, Text, double&, Text);

void CommandLine::positionals(const std::string& name, std::vector<std::string>& target) {
  parser_->app.add_option(name, target)->take_all();
  parser_->usage += fmt::format(" [{} ...]", name);
  parser_->positionals_help = fmt::format("argumentos:\n  {}\n\n", name);
}

int CommandLine::run(int argc, const char* const* argv, const std::function<int()>& program) {
  use_utf8();
  try {
    parser_->app.parse(argc, argv);
    return program();
  } catch (const CLI::CallForHelp&) {
    print_line(fmt::format("{}\n\n{}\n\n{}opções:{}", parser_->usage, parser_->description,
                           parser_->positionals_help, parser_->options_help));
    return 0;
  } catch (const CLI::ParseError& error) {
    return parser_->refuse(error.what());
  } catch (const UsageError& error) {
    return parser_->refuse(error.what());
  } catch (const std::exception& error) {
    print_error(parser_->program, error.what());
    return 1;
  }
}

}  // namespace vexlo::console
