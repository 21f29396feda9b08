// The shared texts, which are UTF-8, as Qt's strings.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace numcage {

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

inline QStringList ToQStringList(const std::vector<std::string>& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) list << ToQString(line);
  return list;
}

}  // namespace numcage
