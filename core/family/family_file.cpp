#include "core/family/family.h"

#include "core/data/damaged_copy.h"
#include "core/data/file_saves.h"
#include "core/data/files_left_alone.h"
#include "core/data/records.h"
#include "core/family/family_internal.h"
#include "core/family/family_records.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

FamilyRecord FamilyMirrorRecord(const Program &p, int memberLast) {
  const FamilyState &f = p.family;
  return {FamilyLastFieldIndex, memberLast,     f.FamilyReserved2, f.UserNickName,
          f.UserFirstName,      f.UserLastName, f.FamilyText6,     f.FamilyText7};
}

FamilyRecord &FamilyRecordToWrite(Program &p) {
  return p.start.StartingUp ? p.family.FamilyRecordRead : p.family.FamilyRecordSaved;
}

FamilyRecord FamAAGetFamilyInfo(Program &p, FamilyRecord &record, FamilyFileFound &found) {
  FamilyState &f = p.family;
  // Until it is read, the file counts as unread: it is not written over unless it can be kept.
  found = FamilyFileFound::Unread;
  f.FamilyFileDamaged = -1;
  bool complete = false;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamAAGetFamilyInfo"), [&] {
    f.FamilyLinesUnread.clear();
    // The fields the file does not hold, and a field that cannot be read, keep the mirrors'
    // values; the line of an unreadable one is written back as it stands.
    FamilyRecord before = FamilyMirrorRecord(p, f.FamilyLast);
    before.Version = record.Version;
    // A file that cannot be read is left alone, unread.
    const std::optional<QByteArray> bytes = ReadDataFile(p, p.settings.FamilyFilePath);
    if (!bytes) {
      return;
    }
    const FamilyFileRead read = ReadFamilyFile(*bytes, before);
    f.FamilyLinesUnread = read.unreadable;
    record = read.record;
    f.FamilyLast = record.MemberLast;
    f.FamilyReserved2 = record.Reserved2;
    f.UserNickName = record.NickName;
    f.UserFirstName = record.FirstName;
    f.UserLastName = record.LastName;
    f.FamilyText6 = record.Text6;
    f.FamilyText7 = record.Text7;
    if (read.cutOff) {
      found = FamilyFileFound::CutOff;
      throw RecordError("the family file ends before its last field");
    }
    found = read.unreadable.empty() ? FamilyFileFound::Sound : FamilyFileFound::Damaged;
    f.FamilyFileDamaged = read.unreadable.empty() ? 0 : -1;
    complete = true;
  });
  return complete ? record : FamilyRecord{};
}

FamilyRecord FamilyDataAddNew(Program &p, const FamilyRecord &record) {
  const FamilyRecord mirrors = FamilyMirrorRecord(p, p.family.FamilyLast);
  const auto from = [&](int field) -> const FamilyRecord & {
    return record.Version >= field ? record : mirrors;
  };
  return {FamilyLastFieldIndex, from(1).MemberLast, from(2).Reserved2, from(3).NickName,
          from(4).FirstName,    from(5).LastName,   from(6).Text6,     from(7).Text7};
}

void FamAASaveFamilyInfo(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamAASaveFamilyInfo"), [&] {
    // Nothing of this run is kept, as the user was told.
    if (p.start.DataFolderReadOnly || DataFileLeftAlone(p, p.settings.FamilyFilePath)) {
      return;
    }
    FamilyState &f = p.family;
    if (f.FamilyRecordSaved == f.FamilyRecordRead && !f.FamilyWriteRefused) {
      return;
    }
    const FamilyRecord r = FamilyRecordToWrite(p);
    // A line that could not be read goes back as it stood, unless its field was given a value.
    const auto unread = [&](int field, bool untouched) -> const QByteArray * {
      const auto line = f.FamilyLinesUnread.find(field);
      return untouched && line != f.FamilyLinesUnread.end() ? &line->second : nullptr;
    };
    RecordWriter w;
    w.Number(FamilyLastFieldIndex).EndRecord();
    w.Number(r.MemberLast).EndRecord();
    if (const QByteArray *line = unread(2, r.Reserved2 == -1)) {
      w.RawRecord(*line);
    } else {
      w.Number(r.Reserved2).EndRecord();
    }
    const QString FamilyRecord::*texts[] = {&FamilyRecord::NickName, &FamilyRecord::FirstName,
                                            &FamilyRecord::LastName, &FamilyRecord::Text6,
                                            &FamilyRecord::Text7};
    for (int field = 3; field <= FamilyLastFieldIndex; ++field) {
      const QString &text = r.*texts[field - 3];
      if (const QByteArray *line = unread(field, text.isEmpty())) {
        w.RawRecord(*line);
      } else {
        w.Text(text).EndRecord();
      }
    }
    const bool saved = SaveDataFile(p, p.settings.FamilyFilePath, [&] {
      KeepDamagedCopyOnce(p.platform.fs, p.settings.FamilyFilePath, f.FamilyFileDamaged);
      w.Save(p.platform.fs, p.settings.FamilyFilePath);
    });
    f.FamilyRecordSaved = r;
    f.FamilyRecordRead = r;
    f.FamilyWriteRefused = saved ? 0 : -1;
  });
}
