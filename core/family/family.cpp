#include "core/family/family.h"

#include "core/family/family_internal.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

bool FamilyStart(Program &p) {
  bool registeredNow = false;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamilyStart"), [&] {
    FamilyState &f = p.family;
    f.Today = p.platform.system.Today();
    f.TodayCode = FamilyDateToLong(f.Today);
    f.FamilyMyIndex = -1;
    f.FamilyLast = -1;
    f.FamilyReserved2 = -1;

    const bool familyFile = p.platform.fs.FileExists(p.settings.FamilyFilePath);
    const bool listFile = p.platform.fs.FileExists(p.settings.GuruFilePath);
    bool familyBroken = false;
    bool listShortOfCount = false;
    bool countUnread = false;
    if (familyFile) {
      f.FamilyRecordRead = FamAAGetFamilyInfo(p, f.FamilyRecordRead, familyBroken);
      if (f.FamilyRecordRead.Version < FamilyLastFieldIndex) {
        f.FamilyRecordRead = FamilyDataAddNew(p, f.FamilyRecordRead);
      }
      // The table is empty until the list is read, whatever the family file counts. A count
      // that cannot be read is no count: the list is read to its end and counted anew.
      f.FamilyLast = -1;
      countUnread = f.FamilyLinesUnread.contains(1);
      if (listFile && countUnread) {
        f.FamilyLast = FamABGetGuruInfo(p, std::nullopt, listShortOfCount);
      } else if (listFile && f.FamilyRecordRead.MemberLast >= 0) {
        f.FamilyLast = FamABGetGuruInfo(p, f.FamilyRecordRead.MemberLast, listShortOfCount);
      }
      if (f.InFamily && !familyBroken) {
        f.FamilyRecordSaved = f.FamilyRecordRead;
      }
    } else if (listFile) {
      // The list's count lives in the missing family file: read the list to its end, so that
      // writing it keeps the other programs' lines.
      f.FamilyLast = FamABGetGuruInfo(p, std::nullopt, listShortOfCount);
    }

    const bool registered = f.InFamily != 0;
    if (!registered) {
      if (!p.ui.ShowAgreement()) {
        p.platform.system.EndNow(0);
      }
      f.AgreementAccepted = -1;
      f.FamilyLast = InFamilyAddMe(p, f.FamilyLast);
      p.message.MessageNoMainWindow = -1;
      p.message.MessageKey = QStringLiteral("MessageGetUserName");
      MessageProcess(p);
      p.message.MessageNoMainWindow = 0;
    }
    // A registered copy whose family file is gone or cut off writes it anew; one whose list ends
    // before its count counts the lines it holds. Otherwise every later start would report the
    // same failure, and the maker's other programs would not find the list.
    if (!registered || !familyFile || familyBroken) {
      f.FamilyRecordRead = FamilyMirrorRecord(p, GuruLastLine(p));
    } else if (listShortOfCount || countUnread) {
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

QString UserCalledName(const Program &p) {
  return p.family.UserNickName.isEmpty() ? p.start.WindowsUserName : p.family.UserNickName;
}
