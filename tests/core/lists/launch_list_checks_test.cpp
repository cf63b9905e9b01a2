// The checks that guard every add: the name ignoring case, the path exactly, the family's
// programs, and what no list file could hold.

#include "core/lists/launch_list_checks.h"
#include "tests/support/program_fixture.h"

namespace {

// A group holding "notes" -> C:\Docs\Notes.txt and "Calc" -> C:\Tools\calc.exe.
class Checks : public ProgramTest {
protected:
  Checks() {
    group.Insert("notes", "C:\\Docs\\Notes.txt");
    group.Insert("Calc", "C:\\Tools\\calc.exe");
  }
  // The member initializer runs before the constructor body, so group is already bound when the
  // constructor inserts into it.
  ListPair &group = p.lists.ListItem[GroupFile];
};

struct Probe {
  QString text;
  // The message key expected back, or empty when the text is accepted.
  QString key;
};

// Any case variant of a listed name is refused. A shorter name, a trailing space or a longer name
// is not trimmed or prefix-matched, so each passes.
TEST_F(Checks, NameIsRefusedWhenListedIgnoringCase) {
  for (const Probe &c :
       {Probe{"notes", "MessageNameAlreadyListed"}, Probe{"Notes", "MessageNameAlreadyListed"},
        Probe{"CALC", "MessageNameAlreadyListed"}, Probe{"note", ""}, Probe{"notes ", ""},
        Probe{"Calculator", ""}}) {
    EXPECT_EQ(ActionConfirmAddName(p, c.text, group.Names), c.key) << c.text.toStdString();
  }
}

// The path must match exactly: a difference in case or a trailing space passes.
// "C:\\Docs\\notes.txt" passes because the listed path has "Notes".
TEST_F(Checks, PathIsRefusedOnlyWhenListedExactlyAndNamesItsHolder) {
  for (const Probe &c :
       {Probe{"C:\\Tools\\calc.exe", "MessagePathAlreadyListed"}, Probe{"C:\\TOOLS\\calc.exe", ""},
        Probe{"C:\\Tools\\calc.exe ", ""}, Probe{"C:\\Docs\\notes.txt", ""}}) {
    // Cleared each time, so a holder name left over from an earlier refusal cannot satisfy the
    // check.
    p.message.ExistingItemName.clear();
    EXPECT_EQ(ActionConfirmAddPath(p, c.text, group.Paths, group.Names), c.key)
        << c.text.toStdString();
    EXPECT_EQ(p.message.ExistingItemName, c.key.isEmpty() ? QString() : QString("Calc"));
  }
}

// The last field is matched exactly, so the lower-case "d:\\apps\\mirlo.exe" passes. On a refusal,
// MessageSubject gets the member's first field.
TEST_F(Checks, FamilyProgramIsRecognisedByItsExactExecutablePathAndNamed) {
  p.family.FamilyTable = {
      FamilyMember{"Pexolar", "", 0, "C:\\Pexolar\\", "C:\\Pexolar\\Pexolar.exe"},
      FamilyMember{"Mirlo", "", 0, "D:\\Apps\\", "D:\\Apps\\Mirlo.exe"}};
  // FamilyLast is the last index included, so 1 covers both entries.
  p.family.FamilyLast = 1;
  struct Refusal {
    QString path;
    QString key;
    QString named; // the refused program the message names
  };
  for (const Refusal &c :
       {Refusal{"D:\\Apps\\Mirlo.exe", "MessageFamilyProgram", "Mirlo"},
        Refusal{"C:\\Pexolar\\Pexolar.exe", "MessageFamilyProgram", "Pexolar"},
        Refusal{"d:\\apps\\mirlo.exe", "", ""}, Refusal{"D:\\Apps\\Other.exe", "", ""}}) {
    p.message.MessageSubject.clear();
    EXPECT_EQ(ActionConfirmFamily(p, c.path), c.key) << c.path.toStdString();
    EXPECT_EQ(p.message.MessageSubject, c.named) << c.path.toStdString();
  }
  // Only entries 0..FamilyLast are the family.
  p.family.FamilyLast = 0;
  EXPECT_EQ(ActionConfirmFamily(p, "D:\\Apps\\Mirlo.exe"), "");
}

// The failing check shows a single bug message, answered Cancel, and still returns an empty key,
// so the add can proceed.
TEST_F(Checks, FamilyCheckThatFailsReportsItsBugAndLetsTheAddGoOn) {
  p.family.FamilyLast = 3; // more entries than the table holds
  messages.Answer(MessageReply::Cancel);
  EXPECT_EQ(ActionConfirmFamily(p, "D:\\Apps\\Mirlo.exe"), "");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].key, "Pexolar:Bug:ActionConfirmFamily");
}

// A plain TEST, since ActionConfirmSafeItem takes no program. Commas and apostrophes are stored
// fine, but a double quote, CR or LF in either field is refused.
TEST(SafeItem, RefusesWhatARecordCannotHold) {
  struct Case {
    QString name;
    QString path;
    bool refused;
  };
  for (const Case &c : {Case{"Calc", "C:\\Tools\\calc.exe", false},
                        Case{"It's, mine", "C:\\A folder, with comma\\x.txt", false},
                        Case{"Say \"hi\"", "C:\\x.txt", true}, Case{"Calc", "C:\\a\"b.txt", true},
                        Case{"two\r\nlines", "C:\\x.txt", true}, Case{"Calc", "C:\\x\n.txt", true},
                        Case{"Calc", "C:\\x\r.txt", true}}) {
    EXPECT_EQ(ActionConfirmSafeItem(c.name, c.path),
              c.refused ? QString("MessageUnstorableCharacter") : QString())
        << c.name.toStdString() << " " << c.path.toStdString();
  }
}

} // namespace
