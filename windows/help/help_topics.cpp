/*
 * Holds the topic list's entries and the topics' texts. HelpTopics gives each topic label its
 * caption, indent, top and height inside the topic picture. Texts maps each topic but About,
 * listed last, to its lines. HelpTopicText turns one of those line lists into the text box's
 * contents. Both tables are indexed by the same topic number, so entry k of Texts must be the text
 * of entry k of HelpTopics.
 */
#include "windows/help/help_topics.h"

#include <QStringList>

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

// Topics 3 to 5 stand under the group title "Add To List" and are indented.
constexpr int TopicLeft = 120;
// The extra 120 twips of indent is all that marks the grouped topics. HelpTopics gives it to Web
// URL, Program and All Item, and the constructor narrows their labels by the same 120.
constexpr int GroupedLeft = 240;

// One line per string; "" is the empty line between two paragraphs.
using Lines = std::initializer_list<const char *>;

// Topic 0's text. Every topic is kept as plain literals and converted to QString only when it is
// asked for.
const Lines Introduction{
    "Pexolar is a program launcher. It can also launch web URLs, files, folders and a few Control "
    "Panel applets.",
    "",
    "To use Pexolar:",
    "",
    "1. Add items (programs, web URLs and so on) to its Launch List.",
    "2. While adding an item, choose a short, easy Launch Name for it. The Launch Name is the "
    "keyword you type with a Command Code to launch the item.",
    "3. Launch an item by typing a Command in the main text box (between the button at the left "
    "end and the \"+\" button) and pressing \"Enter\".",
    "",
    "A Command Code and a Launch Name make a Command. There is no space between them.",
    "",
    "Command Codes have only two characters, and there are only a few of them.",
    "",
    "Some Launch Names are predefined: a few system folders and Control Panel applets. You cannot "
    "add more Control Panel applets.",
    "",
    "Pexolar needs no installation. Run from a flash drive, it manages the Launch Lists of "
    "several computers, and the web URLs you add on the drive open on any computer you plug it "
    "into: your bookmarks travel with the drive.",
};

// Topic 1's text, matching the two-line "Install" entry that is 720 tall in HelpTopics.
const Lines Install{
    "Pexolar stands alone. Save Pexolar.exe anywhere, even on a flash drive, and run it.",
    "",
    "To upgrade, delete the old Pexolar.exe and put the new one in its place. The new one finds "
    "the old settings.",
    "",
    "To uninstall Pexolar without leaving a trace, take the following five steps.",
    "",
    "1. Delete the desktop shortcut, if you made one, with the Command \"a.DeleteAPPShortcut\".",
    "",
    "2. If \"Start With Windows\" is set, clear it in Preferences and save. This deletes "
    "Pexolar's autostart entry.",
    "",
    "3. Exit Pexolar.",
    "",
    "4. Delete Pexolar.exe.",
    "",
    "5. Unless you still want another of Tolvane's programs (its data would be lost too), delete "
    "Pexolar's data folder \"Tolvane\". It lies at the root of the flash drive when Pexolar runs "
    "from one, and otherwise at the root of Pexolar's drive C:, in Pexolar's own folder "
    "~/.local/share/pexolar (unless you set another one), which you can then delete whole.",
};

// Topic 2. The button descriptions have no empty strings between them, so they show as one block
// of consecutive lines.
const Lines Interface{
    "The main window is very simple: a pencil-like bar with a few buttons and a text box.",
    "",
    "Drag it by the flat part between the leftmost button and the text box, or by the flat part "
    "at its right end.",
    "",
    "Drag this help window by its edges.",
    "",
    "Type Commands into the text box.",
    "",
    "The leftmost button minimizes the bar on screen and restores it. Minimized, only that button "
    "and the text box remain, and Commands still work.",
    "",
    "\"+\" shows or hides the Add Item pane.",
    "\">\" shows or hides the Open pane, to open a file or run a program the old way.",
    "\"L\" shows or hides the Launch List pane, to rename or remove items.",
    "\"C\" shows or hides the pane of Command Codes and predefined Launch Names.",
    "\"P\" shows or hides the Preferences pane.",
    "\"?\" shows or hides this help.",
    "\"W\" shows or hides the Add Web URL pane. You can drag web addresses onto it from a browser.",
    "The small button next to \"W\" shows or hides the QuickLauncher window.",
    "\"M\" hides the bar in the notification area. Its icon there brings the bar back.",
    "\"X\" exits.",
};

// Topic 3, the first of the three topics under "Add To List".
const Lines WebUrl{
    "To add web URL in Launch List:",
    "",
    "1. Click \"W\" to show the Add Web URL pane at the right of the main window.",
    "",
    "2. Type the address into the \"URL\" box, or drag it there from your browser.",
    "",
    "3. Type a short Launch Name into the \"Launch Name\" box.",
    "",
    "4. Press \"Enter\".",
    "",
    "5. Press \"Enter\" again to hide the pane.",
};

// Topic 4, the second grouped topic.
const Lines Program{
    "Add an Application (Program) in the Launch List:",
    "",
    "1. Run the program and leave its window open.",
    "",
    "2. Click \"+\" to show the Add Item window.",
    "",
    "3. Press and hold the left mouse button on \"Find Program Path\".",
    "",
    "4. Move the cursor onto the program's window.",
    "",
    "5. Release the mouse button. The path box now holds the program's path.",
    "",
    "6. Type a Launch Name.",
    "",
    "7. Press \"Enter\" (or click the \"Add\" button).",
    "",
    "8. Press \"Enter\" again to hide the Add Item window.",
};

// Topic 5, the last grouped topic. Its closing paragraph points to topics 3 and 4 by their
// captions, so renaming those captions needs this text changed too.
const Lines AllItem{
    "Add App|File|Folder|Email|Web URL to Launch List:",
    "",
    "1. Click \"+\".",
    "",
    "2. Choose the item type with the option buttons at the top right.",
    "",
    "3. Type a web or e-mail address into its box. For a program, file or folder, browse with the "
    "folder and file lists and select it: the path box fills in.",
    "",
    "4. Type a Launch Name.",
    "",
    "5. Press \"Enter\" (or click the add button).",
    "",
    "6. Press \"Enter\" again to hide the window.",
    "",
    "The \"Web URL\" and \"Program\" topics under \"Add To List\" show easier ways to add programs "
    "and web addresses.",
};

// Topic 6's text.
const Lines ViewList{
    "\"L\" shows the Launch List pane. \"L\" again, or the close button at the pane's top right, "
    "hides it.",
    "",
    "In the Launch List pane you can:",
    "",
    "1. Change Launch Names.",
    "2. Run an item by selecting it.",
    "3. Remove an item.",
    "4. Delete the Launch List of a group.",
    "",
    "The items are held in separate groups (Program, Folder, Web URL and so on), so the Launch "
    "List of each group is deleted separately.",
    "",
    "Why?",
    "",
    "So that an accidental click cannot delete everything.",
};

// Topic 7. The leading spaces of the example Command are kept, because lines are joined exactly as
// written.
const Lines TypeACommand{
    "A Command is a Command Code followed by a Launch Name.",
    "",
    "Command Codes are predefined. Launch Names are chosen by you when you add items, and a few "
    "are predefined.",
    "",
    "Example: you added a media player with the Launch Name \"myPlayer\". This Command runs it:",
    "",
    "        p-myPlayer",
    "",
    "\"p-\" is the Command Code and \"myPlayer\" is the Launch Name.",
    "",
    "Please note: the Command Code has two characters, and there is no space between the Code "
    "and the Name.",
    "",
    "What \"p-\" means: the first character, \"p\", says that the target is a program. The "
    "second, \"-\", says that you added it and chose its Launch Name.",
    "",
    "The rest of the Command names the target.",
    "",
    "\"Enter\" then runs it.",
    "",
    "Usually the first one or two letters of the Launch Name are enough: Pexolar completes the "
    "rest.",
};

// Topic 8. Each code is one line with no blank lines between, so the two lists of characters read
// as blocks.
const Lines CodeAndCommand{
    "A Command Code has two characters. Apart from a few web address shortcuts, the first "
    "character names the kind of item, and the second says whether the Launch Name is yours or "
    "predefined.",
    "",
    "First characters:",
    "\"a\" built-in tasks",
    "\"c\" a Control Panel applet",
    "\"d\" a directory (folder)",
    "\"e\" an e-mail address",
    "\"f\" a file",
    "\"p\" a program",
    "\"k\" a program of Tolvane",
    "\"w\" a web address",
    "Before \"/\", the letters c, g, i, n, o and t add the endings .com, .gov, .info, .net, .org "
    "and .tv to the Command (see the examples in the next topic).",
    "",
    "Second characters:",
    "\"-\" a Launch Name you chose.",
    "\".\" a predefined Launch Name. For example \"d.Fonts\" opens the Windows Fonts folder "
    "without adding it.",
    "\"=\" a complete Launch Name. For example \"p=\" followed by the full path of a program file "
    "runs a program that is not in the Launch List.",
    "\"/\" stands for \"http://www.\" at the beginning.",
    "",
    "If this is not clear, the Code And Command pane (\"C\") explains the codes from another "
    "angle.",
};

// Topic 9, the one 720 tall in HelpTopics, with one shortcut example per line.
const Lines MoreForUrl{
    "A web URL you added with the Launch Name \"myURL\" opens with the Command \"w-myURL\".",
    "",
    "Addresses that are not in the Launch List open through shortcuts:",
    "",
    "w:www.example.com opens \"http://www.example.com\"",
    "w;example.com opens \"http://www.example.com\"",
    "n/example opens \"http://www.example.net\"",
    "c/example opens \"http://www.example.com\"",
    "o/example opens \"http://www.example.org\"",
    "i/example opens \"http://www.example.info\"",
    "t/example opens \"http://www.example.tv\"",
};

// Topic 10's text.
const Lines QuickLauncher{
    "The QuickLauncher keeps 20 items of one group a single click away: items 1 to 20, 21 to 40 "
    "and so on, from one group at a time.",
    "",
    "Drag it like the main window.",
    "",
    "Its top row: the leftmost button minimizes it on screen; two small buttons page back and "
    "forward; five buttons \"D\", \"F\", \"P\", \"E\" and \"W\" choose the group. Then come 20 "
    "item buttons, one per item: their tool tips show the Launch Names, and a click opens the "
    "item. A small red button shows or hides the bottom part, and the rightmost button hides the "
    "QuickLauncher.",
    "",
    "The bottom part only informs: the group's total count, the group shown, the range of items "
    "shown, and 20 labels with the position in the Launch List of the item above each. Its "
    "rightmost button hides the bottom part.",
};

// Topic 11. The last item is written as three adjacent literals with no comma between them, and
// the compiler joins them into one string, so it still shows as a single line.
const Lines ThingsToRemember{
    "1. The program is easy; the hard part is explaining what does what.",
    "2. The online help on the program's website has pictures. The Command \"a.Help\" opens it.",
    "3. A Command has two parts: the Command Code and the Launch Name.",
    "4. The Command Code has two characters: the first gives the kind of target, the second the "
    "kind of Launch Name (a complete path or a short name) and where Pexolar looks for it.",
    "5. A few Launch Names are predefined; most are chosen by you.",
    "6. The \"C\" button shows the Command Codes and predefined Launch Names at any time.",
    "7. To run a Command, type the Code and the Name without a space and press \"Enter\".",
    "8. To add a web address: click \"W\", type or drop the address, type a Launch Name and press "
    "\"Enter\".",
    "9. To add a program, file, folder or e-mail address (or a web address): click \"+\", choose "
    "the type, then:",
    "A. Select or type the item (the path fills in for programs, files and folders).",
    "B. Type a Launch Name.",
    "C. Press \"Enter\" or click \"Add\".",
    "10. The \"Web URL\" and \"Program\" topics show the easy ways.",
    "11. Second character \".\": the Launch Name must be predefined. \"-\": it must have been "
    "added "
    "by you. \"=\": it must be a complete path or web address.",
};

// Sized HelpTopicAbout, so About has no entry, and the pointer at position k is topic k's text.
// The lists and the arrays behind them live at namespace scope for the whole program, so the
// pointers stay valid.
const std::array<const Lines *, HelpTopicAbout> Texts{
    &Introduction, &Install,      &Interface,      &WebUrl,     &Program,       &AllItem,
    &ViewList,     &TypeACommand, &CodeAndCommand, &MoreForUrl, &QuickLauncher, &ThingsToRemember,
};

} // namespace

// Each entry holds the caption, left, top and height in the picture's twips. Tops follow the
// previous entry: Introduction runs 120 + 480 = 600, where Install starts, and Install ends at
// 1320 before Interface at 1440. Web URL, Program and All Item step by 240 from 2280. More
// Commands For URL ends at 4920 + 720 = 5640, where Quick Launcher starts. About at 6720 lies
// below the separator at 6600.
const std::array<HelpTopic, HelpTopicCount> HelpTopics{{
    {"Introduction", TopicLeft, 120, 480},
    {"Install,  Upgrade && Uninstall", TopicLeft, 600, 720},
    {"Interface", TopicLeft, 1440, 300},
    {"Web URL", GroupedLeft, 2280, 240},
    {"Program", GroupedLeft, 2520, 240},
    {"All Item", GroupedLeft, 2760, 240},
    {"View List", TopicLeft, 3240, 480},
    {"Type A Command", TopicLeft, 3720, 480},
    {"Code And Command", TopicLeft, 4320, 480},
    {"More Commands For URL", TopicLeft, 4920, 720},
    {"Quick Launcher", TopicLeft, 5640, 480},
    {"Things To Remember", TopicLeft, 6120, 480},
    {"About", TopicLeft, 6720, 240},
}};

QString HelpTopicText(int topic) {
  // Any index outside 0 to HelpTopicAbout - 1, About included, has no text and throws
  // std::out_of_range. LabelHelpTopic_Click shows the About frame instead of asking for About's
  // text.
  if (topic < 0 || topic >= HelpTopicAbout) {
    throw std::out_of_range("no help text for topic " + std::to_string(topic));
  }
  // Each line is decoded from UTF-8 as it is appended.
  QStringList lines;
  for (const char *line : *Texts[static_cast<std::size_t>(topic)]) {
    lines << QString::fromUtf8(line);
  }
  // CR LF goes between lines but not after the last one, and each empty string yields a blank
  // line: {"a", "", "b"} becomes "a\r\n\r\nb".
  return lines.join(QStringLiteral("\r\n"));
}
