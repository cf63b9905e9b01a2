/*
 * Splits a list file's bytes into records with RecordReader, keeping each parsable name and path
 * with a view of its raw line and flagging the rest as broken.
 */
#include "core/lists/list_file_records.h"

#include "core/data/records.h"

#include <optional>

namespace {

std::optional<ListFileRecord> ParseRecord(RecordReader &line, QByteArrayView bytes) {
  try {
    ListFileRecord record{line.Text(), line.Text(), bytes};
    const QLatin1Char quote('"');
    // Leftover fields or a quote inside a decoded field break the line; a RecordError from a
    // malformed field does the same through the catch.
    if (!line.AtEnd() || record.name.contains(quote) || record.path.contains(quote)) {
      return std::nullopt;
    }
    return record;
  } catch (const RecordError &) {
    return std::nullopt;
  }
}

} // namespace

ListFileRecords ReadListRecords(const QByteArray &bytes) {
  ListFileRecords result;
  // The reader shares the bytes, so the lines' views stay valid while the result holds them.
  result.bytes = bytes;
  RecordReader file(result.bytes);
  while (std::optional<RecordReader> line = file.NextRecordLine()) {
    if (std::optional<ListFileRecord> record = ParseRecord(*line, file.LineBytes())) {
      result.readable.push_back(std::move(*record));
    } else {
      result.broken = true;
    }
  }
  return result;
}

int CountListRecords(const QByteArray &bytes) {
  RecordReader file(bytes);
  // Starting at -1, three lines, broken ones included, give 2.
  int last = -1;
  while (file.NextRecordLine()) {
    ++last;
  }
  return last;
}
