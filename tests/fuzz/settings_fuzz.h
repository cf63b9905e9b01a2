#pragma once
// The three settings files share one reader; each target gives it its own layout.

#include "core/data/records.h"
#include "core/data/settings_fields.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>

inline void FuzzSettingsFile(const std::uint8_t *data, std::size_t size, int lastFieldIndex,
                             int textField) {
  const QByteArray bytes = FuzzBytes(data, size);
  const SettingsFields fields = ReadSettingsFields(bytes, lastFieldIndex, textField);
  FuzzCheck(fields.read >= 0 && fields.read <= lastFieldIndex + 1, "more fields than known");
  FuzzCheck(fields.numbers.size() == static_cast<std::size_t>(fields.read),
            "a field read has no value");
  for (const int field : fields.unreadable) {
    FuzzCheck(field >= 0 && field < fields.read, "an unreadable field the file does not hold");
    FuzzCheck(fields.numbers[static_cast<std::size_t>(field)] == (field == 0 ? lastFieldIndex : 0),
              "an unreadable field has a value");
  }
  FuzzCheck(fields.damaged || fields.unreadable.empty(), "an unreadable field is no damage");
  // A field that cannot be read costs no field after it: the file is read as far as its layout
  // goes, or as this program's when the layout tells nothing, or to its end.
  if (fields.read > 0) {
    const int layout = fields.numbers.front();
    const int asked = layout < 0 ? 1 : std::min(layout, lastFieldIndex) + 1;
    FuzzCheck(fields.read == std::min(asked, FuzzLineCount(bytes)),
              "the reading ended before the layout's last field or the file's end");
    FuzzCheck(fields.damaged == (!fields.unreadable.empty() || fields.read < asked),
              "damage found where there is none, or none found");
  }
  if (textField >= 0 && textField < fields.read) {
    FuzzCheck(fields.numbers[static_cast<std::size_t>(textField)] == 0,
              "the text field has a number");
  }
}
