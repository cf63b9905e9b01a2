/*
 * Reads a settings file one field a line, reading fields 0 to the smaller of field 0's layout and
 * lastFieldIndex; a line that cannot be read costs only its own field and marks the file damaged.
 */
#include "core/data/settings_fields.h"

#include "core/data/records.h"

#include <algorithm>
#include <optional>

SettingsFields ReadSettingsFields(const QByteArray &bytes, int lastFieldIndex, int textField) {
  SettingsFields fields;
  RecordReader file(bytes);
  int last = lastFieldIndex;
  for (int i = 0; i <= last; ++i) {
    std::optional<RecordReader> line = file.NextLine();
    if (!line) {
      fields.damaged = true;
      break;
    }
    int number = 0;
    try {
      if (i == textField) {
        fields.text = line->Text();
      } else {
        number = line->Number();
      }
      if (!line->AtEnd()) {
        throw RecordError("a settings line holds more than one field");
      }
    } catch (const RecordError &) {
      fields.unreadable.insert(i);
      fields.damaged = true;
      number = i == 0 ? lastFieldIndex : 0;
    }
    fields.numbers.push_back(number);
    fields.read = i + 1;
    // A negative layout holds no field after it.
    if (i == 0) {
      // Layout 3 with lastFieldIndex 5 reads fields 0 to 3; layout -1 ends the loop after field 0.
      last = std::min(number, lastFieldIndex);
    }
  }
  return fields;
}
