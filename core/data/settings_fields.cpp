#include "core/data/settings_fields.h"

#include "core/data/records.h"

SettingsFields ReadSettingsFields(const QByteArray &bytes, int lastFieldIndex, int textField) {
  SettingsFields fields;
  RecordReader reader(bytes);
  try {
    for (int i = 0; i <= lastFieldIndex; ++i) {
      if (i == textField) {
        fields.text = reader.Text();
        fields.numbers.push_back(0);
      } else {
        fields.numbers.push_back(reader.Number());
      }
      fields.read = i + 1;
      const int layout = fields.numbers.front();
      if (i == layout || layout < 0) {
        break;
      }
    }
  } catch (const RecordError &) {
    fields.numbers.resize(static_cast<std::size_t>(fields.read));
    fields.damaged = true;
  }
  return fields;
}
