// A registered copy started on a family file that tells nothing of its fields: it still finds
// itself in the shared list, keeps the user's names and the other programs' lines, and keeps the
// damaged file beside the one it writes.

#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/saved_data.h"

namespace e2e {
namespace {

class DamagedFamilyFile : public E2eTest {
protected:
  QString FamilyFolder() const { return DriveC() + "/Tolvane/Brenmoor/"; }
};

TEST_F(DamagedFamilyFile, ANegativeVersionCostsNeitherTheRegistrationNorTheNamesNorAnyLine) {
  // The copy moved from C:\Old\, where a copy still stands, so the list is written anew; the
  // line of a program on a drive not plugged in was written by the Windows program.
  const QString exe = PlaceProgram(DriveC() + "/Apps/Pexolar");
  PlaceProgram(DriveC() + "/Old");
  const QByteArray zurich = "\"Z\xfcrich\",\"Z\",7,\"D:\\Z\xfcrich\\\"";
  const QByteArray damaged =
      CrLfLines({"-1", "1", "-1", "\"Ada\"", "\"Ada\"", "\"Lovelace\"", "\"\"", "\"\""});
  WriteFile(FamilyFolder() + "Brenmoor.Tolvane", damaged);
  WriteFile(FamilyFolder() + "Guru.Tolvane",
            CrLfLines({zurich, R"("Pexolar","Launcher",229050401,"C:\Old\")"}));
  WriteFile(FixedDataFolder() + "/Set.Tolvane", FixedSetFile(1200, 1200, -1));
  WriteFile(FixedDataFolder() + "/COMData.Tolvane", CountsFile(-1, -1));

  Pexolar &run = Start(exe);
  run.MainBar();
  EXPECT_FALSE(run.WaitForWindow(Pexolar::IsAgreement, 0));
  EXPECT_FALSE(run.WaitForWindow(Pexolar::IsMessage, 0));
  ExitByButton(run);

  EXPECT_EQ(ReadFile(FamilyFolder() + "Brenmoor.Tolvane"),
            CrLfLines({"7", "1", "-1", "\"Ada\"", "\"Ada\"", "\"Lovelace\"", "\"\"", "\"\""}));
  EXPECT_EQ(ReadFile(FamilyFolder() + "Brenmoor.Tolvane.damaged"), damaged);
  EXPECT_EQ(ReadFile(FamilyFolder() + "Guru.Tolvane"),
            CrLfLines({zurich, R"("Pexolar","Launcher",229050401,"C:\Apps\Pexolar\")"}));
}

} // namespace
} // namespace e2e
