#include "core/family/family.h"

#include "core/data/file_saves.h"
#include "core/data/files_left_alone.h"
#include "core/data/records.h"
#include "core/family/family_internal.h"
#include "core/family/family_records.h"
#include "core/messages/message_trap.h"
#include "core/program.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

// Every line is read, whatever the count; a count the file falls short of is a failure, since lines
// may be lost. A line that cannot be read, or whose program is missing, is kept aside; a line with
// no name or folder ends the table, and it and the lines after it are kept aside too. Empty lines
// are no lines of the list (family_records.h).
int FamABGetGuruInfo(Program &p, std::optional<int> lastIndex, bool &shortOfCount) {
  shortOfCount = false;
  FamilyState &f = p.family;
  f.FamilyTable.clear();
  f.GuruLinesKept.clear();
  int kept = -1;
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamABGetGuruInfo"), [&] {
    const QString ownName = QLatin1String(FamilyOwnName);
    const QString driveLetter = p.start.AppFolder.left(1).toUpper();
    // A list that cannot be read is left alone, unread.
    const std::optional<QByteArray> bytes = ReadDataFile(p, p.settings.GuruFilePath);
    if (!bytes) {
      return;
    }
    const GuruLinesRead read = ReadGuruLines(*bytes, lastIndex);
    // On a removable drive, "#" stands for the drive's own letter.
    const auto appendFolder = [&](QString &to, QStringView folder) -> QString & {
      if (p.start.RunningFromRemovable && folder.startsWith(QLatin1Char('#'))) {
        return to.append(driveLetter).append(folder.sliced(1));
      }
      return to.append(folder);
    };
    // The table's lines: up to the first line without a name or folder.
    std::size_t tableLines = 0;
    QStringList exePaths;
    exePaths.reserve(static_cast<qsizetype>(read.lines.size()));
    for (const GuruLineRead &line : read.lines) {
      const std::optional<GuruLineFields> &m = line.fields;
      if (m && (m->Name.isEmpty() || m->Folder.isEmpty())) {
        break;
      }
      ++tableLines;
      if (m) {
        QString exePath;
        exePath.reserve(m->Folder.size() + m->Name.size() + 4);
        appendFolder(exePath, m->Folder).append(m->Name).append(QLatin1String(".exe"));
        exePaths << exePath;
      }
    }
    // Checked all at once: a list of many lines costs no look at the disk per line.
    const std::vector<bool> present = p.platform.fs.FilesExist(exePaths);
    f.GuruLinesKept.reserve(
        read.lines.size() - present.size() +
        static_cast<std::size_t>(std::count(present.begin(), present.end(), false)));
    std::size_t member = 0;
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
      const GuruLineRead &line = read.lines[i];
      const int position = static_cast<int>(i);
      if (i >= tableLines || !line.fields) {
        f.GuruLinesKept.push_back({position, line.bytes.toByteArray()});
        continue;
      }
      const std::size_t k = member++;
      if (!present.at(k)) {
        f.GuruLinesKept.push_back({position, line.bytes.toByteArray()});
        continue;
      }
      const GuruLineFields &fields = *line.fields;
      FamilyMember m{fields.Name.toString(), fields.Tag.toString(), fields.RegDate, QString(),
                     exePaths.at(static_cast<qsizetype>(k))};
      appendFolder(m.Folder, fields.Folder);
      // Only an entry that stays in the table is written back with "#"; a line kept aside is
      // written back as it was, so rewriting the list for it would change nothing.
      if (p.start.RunningFromRemovable && m.Name == ownName &&
          fields.Folder.left(1).toString().toUpper() == driveLetter) {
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
      f.FamilyTable.push_back(std::move(m));
    }
    // A list whose table ends at its end marker holds what the count asks for.
    const bool ended = tableLines < read.lines.size();
    if (read.shortOfCount && !ended) {
      shortOfCount = true;
      throw RecordError("the list ends before its count");
    }
  });
  return kept;
}

int GuruLastLine(const Program &p) {
  return p.family.FamilyLast + static_cast<int>(p.family.GuruLinesKept.size());
}

void FamABSaveGuruInfo(Program &p) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:FamABSaveGuruInfo"), [&] {
    // Nothing of this run is kept, as the user was told.
    if (p.start.DataFolderReadOnly || DataFileLeftAlone(p, p.settings.GuruFilePath)) {
      return;
    }
    FamilyState &f = p.family;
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
    const bool saved = SaveDataFile(p, p.settings.GuruFilePath,
                                    [&] { w.Save(p.platform.fs, p.settings.GuruFilePath); });
    f.GuruWriteRefused = saved ? 0 : -1;
    if (!saved) {
      return;
    }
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
