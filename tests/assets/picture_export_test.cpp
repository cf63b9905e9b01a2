// The picture export behind "./dev pictures <folder>": every bank picture and the icon as a PNG
// file that reads back as the very picture, in a folder it creates; a folder it cannot make is
// reported.

#include "assets/bank_arrays.h"
#include "assets/picture_export.h"
#include "assets/program_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Comparable(const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32); }

TEST(PictureExport, WritesEveryBankPictureAndTheIconIntoANewFolder) {
  const QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QString folder = temp.filePath("review/pictures"); // neither level exists yet

  const PictureExport result = ExportPictures(folder);

  EXPECT_EQ(result.failedPath, "");
  QSet<QString> expected{"ProgramIcon.png"};
  for (const PictureArray *array : BankArrays()) {
    for (int i = 0; i < array->count(); ++i) {
      expected << QStringLiteral("%1.%2.%3.png")
                      .arg(array->bank(), array->name())
                      .arg(i, 3, 10, QChar('0'));
    }
  }
  const QStringList files = QDir(folder).entryList(QDir::Files);
  EXPECT_EQ(QSet<QString>(files.begin(), files.end()), expected);
  EXPECT_EQ(result.written, expected.size());

  // The first and last picture of every array, and the icon, read back pixel for pixel.
  for (const PictureArray *array : BankArrays()) {
    for (const int i : {0, array->count() - 1}) {
      const QString name = QStringLiteral("%1.%2.%3.png")
                               .arg(array->bank(), array->name())
                               .arg(i, 3, 10, QChar('0'));
      SCOPED_TRACE(name.toStdString());
      const QImage written(QDir(folder).filePath(name), "PNG");
      ASSERT_FALSE(written.isNull());
      EXPECT_EQ(Comparable(written), Comparable(array->at(i).image()));
    }
  }
  EXPECT_EQ(Comparable(QImage(QDir(folder).filePath("ProgramIcon.png"), "PNG")),
            Comparable(ProgramIcon().image()));
}

TEST(PictureExport, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
  const QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  QFile file(temp.filePath("a file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString folder = temp.filePath("a file/pictures");

  const PictureExport result = ExportPictures(folder);

  EXPECT_EQ(result.failedPath, folder);
  EXPECT_EQ(result.written, 0);
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{"a file"});
}

} // namespace
