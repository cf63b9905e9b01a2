// The Add Item pane's rules: which attributes, extensions and drives an item may have.

#include "tests/windows/browse/browse_fixture.h"
#include "windows/browse/frm_browse.h"

namespace {

// The attribute is compared as a whole value, so 6 (2 plus 4), 18 (16 plus 2) and 130 (128 plus 2)
// pass although each holds a refused bit.
TEST(ActAllowAttr, RefusesTheWholeValues2_4_8And128Only) {
  for (const int attr : {2, 4, 8, 128})
    EXPECT_EQ(frmBrowse::ActAllowAttr(attr), "MessageXXUnsafeItem") << attr;
  // Not a bit test: a hidden system file, a hidden archive, a read-only file pass.
  for (const int attr : {0, 1, 6, 16, 18, 32, 34, 130, 36})
    EXPECT_EQ(frmBrowse::ActAllowAttr(attr), "") << attr;
}

// The extension is matched exactly against the 21 lower-case names here, without a dot: "INI",
// ".ini", "ini.txt", "jsx" and "in" all pass.
TEST(ActAllowExt, RefusesTheListedExtensionsAsWrittenOnly) {
  for (const char *ext :
       {"cmd", "bat", "dll", "drv", "inf", "ini", "iso", "js",  "obj", "ocx", "rat",
        "reg", "sct", "shs", "stf", "sys", "vbe", "vbs", "vxd", "wsf", "wsh"})
    EXPECT_EQ(frmBrowse::ActAllowExt(ext), "MessageXXUnsafeItem") << ext;
  // Case counts (callers lower-case first); near misses pass.
  for (const char *ext : {"INI", "Bat", "exe", "txt", "", "jsx", "in", "ini.txt", ".ini"})
    EXPECT_EQ(frmBrowse::ActAllowExt(ext), "") << ext;
}

// Each case gives the letter of the drive holding the item, the type the fake gives that drive,
// where the program runs from, and the message key expected, if any.
struct DriveCase {
  const char *name;
  int type;
  QChar letter;
  bool programOnRemovable; // the program runs from E:, a removable drive
  const char *refusal;     // "" adds
};

class DriveRule : public BrowsePaneTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveRule, AddsFromFixedDrivesAndTheProgramsOwnRemovableDriveOnly) {
  const DriveCase c = GetParam();
  // For these cases E: is made removable and both program drive letter fields are set to "E", so
  // only E: counts as the program's own drive.
  if (c.programOnRemovable) {
    fake.drives.SetDrive(QLatin1Char('E'), platform::Removable);
    p.start.ProgramDriveLetter = p.start.ProgramDriveLetterUpper = QStringLiteral("E");
  }
  // C: keeps the fake's own setting, which the Fixed case expects to count as a fixed drive.
  if (c.letter != QLatin1Char('C'))
    fake.drives.SetDrive(c.letter, c.type);
  const QString path = QString(c.letter) + QStringLiteral(":\\Apps\\tool.exe");
  folders.PutFile(path);
  Open(0);
  PickFile(path);
  browse().TextAddName.setText("tool");
  // A refusal shows one message, so an OK answer is queued for it.
  if (*c.refusal != '\0')
    messages.Answer(MessageReply::OK);

  browse().PictureAddOK_Click();

  if (*c.refusal != '\0') {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].key, c.refusal);
    EXPECT_EQ(p.lists.ListItem[GroupProgram].Count(), 0);
  } else {
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(p.lists.ListItem[GroupProgram].Count(), 1);
    EXPECT_EQ(p.lists.ListItem[GroupProgram].Paths.At(0), path);
    // An added item is also stored by its drive's type: the ProgramsOwnRemovable case lands in
    // USBItem, and the C: and D: cases in HDDItem.
    auto &storage = c.type == platform::Removable ? p.lists.USBItem : p.lists.HDDItem;
    EXPECT_EQ(storage[GroupProgram].Count(), 1) << "stored by its drive's type";
  }
}

// Removable drives are refused unless their letter is the program's: F: with the program on E: is
// refused, and so is a removable E: when the program drive letter was never set to E.
INSTANTIATE_TEST_SUITE_P(
    AddItem, DriveRule,
    ::testing::Values(DriveCase{"Fixed", platform::Fixed, 'C', false, ""},
                      DriveCase{"OtherFixed", platform::Fixed, 'D', false, ""},
                      DriveCase{"ProgramsOwnRemovable", platform::Removable, 'E', true, ""},
                      DriveCase{"OtherRemovable", platform::Removable, 'F', true, "WrongPathToAdd"},
                      DriveCase{"RemovableWithProgramOnFixed", platform::Removable, 'E', false,
                                "WrongPathToAdd"},
                      DriveCase{"Network", platform::Network, 'N', false, "WrongPathToAdd"},
                      DriveCase{"CdRom", platform::CdRom, 'D', false, "WrongPathToAdd"},
                      DriveCase{"RamDisk", platform::RamDisk, 'R', false, "WrongPathToAdd"},
                      DriveCase{"Unknown", platform::Unknown, 'U', false, "WrongPathToAdd"}),
    [](const ::testing::TestParamInfo<DriveCase> &param) { return std::string(param.param.name); });

} // namespace
