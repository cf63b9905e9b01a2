// The pages of the QuickLauncher: the group choice, paging forward and back, the page built again
// when its list changes, and the item buttons that open their items.

#include "assets/frm_but.h"
#include "core/commands/launchers.h"
#include "core/messages/messages.h"
#include "core/program.h"
#include "windows/quick/frm_quick.h"

#include <algorithm>
#include <array>

namespace {

// The names of the groups in tool tips, by ItemGroup.
const QString &GroupName(int group) {
  // One name per ItemGroup value, in the same order; at() throws std::out_of_range for a group
  // outside 0 to GroupCount-1.
  static const std::array<QString, GroupCount> names = {
      QStringLiteral("File"), QStringLiteral("Directory (Folder)"), QStringLiteral("Program"),
      QStringLiteral("Email"), QStringLiteral("Web URL")};
  return names.at(static_cast<std::size_t>(group));
}

bool IsGroup(int group) { return group >= 0 && group < GroupCount; }

// Unchecked group index: at() throws for a value IsGroup would reject, so callers pass the current
// QuickGroup or a checked index.
const ListPair &ListOf(const Program &p, int group) {
  return p.lists.ListItem.at(static_cast<std::size_t>(group));
}

} // namespace

// Fills every slot of the page starting at list index first, for the group in QuickGroup, and
// records the shown range in FirstIndex and LastIndex for the click handlers.
void frmQuick::ShowPage(int first) {
  const int g = p_.windows.QuickGroup;
  const ThemeState &theme = p_.theme;
  const tk::Picture &star = frmBut::ImageMStar(theme.ThemeIndex);
  const NameList &names = ListOf(p_, g).Names;
  const int last = names.Count() - 1;

  FirstIndex = first;
  // LastIndex is capped by the list end, the page end and QuickLastReachable. For an empty list
  // last is -1, so no slot fills and the labels read "Showing: 1-0" and total 0.
  LastIndex = std::min({last, first + QuickPageSize - 1, QuickLastReachable});
  for (int i = 0; i < QuickPageSize; ++i) {
    tk::Image &item = ImageQuick[i];
    const int n = first + i;
    const bool filled = n <= LastIndex;
    item.setToolTipText(filled ? names.At(n) : QStringLiteral("Empty"));
    item.setEnabled(filled);
    item.setPicture(filled ? theme.PicMidUp.at(static_cast<std::size_t>(g)) : star);
    // One-based and zero-padded to two digits: index 4 shows "05".
    LabelQIndex[i].setCaption(filled ? QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0'))
                                     : QStringLiteral("xx"));
  }
  LabelQuickShowing.setCaption(QStringLiteral("Showing: %1-%2").arg(first + 1).arg(LastIndex + 1));
  LabelQuickTotal.setCaption(QString::number(last + 1));

  const bool back = first != 0;
  ImageQuickBack.setEnabled(back);
  ImageQuickBack.setPicture(back ? frmBut::ImageMBackward(theme.ThemeIndex) : star);
  // Forward is offered only when the list goes past this page and the page did not stop at
  // QuickLastReachable.
  const bool forward = LastIndex < QuickLastReachable && last > first + QuickPageSize - 1;
  ImageQuickForward.setEnabled(forward);
  ImageQuickForward.setPicture(forward ? frmBut::ImageMForward(theme.ThemeIndex) : star);
  // The click and list-change handlers do nothing until this has been set by a first page.
  pageShown_ = true;
}

// QuickGroup must be set before ShowPage, which reads it; an index outside the groups is ignored.
void frmQuick::ImageQuickChoice_Click(int Index) {
  if (!IsGroup(Index))
    return;
  const ThemeState &theme = p_.theme;
  p_.windows.QuickGroup = Index;
  ShowPage(0);

  // The chosen group's button is disabled and shows the selected face. A group with no items shows
  // the star and is disabled, even when it is the chosen one.
  ImageQuickChoice.ForEach([&](int k, tk::Image &button) {
    const bool hasItems = ListOf(p_, k).Count() > 0;
    button.setEnabled(k != Index && hasItems);
    if (!hasItems)
      button.setPicture(frmBut::ImageMStar(theme.ThemeIndex));
    else if (k == Index)
      button.setPicture(frmBut::ImageMQSelected(k));
    else
      button.setPicture(theme.PicQuickChoice.at(static_cast<std::size_t>(k)));
  });

  const QString &name = GroupName(Index);
  ImageQuickBack.setToolTipText(name + QStringLiteral(" List Go Back"));
  ImageQuickForward.setToolTipText(name + QStringLiteral(" List Go Frorward"));
  LabelQuickTotal.setToolTipText(QStringLiteral("Total ") + name +
                                 QStringLiteral(" In Launch List"));
  ImageQuickSelected.setPicture(theme.PicQuickChoice.at(static_cast<std::size_t>(Index)));
  ImageQuickSelected.setToolTipText(QStringLiteral("Showing ") + name + QStringLiteral(" Group"));
}

void frmQuick::OfferGroup(int g, const tk::Picture &face) {
  tk::Image &button = ImageQuickChoice[g];
  // Until a page has been shown, no group counts as selected, so every button takes the given
  // face.
  const bool shown = pageShown_ && g == p_.windows.QuickGroup;
  button.setEnabled(!shown);
  button.setPicture(shown ? frmBut::ImageMQSelected(g) : face);
}

void frmQuick::ImageQuickForward_Click() {
  if (!pageShown_)
    return;
  const int next = FirstIndex + QuickPageSize;
  const int last = ListOf(p_, p_.windows.QuickGroup).Count() - 1;
  // A next page starts only at an index that exists in the list and does not pass
  // QuickLastReachable.
  if (next <= std::min(last, QuickLastReachable))
    ShowPage(next);
}

void frmQuick::ImageQuickBack_Click() {
  // Going back from a first index under one page size lands on 0.
  if (pageShown_ && FirstIndex > 0)
    ShowPage(std::max(FirstIndex - QuickPageSize, 0));
}

void frmQuick::ListChanged(int group) {
  if (!pageShown_ || group != p_.windows.QuickGroup)
    return;
  const int last = ListOf(p_, group).Count() - 1;
  int first = FirstIndex;
  // When the list shrank below the page, the page moves to the start of the last page, which is
  // last rounded down to a multiple of QuickPageSize; an empty list goes to 0.
  if (first > last)
    first = last < 0 ? 0 : last / QuickPageSize * QuickPageSize;
  ShowPage(first);
}

void frmQuick::ImageQuick_Click(int Index) {
  WindowState &w = p_.windows;
  if (!pageShown_ || Index < 0 || Index >= QuickPageSize)
    return;
  // Only an item that stands on the page now opens; any other slot does nothing.
  const ListPair &list = ListOf(p_, w.QuickGroup);
  const int n = FirstIndex + Index;
  // Names and Paths are checked separately, so a slot opens only when both lists hold its index.
  if (n > LastIndex || n >= list.Names.Count() || n >= list.Paths.Count())
    return;
  QuickLastLaunched = Index;
  const QString path = list.Paths.At(n);
  p_.message.MessageKey = ActionOpenListItem(p_, w.QuickGroup, path);
  // The launched slot stays disabled with the star face until the page is shown again.
  ImageQuick[Index].setEnabled(false);
  ImageQuick[Index].setPicture(frmBut::ImageMStar(p_.theme.ThemeIndex));
  // A non-empty key from the open action is reported through MessageBug.
  if (!p_.message.MessageKey.isEmpty())
    MessageBug(p_);
}
