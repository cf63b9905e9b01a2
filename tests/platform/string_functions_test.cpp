// The file-system object's pure string functions and the reading of GetDrive names.

#include "platform/platform.h"
#include "platform/windows_path.h"

#include <gtest/gtest.h>

namespace {

// A path and the text the function must return for it.
struct StringCase {
  const char *path;
  const char *expected;
};

class ExtensionName : public testing::TestWithParam<StringCase> {};

// The extension is the text after the last dot of the last element, in the case it was written. A
// dot in a folder's name does not count, with either separator.
TEST_P(ExtensionName, IsTheTextAfterTheLastDotOfTheLastElement) {
  EXPECT_EQ(platform::FileSystem::GetExtensionName(QString::fromUtf8(GetParam().path)),
            QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExtensionName,
    testing::Values(StringCase{"C:\\Apps\\prog.exe", "exe"},
                    StringCase{"C:\\Apps\\Prog.EXE", "EXE"},
                    StringCase{"C:\\Apps\\backup.tar.gz", "gz"},
                    StringCase{"C:\\Apps.d\\readme", ""}, StringCase{"C:\\Apps.d/readme", ""},
                    StringCase{"C:\\Apps\\file.", ""}, StringCase{"C:\\Apps\\.profile", "profile"},
                    StringCase{"notes.txt", "txt"}, StringCase{"C:\\", ""}, StringCase{"", ""}));

class DriveName : public testing::TestWithParam<StringCase> {};

// The drive name is a letter with its colon, kept in the case it was written, or "\\server\share"
// with the rest of the path dropped.
TEST_P(DriveName, IsTheLetterOrTheShare) {
  EXPECT_EQ(platform::FileSystem::GetDriveName(QString::fromUtf8(GetParam().path)),
            QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DriveName,
    testing::Values(StringCase{"C:\\Apps\\prog.exe", "C:"}, StringCase{"e:\\", "e:"},
                    StringCase{"e:", "e:"},
                    StringCase{"\\\\server\\share\\dir\\f.txt", "\\\\server\\share"},
                    StringCase{"\\\\server\\share", "\\\\server\\share"},
                    StringCase{"\\\\server\\", ""}, StringCase{"\\\\server", ""},
                    StringCase{"\\\\", ""}, StringCase{"\\Apps\\prog.exe", ""},
                    StringCase{"Apps\\prog.exe", ""}, StringCase{"1:\\Apps", ""},
                    StringCase{"é:\\Apps", ""}, StringCase{"", ""}));

// The name passed to DriveLetterOf and the letter expected back.
struct LetterCase {
  const char *name;
  char letter; // 0: names no drive
};

class DriveLetter : public testing::TestWithParam<LetterCase> {};

TEST_P(DriveLetter, AcceptsTheFormsGetDriveTakes) {
  // The letter comes back in upper case for "c", "c:" and "E:\". Two letters, a path past the
  // root, a share, a digit and an empty name all give no letter.
  const std::optional<QChar> letter = platform::DriveLetterOf(QString::fromUtf8(GetParam().name));
  if (GetParam().letter) {
    ASSERT_TRUE(letter);
    EXPECT_EQ(*letter, QLatin1Char(GetParam().letter));
  } else {
    EXPECT_FALSE(letter);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, DriveLetter,
                         testing::Values(LetterCase{"c", 'C'}, LetterCase{"c:", 'C'},
                                         LetterCase{"E:\\", 'E'}, LetterCase{"", 0},
                                         LetterCase{"cd", 0}, LetterCase{"c:\\x", 0},
                                         LetterCase{"\\\\server\\share", 0}, LetterCase{"1:", 0}));

} // namespace
