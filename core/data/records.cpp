/*
 * Writes and reads comma-separated records of quoted text and integer fields, one record per CR LF
 * line. RecordWriter appends fields to a byte buffer and saves it whole. RecordReader decodes the
 * bytes once and walks the text. NextLine hands out a reader bounded to one line and tracks that
 * line's byte range. Text and Number each consume one field with its comma or line end.
 */
#include "core/data/records.h"

#include "core/data/data_text.h"

#include <algorithm>
#include <limits>

namespace {

bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// CR LF, a bare LF or a bare CR is one line end; pos stands on it, or at end.
template <class Text> void SkipLineEnd(const Text &text, qsizetype &pos, qsizetype end) {
  // Run on both the decoded text and the raw bytes, so a line end counts alike in each.
  if (pos < end && text.at(pos) == u'\r') {
    ++pos;
    if (pos < end && text.at(pos) == u'\n') {
      ++pos;
    }
  } else if (pos < end) {
    ++pos;
  }
}

QStringView TrimmedEnd(QStringView text) {
  while (!text.isEmpty() && text.back() == QLatin1Char(' ')) {
    text.chop(1);
  }
  return text;
}

} // namespace

RecordWriter &RecordWriter::Text(const QString &text) {
  // The writer has no escape, so a quote or line end inside would end the field early when read.
  if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r')) ||
      text.contains(QLatin1Char('\n'))) {
    throw RecordError("a text field cannot hold a double quote or a line end");
  }
  Separate();
  bytes_ += '"';
  bytes_ += text.toUtf8();
  bytes_ += '"';
  return *this;
}

RecordWriter &RecordWriter::Number(int number) {
  Separate();
  bytes_ += QByteArray::number(number);
  return *this;
}

RecordWriter &RecordWriter::EndRecord() {
  // Lowering inRecord_ makes the next field start without a comma.
  bytes_ += "\r\n";
  inRecord_ = false;
  return *this;
}

// The line is appended as given, unchecked, then ended like any record.
RecordWriter &RecordWriter::RawRecord(QByteArrayView line) {
  bytes_ += line;
  return EndRecord();
}

void RecordWriter::Save(platform::FileSystem &fs, const QString &path) const {
  fs.WriteFile(path, bytes_);
}

void RecordWriter::Separate() {
  // Every field but a record's first gets a comma before it: Text, Number, Number gives "a",1,2.
  if (inRecord_) {
    bytes_ += ',';
  }
  inRecord_ = true;
}

RecordReader::RecordReader(const QByteArray &bytes)
    : RecordReader(DecodeDataText(bytes), bytes, 0, -1, false) {}

RecordReader::RecordReader(QString text, QByteArray bytes, qsizetype begin, qsizetype end,
                           bool line)
    : text_(std::move(text)), bytes_(std::move(bytes)), begin_(begin), pos_(begin),
      end_(end < 0 ? text_.size() : end), line_(line) {}

RecordReader RecordReader::Load(platform::FileSystem &fs, const QString &path) {
  return RecordReader(fs.ReadFile(path));
}

RecordReader RecordReader::OfText(const QString &text, const QByteArray &bytes) {
  return RecordReader(text, bytes, 0, text.size(), false);
}

std::optional<RecordReader> RecordReader::NextLine() {
  // Once the text is used up, the answer is nullopt; a final line end leaves no empty line behind.
  if (pos_ >= end_) {
    return std::nullopt;
  }
  const qsizetype begin = pos_;
  while (pos_ < end_ && !IsLineEnd(text_.at(pos_))) {
    ++pos_;
  }
  const qsizetype end = pos_;
  SkipLineEnd(text_, pos_, end_);
  // The same line among the bytes: decoding keeps every line end where it stands.
  lineBytesBegin_ = bytePos_;
  // bytePos_ walks the raw bytes in step, so lineBytesBegin_ and lineEndBytes_ give this line's
  // bytes and the length of its line end, 2 for CR LF.
  while (bytePos_ < bytes_.size() && !IsLineEnd(QLatin1Char(bytes_.at(bytePos_)))) {
    ++bytePos_;
  }
  const qsizetype lineEnd = bytePos_;
  SkipLineEnd(bytes_, bytePos_, bytes_.size());
  lineEndBytes_ = bytePos_ - lineEnd;
  fieldPending_ = false;
  // The line reader shares the text, with empty bytes, and stops before the line end.
  return RecordReader(text_, QByteArray(), begin, end, true);
}

std::optional<RecordReader> RecordReader::NextRecordLine() {
  // A line holding only byte order marks shows nothing either; written back first in a file, its
  // first mark would read as the file's own.
  const auto blank = [](const RecordReader &l) {
    const QStringView text = l.WholeView();
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QChar(0xFEFF); });
  };
  std::optional<RecordReader> line = NextLine();
  // all_of holds on an empty line, so empty lines are skipped too.
  while (line && blank(*line)) {
    line = NextLine();
  }
  return line;
}

QString RecordReader::Text() { return TextView().toString(); }

QStringView RecordReader::TextView() {
  bool quoted = false;
  const QStringView field = Field(quoted);
  // Unquoted text loses its trailing spaces; quoted text keeps them.
  return quoted ? field : TrimmedEnd(field);
}

int RecordReader::Number() {
  bool quoted = false;
  const QStringView field = TrimmedEnd(Field(quoted));
  if (field.isEmpty()) {
    return 0;
  }
  const bool negative = field.front() == QLatin1Char('-');
  if (negative && field.size() == 1) {
    throw RecordError("a number field holds no digits");
  }
  long long value = 0;
  for (qsizetype i = negative ? 1 : 0; i < field.size(); ++i) {
    const char16_t c = field[i].unicode();
    if (c < u'0' || c > u'9') {
      throw RecordError("a number field holds something other than digits");
    }
    value = value * 10 + (c - u'0');
    // The limit is INT_MAX + 1, so -2147483648 fits before the sign is applied; a positive
    // 2147483648 is caught below.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
      throw RecordError("a number field is too large");
    }
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<int>::max()) {
    throw RecordError("a number field is too large");
  }
  return static_cast<int>(value);
}

QStringView RecordReader::Field(bool &quoted) {
  while (pos_ < end_ && text_.at(pos_) == QLatin1Char(' ')) {
    ++pos_;
  }
  // After a comma on a line, one empty field may still be read at its end: "1," gives 1, then an
  // empty field that reads as 0.
  if (pos_ >= end_ && !(line_ && fieldPending_)) {
    throw RecordError("read past the end of the file");
  }
  fieldPending_ = false;
  QStringView field;
  quoted = pos_ < end_ && text_.at(pos_) == QLatin1Char('"');
  if (quoted) {
    qsizetype close = pos_ + 1;
    while (close < end_ && text_.at(close) != QLatin1Char('"') && !IsLineEnd(text_.at(close))) {
      ++close;
    }
    if (close >= end_ || text_.at(close) != QLatin1Char('"')) {
      throw RecordError("a quoted field does not close on its line");
    }
    field = QStringView(text_).sliced(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    // Only blanks may follow the closing quote: anything else was meant to be part of the value,
    // which would be cut short.
    while (!AtFieldEnd()) {
      if (!IsBlank(text_.at(pos_))) {
        throw RecordError("text follows the closing quote of a field");
      }
      ++pos_;
    }
  } else {
    const qsizetype start = pos_;
    // An unquoted field runs to the next comma, line end or range end, quotes included.
    while (!AtFieldEnd()) {
      ++pos_;
    }
    field = QStringView(text_).sliced(start, pos_ - start);
  }
  SkipFieldEnd();
  return field;
}

bool RecordReader::AtFieldEnd() const {
  return pos_ >= end_ || text_.at(pos_) == QLatin1Char(',') || IsLineEnd(text_.at(pos_));
}

void RecordReader::SkipFieldEnd() {
  if (pos_ >= end_) {
    return;
  }
  if (text_.at(pos_) == QLatin1Char(',')) {
    ++pos_;
    fieldPending_ = true;
    return;
  }
  // A line end is consumed without raising fieldPending_, so in a whole-file reader the next field
  // starts on the next line.
  SkipLineEnd(text_, pos_, end_);
}
