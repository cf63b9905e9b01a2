// A run killed between the renames of its data files: the program is preloaded with a library
// that kills it right after its Nth rename over a data file. The next start reads each list as
// its own file holds it, whatever the count beside it says, and offers no bug report for it.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

namespace e2e {
namespace {

class CutOffExit : public BarTest {
protected:
  // Starts the copy placed at exe so that it is killed after its Nth rename over a data file.
  Pexolar &StartKilledAfterRenames(const QString &exe, int renames) {
    return Start(exe, [renames](QProcessEnvironment &environment) {
      environment.insert("LD_PRELOAD", PEXOLAR_KILL_AFTER_RENAMES);
      environment.insert("PEXOLAR_KILL_AFTER_RENAMES", QString::number(renames));
      // A sanitizer build's runtime would refuse to come after the preloaded library.
      const QString asan = environment.value("ASAN_OPTIONS");
      environment.insert("ASAN_OPTIONS",
                         (asan.isEmpty() ? "" : asan + ":") + "verify_asan_link_order=0");
    });
  }
};

// An add writes the Web URL list, then the count file beside it: killed between the two, the list
// holds the item added and its count does not.
TEST_F(CutOffExit, AnItemAddedIsReadFromItsListWhenTheKillCameBeforeItsCount) {
  const QString exe = PlaceProgram(DriveC() + "/Apps/Pexolar");
  {
    Pexolar &first = Start(exe);
    ASSERT_TRUE(AddWebPage(AcceptFirstStart(first, "Ada"), "https://a.example/", "Alpha"))
        << "the web pane did not open";
    ExitByButton(first);
  }
  const QByteArray counts = CrLfLines({"2", "-1", "0"});
  ASSERT_EQ(ReadFile(FixedDataFolder() + "/COMData.Tolvane"), counts);

  Pexolar &killed = StartKilledAfterRenames(exe, 1);
  ASSERT_TRUE(AddWebPage(killed.MainBar(), "https://d.example/", "Docs"))
      << "the web pane did not open";
  EXPECT_TRUE(WaitUntil([&] { return !killed.Running(); }, ExitTimeoutMs));
  const QByteArray list =
      CrLfLines({R"("Alpha","https://a.example/")", R"("Docs","https://d.example/")"});
  ASSERT_EQ(ReadFile(FixedDataFolder() + "/ListWeb.Tolvane"), list);
  ASSERT_EQ(ReadFile(FixedDataFolder() + "/COMData.Tolvane"), counts);

  // The next start finds nothing to say, and its first change brings the count in step.
  Pexolar &next = Start(exe);
  const Window bar = next.MainBar();
  EXPECT_FALSE(next.WaitForWindow(Pexolar::IsMessage, 1000).has_value());
  ASSERT_TRUE(AddWebPage(bar, "https://e.example/", "Eve")) << "the web pane did not open";
  ExitByButton(next);
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/ListWeb.Tolvane"),
            list + CrLfLines({R"("Eve","https://e.example/")"}));
  EXPECT_EQ(ReadFile(FixedDataFolder() + "/COMData.Tolvane"), CrLfLines({"2", "-1", "2"}));
}

} // namespace
} // namespace e2e
