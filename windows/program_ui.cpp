#include "windows/program_ui.h"

#include "core/messages/frm_agreement.h"
#include "core/messages/message_trap.h"
#include "core/messages/paint_message.h"
#include "core/program.h"
#include "windows/browse/frm_browse.h"
#include "windows/choose/frm_choose.h"
#include "windows/help/frm_help.h"
#include "windows/main/always_on_top.h"
#include "windows/quick/frm_quick.h"
#include "windows/window_painting.h"
#include "windows/work_area.h"

#include <QGuiApplication>
#include <QSessionManager>

ProgramUi::ProgramUi(Program &p) : p_(p), windows_(p), sessionWatch_(std::make_unique<QObject>()) {
  // Closing the bar from the window manager unloads it; the end of the desktop session does the
  // same, and the bar's unload runs the exit sequence once.
  if (qGuiApp != nullptr) {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, sessionWatch_.get(),
                     [this](QSessionManager &) { EndRequested(); });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, sessionWatch_.get(),
                     [this] { EndRequested(); });
  }
  // The pictures of the banks are drawn when first painted, long after the theme was built; a
  // picture that cannot be drawn is the theme build's failure all the same.
  tk::Picture::SetDrawingFailureReport(
      [this] { MessageTrapReport(p_, QStringLiteral("Pexolar:Bug:ThemeCreate")); });
}

void ProgramUi::EndRequested() {
  // While start-up runs, lists and settings are not read whole yet: saving them would store
  // counts of lists not read, so the program ends at once, nothing saved.
  if (windows_.Main.Loaded() && !p_.start.StartingUp)
    windows_.Main.EndWithSession();
  else
    p_.platform.system.EndNow(0);
}

ProgramUi::~ProgramUi() { tk::Picture::SetDrawingFailureReport(nullptr); }

void ProgramUi::LoadWindows() { windows_.Main.Load(); }

// The bar maps while start-up does what is left; a key waits until that is done.
void ProgramUi::ShowMain() {
  windows_.Main.Show();
  // The bar is there to take typing: its command box has the keyboard as soon as it is active.
  windows_.Main.FocusCommandBox();
  tk::SendWindowRequests();
}

void ProgramUi::BringMainForward() {
  frmMain &bar = windows_.Main;
  if (bar.Visible()) {
    bar.Show(); // raises and activates it
    bar.FocusCommandBox();
  } else {
    bar.Form_MouseMove(0, 0, 0, 0); // the notification-area icon's way back
  }
}

void ProgramUi::PullWindowsIntoWorkArea() {
  windows_.Main.ClampIntoWorkArea();
  tk::Form *others[] = {windows_.MadeBrowse(), windows_.MadeChoose(), windows_.MadeQuick(),
                        windows_.Help.Window()};
  for (tk::Form *window : others) {
    if (window != nullptr && window->IsShown())
      ClampPosition(*window, WorkAreaLimits(p_, window->Width(), window->Height()));
  }
}

bool ProgramUi::MainLoaded() { return windows_.Main.Loaded(); }

bool ProgramUi::TimerOnTopEnabled() { return windows_.Main.TimerOnTop.Enabled(); }

void ProgramUi::SetTimerOnTopEnabled(bool enabled) { windows_.Main.TimerOnTop.setEnabled(enabled); }

void ProgramUi::ActionAlwaysOnTopOffMain() { ActionAlwaysOnTopOff(p_, windows_.Main.hWnd()); }

void ProgramUi::ThemeApplyOnMessage(int t) {
  if (frmMessage *window = p_.message.Window())
    ::ThemeApplyOnMessage(p_, *window, t);
}

void ProgramUi::ThemeApplyOnMain(int t) { ::ThemeApplyOnMain(p_, windows_.Main, t); }

// A window not made yet takes the theme of the moment when it is made.
void ProgramUi::ThemeApplyOnBrowse(int t) {
  if (frmBrowse *browse = windows_.MadeBrowse())
    ::ThemeApplyOnBrowse(p_, *browse, t);
}

void ProgramUi::ThemeApplyOnChoose(int t) {
  if (frmChoose *choose = windows_.MadeChoose())
    ::ThemeApplyOnChoose(p_, *choose, t);
}

void ProgramUi::ThemeApplyOnQuick(int t) {
  if (frmQuick *quick = windows_.MadeQuick())
    ::ThemeApplyOnQuick(p_, *quick, t);
}

void ProgramUi::ThemeApplyOnHelp(int t) {
  if (frmHelp *help = windows_.Help.Window())
    ::ThemeApplyOnHelp(p_, *help, t);
}

// A window not made yet starts from the lists and empty boxes when it is made.
void ProgramUi::SetTextAddName(const QString &text) {
  if (frmBrowse *browse = windows_.MadeBrowse())
    browse->TextAddName.setText(text);
}

void ProgramUi::SetTextAddPath(const QString &text) {
  if (frmBrowse *browse = windows_.MadeBrowse())
    browse->TextAddPath.setText(text);
}

void ProgramUi::EnableQuickChoice(int g, const tk::Picture &face) {
  if (frmQuick *quick = windows_.MadeQuick())
    quick->OfferGroup(g, face);
}

bool ProgramUi::MainVisible() { return windows_.Main.Visible(); }

void ProgramUi::FocusTextMain() { windows_.Main.TextMain.SetFocus(); }

QString ProgramUi::TextWebUrl() { return windows_.Main.TextWebUrl.Text(); }

QString ProgramUi::TextWebName() { return windows_.Main.TextWebName.Text(); }

void ProgramUi::SetTextWebUrl(const QString &text) { windows_.Main.TextWebUrl.setText(text); }

void ProgramUi::SetTextWebName(const QString &text) { windows_.Main.TextWebName.setText(text); }

void ProgramUi::FocusTextWebName() { windows_.Main.TextWebName.SetFocus(); }

void ProgramUi::SetListItemNameIndex(int g, int index) {
  if (frmChoose *choose = windows_.MadeChoose())
    choose->ComboListItemName[g].setListIndex(index);
}

QString ProgramUi::TextMainText() {
  return windows_.Main.Loaded() ? windows_.Main.TextMain.Text() : QString();
}

void ProgramUi::WriteTextMain(const QString &text) { windows_.Main.TextMain.setText(text); }

void ProgramUi::SelectTextMain(int start, int length) {
  tk::TextBox &box = windows_.Main.TextMain;
  if (!windows_.Main.Loaded())
    return;
  box.setSelStart(start);
  if (length > 0)
    box.setSelLength(length);
}

void ProgramUi::PictureMenu_Click(int index) { windows_.Main.PictureMenu_Click(index); }

void ProgramUi::SetMainBarWidth(int twips) {
  windows_.Main.setWidth(twips);
  windows_.Main.WakeHoverPoll(); // the round and web buttons show the width
}

void ProgramUi::UnloadHelp() { windows_.Help.Unload(); }

bool ProgramUi::ShowAgreement() { return AgreementShowModal(p_); }
