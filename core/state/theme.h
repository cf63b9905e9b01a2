#pragma once
// The theme state: the base colours and the per-theme tables set once at start-up, and the
// current theme's colour roles and picture sets, which every themed window reads. The sets
// hold references to shared bank pictures (a tk::Picture shares its image), never copies; until
// the first theme is built they are null and the roles 0.

#include "core/state/lists.h"
#include "toolkit/color.h"
#include "toolkit/picture.h"

#include <array>

constexpr int ThemeCount = 7; // "Color 1" to "Color 7"; 0 and 1 light, 2 to 6 dark

// The main bar's nine square buttons, indexing PicMenu, PicMenuDown and PicMenuActive.
enum MenuFace : int {
  MenuFaceAddItem = 0,
  MenuFaceOpen = 1,
  MenuFaceLaunchList = 2,
  MenuFaceCodeAndCommand = 3,
  MenuFacePreferences = 4,
  MenuFaceWeb = 5,
  MenuFaceHelp = 6,
  MenuFaceHide = 7,
  MenuFaceExit = 8,
};
constexpr int MenuFaceCount = 9;

// The colours of the round buttons, indexing PicMidUp and PicSmallUp.
enum ButtonColour : int {
  ButtonNeutral = 0,
  ButtonYellow = 1,
  ButtonGreen = 2,
  ButtonRed = 3,
  ButtonBlue = 4,
};
constexpr int ButtonColourCount = 5;

struct ThemeState {
  int ThemeIndex = 0;

  // Base colours (AtStartDefaultColor).
  tk::Color ColorSilver = 0;
  tk::Color ColorLightGrey = 0;
  tk::Color ColorPlum = 0;
  tk::Color ColorDarkGrey = 0;
  tk::Color ColorNavy = 0;
  tk::Color ColorSteel = 0;
  tk::Color ColorOlive = 0;
  tk::Color ColorLime = 0;
  tk::Color ColorGreen = 0;
  tk::Color ColorWhite = 0;
  // Stronger stand-ins where a colour above reads too faintly on one theme's ground: theme 0's
  // green links and chosen help topic, theme 5's accent.
  tk::Color ColorDarkGreen = 0;
  tk::Color ColorDeepSteel = 0;
  tk::Color ColorPaleLime = 0;
  std::array<tk::Color, ThemeCount> ThemeBackColors{};
  std::array<tk::Color, ThemeCount> ThemeTextBackColors{};
  std::array<tk::Color, ThemeCount> ThemeTextForeColors{};
  std::array<tk::Color, ThemeCount> ThemeTextColors{};
  std::array<tk::Color, ThemeCount> ThemeAccentColors{};
  std::array<tk::Color, ThemeCount> ThemeBoxBackColors{};
  std::array<tk::Color, ThemeCount> ThemeBoxTextColors{};
  std::array<tk::Color, ThemeCount> ThemeInertBackColors{};

  // Colour roles of the current theme (ThemeCreate).
  tk::Color ThemeColorBack = 0;     // windows, panels, frames, option and check boxes, labels
  tk::Color ThemeColorTextBack = 0; // the main bar's three boxes
  tk::Color ThemeColorTextFore = 0; // their text
  tk::Color ThemeColorText = 0;     // text of labels, frames, options and check boxes
  tk::Color ThemeColorAccent = 0;   // titles, headings and links
  tk::Color ThemeColorAlert = 0;    // the help window's welcome line and About topic
  // The boxes and lists of the other windows, their text, and the ground of a box or list that
  // takes no input (locked or disabled): darker than one that does, as readable.
  tk::Color ThemeColorBoxBack = 0;
  tk::Color ThemeColorBoxText = 0;
  tk::Color ThemeColorInertBack = 0;

  // Picture sets of the current theme (ThemeCreate); read them with at(), never [].
  std::array<tk::Picture, MenuFaceCount> PicMenu;        // by MenuFace, normal
  std::array<tk::Picture, MenuFaceCount> PicMenuDown;    // by MenuFace, cursor over it
  std::array<tk::Picture, MenuFaceCount> PicMenuActive;  // by MenuFace, its pane open
  std::array<tk::Picture, GroupCount> PicQuickChoice;    // by ItemGroup
  std::array<tk::Picture, ButtonColourCount> PicMidUp;   // by ButtonColour
  std::array<tk::Picture, ButtonColourCount> PicSmallUp; // by ButtonColour
  tk::Picture PicMidDown;
  tk::Picture PicSmallDown;
  tk::Picture PicMidDisabled;
  tk::Picture PicSmallDisabled;
  tk::Picture PicToggleOff;
  tk::Picture PicToggleOn;
  tk::Picture PicTogglePressed;

  // Equal when every colour and every set entry is (pictures by identity).
  friend bool operator==(const ThemeState &, const ThemeState &) = default;
};
