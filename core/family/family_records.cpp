/*
 * Parses the family file field by field and the installed-programs list line by line.
 * ReadFamilyFile starts from the caller's record and fills one field a line through
 * ReadFamilyField, so a line that fails leaves that field's earlier value and is saved byte for
 * byte. ReadGuruLines keeps the list's whole bytes and decoded text and stores, for each line,
 * views into them plus its four parsed fields, or none when the line fails.
 */
#include "core/family/family_records.h"

#include "core/data/data_text.h"
#include "core/data/records.h"

namespace {

// Reads field i of a family record from its own line.
void ReadFamilyField(RecordReader &line, FamilyRecord &r, int i) {
  switch (i) {
  case 0:
    r.Version = line.Number();
    if (r.Version < 0) {
      throw RecordError("a version below 0");
    }
    break;
  case 1:
    r.MemberLast = line.Number();
    if (r.MemberLast < -1) {
      throw RecordError("a count of lines below -1");
    }
    break;
  case 2:
    r.Reserved2 = line.Number();
    break;
  case 3:
    r.NickName = line.Text();
    break;
  case 4:
    r.FirstName = line.Text();
    break;
  case 5:
    r.LastName = line.Text();
    break;
  case 6:
    r.Text6 = line.Text();
    break;
  default:
    r.Text7 = line.Text();
    break;
  }
  if (!line.AtEnd()) {
    throw RecordError("a family field line holds more than one field");
  }
}

} // namespace

FamilyFileRead ReadFamilyFile(const QByteArray &bytes, const FamilyRecord &before) {
  FamilyFileRead read{before, 0, {}, false};
  RecordReader file(bytes);
  // A file of version v holds fields 0 to v; one of a newer version is read for the fields known
  // here.
  for (int i = 0; i <= FamilyLastFieldIndex && i <= read.record.Version; ++i) {
    std::optional<RecordReader> line = file.NextRecordLine();
    if (!line) {
      read.cutOff = true;
      break;
    }
    read.fields = i + 1;
    // Parsing into a copy keeps a half-set field out of the record when ReadFamilyField throws.
    FamilyRecord parsed = read.record;
    try {
      ReadFamilyField(*line, parsed, i);
      read.record = parsed;
    } catch (const RecordError &) {
      read.unreadable[i] = file.LineBytes().toByteArray();
      if (i == 0) {
        // The loop bound reads read.record.Version, so this keeps every field known here in reach.
        read.record.Version = FamilyLastFieldIndex;
      }
    }
  }
  return read;
}

GuruLinesRead ReadGuruLines(const QByteArray &bytes, std::optional<int> lastIndex) {
  GuruLinesRead read;
  read.bytes = bytes;
  read.text = DecodeDataText(bytes);
  RecordReader file = RecordReader::OfText(read.text, read.bytes);
  // A line takes some twenty bytes at the least.
  read.lines.reserve(static_cast<std::size_t>(bytes.size() / 20 + 1));
  while (std::optional<RecordReader> line = file.NextRecordLine()) {
    GuruLineRead &entry = read.lines.emplace_back();
    entry.line = line->WholeView();
    entry.bytes = file.LineBytes();
    try {
      GuruLineFields f;
      f.Name = line->TextView();
      f.Tag = line->TextView();
      f.RegDate = line->Number();
      f.Folder = line->TextView();
      if (!line->AtEnd()) {
        throw RecordError("a line of the list holds more than four fields");
      }
      entry.fields = f;
    } catch (const RecordError &) {
      entry.fields.reset();
    }
  }
  // lastIndex 4 asks for five lines: a file of four lines gives 4 <= 4, short of count; no
  // lastIndex never is.
  read.shortOfCount = lastIndex && static_cast<qint64>(read.lines.size()) <= *lastIndex;
  return read;
}
