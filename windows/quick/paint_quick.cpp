#include "assets/frm_but.h"
#include "assets/frm_hid.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "windows/quick/frm_quick.h"
#include "windows/window_painting.h"

// Besides colours and strips, the faces that depend on the lists and the window's state: the
// shown group's mark, the group buttons and the item buttons. An item button wears its group's
// ball only while it stands for an item it opens: an empty slot ("xx") and the button last
// launched keep the star. The arrows get their faces again at the next page change.
void ThemeApplyOnQuick(Program &p, frmQuick &window, int t) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ThemeApplyOnQuick"), [&] {
    const ThemeState &theme = p.theme;
    const WindowState &w = p.windows;
    window.setBackColor(theme.ThemeColorBack);
    window.PictureZeroBack.setPicture(frmHid::ImageBackZero(t));
    window.PictureTotalBack.setPicture(frmHid::ImageBackZero(t));
    window.PictureBrowseBack.setPicture(frmHid::ImageQBackS(t));
    window.PictureTypeBack.setPicture(frmHid::ImageQBackS(t));
    window.PictureChoiceBack.setPicture(frmHid::ImageQBackM(t));
    window.PictureRangeBack.setPicture(frmHid::ImageQBackM(t));
    window.PictureQuickBack.setPicture(frmHid::ImageQBackB(t));
    window.PictureIndexBack.setPicture(frmHid::ImageQBackB(t));
    window.ImageQuickZero.setPicture(
        theme.PicMidUp.at(window.Width() == QuickFullWidth ? ButtonGreen : ButtonRed));
    window.ImageQuickHeight.setPicture(window.Height() == QuickFullHeight ? theme.PicToggleOn
                                                                          : theme.PicToggleOff);
    window.ImageHideQuick.setPicture(theme.PicSmallUp.at(ButtonYellow));
    window.ImageQuickHeightA.setPicture(theme.PicSmallUp.at(ButtonYellow));
    window.ImageQuickForward.setPicture(frmBut::ImageMForward(t));
    window.ImageQuickBack.setPicture(frmBut::ImageMBackward(t));

    // No group shown, or one outside the five, is painted as an empty group.
    const tk::Picture &star = frmBut::ImageMStar(t);
    const bool grouped = w.QuickGroup >= 0 && w.QuickGroup < GroupCount;
    const auto group = static_cast<std::size_t>(grouped ? w.QuickGroup : 0);
    const bool shownHasItems = grouped && p.lists.ListItem.at(group).Count() > 0;
    window.ImageQuickSelected.setPicture(shownHasItems ? theme.PicQuickChoice.at(group) : star);
    window.LabelQuickTotal.setForeColor(theme.ThemeColorText);
    window.LabelQuickShowing.setForeColor(theme.ThemeColorText);

    window.ImageQuickChoice.ForEach([&](int k, tk::Image &button) {
      const auto g = static_cast<std::size_t>(k);
      if (p.lists.ListItem.at(g).Count() == 0)
        button.setPicture(star);
      else if (!button.Enabled())
        button.setPicture(frmBut::ImageMQSelected(k));
      else
        button.setPicture(theme.PicQuickChoice.at(g));
    });
    for (int j = 0; j < QuickPageSize; ++j) {
      window.LabelQIndex[j].setForeColor(theme.ThemeColorText);
      tk::Image &item = window.ImageQuick[j];
      const bool opens = shownHasItems && item.Enabled() && window.QuickLastLaunched != j;
      item.setPicture(opens ? theme.PicMidUp.at(group) : star);
    }
  });
}
