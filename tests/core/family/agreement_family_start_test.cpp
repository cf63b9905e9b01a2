// A first start's registration with the real agreement window in front of it: accepting leads to
// the name prompt and writes the family file and the list; every way of declining ends the
// program with nothing written and nothing more asked.

#include "core/data/data_folders.h"
#include "core/family/family.h"
#include "core/messages/frm_agreement.h"
#include "core/program.h"
#include "tests/support/fake/fake_platform.h"
#include "tests/support/fake_ui.h"
#include "tests/support/message_recorder.h"
#include "tests/support/toolkit_driver.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>

namespace {

// The windows above the core as fakes, but for the agreement window, which is the real one.
class RealAgreementUi : public FakeUi {
public:
  Program *program = nullptr;
  bool ShowAgreement() override {
    calls << QStringLiteral("ShowAgreement");
    return AgreementShowModal(*program);
  }
};

// A first start on a fixed drive: the program in C:\Pexolar\, its data folders laid, no family
// file and no list yet.
class FirstStartWithTheAgreement : public ::testing::Test {
protected:
  void SetUp() override {
    ui.program = &p;
    p.start.StartingUp = -1;
    p.start.SystemDriveRoot = "C:\\";
    p.start.ProgramDriveLetter = "C";
    p.start.ProgramDriveLetterUpper = "C";
    p.start.ProgramDriveRoot = "C:\\";
    p.start.AppFolder = "C:\\Pexolar\\";
    p.start.AppExePath = "C:\\Pexolar\\Pexolar.exe";
    fake.fs.PutFile(p.start.AppExePath, "program");
    AtStartSetFileFolder(p, 0);
    fake.fs.calls.clear();
  }

  platform::fake::FakePlatform fake;
  platform::Platform services = fake.services();
  RealAgreementUi ui;
  Program p{services, ui};
  MessageRecorder messages{p};
};

TEST_F(FirstStartWithTheAgreement, AcceptingAndNamingAnnWritesTheFamilyFileAndTheList) {
  messages.modals.Next<frmAgreement>([](frmAgreement &w) {
    tk::test::Click(w.CheckAccept);
    tk::test::Click(w.ImageContinue);
  });
  messages.Answer({MessageReply::OK, {"Ann"}, {}});

  EXPECT_TRUE(FamilyStart(p));

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "MessageGetUserName");
  EXPECT_EQ(fake.fs.Content(p.settings.FamilyFilePath),
            QByteArray("7\r\n0\r\n-1\r\n\"\"\r\n\"Ann\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
  EXPECT_EQ(fake.fs.Content(p.settings.GuruFilePath),
            QByteArray("\"Pexolar\",\"Launcher\",224150302,\"C:\\Pexolar\\\"\r\n"));
}

TEST_F(FirstStartWithTheAgreement, DecliningEndsTheProgramWithNothingWritten) {
  struct Case {
    const char *name;
    std::function<void(frmAgreement &)> decline;
  };
  const Case cases[] = {
      {"Exit", [](frmAgreement &w) { tk::test::Click(w.ImageExit); }},
      {"Exit after ticking",
       [](frmAgreement &w) {
         tk::test::Click(w.CheckAccept);
         tk::test::Click(w.ImageExit);
       }},
      {"Escape", [](frmAgreement &w) { tk::test::Type(w.CheckAccept, "\x1b"); }},
      {"closed by the window manager", [](frmAgreement &w) { w.widget()->close(); }},
      {"Continue pressed before ticking, then Exit",
       [](frmAgreement &w) {
         tk::test::Click(w.ImageContinue);
         tk::test::Click(w.ImageExit);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    messages.modals.Next<frmAgreement>(c.decline);

    EXPECT_THROW(FamilyStart(p), platform::Ended);

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(fake.fs.PathsOf("WriteFile").empty());
    EXPECT_FALSE(fake.fs.HasFile(p.settings.FamilyFilePath));
    EXPECT_FALSE(fake.fs.HasFile(p.settings.GuruFilePath));
    EXPECT_EQ(p.family.AgreementAccepted, 0);
  }
}

} // namespace
