/*
 * Paints the Code And Command page in theme t. The hide button takes theme t's X face, and the
 * page ground and command label take the theme's back colour. The text boxes and combo lists take
 * the box colours, and the titles and fixed labels take the accent or text colour. It sets colours
 * and pictures only and changes no values.
 */
#include "assets/frm_but.h"
#include "core/program.h"
#include "windows/choose/code_command_page.h"
#include "windows/choose/paint_choose_pages.h"

#include <initializer_list>

// The explanation takes the accent colour like the titles; the red box keeps its designed colour.
void PaintCodeCommandPage(Program &p, CodeCommandPage &page, int t) {
  const ThemeState &theme = p.theme;
  page.PictureHideCode.setPicture(frmBut::ImageMX(t));
  page.PictureCode.setBackColor(theme.ThemeColorBack);
  page.LabelCaption.setForeColor(theme.ThemeColorAccent);
  page.LabelCommand.setBackColor(theme.ThemeColorBack);
  page.LabelCommand.setForeColor(theme.ThemeColorAccent);
  // Each of the three text boxes and six combo lists gets the box back and text colours, set apart
  // from the page ground.
  for (tk::Control *box : std::initializer_list<tk::Control *>{
           &page.TextCode1st, &page.TextCode2nd, &page.TextCommand, &page.ComboCode1st,
           &page.ComboCode2nd, &page.ComboNameATask, &page.ComboNameCP, &page.ComboNameDir,
           &page.ComboNameEmail}) {
    box->setBackColor(theme.ThemeColorBoxBack);
    box->setForeColor(theme.ThemeColorBoxText);
  }
  // Only these four LabelNoCode members and the two LabelNoCodeB members get the page ground here;
  // the other labels keep whatever back colour they already have.
  for (const int i : {11, 12, 13, 14})
    page.LabelNoCode[i].setBackColor(theme.ThemeColorBack);
  for (const int i : {0, 1})
    page.LabelNoCodeB[i].setBackColor(theme.ThemeColorBack);
  for (tk::ControlArray<tk::Label> *titles : {&page.LabelNoCodeB, &page.LabelCode})
    titles->ForEach([&](int, tk::Label &label) { label.setForeColor(theme.ThemeColorAccent); });
  // Every LabelNoCode member takes the plain text colour, the four grounded above included.
  page.LabelNoCode.ForEach(
      [&](int, tk::Label &label) { label.setForeColor(theme.ThemeColorText); });
}
