#pragma once
// The shell object on the host: special folders are the XDG folders, shortcuts are desktop
// entries, and the values of the Run key are XDG autostart entries.

#include "platform/platform.h"

namespace platform::host {

class HostShell : public Shell {
public:
  explicit HostShell(const Drives &drives);

  QString SpecialFolders(const QString &name) override;
  QString ShortcutExtension() override;
  void SaveShortcut(const Shortcut &shortcut) override;
  QString RegRead(const QString &name) override;
  void RegWrite(const QString &name, const QString &value) override;
  void RegDelete(const QString &name) override;

private:
  // The autostart entry that stands for a value of the Run key; throws for any other name.
  QString AutostartEntry(const QString &name) const;

  const Drives &drives_;
};

} // namespace platform::host
