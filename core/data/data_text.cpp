#include "core/data/data_text.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 differs from Latin-1 in 0x80..0x9F only. The five codes it leaves undefined are
// taken as the control characters of the same value, as Windows itself converts them.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar *out = text.data();
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    *out++ = byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
  }
  return text;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

QString DecodeDataText(const QByteArray &bytes) {
  QStringDecoder whole(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = whole(bytes);
  if (!whole.hasError()) {
    return text;
  }
  // A byte order mark is skipped at the start of the file only; further on it is a character.
  QStringDecoder first(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QStringDecoder later(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                   QStringConverter::Flag::ConvertInitialBom);
  text.clear();
  text.reserve(bytes.size());
  qsizetype begin = 0;
  while (begin <= bytes.size()) {
    qsizetype end = begin;
    while (end < bytes.size() && !IsLineEnd(bytes.at(end))) {
      ++end;
    }
    const QByteArrayView line = QByteArrayView(bytes).sliced(begin, end - begin);
    QStringDecoder &utf8 = begin == 0 ? first : later;
    utf8.resetState();
    const QString decoded = utf8(line);
    text += utf8.hasError() ? DecodeWindows1252(line) : decoded;
    if (end < bytes.size()) {
      text += QLatin1Char(bytes.at(end));
    }
    begin = end + 1;
  }
  return text;
}
