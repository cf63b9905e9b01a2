#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

#include <QDir>
#include <QFile>

namespace e2e {
namespace {

// The bar's QuickLauncher toggle, in twips inside PictureBackMain, which starts at 600.
constexpr int ShowQuickLeft = 600 + 4615, ShowQuickTop = 90, ShowQuickSize = 120;
// The QuickLauncher's forward button (in PictureBrowseBack at 600) and its item buttons (in
// PictureQuickBack at 2400), in twips.
constexpr int ForwardLeft = 600 + 24, ForwardTop = 0, RoundSize = 168;
constexpr int ItemLeft = 2400 + 156, ItemStep = 360, ItemTop = 60;
// The Web URL group button, last of the five in PictureChoiceBack at 840.
constexpr int WebChoiceLeft = 840 + 1080, ChoiceTop = 90;

class QuickLauncher : public BarTest {};

TEST_F(QuickLauncher, OpensTheItemOfTheButtonOnTheSecondPage) {
  // Documents "doc01.txt" ... "doc25.txt", listed as "Item01" ... in the same order.
  QDir().mkpath(DriveC() + "/Apps");
  QList<QByteArray> records;
  for (int n = 1; n <= 25; ++n) {
    const QByteArray number = QByteArray::number(n).rightJustified(2, '0');
    QFile document(DriveC() + "/Apps/doc" + number + ".txt");
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    records << "\"Item" + number + "\",\"C:\\Apps\\doc" + number + ".txt\"";
  }
  WriteData("ListProg.Tolvane", CrLfLines(records));
  WriteData("Set.Tolvane", FixedSetFile(2400, 3600, 24));
  const auto [run, bar] = StartToBar();

  desktop().ClickControl(bar, ShowQuickLeft, ShowQuickTop, ShowQuickSize, ShowQuickSize);
  const auto quick =
      run->WaitForWindow([](const Window &w) { return w.name == QStringLiteral("QuickLaunch"); });
  ASSERT_TRUE(quick.has_value()) << run->Output().toStdString();

  // The default group of the settings, Program, shows at the first showing.
  desktop().ClickControl(*quick, ForwardLeft, ForwardTop, RoundSize, RoundSize);
  desktop().ClickControl(*quick, ItemLeft + 2 * ItemStep, ItemTop, RoundSize, RoundSize);

  EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
      << "nothing was opened; the program said:\n"
      << run->Output().toStdString();
  EXPECT_EQ(OpenerRecord(), QStringList{DriveC() + "/Apps/doc23.txt"});
  ExitByButton(*run);
}

// Every first run starts with empty lists: the toggle must come alive with the first item.
TEST_F(QuickLauncher, OnAFirstRunTheFirstWebPageAddedIsWithinReach) {
  const auto [run, bar] = StartToBar();
  const std::optional<Window> wide = AddWebPage(bar, "https://example.org/docs", "Docs");
  ASSERT_TRUE(wide.has_value()) << "the web pane did not open";

  desktop().ClickControl(*wide, ShowQuickLeft, ShowQuickTop, ShowQuickSize, ShowQuickSize);
  const auto quick =
      run->WaitForWindow([](const Window &w) { return w.name == QStringLiteral("QuickLaunch"); });
  ASSERT_TRUE(quick.has_value()) << "the QuickLauncher did not open; the program said:\n"
                                 << run->Output().toStdString();

  desktop().ClickControl(*quick, WebChoiceLeft, ChoiceTop, RoundSize, RoundSize);
  desktop().ClickControl(*quick, ItemLeft, ItemTop, RoundSize, RoundSize);
  EXPECT_TRUE(WaitUntil([&] { return !OpenerRecord().isEmpty(); }, 5000))
      << "nothing was opened; the program said:\n"
      << run->Output().toStdString();
  EXPECT_EQ(OpenerRecord(), QStringList{"https://example.org/docs"});
  ExitByButton(*run);
}

} // namespace
} // namespace e2e
