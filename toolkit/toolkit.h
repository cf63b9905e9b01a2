#pragma once
// The window toolkit the program's windows are written against, on Qt Widgets.
//
// Conventions (they hold for every control in this folder):
// - A window is a class derived from tk::Form that owns its controls as members named as the
//   program names them (`tk::TextBox TextMain;`, `tk::ControlArray<tk::Label> LabelName;`) and
//   creates them in its constructor with their container and a geometry in twips:
//       TextMain.Create(PictureBackMain, 120, 0, 1812, 372);
//   or, in a member initialiser, `TextMain(PictureBackMain, 120, 0, 1812, 372)`.
// - Geometry is in twips, 12 twips per pixel in both directions, stored exactly as written (also
//   while the window is hidden); only drawing rounds to whole pixels.
// - Event handlers are std::function members of the control, named like the event:
//       TextMain.Change = [this] { TextMain_Change(); };
//       TextMain.KeyPress = [this](int &KeyAscii) { TextMain_KeyPress(KeyAscii); };
//       PictureMenu[i].Click = [this, i] { PictureMenu_Click(i); };
//   An empty handler means "nothing happens". The form's own Load and Unload events are the
//   virtual methods Form_Load and Form_Unload; a timer's event is its member Tick (a member
//   cannot be named after its class).
// - A handler run for desktop input (a click, a key, a tick) must not throw: the toolkit logs and
//   drops what escapes, except platform::Ended, a test's stand-in for ending the program.
// - Writes by code run handlers synchronously, inside the writing call, as the program expects:
//   Text runs Change when the text differs; an option button's Value = true runs Click always;
//   a list's ListIndex runs Click when it differs (also -1); a folder list's Path and a drive
//   list's Drive run Change when they differ; a hidden command button's Value = true runs Click.
// - Typing runs KeyDown, KeyPress (KeyAscii may be changed, or set to 0 to swallow the key), then
//   the edit, then Change. A selection set inside Change survives the keystroke. Text an input
//   method composed (dead keys, compose sequences) reaches KeyPress character by character too.
// - Mouse events belong to the control under the pointer and never pass to its container; a
//   disabled control gets no input at all. X and Y are twips inside the control; Button is 1 left,
//   2 right, 4 middle (a mask of the held buttons for MouseMove); Shift is 1 Shift, 2 Ctrl, 4 Alt.
// - Pictures are drawn unscaled from the control's top-left and never greyed; Picture() returns
//   the very picture set, so tests compare pictures by identity.
// - Flags are plain bool here; the program converts its -1/0 flags where it calls.

#include "toolkit/background_work.h"
#include "toolkit/check_box.h"
#include "toolkit/color.h"
#include "toolkit/command_button.h"
#include "toolkit/control.h"
#include "toolkit/control_array.h"
#include "toolkit/desktop.h"
#include "toolkit/file_lists.h"
#include "toolkit/folder_reader.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/list_controls.h"
#include "toolkit/marked_button.h"
#include "toolkit/option_button.h"
#include "toolkit/picture.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "toolkit/text_compare.h"
#include "toolkit/timer.h"
#include "toolkit/tray_icon.h"
#include "toolkit/twips.h"
