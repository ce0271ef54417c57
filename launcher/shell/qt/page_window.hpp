#pragma once

#include <functional>

#include <QStringList>
#include <QWebEngineView>

#include "shell/shell.hpp"

namespace vexlo::shell {

/// A window that shows one page. Asked to close, it lets the page unload first.
class PageWindow final : public QWebEngineView {
 public:
  /// `on_closed` runs once, after the page has unloaded, and may destroy the window.
  PageWindow(QWebEngineProfile& profile, const WindowSpec& spec, std::function<void()> on_closed);

  /// Whether the page is one of those built into the program.
  bool built_in() const { return built_in_; }

  void open();
  void bring_to_front();
  void run_when_loaded(const QString& script);

 private:
  void closeEvent(QCloseEvent* event) override;
  void report_closed();
  void on_load_finished();

  QUrl address_;
  bool built_in_;
  std::function<void()> on_closed_;
  bool loaded_ = false;
  bool closing_ = false;
  QStringList waiting_scripts_;
};

}  // namespace vexlo::shell
