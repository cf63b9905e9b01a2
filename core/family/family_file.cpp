#include "core/family/family.h"

#include "core/data/records.h"
#include "core/family/family_internal.h"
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

FamilyRecord FamAAGetFamilyInfo(Program &p, FamilyRecord &record, bool &broken) {
  broken = false;
  bool complete = false;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamAAGetFamilyInfo"), [&] {
    FamilyState &f = p.family;
    RecordReader reader = RecordReader::Load(p.platform.fs, p.settings.FamilyFilePath);
    try {
      // A file of version v holds fields 0 to v; one of a newer version is read for the fields
      // known here, and a negative version holds no field after it.
      record.Version = reader.Number();
      const auto holds = [&](int field) { return record.Version >= field; };
      if (holds(1)) {
        f.FamilyLast = record.MemberLast = reader.Number();
      }
      if (holds(2)) {
        f.FamilyReserved2 = record.Reserved2 = reader.Number();
      }
      if (holds(3)) {
        f.UserNickName = record.NickName = reader.Text();
      }
      if (holds(4)) {
        f.UserFirstName = record.FirstName = reader.Text();
      }
      if (holds(5)) {
        f.UserLastName = record.LastName = reader.Text();
      }
      if (holds(6)) {
        f.FamilyText6 = record.Text6 = reader.Text();
      }
      if (holds(7)) {
        f.FamilyText7 = record.Text7 = reader.Text();
      }
    } catch (const RecordError &) {
      broken = true;
      throw;
    }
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
    FamilyState &f = p.family;
    if (f.FamilyRecordSaved == f.FamilyRecordRead) {
      return;
    }
    const FamilyRecord r = FamilyRecordToWrite(p);
    RecordWriter w;
    w.Number(FamilyLastFieldIndex).EndRecord();
    w.Number(r.MemberLast).EndRecord();
    w.Number(r.Reserved2).EndRecord();
    w.Text(r.NickName).EndRecord();
    w.Text(r.FirstName).EndRecord();
    w.Text(r.LastName).EndRecord();
    w.Text(r.Text6).EndRecord();
    w.Text(r.Text7).EndRecord();
    w.Save(p.platform.fs, p.settings.FamilyFilePath);
    // Only a record that was written counts as saved, so a failed write is tried again later.
    f.FamilyRecordSaved = r;
    f.FamilyRecordRead = r;
  });
}
