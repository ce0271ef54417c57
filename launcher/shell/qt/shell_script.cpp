/*
 * Joins script resources, in the order given, into one function.
 */
#include "shell/qt/shell_script.hpp"

#include <QFile>

namespace vexlo::shell {

QWebEngineScript shell_script(std::initializer_list<const char*> files, quint32 world) {
  QByteArray source;
  for (const char* name : files) {
    QFile file(name);
    // The newline keeps a closing line comment in one file from swallowing the next file's first
    // line.
    if (file.open(QFile::ReadOnly)) source += file.readAll() + '\n';
  }
  QWebEngineScript script;
  script.setSourceCode("(() => {\n" + QString::fromUtf8(source) + "})();");
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(world);
  return script;
}

}  // namespace vexlo::shell
