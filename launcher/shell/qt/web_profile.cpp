/*
 * Sets up the web engine and a profile that serves the store's pages from resources built into the
 * program. prepare_web_engine comes first: it makes those resources reachable and registers the
 * scheme for which open_web_profile installs a StoreHandler.
 */
#include "shell/qt/web_profile.hpp"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "shell/shell.hpp"

/// Resources in a static library must be named, and outside any namespace.
static void link_resources() {
  Q_INIT_RESOURCE(scripts);
  Q_INIT_RESOURCE(store);
}

namespace vexlo::shell {
namespace {

constexpr auto kFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";

// A game is on air while other windows cover it.
constexpr auto kKeepRunningFlags =
    "--disable-background-timer-throttling --disable-backgrounding-occluded-windows "
    "--disable-renderer-backgrounding ";

// For the texts that the engine draws itself, such as a form's complaints.
constexpr auto kLanguageFlag = "--lang=pt-BR ";

QByteArray store_scheme() {
  return QUrl(kStoreOrigin).scheme().toUtf8();
}

class StoreHandler final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    // A path of /a.html opens :/store/a.html. The job is the file's parent, which keeps the file
    // alive while the reply is being read.
    auto* file = new QFile(":/store" + job->requestUrl().path(), job);
    if (!file->open(QFile::ReadOnly)) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    // Goes by the extension alone, without looking into the content.
    const auto type = types_.mimeTypeForFile(file->fileName(), QMimeDatabase::MatchExtension);
    job->reply(type.name().toUtf8(), file);
  }

 private:
  QMimeDatabase types_;
};

}  // namespace

void prepare_web_engine() {
  link_resources();
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
  // Whatever the variable already held is kept, after the switches added here.
  qputenv(kFlagsVariable, QByteArray(kKeepRunningFlags) + kLanguageFlag + qgetenv(kFlagsVariable));

  QWebEngineUrlScheme scheme(store_scheme());
  // With this syntax an origin is a scheme and a host, without a port.
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

std::unique_ptr<QWebEngineProfile> open_web_profile(const std::filesystem::path& folder) {
  // Only a named profile keeps anything.
  auto profile = std::make_unique<QWebEngineProfile>("vexlo");
  profile->setPersistentStoragePath(QDir(folder).path());
  profile->setCachePath(QDir(folder / "cache").path());
  profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  // Installing a handler does not hand over its ownership, so the profile is made its parent.
  profile->installUrlSchemeHandler(store_scheme(), new StoreHandler(profile.get()));

  auto* settings = profile->settings();
  settings->setDefaultTextEncoding("utf-8");
  // Lets a page play sound before anyone has clicked in it.
  settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  // Otherwise a file or link dropped on a window would replace its page.
  settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  return profile;
}

}  // namespace vexlo::shell
