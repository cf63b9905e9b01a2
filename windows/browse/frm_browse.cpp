/*
 * Makes every control of the Add Item / Open window at its designed place, in twips within its
 * parent, and gives each its caption, font, visibility and enabled state. Handlers are connected
 * only at the end. The state left here is the one the pane first shows: the Program option chosen,
 * the file list showing programs, the path box locked, and the name box and add button disabled
 * until a path arrives.
 */
#include "windows/browse/frm_browse.h"

#include "windows/caption_font.h"

namespace {

// Where one type option sits in its frame and what it reads; all options share the height
// OptionHeight.
struct OptionPlace {
  int left, top, width;
  const char *caption;
};

// The type options in AddItemType order, two rows in their frame; the sixth is never shown. The
// rows are a pixel short of the designed 240 twips, so the second ends above the frame's edge.
constexpr int OptionHeight = 228;
// The row tops are 240 and 468 (240 + 228), so the second row ends at 696, inside the frame's
// height of 735.
constexpr OptionPlace OptionPlaces[] = {
    {120, 240, 972, "Program"}, {1140, 240, 852, "File"},     {2040, 240, 1092, "Folder"},
    {120, 468, 972, "Email"},   {1140, 468, 1092, "Web URL"}, {2280, 468, 852, ""},
};

} // namespace

// Members are made in their order of declaration, so each control comes after the panel or frame
// it sits on. TimerFindPath ticks every 100 ms and starts stopped until the find-path press
// enables it.
frmBrowse::frmBrowse(Program &p, ProgramWindows &windows)
    : PictureBrowse(*this, 120, 120, 5160, 8412), LabelBrowseBack(PictureBrowse, 0, 120, 1380, 252),
      PictureAddCancel(PictureBrowse, 4920, 120, 168, 168),
      PictureNo(PictureBrowse, 1440, 240, 240, 240),
      FrameBrowseOption(PictureBrowse, 1800, 240, 3252, 735),
      DriveWork(PictureBrowse, 0, 720, 1692, 288), Line1(PictureBrowse, 0, 1080, 5040, 1080),
      LabelAddSelectA(PictureBrowse, 2640, 1200, 2412, 240),
      DirWork(PictureBrowse, 120, 1440, 2412, 3528),
      FileWork(PictureBrowse, 2640, 1440, 2412, 3528),
      FrameSelect(PictureBrowse, 4200, 5160, 852, 432),
      PictureSelectOK(FrameSelect, 504, 240, 168, 168), LabelOpen(FrameSelect, 360, 0, 492, 240),
      FrameFindPath(PictureBrowse, 120, 5160, 4932, 1452),
      PictureFindPath(FrameFindPath, 4680, 0, 168, 168),
      LabelFindPath(FrameFindPath, 3024, 0, 1584, 240),
      FrameAddPath(PictureBrowse, 120, 6840, 4932, 615),
      TextAddPath(FrameAddPath, 120, 240, 4692, 285),
      LabelAddPath(FrameAddPath, 2676, 0, 2232, 240),
      FrameAddToList(PictureBrowse, 120, 7680, 3012, 612),
      TextAddName(FrameAddToList, 240, 240, 1812, 285),
      PictureAddOK(FrameAddToList, 2160, 312, 168, 168),
      FrameHideWindow(PictureBrowse, 3240, 7680, 1812, 612),
      LabelAddCancel(FrameHideWindow, 960, 312, 828, 192), TimerFindPath(*this, 100, false), p_(p),
      w_(windows) {
  LabelBrowseBack.setBackStyle(0);
  SetCaptionFont(LabelBrowseBack, true);
  for (tk::PictureBox *button :
       {&PictureAddCancel, &PictureSelectOK, &PictureFindPath, &PictureAddOK}) {
    button->setBorderStyle(0); // the 14-pixel face fills the button
  }

  FrameBrowseOption.setCaption(QStringLiteral("Select Item To Add :"));
  // Loads options 0 to 5 into the option frame, one for each entry of OptionPlaces.
  for (int i = 0; i < 6; ++i) {
    const OptionPlace &place = OptionPlaces[i];
    tk::OptionButton &option =
        OptionBrowse.Load(i, FrameBrowseOption, place.left, place.top, place.width, OptionHeight);
    option.setCaption(QString::fromLatin1(place.caption));
  }
  // The sixth option, with its empty caption, is loaded so that indices 0 to 5 all exist, as the
  // theme painter's loop over 0 to 5 expects.
  OptionBrowse[5].setVisible(false);
  OptionBrowse[0].setValue(true); // the designer's choice: no handler is wired yet

  // Texts 0 and 1 sit over the drive and folder lists, 2 and 3 are the find-path instructions in
  // FrameFindPath, and 4 is the Add beside the add button.
  LabelNoUse.Load(0, PictureBrowse, 0, 480, 1692, 240).setCaption(QStringLiteral("Select Drive"));
  LabelNoUse.Load(1, PictureBrowse, 120, 1200, 2412, 240)
      .setCaption(QStringLiteral("Double Click To Select"));
  LabelNoUse.Load(2, FrameFindPath, 120, 240, 4692, 852)
      .setCaption(QStringLiteral(
          "Left click on \"Find Program Path\" green button, keep the mouse button down, place "
          "cursor on the open Window of the Program that you want to add and release mouse "
          "button."));
  LabelNoUse.Load(3, FrameFindPath, 120, 1080, 4692, 372)
      .setCaption(
          QStringLiteral("Program file path should appear in \"Program File Path\" Text box."));
  LabelNoUse.Load(4, FrameAddToList, 2376, 312, 492, 192).setCaption(QStringLiteral("Add"));
  LabelNoUse.ForEach([](int, tk::Label &label) { label.setBackStyle(0); });

  LabelAddSelectA.setCaption(QStringLiteral("Single click to select"));
  LabelAddSelectA.setBackStyle(0);
  // The same pattern and program flag as the Program row of TypeLooks: the choice above runs no
  // handler, so what OptionBrowse_Click(0) would set is set here.
  FileWork.setPattern(QStringLiteral("*.exe"), true); // the type Program is chosen at design

  // The open, find-path, path and add frames all start hidden; of these, OptionBrowse_Click shows
  // only FrameFindPath, and only for the Program type.
  FrameSelect.setVisible(false);
  LabelOpen.setCaption(QStringLiteral("Open"));

  FrameFindPath.setCaption(QStringLiteral("Add Running Program :"));
  FrameFindPath.setVisible(false);
  LabelFindPath.setCaption(QStringLiteral("Find Program Path"));

  FrameAddPath.setCaption(QStringLiteral("Program File Path :"));
  FrameAddPath.setVisible(false);
  // Locked as for the Program type, whose path comes from the lists or from the find-path drag.
  TextAddPath.setLocked(true);
  TextAddPath.setOLEDropMode(2); // the toolkit refuses a drop while the box is locked
  LabelAddPath.setCaption(QStringLiteral("Do Not Type - Select Program"));

  FrameAddToList.setCaption(QStringLiteral("Type Launch Name Here :"));
  FrameAddToList.setVisible(false);
  // The name box waits for a path; the path box's change handler is what enables it.
  TextAddName.setEnabled(false);
  // Nothing to add before a name is typed; enabled, it would try to add empty boxes.
  PictureAddOK.setEnabled(false);

  FrameHideWindow.setCaption(QStringLiteral("Hide Window?"));
  LabelAddCancel.setCaption(QStringLiteral("Click Me"));
  LabelAddCancel.setBackStyle(0);

  for (tk::Frame *frame : {&FrameBrowseOption, &FrameSelect, &FrameFindPath, &FrameAddPath,
                           &FrameAddToList, &FrameHideWindow}) {
    SetCaptionFont(*frame, true);
  }

  // The captions of the lists and buttons are bold; the instructions and hints plain.
  OptionBrowse.ForEach([](int, tk::OptionButton &option) { SetCaptionFont(option, true); });
  // Texts 2 and 3, the two find-path instructions, stay plain; the other three are bold.
  LabelNoUse.ForEach([](int i, tk::Label &label) { SetCaptionFont(label, i != 2 && i != 3); });
  for (tk::Label *label : {&LabelAddSelectA, &LabelOpen, &LabelAddCancel})
    SetCaptionFont(*label, true);
  // The two hints sit on their frames' top edges, in the room left beside the caption.
  for (tk::Label *label : {&LabelFindPath, &LabelAddPath}) {
    // The size is set after SetCaptionFont; in the other order, SetCaptionFont would put its 7.8
    // points back.
    SetCaptionFont(*label, false);
    label->setFontSize(7);
  }

  // Connected only after all the writes above. Each option passes its own index, so
  // OptionBrowse_Click learns which type was clicked.
  OptionBrowse.ForEach([this](int i, tk::OptionButton &option) {
    option.Click = [this, i] { OptionBrowse_Click(i); };
  });
  DriveWork.Change = [this] { DriveWork_Change(); };
  DirWork.Change = [this] { DirWork_Change(); };
  FileWork.Click = [this] { FileWork_Click(); };
  TextAddPath.Change = [this] { TextAddPath_Change(); };
  TextAddPath.KeyPress = [this](int &KeyAscii) { TextAddPath_KeyPress(KeyAscii); };
  TextAddName.Change = [this] { TextAddName_Change(); };
  TextAddName.KeyPress = [this](int &KeyAscii) { TextAddName_KeyPress(KeyAscii); };
  PictureAddOK.Click = [this] { PictureAddOK_Click(); };
  PictureAddOK.MouseDown = [this](int, int, int, int) { PictureAddOK_MouseDown(); };
  PictureAddOK.MouseUp = [this](int, int, int, int) { PictureAddOK_MouseUp(); };
  PictureSelectOK.Click = [this] { PictureSelectOK_Click(); };
  PictureAddCancel.Click = [this] { PictureAddCancel_Click(); };
  PictureAddCancel.KeyPress = [this](int &KeyAscii) { PictureAddCancel_KeyPress(KeyAscii); };
  PictureAddCancel.setTabStop(true); // Enter on it closes the pane
  PictureAddCancel.MouseDown = [this](int, int, int, int) { PictureAddCancel_MouseDown(); };
  PictureAddCancel.MouseUp = [this](int, int, int, int) { PictureAddCancel_MouseUp(); };
  LabelAddCancel.Click = [this] { LabelAddCancel_Click(); };
  LabelAddCancel.MouseMove = [this](int, int, int, int) { LabelAddCancel_MouseMove(); };
  FrameHideWindow.MouseMove = [this](int, int, int, int) { FrameHideWindow_MouseMove(); };
  // The drag takes three steps: MouseDown starts TimerFindPath, each Tick records the window under
  // the cursor, and MouseUp stops the timer and reads that window's program.
  PictureFindPath.MouseDown = [this](int, int, int, int) { PictureFindPath_MouseDown(); };
  TimerFindPath.Tick = [this] { TimerFindPath_Timer(); };
  PictureFindPath.MouseUp = [this](int, int, int, int) { PictureFindPath_MouseUp(); };
}
