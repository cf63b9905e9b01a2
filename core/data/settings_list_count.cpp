/*
 * Sets index to -1 when the list file is absent and not left alone, otherwise from its readable
 * bytes' records.
 */
#include "core/data/settings_list_count.h"

#include "core/data/files_left_alone.h"
#include "core/lists/list_file_records.h"
#include "core/program.h"

void CountListFile(Program &p, const QString &path, int &index) {
  if (!DataFileLeftAlone(p, path) && !p.platform.fs.FileExists(path)) {
    index = -1;
    return;
  }
  if (const std::optional<QByteArray> bytes = ReadDataFile(p, path)) {
    index = CountListRecords(*bytes);
  }
}
