// The agreement window on its own: its layout, the Continue button that only a ticked box enables,
// the pressed and released faces, and which ways of closing it accept.

#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "core/messages/frm_agreement.h"
#include "tests/support/program_fixture.h"
#include "tests/support/toolkit_driver.h"

#include <QApplication>
#include <QWidget>

#include <functional>

namespace {

// Show queues the answer for the next frmAgreement shown modally and then opens the window. The
// answer runs while the window is up, and every answer here ends by closing it.
class AgreementWindow : public ProgramTest {
protected:
  // Shows the window modally and answers it; true when it was accepted.
  bool Show(std::function<void(frmAgreement &)> answer) {
    // The answer is queued before AgreementShowModal is called, so it is in place when the window
    // opens.
    messages.modals.Next<frmAgreement>(std::move(answer));
    return AgreementShowModal(p);
  }
};

using ControlOf = std::function<tk::Control &(frmAgreement &)>;

// Sizes and positions are in twips, which the picture check below converts at 12 twips a pixel.
TEST_F(AgreementWindow, ControlsStandWhereTheLayoutPutsThem) {
  struct Place {
    const char *name;
    ControlOf control;
    int left, top, width, height;
  };
  // Each entry reaches its control through a lambda, because the window exists only inside the
  // answer. LabelNoUse 2 and 7 are not in the table.
  const Place places[] = {
      {"LabelProgName", [](frmAgreement &w) -> tk::Control & { return w.LabelProgName; }, 360, 240,
       900, 192},
      {"ImageExit", [](frmAgreement &w) -> tk::Control & { return w.ImageExit; }, 4920, 240, 168,
       168},
      {"LabelNoUse(0)", [](frmAgreement &w) -> tk::Control & { return w.LabelNoUse[0]; }, 240, 720,
       2292, 252},
      {"LabelNoUse(1)", [](frmAgreement &w) -> tk::Control & { return w.LabelNoUse[1]; }, 480, 960,
       4692, 852},
      {"LabelNoUse(3)", [](frmAgreement &w) -> tk::Control & { return w.LabelNoUse[3]; }, 120, 3840,
       1260, 192},
      {"LabelNoUse(4)", [](frmAgreement &w) -> tk::Control & { return w.LabelNoUse[4]; }, 360, 4080,
       4572, 852},
      {"LabelNoUse(5)", [](frmAgreement &w) -> tk::Control & { return w.LabelNoUse[5]; }, 240, 5640,
       1572, 252},
      {"LabelNoUse(6)", [](frmAgreement &w) -> tk::Control & { return w.LabelNoUse[6]; }, 480, 5880,
       4452, 852},
      {"CheckAccept", [](frmAgreement &w) -> tk::Control & { return w.CheckAccept; }, 240, 7200,
       255, 255},
      {"LabelNoUse(8)", [](frmAgreement &w) -> tk::Control & { return w.LabelNoUse[8]; }, 3600,
       8280, 1320, 252},
      {"ImageContinue", [](frmAgreement &w) -> tk::Control & { return w.ImageContinue; }, 4920,
       8280, 168, 168},
  };
  struct Rule {
    const char *name;
    std::function<tk::Line &(frmAgreement &)> line;
    int x1, y1, x2, y2;
  };
  // Both rules are horizontal, since y1 equals y2. Line2 lies above CheckAccept at 7200, and Line1
  // lies below it.
  const Rule rules[] = {
      {"Line2", [](frmAgreement &w) -> tk::Line & { return w.Line2; }, 240, 6720, 5040, 6720},
      {"Line1", [](frmAgreement &w) -> tk::Line & { return w.Line1; }, 120, 7800, 5280, 7800},
  };
  Show([&](frmAgreement &w) {
    EXPECT_EQ(w.Caption(), "License Agreement");
    EXPECT_EQ(w.Width(), 5400);
    EXPECT_EQ(w.Height(), 8652);
    EXPECT_EQ(w.BackColor(), tk::RGB(192, 192, 192));
    // The grey panel fills the window (12 twips a pixel).
    EXPECT_EQ(w.Picture(), frmBack::ImageBack(0));
    // 5400 / 12 = 450 and 8652 / 12 = 721, so the back image must be 450 by 721 pixels.
    EXPECT_EQ(QSize(w.Picture().width(), w.Picture().height()) * 12, QSize(5400, 8652));
    for (const Place &place : places) {
      SCOPED_TRACE(place.name);
      const tk::Control &c = place.control(w);
      EXPECT_EQ(c.Left(), place.left);
      EXPECT_EQ(c.Top(), place.top);
      EXPECT_EQ(c.Width(), place.width);
      EXPECT_EQ(c.Height(), place.height);
    }
    for (const Rule &rule : rules) {
      SCOPED_TRACE(rule.name);
      const tk::Line &line = rule.line(w);
      EXPECT_EQ(line.X1(), rule.x1);
      EXPECT_EQ(line.Y1(), rule.y1);
      EXPECT_EQ(line.X2(), rule.x2);
      EXPECT_EQ(line.Y2(), rule.y2);
    }
    w.ImageExit_Click();
  });
}

// Headings are checked by caption and colour. Paragraphs are checked only for length and for
// regular weight.
TEST_F(AgreementWindow, LabelsShowTheirTextsInTheirColours) {
  struct Text {
    std::function<tk::Label &(frmAgreement &)> label;
    const char *caption; // nullptr: a paragraph of the terms
    tk::Color color;     // 0: the window's text colour in its regular font
  };
  constexpr tk::Color green = tk::RGB(0, 100, 0); // deeper than 0, 128, 0 to read on the grey
  const Text texts[] = {
      {[](frmAgreement &w) -> tk::Label & { return w.LabelProgName; }, "Pexolar",
       tk::RGB(0, 0, 255)},
      {[](frmAgreement &w) -> tk::Label & { return w.LabelNoUse[0]; }, "License Agreement", green},
      {[](frmAgreement &w) -> tk::Label & { return w.LabelNoUse[1]; }, nullptr, 0},
      {[](frmAgreement &w) -> tk::Label & { return w.LabelNoUse[3]; }, "Warranty :", green},
      {[](frmAgreement &w) -> tk::Label & { return w.LabelNoUse[4]; }, nullptr, 0},
      {[](frmAgreement &w) -> tk::Label & { return w.LabelNoUse[5]; }, "Distribution :", green},
      {[](frmAgreement &w) -> tk::Label & { return w.LabelNoUse[6]; }, nullptr, 0},
  };
  Show([&](frmAgreement &w) {
    for (const Text &t : texts) {
      const tk::Label &label = t.label(w);
      SCOPED_TRACE(label.Caption().toStdString());
      if (t.caption != nullptr) {
        EXPECT_EQ(label.Caption(), t.caption);
      } else {
        // A paragraph need only run past 60 characters, so the wording of the terms can change
        // without breaking the test.
        EXPECT_GT(label.Caption().size(), 60);
      }
      // Bold exactly when a colour is listed: the coloured headings are bold and the paragraphs
      // are not.
      EXPECT_EQ(label.FontBold(), t.color != 0);
      if (t.color != 0) {
        EXPECT_EQ(label.ForeColor(), t.color);
        EXPECT_EQ(label.FontName(), "MS Sans Serif");
        EXPECT_DOUBLE_EQ(label.FontSize(), 7.8);
      }
    }
    const tk::Label &continueLabel = w.LabelNoUse[8];
    EXPECT_EQ(continueLabel.Caption(), "Continue");
    EXPECT_TRUE(continueLabel.FontBold());
    // It ends where the button begins, so its text sits against the button.
    EXPECT_EQ(continueLabel.Alignment(), tk::vbRightJustify);
    // 3600 + 1320 = 4920, which is ImageContinue's left edge.
    EXPECT_EQ(continueLabel.Left() + continueLabel.Width(), w.ImageContinue.Left());
    w.ImageExit_Click();
  });
}

// Every child is checked, so any other control that took the focus would fail the test. The
// keyboard test below relies on these two being the only stops.
TEST_F(AgreementWindow, OnlyTheAcceptBoxAndContinueTakeTheFocus) {
  Show([&](frmAgreement &w) {
    for (const tk::Control *c : w.Children()) {
      EXPECT_EQ(c->widget()->focusPolicy() != Qt::NoFocus,
                c == &w.CheckAccept || c == &w.ImageContinue)
          << c->widget()->metaObject()->className();
    }
    w.ImageExit_Click();
  });
}

// The window is finished from the keyboard alone: each key goes where the focus is, which starts
// on the accept box.
struct KeyWay {
  const char *name;
  QStringList keys; // "Tab", or the text typed: " ", "\r", "\x1b"
  bool accepted;
};

// Gives gtest the case's name to print instead of a dump of its bytes.
void PrintTo(const KeyWay &c, std::ostream *out) { *out << c.name; }

class AgreementKeys : public AgreementWindow, public ::testing::WithParamInterface<KeyWay> {};

TEST_P(AgreementKeys, FinishTheWindow) {
  const KeyWay &c = GetParam();
  bool unloaded = false;
  const bool accepted = Show([&](frmAgreement &w) {
    // Lets the window come up and take the focus before any key is sent.
    QApplication::processEvents(); // the window comes up and takes the focus
    EXPECT_TRUE(w.CheckAccept.HasFocus());
    for (const QString &key : c.keys) {
      SCOPED_TRACE(key.toStdString());
      // The key goes to Continue if it holds the focus and otherwise to the box, since only these
      // two can take it.
      tk::Control &focused =
          w.ImageContinue.HasFocus() ? static_cast<tk::Control &>(w.ImageContinue) : w.CheckAccept;
      if (key == QLatin1String("Tab"))
        tk::test::PressKey(focused, Qt::Key_Tab);
      else
        tk::test::Type(focused, key);
      // Once a key has closed the window, the remaining keys have nothing to go to.
      if (!w.Loaded())
        break;
    }
    unloaded = !w.Loaded();
    // If the keys left the window open, Exit closes it so that Show returns, and the check below
    // then fails.
    if (!unloaded)
      w.ImageExit_Click();
  });
  EXPECT_TRUE(unloaded) << "the keys alone finish the window";
  EXPECT_EQ(accepted, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Agreement, AgreementKeys,
    ::testing::Values(
        KeyWay{"SpaceTicksTabReachesContinueEnterAccepts", {" ", "Tab", "\r"}, true},
        KeyWay{"SpaceOnContinueAccepts", {" ", "Tab", " "}, true},
        KeyWay{"EscapeOnContinueDeclines", {" ", "Tab", "\x1b"}, false},
        // Unticked, Continue takes no focus: Tab stays on the box and Enter accepts nothing.
        KeyWay{"UntickedTabAndEnterDoNothing", {"Tab", "\r", "\x1b"}, false}),
    [](const ::testing::TestParamInfo<KeyWay> &param) { return param.param.name; });

// The steps act in turn on the same window, each starting from the state the one before left.
// MZ(0) is the disabled face and MU(2) the enabled one.
TEST_F(AgreementWindow, ContinueIsEnabledExactlyWhileTheBoxIsTicked) {
  struct Step {
    const char *what;
    std::function<void(frmAgreement &)> act;
    bool enabled;
    tk::Picture face;
  };
  const Step steps[] = {
      {"at load", [](frmAgreement &) {}, false, frmBut::ImageMZ(0)},
      {"ticked by the mouse", [](frmAgreement &w) { tk::test::Click(w.CheckAccept); }, true,
       frmBut::ImageMU(2)},
      {"unticked by the mouse", [](frmAgreement &w) { tk::test::Click(w.CheckAccept); }, false,
       frmBut::ImageMZ(0)},
      {"ticked by the space bar", [](frmAgreement &w) { tk::test::Type(w.CheckAccept, " "); }, true,
       frmBut::ImageMU(2)},
      {"unticked by the space bar", [](frmAgreement &w) { tk::test::Type(w.CheckAccept, " "); },
       false, frmBut::ImageMZ(0)},
  };
  Show([&](frmAgreement &w) {
    for (const Step &step : steps) {
      SCOPED_TRACE(step.what);
      step.act(w);
      EXPECT_EQ(w.ImageContinue.Enabled(), step.enabled);
      EXPECT_EQ(w.ImageContinue.Picture(), step.face);
    }
    // A click on the disabled button does nothing.
    tk::test::Click(w.ImageContinue);
    EXPECT_TRUE(w.Loaded());
    // The click leaves the disabled face in place.
    EXPECT_EQ(w.ImageContinue.Picture(), frmBut::ImageMZ(0));
    w.ImageExit_Click();
  });
  // Exit declines, so the flag stays 0 even though the box was ticked twice during the run.
  EXPECT_EQ(p.family.AgreementAccepted, 0);
}

// Every face of Continue lies on the window's grey: its corners show the ground beside it, not a
// patch of another colour.
TEST_F(AgreementWindow, ContinuesFacesLieOnTheWindowsGround) {
  // The ground is read 2 pixels left of the button's top-left corner. A corner passes when its
  // lightness is within 24 of that. The box is clicked only when the enabled state differs from
  // the case's, so the disabled face is checked first.
  Show([&](frmAgreement &w) {
    const QRect button = w.ImageContinue.widget()->geometry();
    for (const bool ticked : {false, true}) {
      SCOPED_TRACE(ticked ? "enabled" : "disabled");
      if (w.ImageContinue.Enabled() != ticked)
        tk::test::Click(w.CheckAccept);
      const QImage shown = tk::test::Grab(w).convertToFormat(QImage::Format_RGB32);
      const QColor ground = shown.pixelColor(button.topLeft() - QPoint(2, 0));
      for (const QPoint corner : {button.topLeft(), button.topRight(), button.bottomLeft()}) {
        const QColor seen = shown.pixelColor(corner);
        EXPECT_LE(std::abs(seen.lightness() - ground.lightness()), 24)
            << qPrintable(seen.name()) << " beside " << qPrintable(ground.name());
      }
    }
    w.ImageExit_Click();
  });
}

// The box is ticked first because a disabled Continue would not show its pressed face.
TEST_F(AgreementWindow, APressedButtonShowsThePressedFaceUntilReleased) {
  struct Case {
    const char *name;
    ControlOf button;
    std::function<tk::Picture(frmAgreement &)> face;
    tk::Picture pressed, released;
  };
  const Case cases[] = {
      {"Continue", [](frmAgreement &w) -> tk::Control & { return w.ImageContinue; },
       [](frmAgreement &w) { return w.ImageContinue.Picture(); }, frmBut::ImageMD(1),
       frmBut::ImageMU(2)},
      {"Exit", [](frmAgreement &w) -> tk::Control & { return w.ImageExit; },
       [](frmAgreement &w) { return w.ImageExit.Picture(); }, frmBut::ImageMX(6),
       frmBut::ImageMX(0)},
  };
  Show([&](frmAgreement &w) {
    tk::test::Click(w.CheckAccept);
    for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      tk::Control &button = c.button(w);
      tk::test::Press(button);
      EXPECT_EQ(c.face(w), c.pressed);
      // Releasing at (-20, -20) is off the button, so the face returns but nothing is clicked and
      // the window stays loaded.
      tk::test::Release(button, QPoint(-20, -20)); // off the button: no click
      EXPECT_EQ(c.face(w), c.released);
      EXPECT_TRUE(w.Loaded());
    }
    w.ImageExit_Click();
  });
}

TEST_F(AgreementWindow, OnlyContinueAccepts) {
  struct Case {
    const char *name;
    std::function<void(frmAgreement &)> close;
    bool accepted;
  };
  const Case cases[] = {
      {"Continue after ticking",
       [](frmAgreement &w) {
         tk::test::Click(w.CheckAccept);
         tk::test::Click(w.ImageContinue);
       },
       true},
      {"Exit", [](frmAgreement &w) { tk::test::Click(w.ImageExit); }, false},
      {"Exit after ticking",
       [](frmAgreement &w) {
         tk::test::Click(w.CheckAccept);
         tk::test::Click(w.ImageExit);
       },
       false},
      {"Escape after ticking",
       [](frmAgreement &w) {
         tk::test::Click(w.CheckAccept);
         tk::test::Type(w.CheckAccept, "\x1b");
       },
       false},
      {"closed by the window manager",
       [](frmAgreement &w) {
         tk::test::Click(w.CheckAccept);
         w.widget()->close();
       },
       false},
  };
  // Each case opens a new window, and the flag is reset to 0 beforehand so that an earlier
  // acceptance cannot carry over.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    p.family.AgreementAccepted = 0;
    bool unloaded = false;
    const bool accepted = Show([&](frmAgreement &w) {
      c.close(w);
      unloaded = !w.Loaded();
    });
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(accepted, c.accepted);
    // Accepting stores -1 and every way of declining leaves 0.
    EXPECT_EQ(p.family.AgreementAccepted, c.accepted ? -1 : 0);
  }
}

} // namespace
