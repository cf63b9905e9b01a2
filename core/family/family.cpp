#include "core/family/family.h"

#include "core/data/files_left_alone.h"
#include "core/family/family_internal.h"
#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"

#include <optional>

bool FamilyStart(Program &p) {
  bool registeredNow = false;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamilyStart"), [&] {
    FamilyState &f = p.family;
    f.Today = p.platform.system.Today();
    f.TodayCode = FamilyDateToLong(f.Today);
    f.FamilyMyIndex = -1;
    f.FamilyLast = -1;
    f.FamilyReserved2 = -1;

    // A file left alone is there, whatever stands in its place.
    const auto there = [&](const QString &file) {
      return DataFileLeftAlone(p, file) || p.platform.fs.FileExists(file);
    };
    const bool familyFile = there(p.settings.FamilyFilePath);
    const bool listFile = there(p.settings.GuruFilePath);
    FamilyFileFound found = FamilyFileFound::Sound;
    // The family file's count of the list's lines, when it gives one.
    std::optional<int> count;
    if (familyFile) {
      f.FamilyRecordRead = FamAAGetFamilyInfo(p, f.FamilyRecordRead, found);
      if (f.FamilyRecordRead.Version < FamilyLastFieldIndex) {
        f.FamilyRecordRead = FamilyDataAddNew(p, f.FamilyRecordRead);
      }
      if (found != FamilyFileFound::Unread && !f.FamilyLinesUnread.contains(1)) {
        count = f.FamilyRecordRead.MemberLast;
      }
    }
    // The table is empty until the list is read, and the list is read by its lines, whatever the
    // family file counts: a count that is missing, damaged or left behind by another program
    // never costs a line, nor this copy its registration.
    f.FamilyLast = -1;
    bool listShortOfCount = false;
    if (listFile) {
      f.FamilyLast = FamABGetGuruInfo(p, count, listShortOfCount);
    }
    // A list that cannot be used cannot tell whether this copy is registered: nothing is asked,
    // and neither file is written at start.
    if (DataFileLeftAlone(p, p.settings.GuruFilePath)) {
      f.FamilyRecordSaved = f.FamilyRecordRead;
      return;
    }
    // A family file cut off, or whose version could not be read, is written whole at once: the
    // maker's other programs would read it no better.
    if (familyFile && f.InFamily && found != FamilyFileFound::CutOff &&
        !f.FamilyLinesUnread.contains(0)) {
      f.FamilyRecordSaved = f.FamilyRecordRead;
    }

    const bool registered = f.InFamily != 0;
    if (!registered) {
      if (!p.ui.ShowAgreement()) {
        p.platform.system.EndNow(0);
      }
      f.AgreementAccepted = -1;
      f.FamilyLast = InFamilyAddMe(p, f.FamilyLast);
      MessageProcessBeforeBar(p, QStringLiteral("MessageGetUserName"));
    }
    // A registered copy whose family file is gone or cut off writes it anew; one whose family
    // file counts other than the lines the list holds counts them. Otherwise every later start
    // would report the same failure, and the maker's other programs would not find the list. A
    // family file that could not be read is not written over: the names in it would be lost.
    if (!registered || !familyFile || found == FamilyFileFound::CutOff) {
      f.FamilyRecordRead = FamilyMirrorRecord(p, GuruLastLine(p));
    } else if (found != FamilyFileFound::Unread) {
      f.FamilyRecordRead.MemberLast = GuruLastLine(p);
    }

    if (f.AgreementAccepted || f.AppMoved || f.GuruNeedsRewrite) {
      FamABSaveGuruInfo(p);
    }
    FamAASaveFamilyInfo(p);
    registeredNow = f.AgreementAccepted != 0;
  });
  return registeredNow;
}

int FamilyDateToLong(const QDate &date) {
  const QString year = QString::number(date.year());
  const QString code = QLatin1String("2") + year.left(1) + year.right(1) +
                       QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')) +
                       QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) +
                       year.mid(1, 2);
  return code.toInt();
}
