// Choosing the type of the item to add: what the lists offer, whether the path is picked or
// typed, and the captions that say so.

#include "core/program.h"
#include "windows/browse/browse_colors.h"
#include "windows/browse/frm_browse.h"

#include <array>

namespace {

struct TypeLook {
  const char *pattern;
  bool programs; // the file list also shows the files this machine runs, whatever their names
  bool fileList; // the file list is enabled and its caption shows
  bool findPath; // the find-path button is enabled and its frame shows
  const char *pathCaption;
  const char *hint;
  bool pathPicked; // the path box is locked: the path comes from the lists
};

// By AddItemType.
constexpr std::array<TypeLook, 5> TypeLooks = {{
    {"*.exe", true, true, true, "Program Path:", "Do Not Type - Select Program", true},
    {"*.*", false, true, false, "File path:", "Do Not Type - Select File", true},
    {"*.exe", false, false, false, "Folder path:", "Do Not Type - Select Folder", true},
    {"*.exe", false, false, false, "Email Address:", "Type Email Address", false},
    {"*.exe", false, false, false, "Web URL:", "Type Web Address (URL)", false},
}};

} // namespace

void frmBrowse::OptionBrowse_Click(int Index) {
  const TypeLook &look = TypeLooks.at(static_cast<std::size_t>(Index));
  const ThemeState &theme = p_.theme;
  p_.windows.BrowseTypeOption = Index;

  FileWork.setPattern(QString::fromLatin1(look.pattern), look.programs);
  PictureFindPath.setEnabled(look.findPath);
  PictureFindPath.setPicture(look.findPath ? theme.PicMidUp.at(ButtonGreen) : theme.PicMidDisabled);
  FileWork.setEnabled(look.fileList);
  FileWork.setBackColor(BoxGround(theme, look.fileList));
  LabelAddSelectA.setVisible(look.fileList);
  FrameFindPath.setVisible(look.findPath);

  if (p_.windows.OpenPaneIndex != PaneAddItem)
    return;
  TextAddPath.setText(Index == AddTypeFolder ? DirWork.Path() : QString());
  FrameAddPath.setCaption(QString::fromLatin1(look.pathCaption));
  LabelAddPath.setCaption(QString::fromLatin1(look.hint));
  TextAddPath.setLocked(look.pathPicked);
  TextAddPath.setBackColor(BoxGround(theme, !look.pathPicked));
  if (!look.pathPicked)
    TextAddPath.SetFocus();
  else if (TextAddName.Enabled())
    TextAddName.SetFocus();
}
