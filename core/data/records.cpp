#include "core/data/records.h"

#include <limits>

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

QByteArray TrimmedEnd(QByteArray text) {
  while (!text.isEmpty() && text.back() == ' ') {
    text.chop(1);
  }
  return text;
}

} // namespace

RecordWriter &RecordWriter::Text(const QString &text) {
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
  bytes_ += "\r\n";
  inRecord_ = false;
  return *this;
}

RecordWriter &RecordWriter::RawRecord(const QByteArray &record) {
  bytes_ += record;
  return EndRecord();
}

void RecordWriter::Save(platform::FileSystem &fs, const QString &path) const {
  fs.WriteFile(path, bytes_);
}

void RecordWriter::Separate() {
  if (inRecord_) {
    bytes_ += ',';
  }
  inRecord_ = true;
}

RecordReader::RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

RecordReader RecordReader::Load(platform::FileSystem &fs, const QString &path) {
  return RecordReader(fs.ReadFile(path));
}

QByteArray RecordReader::RawSince(qsizetype offset) const {
  QByteArray raw = bytes_.mid(offset, pos_ - offset);
  if (raw.endsWith("\r\n")) {
    raw.chop(2);
  } else if (raw.endsWith('\r') || raw.endsWith('\n') || raw.endsWith(',')) {
    raw.chop(1);
  }
  return raw;
}

QString RecordReader::Text() {
  bool quoted = false;
  QByteArray field = Field(quoted);
  return QString::fromUtf8(quoted ? field : TrimmedEnd(field));
}

int RecordReader::Number() {
  bool quoted = false;
  const QByteArray field = TrimmedEnd(Field(quoted));
  if (field.isEmpty()) {
    return 0;
  }
  const bool negative = field.front() == '-';
  if (negative && field.size() == 1) {
    throw RecordError("a number field holds no digits");
  }
  long long value = 0;
  for (qsizetype i = negative ? 1 : 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c < '0' || c > '9') {
      throw RecordError("a number field holds something other than digits");
    }
    value = value * 10 + (c - '0');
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

QByteArray RecordReader::Field(bool &quoted) {
  while (pos_ < bytes_.size() && bytes_[pos_] == ' ') {
    ++pos_;
  }
  if (AtEnd()) {
    throw RecordError("read past the end of the file");
  }
  QByteArray field;
  quoted = bytes_[pos_] == '"';
  if (quoted) {
    const qsizetype close = bytes_.indexOf('"', pos_ + 1);
    if (close < 0) {
      throw RecordError("a quoted field runs past the end of the file");
    }
    field = bytes_.mid(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    // Whatever follows the closing quote up to the field's end is not part of the value.
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !AtLineEnd()) {
      ++pos_;
    }
  } else {
    const qsizetype start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !AtLineEnd()) {
      ++pos_;
    }
    field = bytes_.mid(start, pos_ - start);
  }
  SkipFieldEnd();
  return field;
}

void RecordReader::SkipFieldEnd() {
  if (AtEnd()) {
    return;
  }
  if (bytes_[pos_] == ',') {
    ++pos_;
    return;
  }
  // CR LF, a bare LF or a bare CR is one line end.
  if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
      ++pos_;
    }
    return;
  }
  ++pos_;
}

bool RecordReader::AtLineEnd() const { return pos_ < bytes_.size() && IsLineEnd(bytes_[pos_]); }
