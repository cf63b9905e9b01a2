#include "core/data/settings_list_count.h"

#include "core/data/records.h"
#include "core/lists/list_damage.h"
#include "core/lists/list_file_records.h"
#include "core/program.h"

bool CountListFile(Program &p, const QString &path, int &index) {
  try {
    index = p.platform.fs.FileExists(path) ? CountListRecords(p.platform.fs.ReadFile(path)) : -1;
    return true;
  } catch (const platform::Failure &) {
    MarkListFileDamaged(p, path);
    return false;
  }
}
