#include "tests/e2e/bar_session.h"

#include <QDir>
#include <QFile>

namespace e2e {

std::pair<Pexolar *, Window> BarTest::StartToBar() {
  Pexolar &run = Start(PlaceProgram(DriveC() + "/Apps/Pexolar"));
  const Window bar = AcceptFirstStart(run, "Ada");
  return {&run, bar};
}

void BarTest::WriteData(const QString &name, const QByteArray &content) {
  QDir().mkpath(FixedDataFolder());
  QFile file(FixedDataFolder() + "/" + name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

} // namespace e2e
