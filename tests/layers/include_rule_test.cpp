// The layer rule on the program's own sources, and on a small tree that breaks it, so that a
// checker that stopped finding faults would not pass unnoticed.

#include "tests/layers/include_rule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QSet<QString> &Widgets() {
  static const QSet<QString> headers =
      layers::WidgetsHeaders(QStringLiteral(PEXOLAR_QT_INCLUDE_ROOT));
  return headers;
}

TEST(IncludeRule, TheProgramsSourcesHoldIt) {
  const QStringList faults =
      layers::IncludesBreakingTheRule(QStringLiteral(PEXOLAR_SOURCE_DIR), Widgets());
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// One file of the small tree: its path, the include it holds on its third line, and the fault
// the checker names for it, empty where the include is allowed.
struct SourceFile {
  const char *path;
  const char *include;
  const char *fault = "";
};

const SourceFile kTree[] = {
    {.path = "core/lists/list_add.cpp",
     .include = R"("windows/main/frm_main.h")",
     .fault =
         R"(core/lists/list_add.cpp:3: #include "windows/main/frm_main.h": core includes windows, a layer above it)"},
    {.path = "core/theme/theme.h",
     .include = "<QPushButton>",
     .fault = "core/theme/theme.h:3: #include <QPushButton>: core includes Qt Widgets instead of "
              "going through the toolkit"},
    {.path = "core/theme/theme.cpp",
     .include = "<QtWidgets/QLabel>",
     .fault = "core/theme/theme.cpp:3: #include <QtWidgets/QLabel>: core includes Qt Widgets "
              "instead of going through the toolkit"},
    {.path = "core/theme/colours.cpp",
     .include = "<qwidget.h>",
     .fault = "core/theme/colours.cpp:3: #include <qwidget.h>: core includes Qt Widgets instead of "
              "going through the toolkit"},
    {.path = "platform/host/host_shell.cpp",
     .include = R"("toolkit/control.h")",
     .fault =
         R"(platform/host/host_shell.cpp:3: #include "toolkit/control.h": platform includes toolkit, a layer above it)"},
    {.path = "assets/banks.cpp",
     .include = R"("core/program.h")",
     .fault =
         R"(assets/banks.cpp:3: #include "core/program.h": assets includes core, a layer above it)"},
    {.path = "app/main.cpp",
     .include = R"("tests/support/fake/fake_system.h")",
     .fault =
         R"(app/main.cpp:3: #include "tests/support/fake/fake_system.h": app includes tests, a layer above it)"},
    // Inside the core, the messages and the lists stand below the commands and the family.
    {.path = "core/messages/messages.cpp",
     .include = R"("core/family/family.h")",
     .fault =
         R"(core/messages/messages.cpp:3: #include "core/family/family.h": core/messages includes core/family, a part of the core above it)"},
    {.path = "core/lists/launch_list_add.cpp",
     .include = R"("../commands/command_box.h")",
     .fault =
         R"(core/lists/launch_list_add.cpp:3: #include "../commands/command_box.h": core/lists includes core/commands, a part of the core above it)"},
    {.path = "core/commands/command_box.h", .include = R"("core/messages/messages.h")"},
    {.path = "core/family/family.cpp", .include = R"("core/lists/list_pair.h")"},
    // A quoted name is found beside the including file first: a core folder named like a layer
    // above stays in the core, and climbing out with ".." does not hide where a file reaches.
    {.path = "core/messages/windows/box.h", .include = "<QString>"},
    {.path = "core/messages/box.cpp", .include = R"("windows/box.h")"},
    {.path = "platform/host/host_system.cpp",
     .include = R"("../../toolkit/control.h")",
     .fault =
         R"(platform/host/host_system.cpp:3: #include "../../toolkit/control.h": platform includes toolkit, a layer above it)"},
    // Down and across are allowed, and so are the Qt modules each layer links.
    {.path = "app/frm_start.cpp", .include = R"("windows/program_windows.h")"},
    {.path = "windows/main/frm_main.h", .include = "<QWidget>"},
    {.path = "core/program.h", .include = R"("platform/platform.h")"},
    {.path = "core/theme/picture.cpp", .include = "<QImage>"},
    // Qt Widgets still ships the headers of the classes that moved to Qt Gui.
    {.path = "core/commands/shortcut.cpp", .include = "<qaction.h>"},
    {.path = "toolkit/control.h", .include = R"("platform/platform.h")"},
    {.path = "platform/platform.h", .include = "<vector>"},
    // Tests stand above every layer and are not read.
    {.path = "tests/core/list_add_test.cpp", .include = R"("windows/main/frm_main.h")"},
};

TEST(IncludeRule, NamesEveryUpwardAndEveryCoreWidgetsIncludeByFileAndLine) {
  const QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QStringList expected;
  for (const SourceFile &source : kTree) {
    const QString path = root.filePath(QString::fromUtf8(source.path));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("// A file of the tree.\n\n#include ") + source.include + "\n");
    if (*source.fault != '\0') {
      expected << QString::fromUtf8(source.fault);
    }
  }

  QStringList faults = layers::IncludesBreakingTheRule(root.path(), Widgets());
  faults.sort();
  expected.sort();
  EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(),
            expected.join(QLatin1Char('\n')).toStdString());
}

} // namespace
