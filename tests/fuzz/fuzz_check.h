#pragma once
// What every fuzz target shares: its entry point, and a check that stops the run loudly, so that
// libFuzzer (or the replay of the seed corpus) reports the input that broke it.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

inline QByteArray FuzzBytes(const std::uint8_t *data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// A count given to a reader: four bytes, big-endian, so that every 32-bit count can be asked for,
// its limits among them.
inline std::int32_t FuzzCount(const std::uint8_t *data) {
  const std::uint32_t bits = (std::uint32_t{data[0]} << 24) | (std::uint32_t{data[1]} << 16) |
                             (std::uint32_t{data[2]} << 8) | std::uint32_t{data[3]};
  return static_cast<std::int32_t>(bits);
}

// The lines a reader finds in a file: CR LF, a bare LF or a bare CR ends one. A file that holds
// nothing but a byte order mark holds no line.
inline int FuzzLineCount(const QByteArray &bytes) {
  if (bytes == "\xef\xbb\xbf") {
    return 0;
  }
  int lines = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++lines;
    }
  }
  const bool lastEnded = !bytes.isEmpty() && (bytes.back() == '\r' || bytes.back() == '\n');
  return lines + (bytes.isEmpty() || lastEnded ? 0 : 1);
}

// The lines that hold anything, as the readers of records count them: an empty line is no
// record. A byte order mark at the start belongs to no line.
inline int FuzzRecordLineCount(const QByteArray &bytes) {
  int lines = 0;
  const qsizetype size = bytes.size();
  qsizetype begin = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
  for (qsizetype i = begin; i <= size; ++i) {
    if (i < size && bytes[i] != '\r' && bytes[i] != '\n') {
      continue;
    }
    // An empty line, or one holding only byte order marks, is no record.
    const QByteArray line = bytes.mid(begin, i - begin);
    if (line.size() % 3 != 0 || line.count("\xef\xbb\xbf") != line.size() / 3) {
      ++lines;
    }
    if (i + 1 < size && bytes[i] == '\r' && bytes[i + 1] == '\n') {
      ++i;
    }
    begin = i + 1;
  }
  return lines;
}

inline void FuzzCheck(bool holds, const char *what) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}
