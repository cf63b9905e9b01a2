#pragma once
// The shell object in memory. Shortcuts land as files in the fake file system, so deleting one
// later works as on the real host; the registry holds only the values of the Run key.

#include "platform/platform.h"
#include "tests/support/fake/fake_file_system.h"
#include "tests/support/fake/fake_recorder.h"

#include <map>

namespace platform::fake {

class FakeShell : public Shell, public Recorder {
public:
  explicit FakeShell(FakeFileSystem &fs);

  // Name ("Desktop", ...) -> Windows path without a trailing "\"; looked up ignoring case.
  std::map<QString, QString> specialFolders;
  // The ending of shortcut files: this host's.
  QString shortcutExtension = QStringLiteral(".desktop");
  // Every shortcut saved, in order.
  std::vector<Shortcut> shortcuts;
  // Full value name ("HKEY_CURRENT_USER\SOFTWARE\...\Run\Tolvane Pexolar") -> text.
  std::map<QString, QString> registry;

  QString SpecialFolders(const QString &name) override;
  QString ShortcutExtension() override { return shortcutExtension; }
  void SaveShortcut(const Shortcut &shortcut) override;
  QString RegRead(const QString &name) override;
  void RegWrite(const QString &name, const QString &value) override;
  void RegDelete(const QString &name) override;

  static const QString RunKey; // "HKEY_CURRENT_USER\SOFTWARE\Microsoft\Windows\CurrentVersion\Run"

private:
  // The registry entry for a value of the Run key; throws for any other key.
  std::map<QString, QString>::iterator Value(const QString &name);

  FakeFileSystem &fs_;
};

} // namespace platform::fake
