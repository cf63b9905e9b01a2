// The help window's links and its closing: what is opened, the window's state at that moment,
// the failures, and the release of the window object once the event is over.

#include "core/build_settings.h"
#include "core/commands/executor.h"
#include "tests/support/toolkit_driver.h"
#include "tests/windows/help/help_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Runs the releases that wait for the end of the event being handled.
void ReleaseRetiredWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

enum class Link { Online, Maker };

struct LinkCase {
  const char *name;
  Link link;
  int shellResult;
  QString target;
  bool closedFirst; // the window is closed before the address is opened
  const char *told; // the message that names an address that could not be opened, or none
};

// What the program looked like while the address was being opened.
struct AtOpening {
  bool seen = false;
  int helpShown = 0;
  bool current = false; // still the help window of the present showing
  bool alive = false;
  bool visible = false;
};

class HelpLink : public HelpTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(HelpLink, OpensItsAddressAndClosesTheWindowFirstWhenItIsTheHelpPage) {
  const LinkCase c = GetParam();
  frmHelp &help = ShowHelp();
  const QPointer<QWidget> widget = help.widget();
  AtOpening at;
  fake.launcher.shellOpenResult = c.shellResult;
  fake.launcher.whileOpening = [&](const QString &) {
    at = AtOpening{true, p.windows.HelpShown, w.Help.Window() == &help, !widget.isNull(),
                   !widget.isNull() && widget->isVisible()};
  };
  bool helpShownDuringMessage = true;
  if (*c.told) {
    messages.Answer({MessageReply::OK, {}, [&](frmMessage &) {
                       helpShownDuringMessage = widget && widget->isVisible();
                     }});
  }

  if (c.link == Link::Maker)
    help.LabelHelpTopic_Click(12); // the About page holds the maker's link
  tk::test::Click(c.link == Link::Online ? help.LabelHelpOnline : help.LabelHelpExtraD);

  EXPECT_EQ(fake.launcher.PathsOf("ShellOpen"), std::vector<QString>{c.target});
  ASSERT_TRUE(at.seen);
  EXPECT_TRUE(at.alive) << "the window object outlives its own handler";
  EXPECT_EQ(at.visible, !c.closedFirst);
  EXPECT_EQ(at.current, !c.closedFirst);
  EXPECT_EQ(at.helpShown, c.closedFirst ? 0 : -1);
  ASSERT_EQ(messages.shown.size(), *c.told ? 1u : 0u);
  if (*c.told) {
    EXPECT_EQ(messages.shown[0].key, c.told);
    EXPECT_TRUE(messages.shown[0].text.contains(c.target));
    EXPECT_EQ(helpShownDuringMessage, !c.closedFirst);
  }
  EXPECT_EQ(p.windows.HelpShown, c.closedFirst ? 0 : -1);
  EXPECT_EQ(w.Help.Window() == nullptr, c.closedFirst);
  ReleaseRetiredWindows();
  EXPECT_EQ(widget.isNull(), c.closedFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpLink,
    ::testing::Values(LinkCase{"OnlineHelp", Link::Online, 42, BuildSettings::HelpPage, true, ""},
                      LinkCase{"OnlineHelpFails", Link::Online, 31, BuildSettings::HelpPage, true,
                               "MessageNoProgramOpens"},
                      LinkCase{"Maker", Link::Maker, 42, BuildSettings::MakerWebSite, false, ""},
                      LinkCase{"MakerFails", Link::Maker, 29, BuildSettings::MakerWebSite, false,
                               "MessageOpenFailed"}),
    [](const ::testing::TestParamInfo<LinkCase> &param) { return std::string(param.param.name); });

TEST_F(HelpTest, AClosedWindowIsReleasedOnceTheEventIsOver) {
  frmHelp &help = ShowHelp();
  const QPointer<QWidget> widget = help.widget();
  help.LabelHelpExit_Click();
  EXPECT_EQ(p.windows.HelpShown, 0);
  EXPECT_EQ(w.Help.Window(), nullptr);
  ASSERT_FALSE(widget.isNull());
  EXPECT_FALSE(widget->isVisible());
  ReleaseRetiredWindows();
  EXPECT_TRUE(widget.isNull());
}

enum class Closing { ExitHelp, WindowManager, BarButton, HelpTask };

class HelpClose : public HelpTest, public ::testing::WithParamInterface<Closing> {};

// Every way of closing leaves the flag cleared, so the bar's button opens the window again at its
// first press.
TEST_P(HelpClose, ClearsTheFlagSoTheButtonOpensItAgain) {
  frmHelp &help = ShowHelp();
  switch (GetParam()) {
  case Closing::ExitHelp:
    tk::test::Click(help.LabelHelpExit);
    break;
  case Closing::WindowManager:
    help.widget()->close();
    break;
  case Closing::BarButton:
    bar.PictureHelp_Click();
    break;
  case Closing::HelpTask:
    MainRunCommand(p, QStringLiteral("a."), QStringLiteral("Help"));
    EXPECT_EQ(fake.launcher.PathsOf("ShellOpen"), std::vector<QString>{BuildSettings::HelpPage});
    break;
  }
  EXPECT_EQ(p.windows.HelpShown, 0);
  EXPECT_EQ(w.Help.Window(), nullptr);
  ReleaseRetiredWindows();
  bar.PictureHelp_Click();
  ASSERT_NE(w.Help.Window(), nullptr);
  EXPECT_TRUE(w.Help.Window()->Visible());
  EXPECT_EQ(p.windows.HelpShown, -1);
}

INSTANTIATE_TEST_SUITE_P(Help, HelpClose,
                         ::testing::Values(Closing::ExitHelp, Closing::WindowManager,
                                           Closing::BarButton, Closing::HelpTask));

} // namespace
