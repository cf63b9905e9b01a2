/*
 * Prepares the shared test process before any test runs. It sets the platform and home folder
 * through environment variables, then creates the QApplication with a fixed style and font, puts
 * timers in test mode and makes unanswered modal windows fail. Ready is set only when every step
 * succeeds.
 */
#include "tests/support/offscreen_application.h"

#include "tests/support/modal_answers.h"
#include "toolkit/timer.h"

#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

#include <cstdio>

namespace {

const char *const TestFontFile = PEXOLAR_TEST_FONT;

// Keeps the program away from the real user's files and settings.
void UsePrivateHome(const QTemporaryDir &home) {
  const QByteArray root = home.path().toUtf8();
  qputenv("HOME", root);
  qputenv("XDG_CONFIG_HOME", root + "/.config");
  qputenv("XDG_DATA_HOME", root + "/.local/share");
  qputenv("XDG_CACHE_HOME", root + "/.cache");
  qputenv("XDG_RUNTIME_DIR", root); // the temporary folder is private (0700), as it must be
  qunsetenv("PEXOLAR_PREFIX");
}

} // namespace

OffscreenApplication::OffscreenApplication(int &argc, char **argv) {
  // This is set before the QApplication exists because Qt reads it when the application starts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (!home_.isValid()) {
    std::fprintf(stderr, "cannot make a private home folder\n");
    // Returns without creating a QApplication, leaving Ready false.
    return;
  }
  UsePrivateHome(home_);

  app_ = std::make_unique<QApplication>(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // A failed load returns -1, whose family list is empty.
  const int font = QFontDatabase::addApplicationFont(QString::fromUtf8(TestFontFile));
  const QStringList families = QFontDatabase::applicationFontFamilies(font);
  if (families.isEmpty()) {
    std::fprintf(stderr, "cannot load the test font %s\n", TestFontFile);
    return;
  }
  QApplication::setFont(QFont(families.front()));

  tk::Timer::SetTestMode(true);
  tk::test::FailUnexpectedModals();
  ready_ = true;
}
