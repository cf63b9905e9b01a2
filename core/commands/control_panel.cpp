/*
 * Maps a lower-cased applet name to the fixed rundll32 command line that starts it, by a linear
 * scan of a constant table. The match is exact and case-sensitive, so callers lower-case the name
 * first. The executor also uses a lookup here to tell whether a "c." name is known at all, before
 * asking for the settings program.
 */
#include "core/commands/control_panel.h"

#include <QLatin1StringView>

#include <array>

namespace {

// Plain C strings keep the table constant; they become QStrings only when a name matches.
struct Applet {
  const char *name;
  const char *commandLine;
};

// Six of these names are not offered by completion but run all the same.
const std::array<Applet, 22> Applets{{
    {"accessibility", "rundll32.exe shell32.dll,Control_RunDLL access.cpl"},
    {"addnewhardware", "rundll32.exe shell32.dll,Control_RunDLL sysdm.cpl @1"},
    {"addnewprinter", "rundll32.exe shell32.dll,SHHelpShortcuts_RunDLL AddPrinter"},
    {"addremove", "rundll32.exe shell32.dll,Control_RunDLL appwiz.cpl"},
    {"appearance", "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,2"},
    {"controlpanel", "rundll32.exe shell32.dll,Control_RunDLL"},
    {"datetime", "rundll32.exe shell32.dll,Control_RunDLL timedate.cpl"},
    {"desktopicon", "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,0"},
    {"desktopsettings", "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,3"},
    {"dialup", "rundll32.exe rnaui.dll,RnaWizard"},
    {"fonts", "rundll32.exe shell32.dll,Control_RunDLL main.cpl @3"},
    {"internet", "rundll32.exe shell32.dll,Control_RunDLL inetcpl.cpl"},
    {"joystick", "rundll32.exe shell32.dll,Control_RunDLL joy.cpl"},
    {"keyboard", "rundll32.exe shell32.dll,Control_RunDLL main.cpl @1"},
    {"modem", "rundll32.exe shell32.dll,Control_RunDLL modem.cpl"},
    {"mouse", "rundll32.exe shell32.dll,Control_RunDLL main.cpl @0"},
    {"multimedia", "rundll32.exe shell32.dll,Control_RunDLL mmsys.cpl"},
    {"printers", "rundll32.exe shell32.dll,Control_RunDLL main.cpl @2"},
    {"regional", "rundll32.exe shell32.dll,Control_RunDLL intl.cpl"},
    {"screensaver", "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,1"},
    {"system", "rundll32.exe shell32.dll,Control_RunDLL sysdm.cpl"},
    {"themes", "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,4"},
}};

} // namespace

// "datetime" returns the timedate.cpl line, but "DateTime" returns nullopt. Names missing from
// PanelName, such as "keyboard" or "modem", still start when typed out in full.
std::optional<QString> ControlPanelCommandLine(const QString &lowerName) {
  for (const Applet &applet : Applets) {
    if (lowerName == QLatin1StringView(applet.name))
      return QString::fromLatin1(applet.commandLine);
  }
  // With nullopt, ActionProgramPanel starts nothing and only empties the box.
  return std::nullopt;
}
