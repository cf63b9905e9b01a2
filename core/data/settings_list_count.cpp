#include "core/data/settings_list_count.h"

#include "core/data/records.h"
#include "core/program.h"

int ListFileLastIndex(Program &p, const QString &path) {
  if (!p.platform.fs.FileExists(path)) {
    return -1;
  }
  RecordReader reader = RecordReader::Load(p.platform.fs, path);
  int last = -1;
  try {
    while (!reader.AtEnd()) {
      reader.Text();
      reader.Text();
      ++last;
    }
  } catch (const RecordError &) {
    // An unfinished last record is not counted: its list stops reading before it.
  }
  return last;
}
