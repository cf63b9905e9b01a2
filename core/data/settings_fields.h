#pragma once
// The fields of a settings file (Set.Tolvane, COMData.Tolvane, USBData.Tolvane), one a line.
// Field 0 is the file's layout, the index of its last field: reading stops after that field or
// after the last field this program knows, whichever comes first, and a negative layout holds no
// field after it. A field that cannot be read, or a file that ends before the layout's last known
// field, ends the reading there: the fields before it stand.

#include <QByteArray>
#include <QString>

#include <vector>

struct SettingsFields {
  int read = 0;             // fields 0 to read - 1 were read
  std::vector<int> numbers; // by field, for the fields read; the text field's entry is 0
  QString text;             // the one text field, when it was read
  bool damaged = false;     // the reading ended before the layout's last known field
};

// lastFieldIndex: the last field this program knows; textField: the index of the one text field,
// or -1 for none.
SettingsFields ReadSettingsFields(const QByteArray &bytes, int lastFieldIndex, int textField = -1);
