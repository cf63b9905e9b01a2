/*
 * Fills the theme state's colour roles and picture sets for theme t from the per-theme tables and
 * the frmBut picture banks, then has each window repaint itself. Colours come first, then
 * pictures, then ThemeIndex, then the window painters, all inside MessageTrap with the ThemeCreate
 * tag. ThemeSlot throws before any write when t lies outside the tables.
 */
#include "assets/frm_but.h"
#include "core/messages/message_trap.h"
#include "core/program.h"
#include "core/theme/theme_model.h"

#include <stdexcept>
#include <string>

// The loop over ButtonColourCount also fills PicQuickChoice, which is sized GroupCount, so at()
// would throw past its end if the counts differed.
static_assert(GroupCount == ButtonColourCount, "step 4 fills the group and colour sets together");

namespace {

// The theme's slot in the per-theme tables; a theme index from an edited settings file may lie
// outside them.
std::size_t ThemeSlot(int t) {
  if (t < 0 || t >= ThemeCount) {
    throw std::out_of_range("no theme " + std::to_string(t));
  }
  return static_cast<std::size_t>(t);
}

} // namespace

void ThemeCreate(Program &p, int t) {
  MessageTrap(p, QStringLiteral("Pexolar:Bug:ThemeCreate"), [&] {
    ThemeState &s = p.theme;
    const std::size_t theme = ThemeSlot(t);
    s.ThemeColorTextBack = s.ThemeTextBackColors.at(theme);
    s.ThemeColorBack = s.ThemeBackColors.at(theme);

    s.ThemeColorTextFore = s.ThemeTextForeColors.at(theme);
    s.ThemeColorText = s.ThemeTextColors.at(theme);
    s.ThemeColorAccent = s.ThemeAccentColors.at(theme);
    // Themes 0 and 1 are light, so the alert is dark red there and yellow on themes 2 to 6.
    s.ThemeColorAlert = t < 2 ? tk::RGB(192, 0, 0) : tk::RGB(255, 255, 0);
    s.ThemeColorBoxBack = s.ThemeBoxBackColors.at(theme);
    s.ThemeColorBoxText = s.ThemeBoxTextColors.at(theme);
    s.ThemeColorInertBack = s.ThemeInertBackColors.at(theme);

    for (int i = 0; i < MenuFaceCount; ++i) {
      const auto face = static_cast<std::size_t>(i);
      // The normal and cursor-over banks step 20 per theme, so theme 3's Help face (6) is entry
      // 20*3+6 = 66; the active faces are indexed by face alone, the same for every theme.
      s.PicMenu.at(face) = frmBut::ImageMenu(20 * t + i);
      s.PicMenuDown.at(face) = frmBut::ImageDown(20 * t + i);
      s.PicMenuActive.at(face) = frmBut::ImageActive(i);
    }

    for (int k = 0; k < ButtonColourCount; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      // Five entries per theme: theme 2's green (2) is entry 5*2+2 = 12.
      s.PicQuickChoice.at(slot) = frmBut::ImageMQChoice(5 * t + k);
      s.PicMidUp.at(slot) = frmBut::ImageMU(5 * t + k);
      s.PicSmallUp.at(slot) = frmBut::ImageSU(5 * t + k);
    }

    // Themes 0 and 1 take entries 0 and 2; later themes take 2t+1, so theme 2 takes 5 and theme 6
    // takes 13.
    const int pressed = t > 1 ? 2 * t + 1 : 2 * t;
    s.PicMidDown = frmBut::ImageMD(pressed);
    s.PicSmallDown = frmBut::ImageSD(pressed);

    s.PicMidDisabled = frmBut::ImageMZ(t);
    s.PicSmallDisabled = frmBut::ImageSZ(t);

    // Theme 2 takes ImageSSpUR for off and ImageSSpUG for on; every other theme takes ImageSSpUG
    // for off and ImageSSpAG for on.
    if (t == 2) {
      s.PicToggleOff = frmBut::ImageSSpUR(2);
      s.PicToggleOn = frmBut::ImageSSpUG(2);
    } else {
      s.PicToggleOff = frmBut::ImageSSpUG(t);
      s.PicToggleOn = frmBut::ImageSSpAG(t);
    }
    s.PicTogglePressed = frmBut::ImageSSpMD(t);

    // Set only after every picture was read, so a bank call that throws leaves ThemeIndex at the
    // old theme.
    s.ThemeIndex = t;

    p.ui.ThemeApplyOnMain(t);
    p.ui.ThemeApplyOnBrowse(t);
    p.ui.ThemeApplyOnChoose(t);
    p.ui.ThemeApplyOnQuick(t);
    // The help window is painted only while HelpShown is nonzero.
    if (p.windows.HelpShown != 0) {
      p.ui.ThemeApplyOnHelp(t);
    }
  });
}
