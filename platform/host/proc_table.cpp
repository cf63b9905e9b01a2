#include "platform/host/proc_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::host {

namespace {

const QString DeletedMark = QStringLiteral(" (deleted)");

// From the stat line "pid (comm) state ppid ... num_threads ...": the name sits in parentheses
// and may itself hold blanks and parentheses, so the fields are counted from its last ')'.
struct StatLine {
  QString comm;
  int parentPid = 0;
  int threads = 0;
};

std::optional<StatLine> ParseStat(const QByteArray &line) {
  const qsizetype open = line.indexOf('(');
  const qsizetype close = line.lastIndexOf(')');
  if (open < 0 || close < open) {
    return std::nullopt;
  }
  const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
  // fields[0] is the state (the stat file's third field), so field n is fields[n - 3].
  constexpr int ParentPidField = 4;
  constexpr int ThreadsField = 20;
  if (fields.size() <= ThreadsField - 3) {
    return std::nullopt;
  }
  bool parentRead = false;
  bool threadsRead = false;
  StatLine stat;
  stat.comm = QString::fromLocal8Bit(line.mid(open + 1, close - open - 1));
  stat.parentPid = fields[ParentPidField - 3].toInt(&parentRead);
  stat.threads = fields[ThreadsField - 3].toInt(&threadsRead);
  if (!parentRead || !threadsRead) {
    return std::nullopt;
  }
  return stat;
}

} // namespace

ProcTable::ProcTable(QString root) : root_(std::move(root)) {}

std::optional<std::vector<System::Process>> ProcTable::List() const {
  const QDir table(root_);
  if (!table.exists() || !table.isReadable()) {
    return std::nullopt;
  }
  std::vector<System::Process> processes;
  for (const QString &entry : table.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    const int pid = entry.toInt(&numeric);
    if (!numeric || pid <= 0) {
      continue;
    }
    QFile statFile(root_ + QLatin1Char('/') + entry + QStringLiteral("/stat"));
    if (!statFile.open(QIODevice::ReadOnly)) {
      continue; // ended since the folder was listed
    }
    const std::optional<StatLine> stat = ParseStat(statFile.readAll());
    if (!stat) {
      continue; // ended while its stat file was read, which then reads empty
    }
    // The link names the executable whole; the kernel's name is cut at 15 bytes, but it is all
    // that is told of another user's process.
    QString name = QFileInfo(WithoutDeletedMark(ExeLink(pid))).fileName();
    if (name.isEmpty()) {
      name = stat->comm;
    }
    processes.push_back({pid, stat->parentPid, stat->threads, name});
  }
  return processes;
}

QString ProcTable::ExeLink(int pid) const {
  return QFile::symLinkTarget(root_ + QStringLiteral("/%1/exe").arg(pid));
}

QString WithoutDeletedMark(const QString &link) {
  return HasDeletedMark(link) ? link.chopped(DeletedMark.size()) : link;
}

bool HasDeletedMark(const QString &link) { return link.endsWith(DeletedMark); }

} // namespace platform::host
