/*
 * Builds the help window's controls once, then places and fills them at load. The constructor
 * creates every control at fixed twip positions: the heading row, the topic list inside
 * PictureTopic built from HelpTopics, and three views that share the area on the right. Those
 * views are the start page PictureHelpMe, the hidden About frame and the hidden text box. It also
 * wires each control's Click and MouseMove to frmHelp's handlers. Form_Load sizes the window,
 * restores the owner's kept position or centres the window, marks help as shown, fills the texts
 * and applies the theme. Form_Unload clears that mark and tells the owner.
 */
#include "windows/help/frm_help.h"

#include "core/build_settings.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "windows/help/help_topics.h"
#include "windows/help/help_window.h"
#include "windows/window_painting.h"

#include <QUrl>

namespace {

// The window's size in twips, applied in Form_Load and used there to centre the window when no
// position is kept.
constexpr int HelpWidth = 5400;
constexpr int HelpHeight = 8652;
// The heading's right edge: as far from the window's right edge as the greeting from its left.
constexpr int HeadingRight = HelpWidth - 240;
// The welcome label and the heading share this top, so they read as one row.
constexpr int HeadingTop = 240;
// The height of a single text line, used by most one-line labels and by SetHeading for the
// heading's height.
constexpr int LineHeight = 240;
// The pages on the right: the topic text, and the start and About pages below the heading.
constexpr int PageLeft = 1560;
// The topic text starts higher than the pages and runs to 480 + 7932 = 8412, the same bottom as
// the topic picture (840 + 7572).
constexpr int TextTop = 480;
// The start page ends at 1440 + 5412 = 6852, and the About frame ends at 1440 + 5532 = 6972.
constexpr int PageTop = 1440;
// PageLeft + PageWidth = 5172, which keeps the pages inside HelpWidth.
constexpr int PageWidth = 3612;
// The greeting, the product name and the "a.Help" link stand out in a larger font.
constexpr double LargeFontSize = 12.0;

// Shown in the heading and on the About page, and FillTexts derives the second app-name line from
// it.
const QString ProductName = QStringLiteral("Pexolar");
const QString MakerName = QStringLiteral("Tolvane");

// Back style 0 lets the container and the theme's colour show behind the label's text.
void Transparent(tk::Label &label) { label.setBackStyle(0); }

void Large(tk::Label &label) {
  label.setFontSize(LargeFontSize);
  label.setFontBold(true);
}

// A centred line of the About page.
tk::Label &AboutLine(tk::Label &label, tk::Frame &page, int top, int height = LineHeight) {
  // Every About line spans the frame's full width, so centring puts all of them on one axis. The
  // label is returned so that the caller can chain setCaption.
  label.Create(page, 0, top, PageWidth, height);
  label.setAlignment(tk::vbCenter);
  return label;
}

} // namespace

// Controls are made in the header's order, so each later sibling lies above an earlier one.
// TextHelp, made last, covers both pages where they overlap.
frmHelp::frmHelp(Program &p, HelpWindow &owner) : p_(p), owner_(owner) {
  setCaption(QStringLiteral("Pexolar Help"));

  LabelHelpWelcome.Create(*this, 240, HeadingTop, 2400, LineHeight);
  LabelHelpWelcome.setFontBold(true);
  // These first bounds run from 4440 to HeadingRight, and SetHeading moves the left edge later to
  // fit the caption.
  LabelHelpHeading.Create(*this, 4440, HeadingTop, HeadingRight - 4440, LineHeight);
  LabelHelpHeading.setAlignment(tk::vbRightJustify);
  LabelHelpHeading.setFontBold(true);
  // The index passed to Load is what the control array keys by, so fixed text 2 can be made before
  // 0 and 1.
  LabelNoUse.Load(2, *this, 240, 600, 1332, 252).setCaption(QStringLiteral("Topics:"));

  // Topic labels and the group title use coordinates relative to this picture, not to the window.
  PictureTopic.Create(*this, 240, 840, 1332, 7572);
  for (int k = 0; k < HelpTopicCount; ++k) {
    const HelpTopic &topic = HelpTopics.at(static_cast<std::size_t>(k));
    // Each label reaches the picture's right edge whatever its indent: 1332 - 120 = 1212 wide for
    // top-level topics and 1092 for the grouped ones.
    tk::Label &label = LabelHelpTopic.Load(k, PictureTopic, topic.left, topic.top,
                                           1332 - topic.left, topic.height);
    label.setCaption(QString::fromUtf8(topic.caption));
    // k is captured by value, so each label reports its own topic to the shared handlers.
    label.Click = [this, k] { LabelHelpTopic_Click(k); };
    label.MouseMove = [this, k](int, int, int, int) { LabelHelpTopic_MouseMove(k); };
  }
  // The group title sits at 1920, between the first separator at 1800 and the first grouped topic
  // at 2280.
  LabelNoUse.Load(8, PictureTopic, 120, 1920, 1212, LineHeight)
      .setCaption(QStringLiteral("Add To List"));
  // Each line has equal start and end heights, so it is horizontal. This one closes Interface
  // (1440 + 300 = 1740), the next closes All Item (2760 + 240 = 3000), and the last sits at 6120 +
  // 480 = 6600.
  LineTopicA.Create(PictureTopic, 120, 1800, 1212, 1800);
  LineTopicB.Create(PictureTopic, 120, 3120, 1212, 3120);
  LineTopicC.Create(PictureTopic, 120, 6600, 1212, 6600);
  // 7320 + 240 = 7560 keeps Exit inside the picture's 7572 height.
  LabelHelpExit.Create(PictureTopic, 120, 7320, 1212, LineHeight);
  LabelHelpExit.setCaption(QStringLiteral("Exit Help"));

  // The start page is the only view visible at first, and LabelHelpTopic_Click hides it once any
  // topic is chosen.
  PictureHelpMe.Create(*this, PageLeft, PageTop, PageWidth, 5412);
  ImageMe.Create(PictureHelpMe, 0, 0, 1200, 1680);
  LabelHelpHello.Create(PictureHelpMe, 1200, 840, 2412, 360);
  Large(LabelHelpHello);
  // Beside the portrait, as the greeting above it.
  LabelNoUse.Load(0, PictureHelpMe, 1200, 1440, 2412, LineHeight)
      .setCaption(QStringLiteral("Please Select A Topic"));
  LabelNoUse.Load(1, PictureHelpMe, 120, 1680, 3372, LineHeight)
      .setCaption(QStringLiteral("Find Topics On Your Left"));
  LabelNoUse.Load(3, PictureHelpMe, 120, 2160, 3372, 1452)
      .setCaption(QStringLiteral(
          "Much better is to view online Help instead. Since there are all picture to compare "
          "with, it will make much easier to understand descriptions. To view online Help please "
          "click the Command bellow:"));
  LabelHelpOnline.Create(PictureHelpMe, 1680, 3600, 1092, 360);
  LabelHelpOnline.setCaption(QStringLiteral("a.Help"));
  LabelHelpOnline.setAlignment(tk::vbCenter);
  Large(LabelHelpOnline);
  LabelNoUse.Load(4, PictureHelpMe, 120, 4200, 3372, 1092)
      .setCaption(QStringLiteral("View online help anytime by typing above Command in the \"Main "
                                 "Text Box\" and pressing \"Enter\" key on your keyboard."));

  // The About frame occupies the start page's place and stays hidden until the About topic is
  // chosen.
  FrameHelpAbout.Create(*this, PageLeft, PageTop, PageWidth, 5532);
  FrameHelpAbout.setBorderStyle(0);
  FrameHelpAbout.setVisible(false);
  // Load(5) without bounds only makes the label; AboutLine then creates it inside the frame.
  AboutLine(LabelNoUse.Load(5), FrameHelpAbout, 240).setCaption(QStringLiteral("This Is"));
  AboutLine(LabelHelpNickName, FrameHelpAbout, 480);
  AboutLine(LabelNoUse.Load(6), FrameHelpAbout, 1440).setCaption(QStringLiteral("And This Is"));
  // About twice the usual height, to hold the large bold app name.
  AboutLine(LabelHelpAppNameA, FrameHelpAbout, 1680, 480);
  Large(LabelHelpAppNameA);
  AboutLine(LabelHelpAppNameB, FrameHelpAbout, 2640);
  AboutLine(LabelHelpAppVersion, FrameHelpAbout, 3000);
  AboutLine(LabelNoUse.Load(7), FrameHelpAbout, 3240)
      .setCaption(QStringLiteral("How About That !!"));
  AboutLine(LabelHelpExtraA, FrameHelpAbout, 3960);
  AboutLine(LabelHelpExtraB, FrameHelpAbout, 4200);
  AboutLine(LabelHelpExtraC, FrameHelpAbout, 4920);
  AboutLine(LabelHelpExtraD, FrameHelpAbout, 5160);

  // Multi-line so the CR LF–joined topic lines show one per line. It stays hidden until a topic
  // other than About is chosen.
  TextHelp.Create(*this, PageLeft, TextTop, PageWidth, 7932);
  TextHelp.setMultiLine(true);
  TextHelp.setScrollBars(2);
  TextHelp.setVisible(false);

  // Every label of the window lets the panel show through.
  for (tk::Label *label :
       {&LabelHelpWelcome, &LabelHelpHeading, &LabelHelpExit, &LabelHelpHello, &LabelHelpOnline,
        &LabelHelpNickName, &LabelHelpAppNameA, &LabelHelpAppNameB, &LabelHelpAppVersion,
        &LabelHelpExtraA, &LabelHelpExtraB, &LabelHelpExtraC, &LabelHelpExtraD}) {
    Transparent(*label);
  }
  // The array labels get the same transparency as the single labels above.
  LabelNoUse.ForEach([](int, tk::Label &label) { Transparent(label); });
  LabelHelpTopic.ForEach([](int, tk::Label &label) { Transparent(label); });

  // Only the form's own MouseMove keeps its arguments, because the drag routine needs the button.
  MouseMove = [this](int Button, int Shift, int X, int Y) { Form_MouseMove(Button, Shift, X, Y); };
  PictureTopic.MouseMove = [this](int, int, int, int) { PictureTopic_MouseMove(); };
  LabelHelpExit.Click = [this] { LabelHelpExit_Click(); };
  LabelHelpExit.MouseMove = [this](int, int, int, int) { LabelHelpExit_MouseMove(); };
  LabelHelpOnline.Click = [this] { LabelHelpOnline_Click(); };
  LabelHelpOnline.MouseMove = [this](int, int, int, int) { LabelHelpOnline_MouseMove(); };
  PictureHelpMe.MouseMove = [this](int, int, int, int) { PictureHelpMe_MouseMove(); };
  LabelHelpExtraD.Click = [this] { LabelHelpExtraD_Click(); };
  LabelHelpExtraD.MouseMove = [this](int, int, int, int) { LabelHelpExtraD_MouseMove(); };
  FrameHelpAbout.MouseMove = [this](int, int, int, int) { FrameHelpAbout_MouseMove(); };
}

void frmHelp::Form_Load() {
  setWidth(HelpWidth);
  setHeight(HelpHeight);
  PictureTopic.setBorderStyle(0);
  // A kept position (HelpPosKnown nonzero) wins over centring.
  if (owner_.HelpPosKnown != 0) {
    setTop(owner_.HelpTop);
    setLeft(owner_.HelpLeft);
  } else {
    // Centred on the screen, not on the work area.
    const QSize screen = p_.platform.system.ScreenTwips();
    // For a screen of 15360 × 11520 twips the top is (11520 - 8652) / 2 = 1434 and the left is
    // (15360 - 5400) / 2 = 4980.
    setTop((screen.height() - Height()) / 2);
    setLeft((screen.width() - Width()) / 2);
  }
  TextHelp.Move(PageLeft, TextTop);
  FrameHelpAbout.Move(PageLeft, PageTop);
  PictureHelpMe.Move(PageLeft, PageTop);
  PictureHelpMe.setBorderStyle(0);
  // -1 marks help as open, and Form_Unload sets it back to 0.
  p_.windows.HelpShown = -1;
  // -1 means no topic is chosen, so HelpTopicColor marks none and hovering underlines any topic.
  TopicIndex = -1;
  FillTexts();
  // The theme is applied last, after every caption is in place.
  ThemeApplyOnHelp(p_, *this, p_.theme.ThemeIndex);
}

void frmHelp::Form_Unload() {
  // However the window goes (Exit Help, a link, the bar's button, the Help task or the window
  // manager), it is closed.
  p_.windows.HelpShown = 0;
  // The shown mark is cleared before the owner is told.
  owner_.Retire();
}

void frmHelp::FillTexts() {
  // The same name feeds the greeting, the About page and the welcome line.
  const QString name = UserCalledName(p_);
  LabelHelpHello.setCaption(name);
  LabelHelpNickName.setCaption(name);
  LabelHelpWelcome.setCaption(QStringLiteral("Welcome ") + name);

  LabelHelpAppNameA.setCaption(ProductName);
  // mid(2) drops the product name's first two characters.
  LabelHelpAppNameB.setCaption(QStringLiteral("My ") + ProductName.mid(2) + QStringLiteral(" !!"));
  const QString &version = AppVersionText;
  LabelHelpAppVersion.setCaption(QStringLiteral("Fresh! New! ") + version);
  LabelHelpExtraA.setCaption(QStringLiteral("Don't believe Me? Ask ") + MakerName +
                             QStringLiteral("."));
  LabelHelpExtraB.setCaption(QStringLiteral("Ask ") + BuildSettings::FeedbackMail +
                             QStringLiteral(" - I don't care."));
  LabelHelpExtraC.setCaption(QStringLiteral("Can't Find ") + MakerName +
                             QStringLiteral("'s Home?   It's Here:"));
  // Only the host part of the maker's site is shown, while LabelHelpExtraD_Click opens the full
  // address.
  LabelHelpExtraD.setCaption(QUrl(BuildSettings::MakerWebSite).host());
  // The heading goes through SetHeading, so it is fitted to its caption against the right edge.
  SetHeading(ProductName + QStringLiteral("    ") + version);
}

void frmHelp::SetHeading(const QString &caption) {
  LabelHelpHeading.setCaption(caption);
  // The width is measured after the caption is set. A caption 1800 twips wide puts the left edge
  // at 5160 - 1800 = 3360.
  const int width = LabelHelpHeading.CaptionWidth();
  LabelHelpHeading.Move(HeadingRight - width, HeadingTop, width, LineHeight);
}
