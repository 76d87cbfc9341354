#include "NameCheck.h"

namespace lumbra {

QString NameCheck(const QString& name) {
  if (name.isEmpty()) return QStringLiteral("A name must have at least one character.");
  if (name == QLatin1String(".") || name == QLatin1String(".."))
    return QStringLiteral("\"%1\" cannot be used as a name.").arg(name);
  for (QChar c : name) {
    // Both separators are refused: a backslash names a folder on other
    // systems and would make the files impossible to carry over.
    if (c == u'/' || c == u'\\') return QStringLiteral("A name cannot contain \"/\" or \"\\\".");
    if (c == u'"') return QStringLiteral("A name cannot contain a double quote (\").");
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return QStringLiteral("A name cannot contain control characters such as tabs or line breaks.");
  }
  return {};
}

}  // namespace lumbra
