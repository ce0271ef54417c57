#include "shell/qt/page_window.hpp"

#include <chrono>
#include <utility>

#include <QCloseEvent>
#include <QTimer>
#include <QWebEngineSettings>

namespace vexlo::shell {
namespace {

/// A page that hangs, or whose process has died, must not keep its window open.
constexpr std::chrono::seconds kUnloadTimeout{5};

/// What the window shows until its page paints; white would flash on the broadcast.
constexpr auto kBackground = Qt::black;

QUrl origin_of(const QUrl& url) {
  return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

/// Stays on its origin. The built-in page holds the live session and the right to send commands,
/// so it cannot even be reloaded.
class ConfinedPage final : public QWebEnginePage {
 public:
  ConfinedPage(QWebEngineProfile& profile, const QUrl& address, bool load_once, QObject* parent)
      : QWebEnginePage(&profile, parent), origin_(origin_of(address)), load_once_(load_once) {}

 private:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    if (origin_of(url) != origin_) return false;
    return !load_once_ || !std::exchange(has_loaded_, true);
  }

  QUrl origin_;
  bool load_once_;
  bool has_loaded_ = false;
};

}  // namespace

PageWindow::PageWindow(QWebEngineProfile& profile, const WindowSpec& spec,
                       std::function<void()> on_closed)
    : address_(QString::fromStdString(spec.address)),
      built_in_(origin_of(address_) == QUrl(kStoreOrigin)),
      on_closed_(std::move(on_closed)) {
  auto* page = new ConfinedPage(profile, address_, built_in_, this);
  page->setBackgroundColor(kBackground);
  page->settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
  page->settings()->setAttribute(QWebEngineSettings::JavascriptCanPaste, built_in_);
  setPage(page);

  setWindowTitle(QString::fromStdString(spec.title));
  setMinimumSize(spec.minimum_size.width, spec.minimum_size.height);
  resize(spec.size.width, spec.size.height);
  setContextMenuPolicy(Qt::NoContextMenu);

  connect(page, &QWebEnginePage::loadFinished, this, &PageWindow::on_load_finished);
  connect(page, &QWebEnginePage::windowCloseRequested, this, &PageWindow::report_closed,
          Qt::QueuedConnection);
  // A page that believes itself hidden stops animating, but a minimised game is still on air.
  connect(
      page, &QWebEnginePage::visibleChanged, this, [page] { page->setVisible(true); },
      Qt::QueuedConnection);
}

void PageWindow::open() {
  load(address_);
  show();
}

void PageWindow::bring_to_front() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void PageWindow::run_when_loaded(const QString& script) {
  if (loaded_) {
    page()->runJavaScript(script);
  } else {
    waiting_scripts_.append(script);
  }
}

void PageWindow::on_load_finished() {
  loaded_ = true;
  for (const auto& script : std::exchange(waiting_scripts_, {})) page()->runJavaScript(script);
}

void PageWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (std::exchange(closing_, true)) return;
  QTimer::singleShot(kUnloadTimeout, this, &PageWindow::report_closed);
  page()->triggerAction(QWebEnginePage::RequestClose);
}

void PageWindow::report_closed() {
  if (const auto on_closed = std::exchange(on_closed_, nullptr)) on_closed();
}

}  // namespace vexlo::shell
