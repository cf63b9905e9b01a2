#pragma once
// Writing and reading freedesktop desktop entries (shortcuts and autostart entries).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace platform::host {

using DesktopKeys = std::vector<std::pair<QString, QString>>;

// An Exec value for argv: every argument quoted, so blanks and shell characters stay literal.
QString ExecValue(const QStringList &argv);

// The "[Desktop Entry]" group with the keys in order; values escaped as string values.
QByteArray DesktopEntry(const DesktopKeys &keys);

// The unescaped value of a key of the "[Desktop Entry]" group; nullopt when it is absent.
std::optional<QString> DesktopEntryValue(const QByteArray &entry, const QString &key);

} // namespace platform::host
