#pragma once
// The three settings files share one reader; each target gives it its own layout.

#include "core/data/settings_fields.h"
#include "tests/fuzz/fuzz_check.h"

inline void FuzzSettingsFile(const std::uint8_t *data, std::size_t size, int lastFieldIndex,
                             int textField) {
  const SettingsFields fields =
      ReadSettingsFields(FuzzBytes(data, size), lastFieldIndex, textField);
  FuzzCheck(fields.read >= 0 && fields.read <= lastFieldIndex + 1, "more fields than known");
  FuzzCheck(fields.numbers.size() == static_cast<std::size_t>(fields.read),
            "a field read has no value");
  if (!fields.damaged) {
    const int layout = fields.numbers.front();
    FuzzCheck(fields.read == lastFieldIndex + 1 || layout < 0 || layout == fields.read - 1,
              "the reading ended early without damage");
  }
  if (textField >= 0 && textField < fields.read) {
    FuzzCheck(fields.numbers[static_cast<std::size_t>(textField)] == 0,
              "the text field has a number");
  }
}
