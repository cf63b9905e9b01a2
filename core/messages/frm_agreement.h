#pragma once
// The agreement window shown at a first registration: the licence terms and a box to tick before
// Continue accepts them. It comes up before any theme exists and is never themed: its faces come
// from the picture bank as they are. Any way of closing it but Continue declines. It can be
// finished from the keyboard: Tab goes between the box and Continue, Space ticks the box, and
// Enter or Space on Continue accepts.

#include "toolkit/toolkit.h"

struct Program;

class frmAgreement : public tk::Form {
public:
  explicit frmAgreement(Program &p);

  tk::Label LabelProgName;
  tk::Image ImageExit;
  tk::ControlArray<tk::Label> LabelNoUse;
  tk::Line Line2;
  tk::CheckBox CheckAccept;
  tk::Line Line1;
  // A picture box, not an image, so that it takes the keyboard focus.
  tk::PictureBox ImageContinue;

  void CheckAccept_Click();
  void CheckAccept_KeyPress(int &KeyAscii);
  void ImageContinue_Click();
  void ImageContinue_KeyPress(int &KeyAscii);
  void ImageExit_Click();
  void ImageContinue_MouseDown();
  void ImageContinue_MouseUp();
  void ImageExit_MouseDown();
  void ImageExit_MouseUp();

protected:
  void Form_Load() override;

private:
  Program &p_;
};

// Shows the agreement window modally; true when it was accepted (AgreementAccepted is raised).
bool AgreementShowModal(Program &p);
