#pragma once
// The QuickLauncher: a thin borderless strip offering the items of one launch-list group as
// twenty round buttons a page. Made and loaded the first time it shows; the main bar places, shows
// and hides it, and asks it to show a group through its hidden button CommandQuickClick and
// PendingQuickGroup. The page shown follows its group's merged list: any change to that list
// rebuilds it.

#include "toolkit/toolkit.h"

struct Program;
struct ProgramWindows;

// The window's two heights and two widths, in twips.
constexpr int QuickFullHeight = 744;
constexpr int QuickRowHeight = 372;
constexpr int QuickFullWidth = 10332;
constexpr int QuickStubWidth = 588;
// Item buttons on a page, and the list indexes that paging reaches (0 to 998).
constexpr int QuickPageSize = 20;
constexpr int QuickLastReachable = 998;

class frmQuick : public tk::Form {
public:
  frmQuick(Program &p, ProgramWindows &windows);

  // Top row.
  tk::PictureBox PictureZeroBack;
  tk::Image ImageQuickZero;
  tk::PictureBox PictureBrowseBack;
  tk::Image ImageQuickForward;
  tk::Image ImageQuickBack;
  tk::PictureBox PictureChoiceBack;
  tk::ControlArray<tk::Image> ImageQuickChoice; // group buttons, by ItemGroup
  tk::CommandButton CommandQuickClick;
  tk::PictureBox PictureQuickBack;
  tk::ControlArray<tk::Image> ImageQuick; // item buttons 0..19
  tk::Image ImageQuickHeight;
  tk::Image ImageHideQuick;
  // Bottom row.
  tk::PictureBox PictureTotalBack;
  tk::Label LabelQuickTotal;
  tk::PictureBox PictureTypeBack;
  tk::Image ImageQuickSelected;
  tk::PictureBox PictureRangeBack;
  tk::Label LabelQuickShowing;
  tk::PictureBox PictureIndexBack;
  tk::ControlArray<tk::Label> LabelQIndex; // 0..19, under the item buttons
  tk::Image ImageQuickHeightA;

  // The list indexes of the first and last item on the page shown; button i shows item
  // FirstIndex + i.
  int FirstIndex = 0;
  int LastIndex = 0;
  // The item button last clicked, -1 none, so no button looks launched before a click.
  int QuickLastLaunched = -1;

  // Event handlers.
  void Form_MouseMove(int Button, int Shift, int X, int Y);
  void CommandQuickClick_Click();
  void ImageQuickChoice_Click(int Index);
  void ImageQuickChoice_MouseDown(int Index);
  void ImageQuickChoice_MouseUp(int Index);
  void ImageQuickForward_Click();
  void ImageQuickForward_MouseDown();
  void ImageQuickForward_MouseUp();
  void ImageQuickBack_Click();
  void ImageQuickBack_MouseDown();
  void ImageQuickBack_MouseUp();
  void ImageQuick_Click(int Index);
  void ImageHideQuick_Click();
  void ImageQuickHeight_Click();
  void ImageQuickHeightA_Click();
  void ImageQuickZero_Click();
  void ImageQuickZero_MouseDown();
  void ImageQuickZero_MouseUp();

  // Group g's list gained an item: its button is offered with the face, unless g is the group
  // shown, whose button stays disabled with its selected face.
  void OfferGroup(int g, const tk::Picture &face);

protected:
  void Form_Load() override;
  // A close from the window manager hides the window as its hide button does; it stays loaded.
  void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
  // Fills the twenty buttons, their labels, the range, the total and the two arrows with the page
  // of QuickGroup that starts at first, from the group's list as it stands now.
  void ShowPage(int first);
  // The group's list changed: the page shown is built again, its first item kept when it still
  // exists, else the list's last page.
  void ListChanged(int group);
  // The face of the minimise-on-screen button for the window's width.
  void ShowZeroFace();

  Program &p_;
  ProgramWindows &w_;
  // A page of QuickGroup shows (from the first group choice on).
  bool pageShown_ = false;
};
