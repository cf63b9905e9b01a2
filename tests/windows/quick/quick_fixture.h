#pragma once
// The QuickLauncher with the real windows around it: lists filled with numbered items whose sorted
// order is their number, the window shown by the bar's toggle, and the launcher's calls.

#include "assets/frm_but.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/main/main_bar_fixture.h"
#include "windows/quick/frm_quick.h"

class QuickTest : public MainBarTest {
protected:
  QuickTest() { p.start.WindowsDirPath = QStringLiteral("C:\\Windows\\"); }

  // Item n of a filled list: "item0001" ... in sort order, with the path its group holds.
  static QString ItemName(int n) {
    return QStringLiteral("item%1").arg(n, 4, 10, QLatin1Char('0'));
  }
  static QString ItemPath(int g, int n) {
    switch (g) {
    case GroupEmail:
      return QStringLiteral("user%1@example.org").arg(n);
    case GroupWebURL:
      return QStringLiteral("http://example.org/%1").arg(n);
    default:
      return QStringLiteral("C:\\Items\\item %1.txt").arg(n);
    }
  }
  void Fill(int g, int count) {
    for (int n = 1; n <= count; ++n)
      AddItem(g, ItemName(n), ItemPath(g, n));
  }

  // The QuickLauncher, made at its first use as the bar's toggle makes it.
  frmQuick &quick() { return w.Quick(); }

  // Starts with the bar at its position and shows the QuickLauncher by the bar's toggle.
  void ShowQuick(int barLeft = 1200, int barTop = 1200) {
    Start(barLeft, barTop);
    bar.PictureShowQuick_Click();
    ASSERT_TRUE(quick().Visible());
  }

  // Chooses the group as its button would; an empty group's button takes no click, so its
  // handler runs directly.
  void Choose(int g) {
    if (quick().ImageQuickChoice[g].Enabled())
      tk::test::Click(quick().ImageQuickChoice[g]);
    else
      quick().ImageQuickChoice_Click(g);
  }

  // What the program asked the launcher for: "ShellOpen target" or "StartCommandLine line".
  QStringList Launches() const {
    QStringList launches;
    for (const platform::fake::Call &call : fake.launcher.calls)
      launches << call.op + ' ' + call.path;
    return launches;
  }

  const tk::Picture &Star() const { return frmBut::ImageMStar(p.theme.ThemeIndex); }
};
