/*
 * Builds the default set-up through the test helpers rather than the recorded interface, so every
 * call log starts empty.
 */
#include "tests/support/fake/fake_platform.h"

namespace platform::fake {

FakePlatform::FakePlatform() {
  const QString user = QStringLiteral("C:\\Users\\tester");
  shell.specialFolders = {
      {QStringLiteral("Desktop"), user + QStringLiteral("\\Desktop")},
      {QStringLiteral("MyDocuments"), user + QStringLiteral("\\Documents")},
      {QStringLiteral("Fonts"), user + QStringLiteral("\\Fonts")},
      {QStringLiteral("Programs"), user + QStringLiteral("\\Start Menu\\Programs")},
      {QStringLiteral("StartMenu"), user + QStringLiteral("\\Start Menu")},
      {QStringLiteral("Startup"), user + QStringLiteral("\\Start Menu\\Programs\\Startup")},
  };
  // The folders are taken from the map as it stands now; a test that changes specialFolders
  // afterwards must put those folders itself.
  for (const auto &entry : shell.specialFolders) {
    fs.PutFolder(entry.second);
  }
  fs.PutFolder(system.windowsFolder);
  fs.PutFile(system.appFolder + QStringLiteral("\\Pexolar.exe"), QByteArray("program"));
}

} // namespace platform::fake
