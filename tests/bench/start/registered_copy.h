#pragma once
// A registered copy of the program on drive C: of its own private world, optionally with five
// full lists: its start goes straight to the bar, which stands at 300, 200 pixels.

#include "tests/e2e/program_root.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace bench {

class RegisteredCopy {
public:
  // Places the program built at PEXOLAR_EXE, with lists of `listItems` items each (none for 0).
  explicit RegisteredCopy(int listItems);

  bool Ok() const { return ok_ && root_.isValid(); }
  QString Exe() const { return exe_; }
  QStringList Environment(const QString &display) const {
    return world_.Environment(display).toStringList();
  }
  // A copy that was killed leaves its instance gate behind; a user's next start finds none.
  void ClearRuntime() const;

private:
  QTemporaryDir root_;
  e2e::ProgramRoot world_{root_.path()};
  QString exe_;
  bool ok_ = false;
};

} // namespace bench
