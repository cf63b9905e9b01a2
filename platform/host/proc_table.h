#pragma once
// The kernel's process table as /proc shows it, or a folder laid out the same way.

#include "platform/platform.h"

#include <QString>

#include <optional>
#include <vector>

namespace platform::host {

class ProcTable {
public:
  explicit ProcTable(QString root = QStringLiteral("/proc"));

  // Every process whose entry could be read: one that ends while the table is walked is left
  // out. nullopt when the table itself cannot be read.
  std::optional<std::vector<System::Process>> List() const;

  // Where the process's exe link points, as the kernel writes it (with its " (deleted)" mark);
  // "" when the link cannot be read.
  QString ExeLink(int pid) const;

private:
  QString root_;
};

// The link's target without the kernel's mark for an executable deleted since it started.
QString WithoutDeletedMark(const QString &link);

// True when the kernel marked the link's target as deleted.
bool HasDeletedMark(const QString &link);

} // namespace platform::host
