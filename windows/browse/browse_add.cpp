// Adding an item: the path and name boxes, and the add action with its refusals in their order.

#include "core/lists/launch_list_add.h"
#include "core/lists/launch_list_checks.h"
#include "core/messages/message_trap.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "windows/browse/browse_colors.h"
#include "windows/browse/frm_browse.h"

namespace {

constexpr int KeyEnter = 13;

} // namespace

void frmBrowse::TextAddPath_Change() {
  const bool hasPath = !TextAddPath.Text().isEmpty();
  if (!hasPath)
    TextAddName.setText(QString());
  TextAddName.setEnabled(hasPath);
  TextAddName.setBackColor(BoxGround(p_.theme, hasPath));
}

void frmBrowse::TextAddName_Change() {
  const bool hasName = !TextAddName.Text().isEmpty();
  PictureAddOK.setEnabled(hasName);
  PictureAddOK_MouseUp();
}

void frmBrowse::TextAddPath_KeyPress(int &KeyAscii) {
  if (KeyAscii == KeyEnter && !TextAddName.Text().isEmpty())
    PictureAddOK_Click();
}

void frmBrowse::TextAddName_KeyPress(int &KeyAscii) {
  if (KeyAscii == KeyEnter && !TextAddName.Text().isEmpty())
    PictureAddOK_Click();
}

void frmBrowse::PictureAddOK_MouseDown() { PictureAddOK.setPicture(p_.theme.PicMidDown); }

// Released, the button looks as the name box makes it: a refused add leaves it ready for another
// try, not pressed.
void frmBrowse::PictureAddOK_MouseUp() {
  PictureAddOK.setPicture(TextAddName.Text().isEmpty() ? p_.theme.PicMidDisabled
                                                       : p_.theme.PicMidUp.at(ButtonNeutral));
}

void frmBrowse::PictureAddOK_Click() {
  MessageTrap(p_, QStringLiteral("Pexolar:Bug:frmBrowse:PictureAddOK:Click"), [&] { AddItem(); });
}

QString frmBrowse::RefusalOfPickedItem(const QString &path, int &driveType, QString &ext) {
  platform::FileSystem &fs = p_.platform.fs;
  const int type = p_.windows.BrowseTypeOption;

  // Fixed drives, and the program's own removable drive, which travels with its lists.
  driveType = fs.GetDrive(platform::FileSystem::GetDriveName(path.left(3))).DriveType;
  const bool ownRemovable = driveType == platform::Removable &&
                            path.left(1).toUpper() == p_.start.ProgramDriveLetterUpper;
  if (driveType != platform::Fixed && !ownRemovable)
    return QStringLiteral("WrongPathToAdd");

  const int attr =
      type == AddTypeFolder ? fs.GetFolderAttributes(path) : fs.GetFileAttributes(path);
  if (QString key = ActAllowAttr(attr); !key.isEmpty())
    return key;
  if (type == AddTypeFolder)
    return {};

  ext = platform::FileSystem::GetExtensionName(path).toLower();
  if (QString key = ActAllowExt(ext); !key.isEmpty())
    return key;
  if (type == AddTypeProgram && ext == QLatin1String("exe"))
    return ActionConfirmFamily(p_, path);
  return {};
}

void frmBrowse::AddItem() {
  PictureNo.SetFocus();
  const QString path = TextAddPath.Text();
  const QString name = TextAddName.Text();
  const int type = p_.windows.BrowseTypeOption;
  const auto refuse = [&](const QString &key) {
    p_.message.MessageKey = key;
    MessageProcess(p_);
  };

  // A record could not hold it: refused before anything looks at the path.
  QString key = ActionConfirmSafeItem(name, path);
  int driveType = platform::Unknown;
  QString ext;
  if (key.isEmpty() && type <= AddTypeFolder)
    key = RefusalOfPickedItem(path, driveType, ext);
  if (!key.isEmpty()) {
    refuse(key);
    return;
  }

  const ListPair &list =
      p_.lists.ListItem.at(static_cast<std::size_t>(GroupOfAddedItem(type, ext)));
  if (key = ActionConfirmAddPath(p_, path, list.Paths, list.Names); !key.isEmpty()) {
    if (type == AddTypeProgram || type == AddTypeFile) {
      FileWork.Refresh();
      FileWork.setListIndex(-1);
      TextAddPath.setText(QString());
    } else {
      // The folder shown or the address typed stays for the user to change.
      TextAddName.setText(QString());
    }
    refuse(key);
    return;
  }
  if (key = ActionConfirmAddName(p_, name, list.Names); !key.isEmpty()) {
    refuse(key);
    TextAddName.setText(QString());
    TextAddName.SetFocus();
    return;
  }

  ActionListAddNew(p_, name, path, driveType, ext);
  PictureAddCancel.SetFocus();
}
