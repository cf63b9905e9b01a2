#pragma once
// The pressed and released faces of the pane window's picture buttons, taken from the current
// theme when the mouse goes down and up: a round button shows PicMidDown pressed and its colour
// released; a close-style button shows the theme's star pressed and its X released. A click's own
// handler runs after the release, so the face it sets is the one that stays.

#include "assets/frm_but.h"
#include "core/program.h"

// The round faces by state: the colour's face, or the disabled one.
inline const tk::Picture &MidFace(const Program &p, int colour) {
  return p.theme.PicMidUp.at(static_cast<std::size_t>(colour));
}
inline const tk::Picture &MidFace(const Program &p, bool enabled, int colour) {
  return enabled ? MidFace(p, colour) : p.theme.PicMidDisabled;
}

// Button is tk::Image or tk::PictureBox; the program outlives its windows.
template <class Button> void WireRoundFaces(Button &button, const Program &p, int releasedColour) {
  button.MouseDown = [&button, &p](int, int, int, int) { button.setPicture(p.theme.PicMidDown); };
  button.MouseUp = [&button, &p, releasedColour](int, int, int, int) {
    button.setPicture(MidFace(p, releasedColour));
  };
}

template <class Button> void WireStarXFaces(Button &button, const Program &p) {
  button.MouseDown = [&button, &p](int, int, int, int) {
    button.setPicture(frmBut::ImageMStar(p.theme.ThemeIndex));
  };
  button.MouseUp = [&button, &p](int, int, int, int) {
    button.setPicture(frmBut::ImageMX(p.theme.ThemeIndex));
  };
}
