#pragma once
// The help window: a topic list on the left and, on the right, the start page, the chosen topic's
// text or the About page. A fresh window is made for every showing and loaded once (see
// HelpWindow); only its position outlives it, until exit. Dragged by its bare edges.

#include "toolkit/toolkit.h"

struct Program;
class HelpWindow;

class frmHelp : public tk::Form {
public:
  // owner keeps the position between showings and is told when the window unloads, however that
  // comes about.
  frmHelp(Program &p, HelpWindow &owner);

  // Controls, in the order they are made (a later sibling lies above an earlier one).
  tk::Label LabelHelpWelcome;
  tk::Label LabelHelpHeading;
  tk::ControlArray<tk::Label> LabelNoUse; // fixed texts 0 to 8
  tk::PictureBox PictureTopic;
  tk::ControlArray<tk::Label> LabelHelpTopic; // 0 to 12
  tk::Line LineTopicA;
  tk::Line LineTopicB;
  tk::Line LineTopicC;
  tk::Label LabelHelpExit;
  tk::PictureBox PictureHelpMe; // the start page
  tk::Image ImageMe;
  tk::Label LabelHelpHello;
  tk::Label LabelHelpOnline;
  tk::Frame FrameHelpAbout; // the About page
  tk::Label LabelHelpNickName;
  tk::Label LabelHelpAppNameA;
  tk::Label LabelHelpAppNameB;
  tk::Label LabelHelpAppVersion;
  tk::Label LabelHelpExtraA;
  tk::Label LabelHelpExtraB;
  tk::Label LabelHelpExtraC;
  tk::Label LabelHelpExtraD;
  tk::TextBox TextHelp;

  // The topic shown, -1 until one is chosen.
  int TopicIndex = -1;
  // The version the heading and the About page show.
  const QString AppVersionText = QStringLiteral("2019") + "." + QStringLiteral("4");

  // Event handlers.
  void Form_MouseMove(int Button, int Shift, int X, int Y);
  void LabelHelpTopic_Click(int Index);
  void LabelHelpTopic_MouseMove(int Index);
  void PictureTopic_MouseMove();
  void LabelHelpExit_Click();
  void LabelHelpExit_MouseMove();
  void LabelHelpOnline_Click();
  void LabelHelpOnline_MouseMove();
  void PictureHelpMe_MouseMove();
  void LabelHelpExtraD_Click();
  void LabelHelpExtraD_MouseMove();
  void FrameHelpAbout_MouseMove();

protected:
  void Form_Load() override;
  void Form_Unload() override;

private:
  // The heading's caption; the heading keeps its right edge and grows leftward to fit it.
  void SetHeading(const QString &caption);
  // Fills the greeting, the heading and the About page.
  void FillTexts();

  Program &p_;
  HelpWindow &owner_;
};
