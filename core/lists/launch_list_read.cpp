#include "core/lists/launch_list_read.h"

#include "core/data/records.h"
#include "core/lists/launch_list_checks.h"
#include "core/lists/list_files.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

namespace {

// One record as the file holds it; false when the item cannot be kept: its target is gone, or it
// holds what no record can be written back with (only a file edited by hand does), which would
// make every later save of its list fail.
bool Keep(Program &p, int g, const QString &name, const QString &path) {
  return ActionConfirmSafeItem(name, path).isEmpty() && ListTargetExists(p, g, path);
}

} // namespace

void ActionLaunchListGet(Program &p, int g, int last) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGet"), [&] {
    const QString &file = ListFileOf(p, g);
    if (!p.platform.fs.FileExists(file))
      return;
    RecordReader records = RecordReader::Load(p.platform.fs, file);
    const platform::CheckingMany checks(p.platform.fs);
    ListPair &merged = p.lists.ListItem[static_cast<std::size_t>(g)];
    for (int i = 0; i <= last; ++i) {
      const QString name = records.Text();
      const QString path = records.Text();
      if (!Keep(p, g, name, path))
        continue;
      merged.Insert(name, path);
      if (g < StoredGroupCount)
        p.lists.HDDItem[static_cast<std::size_t>(g)].Insert(name, path);
    }
  });
}

void ActionLaunchListGetUSB(Program &p, int g, int last) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ActionLaunchListGetUSB"), [&] {
    const QString &file = ListUSBFileOf(p, g);
    if (!p.platform.fs.FileExists(file))
      return;
    RecordReader records = RecordReader::Load(p.platform.fs, file);
    const platform::CheckingMany checks(p.platform.fs);
    for (int i = 0; i <= last; ++i) {
      const QString name = records.Text();
      QString path = records.Text();
      if (name.isEmpty() || path.isEmpty())
        return;
      if (path.startsWith(QLatin1Char('#')))
        path = p.start.ProgramDriveLetter + path.mid(1);
      if (!Keep(p, g, name, path))
        continue;
      p.lists.USBItem[static_cast<std::size_t>(g)].Insert(name, path);
      p.lists.ListItem[static_cast<std::size_t>(g)].Insert(name, path);
    }
  });
}

void ActionLaunchListsLoad(Program &p) {
  for (int g = 0; g < GroupCount; ++g) {
    if (LastIndexOf(p, g) > -1)
      ActionLaunchListGet(p, g, LastIndexOf(p, g));
  }
  if (p.start.RunningFromRemovable == 0)
    return;
  for (int g = 0; g < StoredGroupCount; ++g) {
    if (LastIndexUSBOf(p, g) > -1)
      ActionLaunchListGetUSB(p, g, LastIndexUSBOf(p, g));
  }
}
