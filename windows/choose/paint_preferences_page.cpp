#include "assets/frm_but.h"
#include "core/program.h"
#include "windows/choose/paint_choose_pages.h"
#include "windows/choose/preferences_page.h"

// Save is the one button whose face follows its Enabled state. The choices and their swatches
// are this page's share of the window's second pass; swatch i shows theme i's window colour in
// every theme, outlined in the text colour.
void PaintPreferencesPage(Program &p, PreferencesPage &page, int t) {
  const ThemeState &theme = p.theme;
  const auto both = [&](tk::Control &control) {
    control.setBackColor(theme.ThemeColorBack);
    control.setForeColor(theme.ThemeColorText);
  };

  page.PictureTool.setBackColor(theme.ThemeColorBack);
  page.PictureHideTool.setPicture(frmBut::ImageMX(t));
  page.LineNoUse1.setBorderColor(theme.ThemeColorText);
  page.FrameOptionSave.ForEach(
      [&](int, tk::Frame &frame) { frame.setBackColor(theme.ThemeColorBack); });
  for (tk::Frame *frame : {&page.FrameFont, &page.FrameQuick, &page.FrameTheme})
    both(*frame);
  page.LabelPref.setForeColor(theme.ThemeColorAccent);
  page.LabelSavePref.setForeColor(theme.ThemeColorText);
  page.LabelOptionSave[0].setForeColor(theme.ThemeColorText);
  page.LabelOptionSave[1].setForeColor(theme.ThemeColorAccent);
  page.ImageOptionSave.setPicture(page.ImageOptionSave.Enabled() ? theme.PicMidUp.at(ButtonNeutral)
                                                                 : theme.PicMidDisabled);

  page.RadioOptionFontSize.ForEach([&](int, tk::OptionButton &choice) { both(choice); });
  page.CheckOptionMain.ForEach([&](int, tk::CheckBox &box) { both(box); });
  page.OptionQuickItem.ForEach([&](int, tk::OptionButton &choice) { both(choice); });
  page.LabelColor.ForEach([&](int i, tk::Label &swatch) {
    swatch.setBackColor(theme.ThemeBackColors.at(static_cast<std::size_t>(i)));
    swatch.setForeColor(theme.ThemeColorText);
  });
  page.OptionTheme.ForEach([&](int, tk::OptionButton &choice) { both(choice); });
}
