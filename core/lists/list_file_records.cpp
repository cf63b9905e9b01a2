#include "core/lists/list_file_records.h"

#include "core/data/data_text.h"
#include "core/data/records.h"

#include <optional>

namespace {

std::optional<RecordReader> NextRecord(RecordReader &file) {
  std::optional<RecordReader> line = file.NextLine();
  while (line && line->Empty()) {
    line = file.NextLine();
  }
  return line;
}

std::optional<ListFileRecord> ParseRecord(RecordReader &line) {
  try {
    ListFileRecord record{line.Text(), line.Text(), line.WholeView()};
    const QLatin1Char quote('"');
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
  result.text = DecodeDataText(bytes);
  RecordReader file = RecordReader::OfText(result.text);
  while (std::optional<RecordReader> line = NextRecord(file)) {
    if (std::optional<ListFileRecord> record = ParseRecord(*line)) {
      result.readable.push_back(std::move(*record));
    } else {
      result.broken = true;
    }
  }
  return result;
}

int CountListRecords(const QByteArray &bytes) {
  RecordReader file(bytes);
  int last = -1;
  while (NextRecord(file)) {
    ++last;
  }
  return last;
}
