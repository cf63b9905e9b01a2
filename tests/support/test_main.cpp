// The one main of every test program: an offscreen Qt application with a font the tests load
// themselves, a private home, timers without real ticks, and modal windows that fail the test
// unless a test answers them.

#include "tests/support/modal_answers.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

const char *const TestFontFile = PEXOLAR_TEST_FONT;

// Keeps the tests away from the real user's files and settings.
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

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QTemporaryDir home;
  if (!home.isValid()) {
    std::fprintf(stderr, "cannot make a private home folder for the tests\n");
    return 1;
  }
  UsePrivateHome(home);

  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const int font = QFontDatabase::addApplicationFont(QString::fromUtf8(TestFontFile));
  const QStringList families = QFontDatabase::applicationFontFamilies(font);
  if (families.isEmpty()) {
    std::fprintf(stderr, "cannot load the test font %s\n", TestFontFile);
    return 1;
  }
  QApplication::setFont(QFont(families.front()));

  tk::Timer::SetTestMode(true);
  tk::test::FailUnexpectedModals();

  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
