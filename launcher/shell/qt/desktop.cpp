/*
 * Implements the desktop on Qt: the application, its folders, the web profile and the page
 * windows, kept in a map by label. Requests that touch windows may come from any thread and are
 * passed to the main thread, which alone changes the map. Opening a label already in use closes
 * its window first; the new one waits in the slot as a successor, gathers scripts and focus
 * requests, and is created when the close is reported. Page calls, health reports and the end of a
 * window go to the listener given to `run`.
 */
#include "shell/qt/desktop.hpp"

#include <map>
#include <mutex>
#include <optional>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QWebEngineProfile>

#include "shell/command_error.hpp"
#include "shell/qt/health_relay.hpp"
#include "shell/qt/ipc_bridge.hpp"
#include "shell/qt/page_window.hpp"
#include "shell/qt/speech.hpp"
#include "shell/qt/web_profile.hpp"

namespace vexlo::shell {
namespace {

namespace fs = std::filesystem;

fs::path user_data_folder(const std::string& app_identifier) {
  const auto chosen = qEnvironmentVariable("VEXLO_DATA_FOLDER");
  // A chosen folder is used as it is, without the identifier; a relative one is taken from the
  // current directory.
  if (!chosen.isEmpty()) return QDir(chosen).filesystemAbsolutePath();
  const auto root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (root.isEmpty()) throw CommandError("a pasta de dados do usuário não foi encontrada.");
  // The generic location leaves out the application's name, so the identifier is added here.
  return QDir(root).filesystemPath() / app_identifier;
}

void open_with_desktop(const QUrl& url) {
  if (!QDesktopServices::openUrl(url)) {
    throw CommandError("Nenhum programa deste computador abre este endereço.");
  }
}

class QtDesktop final : public Desktop {
 public:
  // Members are initialised in the order of their declaration: the application must exist before
  // its directory is asked for, and the data folder before the profile that is stored in it.
  QtDesktop(int& argc, char** argv, const std::string& app_identifier)
      : application_(argc, argv),
        data_folder_(user_data_folder(app_identifier)),
        resource_folder_(QDir(QApplication::applicationDirPath()).filesystemPath()),
        profile_(open_web_profile(data_folder_ / "web")) {
    // Reopening a game leaves a moment without its window, so the end is decided in `forget`.
    QApplication::setQuitOnLastWindowClosed(false);
  }

  int run(ShellListener& listener) override {
    // Set before the event loop starts, because the window callbacks go through this pointer. The
    // listener must live until `run` returns.
    listener_ = &listener;
    return QApplication::exec();
  }

  fs::path data_folder() const override { return data_folder_; }
  fs::path resource_folder() const override { return resource_folder_; }

  std::vector<std::string> window_labels() const override {
    // A label stays listed until its window has really closed with no successor, so a window that
    // is closing or being replaced still counts as open.
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> labels;
    labels.reserve(windows_.size());
    for (const auto& [label, slot] : windows_) labels.push_back(label);
    return labels;
  }

  void open_window(const WindowSpec& spec) override {
    // The specification is captured by value, since the work may run after the caller has
    // returned.
    on_main_thread([this, spec] {
      const auto found = windows_.find(spec.label);
      if (found == windows_.end()) return create_window({.spec = spec});
      // Stored before the close, so that `on_closed` finds it whenever it runs. A second request
      // before then replaces the first, along with the scripts and focus gathered for it.
      found->second.successor = Opening{.spec = spec};
      found->second.window->close();
    });
  }

  void close_window(const std::string& label) override {
    with_window(label, [](Slot& slot) {
      // Without this a pending reopening would bring the window straight back.
      slot.successor.reset();
      slot.window->close();
    });
  }

  void focus_window(const std::string& label) override {
    with_window(label, [](Slot& slot) {
      if (slot.successor) {
        slot.successor->focus = true;
      } else {
        slot.window->bring_to_front();
      }
    });
  }

  void run_script(const std::string& label, const std::string& script) override {
    with_window(label, [source = QString::fromStdString(script)](Slot& slot) {
      if (slot.successor) {
        // Scripts are kept in the order asked and handed to the new window before it opens.
        slot.successor->scripts.append(source);
      } else {
        slot.window->run_when_loaded(source);
      }
    });
  }

  void emit_event(const std::string& name, const std::string& json) override {
    on_main_thread([this, name, json] {
      for (const auto& [label, slot] : windows_) {
        // Pages that are not built in have no bridge and so receive no events.
        if (!slot.bridge) continue;
        Q_EMIT slot.bridge->emitted(QString::fromStdString(name), QString::fromStdString(json));
      }
    });
  }

  void open_link(const std::string& url) override {
    open_with_desktop(QUrl(QString::fromStdString(url)));
  }

  void open_folder(const fs::path& folder) override {
    open_with_desktop(QUrl::fromLocalFile(QDir(folder).path()));
  }

  void start_detached(const fs::path& program, const std::vector<std::string>& arguments) override {
    QStringList words;
    for (const auto& argument : arguments) words.append(QString::fromStdString(argument));
    if (!QProcess::startDetached(QFileInfo(program).filePath(), words)) {
      throw CommandError("o programa não pôde ser iniciado.");
    }
  }

 private:
  /// A window to open, at once or when the window that holds its label has closed. What is asked
  /// of the label meanwhile is kept for the new window, since the present one is on its way out.
  struct Opening {
    WindowSpec spec;
    QStringList scripts;
    bool focus = false;
  };

  struct Slot {
    std::unique_ptr<PageWindow> window;
    IpcBridge* bridge = nullptr;  // Owned by the window's page.
    std::optional<Opening> successor;
  };

  /// At once when called on the main thread, otherwise queued.
  void on_main_thread(std::function<void()> work) {
    QMetaObject::invokeMethod(&application_, std::move(work));
  }

  void with_window(const std::string& label, std::function<void(Slot&)> work) {
    on_main_thread([this, label, work = std::move(work)] {
      // The label is looked up when the work runs, not when it was asked for. A window that has
      // gone by then is skipped silently.
      if (const auto found = windows_.find(label); found != windows_.end()) work(found->second);
    });
  }

  void create_window(const Opening& opening) {
    const auto& spec = opening.spec;
    Slot slot{.window = std::make_unique<PageWindow>(
                  *profile_, spec, [this, label = spec.label] { on_closed(label); })};
    // Moving the slot into the map moves only the pointer, so this reference stays valid.
    PageWindow& window = *slot.window;
    // Only built-in pages can make calls to the launcher; any other page gets just the health
    // relay.
    if (window.built_in()) {
      slot.bridge = new IpcBridge(
          *window.page(), spec.label, [this](const Call& call) { listener_->on_call(call); },
          speech_);
    } else {
      new HealthRelay(*window.page(),
                      [this](const std::string& json) { listener_->on_health_report(json); });
    }
    for (const auto& script : opening.scripts) window.run_when_loaded(script);
    {
      const std::scoped_lock lock(mutex_);
      // Stored before `open`, so that callbacks find the slot. For a successor this overwrites the
      // old slot, and the label never leaves the map in between.
      windows_[spec.label] = std::move(slot);
    }
    window.open();
    if (opening.focus) window.bring_to_front();
  }

  void on_closed(const std::string& label) {
    Slot& slot = windows_.at(label);
    slot.window.reset();
    slot.bridge = nullptr;
    // The successor is moved out first, because `create_window` overwrites the slot while still
    // reading the opening.
    if (const auto successor = std::exchange(slot.successor, std::nullopt)) {
      create_window(*successor);
    } else {
      forget(label);
    }
  }

  void forget(const std::string& label) {
    {
      // The lock ends before the listener is told. The mutex is not recursive, so a listener that
      // asked for the labels under it would deadlock.
      const std::scoped_lock lock(mutex_);
      windows_.erase(label);
    }
    listener_->on_window_destroyed(label);
    // Tested after the listener has run: a window that it opens from here is created at once, and
    // the application then goes on.
    if (windows_.empty()) QApplication::exit();
  }

  // In this order: the pages must go before their profile, and that before the application.
  QApplication application_;
  fs::path data_folder_;
  fs::path resource_folder_;
  std::unique_ptr<QWebEngineProfile> profile_;
  Speech speech_;
  ShellListener* listener_ = nullptr;
  mutable std::mutex mutex_;  // Lets other threads read the labels; only the main thread writes.
  std::map<std::string, Slot> windows_;
};

}  // namespace

std::unique_ptr<Desktop> open_desktop(int& argc, char** argv, const std::string& app_identifier) {
  QCoreApplication::setApplicationName(QString::fromStdString(app_identifier));
  // Both this and the name come before the `QApplication`, which is constructed as a member of
  // `QtDesktop`.
  prepare_web_engine();
  return std::make_unique<QtDesktop>(argc, argv, app_identifier);
}

}  // namespace vexlo::shell
