#pragma once
// A program with a real command box wired to its handlers as the main bar wires it, launch lists
// and a program family to complete from, and the launches the fake platform recorded.

#include "core/commands/command_box.h"
#include "core/commands/completion.h"
#include "tests/support/program_fixture.h"
#include "toolkit/form.h"
#include "toolkit/text_box.h"

#include <QString>
#include <QStringList>

class CommandTest : public ProgramTest {
protected:
  CommandTest() {
    FormMain.Move(0, 0, MainBarWidthNormal, MainBarHeight);
    FormMain.Show();
    TextMain.Change = [this] { TextMain_Change(p); };
    TextMain.KeyPress = [this](int &KeyAscii) { TextMain_KeyPress(p, KeyAscii); };
    TextMain.DblClick = [this] { TextMain_DblClick(p); };
    ui.textMain = &TextMain;
    ui.onTextMainChange = [this](const QString &text) { TextMain.setText(text); };

    p.start.WindowsDirPath = QStringLiteral("C:\\Windows\\");
    p.start.AppFolder = QStringLiteral("C:\\Pexolar\\");
    p.start.AppExePath = QStringLiteral("C:\\Pexolar\\Pexolar.exe");
    // The data folder that the settings and the shortcut's icon live in.
    p.settings.SetFilePath = QStringLiteral("C:\\Tolvane\\Tolva Apps\\Pexolar\\Set.Tolvane");
    fake.fs.PutFolder(QStringLiteral("C:\\Tolvane\\Tolva Apps\\Pexolar"));
    AtStartDefaultValue(p);

    Add(GroupFile, "Report", "C:\\Docs\\report.txt");
    Add(GroupFolder, "Music", "E:\\Music");
    Add(GroupProgram, "notes", "C:\\Tools\\notes.exe");
    Add(GroupProgram, "Notepad", "C:\\Windows\\notepad.exe");
    Add(GroupEmail, "Mum", "mum@home.example");
    // The Web URL list stays empty.

    Member("Pexolar", "C:\\Pexolar\\");
    Member("Brindle", "D:\\Brindle\\");
    Member("Pexmark", "D:\\Pexmark\\");
  }

  void Add(int group, const QString &name, const QString &path) {
    p.lists.ListItem.at(static_cast<std::size_t>(group)).Insert(name, path);
  }

  void Member(const QString &name, const QString &folder) {
    FamilyMember member;
    member.Name = name;
    member.Folder = folder;
    member.ExePath = folder + name + ".exe";
    p.family.FamilyTable.push_back(member);
    p.family.FamilyLast = static_cast<int>(p.family.FamilyTable.size()) - 1;
  }

  // What the program asked the platform to open or start, as "op target".
  QStringList Launches() const {
    QStringList launches;
    for (const auto &call : fake.launcher.calls)
      launches << call.op + " " + call.path;
    return launches;
  }

  QStringList MessagesShown() const {
    QStringList keys;
    for (const auto &message : messages.shown)
      keys << message.key;
    return keys;
  }

  tk::Form FormMain;
  tk::TextBox TextMain{FormMain, 120, 0, 1812, 300};
};
