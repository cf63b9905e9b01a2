// The record reader on any bytes: every field read is a value or a RecordError, lines never hold
// a line end, each line is the file's own bytes and reads as it would alone, and a text read from
// a line is written and read back unchanged when it can be written at all.

#include "core/data/data_text.h"
#include "core/data/records.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool Writable(const QString &text) {
  return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) &&
         !text.contains(QLatin1Char('\n'));
}

// Each line read in its own encoding, as it would read alone, and its bytes those of the file, in
// order, between the line ends.
void ReadFieldsOfLines(const QByteArray &bytes) {
  RecordReader file(bytes);
  qsizetype at = 0;
  while (std::optional<RecordReader> line = file.NextLine()) {
    const QString whole = line->Whole();
    FuzzCheck(!whole.contains(QLatin1Char('\r')) && !whole.contains(QLatin1Char('\n')),
              "a line holds a line end");
    const QByteArrayView raw = file.LineBytes();
    FuzzCheck(QByteArrayView(bytes).sliced(at).startsWith(raw),
              "a line's bytes are not the file's");
    at += raw.size();
    at += bytes.mid(at, 2) == "\r\n" ? 2 : (at < bytes.size() ? 1 : 0);
    if (!raw.startsWith("\xef\xbb\xbf") || raw.data() == bytes.constData()) {
      FuzzCheck(DecodeDataText(raw.toByteArray()) == whole, "a line reads other than alone");
    }
    try {
      while (!line->AtEnd()) {
        const QString text = line->Text();
        FuzzCheck(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')),
                  "a field holds a line end");
        if (Writable(text) && !text.startsWith(QLatin1Char(' ')) &&
            !text.endsWith(QLatin1Char(' '))) {
          RecordWriter w;
          w.Text(text).EndRecord();
          FuzzCheck(RecordReader(w.Bytes()).Text() == text, "a written text reads back changed");
        }
      }
    } catch (const RecordError &) {
    }
  }
}

// Fields across the whole file, as the settings readers take them; the first byte chooses which
// field is read as a number.
void ReadFieldsOfFile(const QByteArray &bytes) {
  const unsigned plan = bytes.isEmpty() ? 0u : static_cast<unsigned char>(bytes.front());
  RecordReader file(bytes);
  try {
    for (unsigned i = 0; !file.AtEnd() && i < 100000; ++i) {
      if ((plan >> (i % 8)) & 1u) {
        file.Number();
      } else {
        file.Text();
      }
    }
  } catch (const RecordError &) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes = FuzzBytes(data, size);
  const QString text = DecodeDataText(bytes);
  FuzzCheck(text.size() <= bytes.size(), "a byte gave more than one character");
  FuzzCheck(!text.contains(QChar::ReplacementCharacter) || bytes.contains("\xef\xbf\xbd"),
            "a character was replaced");
  ReadFieldsOfLines(bytes);
  ReadFieldsOfFile(bytes);
  return 0;
}
