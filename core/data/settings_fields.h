#pragma once
// The fields of a settings file (Set.Tolvane, COMData.Tolvane, USBData.Tolvane), one a line.
// Field 0 is the file's layout, the index of its last field: reading stops after that field or
// after the last field this program knows, whichever comes first, and a negative layout holds no
// field after it. Each field stands on its own line: one that cannot be read (a stray quote, a
// number too large, more than one field) costs that field only, and the lines after it are read.
// A layout that cannot be read tells nothing: the file is read as far as this program's own
// layout goes.

#include <QByteArray>
#include <QString>

#include <set>
#include <vector>

struct SettingsFields {
  int read = 0;             // the file holds fields 0 to read - 1
  std::vector<int> numbers; // by field, for the fields read; 0 for the text field and those unread
  QString text;             // the one text field, when it was read
  std::set<int> unreadable; // fields the file holds that could not be read
  // A field could not be read, or the file ends before the layout's last known field.
  bool damaged = false;
};

// lastFieldIndex: the last field this program knows; textField: the index of the one text field,
// or -1 for none. A layout that tells nothing is given as lastFieldIndex.
SettingsFields ReadSettingsFields(const QByteArray &bytes, int lastFieldIndex, int textField = -1);
