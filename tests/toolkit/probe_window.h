#pragma once
// A window with one control of each kind the toolkit tests drive, logging every event in order
// as "Control.Event" (with the arguments that matter).

#include "toolkit/toolkit.h"

#include <QStringList>

class ProbeWindow : public tk::Form {
public:
  ProbeWindow();

  QStringList log;

  tk::PictureBox PictureBack; // a container
  tk::Image ImageChild;       // inside PictureBack
  tk::Image ImageButton;      // on the form
  tk::TextBox TextMain;
  tk::Label LabelCaption;
  tk::ControlArray<tk::OptionButton> OptionPick;
  tk::ListBox ListNames;
  tk::ComboBox ComboNames;
  tk::CheckBox CheckPick;
  tk::CommandButton CommandHidden;

private:
  void LogMouse(const QString &name, tk::Control &control);
};

// A picture made for a test: a solid square of one colour, unique by identity.
tk::Picture SolidPicture(QColor colour, int size = 14);
