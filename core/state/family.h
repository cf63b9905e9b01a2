#pragma once
// The program family: the user's names kept in the family file Brenmoor.Tolvane, and the table of
// the maker's programs built from the installed-programs list Guru.Tolvane. Flags hold -1 or 0.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <map>
#include <vector>

// Brenmoor.Tolvane, one field a line. A record with every field 0 or empty is the empty record.
struct FamilyRecord {
  int Version = 0;
  int MemberLast = 0; // index of the list's last line; -1 when it holds none
  int Reserved2 = 0;
  QString NickName;
  QString FirstName;
  QString LastName;
  QString Text6;
  QString Text7;
  bool operator==(const FamilyRecord &) const = default;
};
constexpr int FamilyLastFieldIndex = 7;

// One line of Guru.Tolvane: "Name","Tag",RegDate,"Folder".
struct FamilyMember {
  QString Name; // also the executable's base name
  QString Tag;
  int RegDate = 0;
  QString Folder;  // ends in "\"; "#" for the drive letter of a removable drive in the file
  QString ExePath; // Folder + Name + ".exe", in memory only
};

// A line of the list that stays out of the table, because its program is missing now (another
// program on an unplugged drive) or because it cannot be read: it is written back unchanged, in
// its place, whenever the list is.
struct GuruLineKept {
  int Position = 0; // index among the lines of the list as read
  QByteArray Line;  // the record as the file held it, byte for byte, without its line end
};

struct FamilyState {
  FamilyRecord FamilyRecordRead;
  FamilyRecord FamilyRecordSaved;

  QString UserNickName;
  QString UserFirstName;
  QString UserLastName;
  int FamilyReserved2 = -1;
  QString FamilyText6;
  QString FamilyText7;
  // Lines of the family file that could not be read, by field: written back as they stand while
  // the field keeps the value the reader left in it.
  std::map<int, QByteArray> FamilyLinesUnread;
  // The family file as read was damaged (a line that could not be read, cut off) or could not be
  // read at all: it is kept as a damaged copy before it is first written over (-1); or it is
  // sound (0).
  int FamilyFileDamaged = 0;
  // The system refused the last write of the family file: the record stands in FamilyRecordSaved
  // and is written with the next change.
  int FamilyWriteRefused = 0;

  // The programs of the list whose executable exists, in list order, entries 0 to FamilyLast.
  std::vector<FamilyMember> FamilyTable;
  int FamilyLast = -1;
  int FamilyMyIndex = -1;
  std::vector<GuruLineKept> GuruLinesKept;

  int InFamily = 0;
  int AppMoved = 0;
  int GuruNeedsRewrite = 0;
  // The system refused the list's last write: it is tried again with the next change.
  int GuruWriteRefused = 0;
  int AgreementAccepted = 0;

  QDate Today;
  int TodayCode = 0;
};
