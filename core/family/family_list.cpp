#include "core/family/family.h"

#include "core/data/records.h"
#include "core/family/family_internal.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

#include <optional>
#include <stdexcept>

// A count that the file falls short of is a failure; without a count, a line that cannot be read
// whole simply ends the list.
int FamABGetGuruInfo(Program &p, std::optional<int> lastIndex, bool &shortOfCount) {
  shortOfCount = false;
  FamilyState &f = p.family;
  f.FamilyTable.clear();
  f.GuruLinesKept.clear();
  int kept = -1;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamABGetGuruInfo"), [&] {
    const QString ownName = QLatin1String(FamilyOwnName);
    const QString driveLetter = p.start.AppFolder.left(1).toUpper();
    RecordReader reader = RecordReader::Load(p.platform.fs, p.settings.GuruFilePath);
    for (int i = 0; lastIndex ? i <= *lastIndex : !reader.AtEnd(); ++i) {
      const qsizetype start = reader.Offset();
      FamilyMember m;
      try {
        m.Name = reader.Text();
        m.Tag = reader.Text();
        m.RegDate = reader.Number();
        m.Folder = reader.Text();
      } catch (const RecordError &) {
        if (lastIndex) {
          shortOfCount = true;
          throw;
        }
        return;
      }
      if (m.Name.isEmpty() || m.Folder.isEmpty()) {
        return;
      }
      bool ownLetterWritten = false;
      if (p.start.RunningFromRemovable) {
        const QString letter = m.Folder.left(1).toUpper();
        ownLetterWritten = m.Name == ownName && letter == driveLetter;
        if (letter == QLatin1String("#")) {
          m.Folder = driveLetter + m.Folder.mid(1);
        }
      }
      m.ExePath = m.Folder + m.Name + ".exe";
      if (!p.platform.fs.FileExists(m.ExePath)) {
        f.GuruLinesKept.push_back({i, reader.RawSince(start)});
        continue;
      }
      // Only an entry that stays in the table is written back with "#"; a line kept aside is
      // written back as it was, so rewriting the list for it would change nothing.
      if (ownLetterWritten) {
        f.GuruNeedsRewrite = -1;
      }
      ++kept;
      if (m.Name == ownName) {
        f.InFamily = -1;
        f.FamilyMyIndex = kept;
        if (m.Folder != p.start.AppFolder) {
          f.AppMoved = -1;
          m.Folder = p.start.AppFolder;
          m.ExePath = p.start.AppExePath;
        }
      }
      f.FamilyTable.push_back(m);
    }
  });
  return kept;
}

int GuruLastLine(const Program &p) {
  return p.family.FamilyLast + static_cast<int>(p.family.GuruLinesKept.size());
}

void FamABSaveGuruInfo(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamABSaveGuruInfo"), [&] {
    const FamilyState &f = p.family;
    const int lastLine = GuruLastLine(p);
    RecordWriter w;
    std::size_t entry = 0;
    std::size_t aside = 0;
    for (int line = 0; line <= lastLine; ++line) {
      if (aside < f.GuruLinesKept.size() && f.GuruLinesKept[aside].Position == line) {
        w.RawRecord(f.GuruLinesKept[aside++].Line);
        continue;
      }
      const FamilyMember &m = f.FamilyTable.at(entry++);
      QString folder = m.Folder;
      if (p.start.RunningFromRemovable &&
          folder.left(1).toUpper() == p.start.ProgramDriveLetterUpper) {
        folder.replace(0, 1, QLatin1Char('#'));
      }
      w.Text(m.Name).Text(m.Tag).Number(m.RegDate).Text(folder).EndRecord();
    }
    w.Save(p.platform.fs, p.settings.GuruFilePath);
    // The family file holds the list's only count: it must follow every rewrite of the list.
    FamilyRecordToWrite(p).MemberLast = lastLine;
    FamAASaveFamilyInfo(p);
  });
}

int InFamilyAddMe(Program &p, int lastIndex) {
  int index = lastIndex;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:InFamilyAddMe"), [&] {
    if (lastIndex < -1) {
      throw std::out_of_range("family table index");
    }
    FamilyState &f = p.family;
    f.FamilyMyIndex = lastIndex + 1;
    f.FamilyTable.resize(static_cast<std::size_t>(f.FamilyMyIndex));
    f.FamilyTable.push_back({QLatin1String(FamilyOwnName), QLatin1String(FamilyOwnTag), f.TodayCode,
                             p.start.AppFolder, p.start.AppExePath});
    index = f.FamilyMyIndex;
  });
  return index;
}
