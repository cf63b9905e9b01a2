/*
 * Builds the licence window and records its one outcome in p.family.AgreementAccepted. The
 * constructor places every control in twips, loads the text labels from Texts and wires each event
 * to a handler, and Form_Load sizes and centres the window with Continue disabled. Ticking the box
 * enables Continue. Only Continue sets the flag before unloading; the exit image and Escape just
 * unload. AgreementShowModal reads the flag after the modal run.
 */
#include "core/messages/frm_agreement.h"

#include "assets/frm_back.h"
#include "assets/frm_but.h"
#include "core/program.h"

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;
constexpr int KeySpace = 32;

constexpr tk::Color Blue = tk::RGB(0, 0, 255);
// Deep enough to read on the grey panel; 0, 128, 0 reads 2.8:1 there.
constexpr tk::Color Green = tk::RGB(0, 100, 0);
constexpr tk::Color Grey = tk::RGB(192, 192, 192);

// The Continue button's face: the balls of the window's own grey, at the button's size. The big
// balls drawn on another theme's ground showed that ground as a dark corner in the button.
const tk::Picture &ContinueFace(bool enabled) {
  // The enabled face is the one ImageContinue_MouseUp restores, so a released button looks the
  // same as a newly enabled one.
  return enabled ? frmBut::ImageMU(2) : frmBut::ImageMZ(0);
}

// One bold face serves the product name, the headings and the Continue caption.
void MakeBold(tk::Label &label) {
  label.setFontName(QStringLiteral("MS Sans Serif"));
  label.setFontSize(7.8);
  label.setFontBold(true);
}

// A text label: its index in LabelNoUse, its left, top, width and height in twips, and its
// caption.
struct Text {
  int index;
  int left, top, width, height;
  const char *caption;
  bool heading; // green and bold; the paragraphs take the window's text colour and font
};

const Text Texts[] = {
    {0, 240, 720, 2292, 252, "License Agreement", true},
    {1, 480, 960, 4692, 852,
     "You may use Pexolar only for what it is made for: starting programs and opening files, "
     "folders, e-mail and web addresses. You may not take it apart, decompile it or change it "
     "in any way.",
     false},
    {3, 120, 3840, 1260, 192, "Warranty :", true},
    {4, 360, 4080, 4572, 852,
     "Pexolar is provided as is, without a warranty of any kind. You use it at your own risk: "
     "nobody is liable for any loss or damage that comes from its use.",
     false},
    {5, 240, 5640, 1572, 252, "Distribution :", true},
    {6, 480, 5880, 4452, 852,
     "You may give copies of Pexolar to others only as exact, unchanged copies of the program "
     "as you received it.",
     false},
};

} // namespace

frmAgreement::frmAgreement(Program &p)
    : LabelProgName(*this, 360, 240, 900, 192), ImageExit(*this, 4920, 240, 168, 168),
      Line2(*this, 240, 6720, 5040, 6720), CheckAccept(*this, 240, 7200, 255, 255),
      Line1(*this, 120, 7800, 5280, 7800), ImageContinue(*this, 4920, 8280, 168, 168), p_(p) {
  setCaption(QStringLiteral("License Agreement"));
  setBackColor(Grey);
  // The grey panel fills the window; being never themed, it keeps the first theme's panel.
  setPicture(frmBack::ImageBack(0));

  LabelProgName.setForeColor(Blue);
  MakeBold(LabelProgName);
  for (const Text &t : Texts) {
    // Each entry is loaded at its own index; 8 is left for the Continue caption that is loaded
    // after the loop.
    tk::Label &label = LabelNoUse.Load(t.index, *this, t.left, t.top, t.width, t.height);
    label.setCaption(QString::fromUtf8(t.caption));
    if (t.heading) {
      label.setForeColor(Green);
      MakeBold(label);
    }
  }
  // The caption is right-justified and ends at 3600 + 1320 = 4920 twips, so it sits flush against
  // ImageContinue, whose left edge is at 4920.
  tk::Label &continueLabel = LabelNoUse.Load(8, *this, 3600, 8280, 1320, 252);
  continueLabel.setCaption(QStringLiteral("Continue"));
  continueLabel.setAlignment(tk::vbRightJustify);
  MakeBold(continueLabel);
  LabelProgName.setBackStyle(0);
  LabelNoUse.ForEach([](int, tk::Label &label) { label.setBackStyle(0); });

  CheckAccept.setBackColor(Grey);
  ImageContinue.setBorderStyle(0);
  ImageContinue.setBackColor(Grey);
  CheckAccept.Click = [this] { CheckAccept_Click(); };
  CheckAccept.KeyPress = [this](int &KeyAscii) { CheckAccept_KeyPress(KeyAscii); };
  ImageContinue.Click = [this] { ImageContinue_Click(); };
  ImageContinue.KeyPress = [this](int &KeyAscii) { ImageContinue_KeyPress(KeyAscii); };
  ImageContinue.setTabStop(true); // Tab reaches it from the accept box: the keys alone finish
  ImageContinue.MouseDown = [this](int, int, int, int) { ImageContinue_MouseDown(); };
  ImageContinue.MouseUp = [this](int, int, int, int) { ImageContinue_MouseUp(); };
  ImageExit.Click = [this] { ImageExit_Click(); };
  ImageExit.MouseDown = [this](int, int, int, int) { ImageExit_MouseDown(); };
  ImageExit.MouseUp = [this](int, int, int, int) { ImageExit_MouseUp(); };
}

void frmAgreement::Form_Load() {
  setWidth(5400);
  setHeight(8652);
  LabelProgName.setCaption(QStringLiteral("Pexolar"));
  ImageExit.setPicture(frmBut::ImageMX(0));
  // Continue starts disabled with its disabled face, and only CheckAccept_Click changes that.
  ImageContinue.setEnabled(false);
  ImageContinue.setPicture(ContinueFace(false));
  const QSize screen = p_.platform.system.ScreenTwips();
  // The window is centred from the screen size in twips: on a screen 19200 wide, left = (19200 −
  // 5400) / 2 = 6900.
  setLeft((screen.width() - Width()) / 2);
  setTop((screen.height() - Height()) / 2);
}

void frmAgreement::CheckAccept_Click() {
  // Any value but vbChecked leaves Continue disabled, and the face is set from the same test, so
  // the state and the face always agree.
  const bool ticked = CheckAccept.Value() == tk::vbChecked;
  ImageContinue.setEnabled(ticked);
  ImageContinue.setPicture(ContinueFace(ticked));
}

void frmAgreement::CheckAccept_KeyPress(int &KeyAscii) {
  if (KeyAscii == KeyEscape) {
    KeyAscii = 0;
    ImageExit_Click();
  }
}

void frmAgreement::ImageContinue_Click() {
  // The flag is raised to -1; AgreementShowModal tests it only for being nonzero.
  p_.family.AgreementAccepted = -1;
  Unload();
}

// A disabled Continue takes neither the focus nor keys, so only a ticked box gets here.
void frmAgreement::ImageContinue_KeyPress(int &KeyAscii) {
  if (KeyAscii == KeyEnter || KeyAscii == KeySpace) {
    KeyAscii = 0;
    ImageContinue_Click();
  } else if (KeyAscii == KeyEscape) {
    KeyAscii = 0;
    ImageExit_Click();
  }
}

void frmAgreement::ImageExit_Click() { Unload(); }

// The pressed face shows while the button is held, and MouseUp puts back the enabled face.
void frmAgreement::ImageContinue_MouseDown() { ImageContinue.setPicture(frmBut::ImageMD(1)); }

void frmAgreement::ImageContinue_MouseUp() { ImageContinue.setPicture(frmBut::ImageMU(2)); }

void frmAgreement::ImageExit_MouseDown() { ImageExit.setPicture(frmBut::ImageMX(6)); }

void frmAgreement::ImageExit_MouseUp() { ImageExit.setPicture(frmBut::ImageMX(0)); }

bool AgreementShowModal(Program &p) {
  // The window is a local object: the flag is read after ShowModal returns, and the window is
  // destroyed when the function returns.
  frmAgreement window(p);
  window.ShowModal();
  return p.family.AgreementAccepted != 0;
}
