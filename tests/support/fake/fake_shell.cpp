/*
 * Answers special-folder lookups from a map, saves shortcuts as text files in the shared
 * FakeFileSystem, and keeps values of the Run key in a map. Each call is recorded first. The
 * registry calls then accept only names that are direct values of the Run key, matched ignoring
 * case.
 */
#include "tests/support/fake/fake_shell.h"

namespace platform::fake {

const QString FakeShell::RunKey =
    QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");

namespace {

bool IsRunValue(const QString &name) {
  const QString prefix = FakeShell::RunKey + QLatin1Char('\\');
  // "...\Run\Pexolar" passes. "...\Run\" fails because it has no value name, and "...\Run\A\B"
  // fails because it names a subkey.
  return name.startsWith(prefix, Qt::CaseInsensitive) && name.size() > prefix.size() &&
         !name.mid(prefix.size()).contains(QLatin1Char('\\'));
}

} // namespace

FakeShell::FakeShell(FakeFileSystem &fs) : fs_(fs) {}

QString FakeShell::SpecialFolders(const QString &name) {
  Record(QStringLiteral("SpecialFolders"), name);
  for (const auto &[known, path] : specialFolders) {
    if (known.compare(name, Qt::CaseInsensitive) == 0) {
      return path;
    }
  }
  // An unknown name gives an empty string rather than a failure.
  return {};
}

void FakeShell::SaveShortcut(const Shortcut &shortcut) {
  Record(QStringLiteral("SaveShortcut"), shortcut.FullName);
  const auto cut = shortcut.FullName.lastIndexOf(QLatin1Char('\\'));
  // Fails when the name has no folder part, when that folder is missing, or when a folder stands
  // at the name itself. An existing file is overwritten, and its content becomes the target path.
  if (cut < 0 || !fs_.HasFolder(shortcut.FullName.left(cut)) || fs_.HasFolder(shortcut.FullName)) {
    throw Failure(("cannot save the shortcut " + shortcut.FullName).toStdString());
  }
  fs_.PutText(shortcut.FullName, shortcut.TargetPath);
  shortcuts.push_back(shortcut);
}

std::map<QString, QString>::iterator FakeShell::Value(const QString &name) {
  if (!IsRunValue(name)) {
    throw Failure(("no such registry key: " + name).toStdString());
  }
  // A linear scan, because the map orders and finds its keys case-sensitively.
  for (auto it = registry.begin(); it != registry.end(); ++it) {
    if (it->first.compare(name, Qt::CaseInsensitive) == 0) {
      return it;
    }
  }
  return registry.end();
}

QString FakeShell::RegRead(const QString &name) {
  Record(QStringLiteral("RegRead"), name);
  const auto found = Value(name);
  if (found == registry.end()) {
    throw Failure(("no such registry value: " + name).toStdString());
  }
  return found->second;
}

void FakeShell::RegWrite(const QString &name, const QString &value) {
  Record(QStringLiteral("RegWrite"), name);
  const auto found = Value(name);
  if (found == registry.end()) {
    // A new value is stored under the name as spelled here. Rewriting an existing value keeps the
    // first spelling.
    registry[name] = value;
  } else {
    found->second = value;
  }
}

void FakeShell::RegDelete(const QString &name) {
  Record(QStringLiteral("RegDelete"), name);
  const auto found = Value(name);
  if (found == registry.end()) {
    throw Failure(("no such registry value: " + name).toStdString());
  }
  registry.erase(found);
}

} // namespace platform::fake
