#include "tests/e2e/bar_session.h"

namespace e2e {

std::pair<Pexolar *, Window> BarTest::StartToBar() {
  Pexolar &run = Start(PlaceProgram(DriveC() + "/Apps/Pexolar"));
  const Window bar = AcceptFirstStart(run, "Ada");
  return {&run, bar};
}

void BarTest::WriteData(const QString &name, const QByteArray &content) {
  WriteFile(FixedDataFolder() + "/" + name, content);
}

} // namespace e2e
