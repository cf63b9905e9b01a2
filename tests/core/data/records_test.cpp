#include "core/data/data_text.h"
#include "core/data/records.h"
#include "tests/support/fake/fake_platform.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// One read of a case: 'T' a text field, 'N' a number field; "!" as the expected value means that
// read fails.
struct ReadCase {
  const char *name;
  QByteArray bytes;
  const char *reads;
  QStringList expected;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class RecordReading : public testing::TestWithParam<ReadCase> {};

TEST_P(RecordReading, ReadsFieldsByTheRules) {
  const ReadCase &c = GetParam();
  RecordReader reader(c.bytes);
  const QByteArray reads(c.reads);
  ASSERT_EQ(reads.size(), c.expected.size());
  for (qsizetype i = 0; i < reads.size(); ++i) {
    SCOPED_TRACE(i);
    if (c.expected[i] == "!") {
      if (reads[i] == 'T') {
        EXPECT_THROW(reader.Text(), RecordError);
      } else {
        EXPECT_THROW(reader.Number(), RecordError);
      }
      return;
    }
    if (reads[i] == 'T') {
      EXPECT_EQ(reader.Text(), c.expected[i]);
    } else {
      EXPECT_EQ(QString::number(reader.Number()), c.expected[i]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReading,
    testing::Values(
        ReadCase{"QuotedAndBareOnOneLine",
                 "\"Notes\",\"C:\\a b\\n.txt\",42\r\n",
                 "TTN",
                 {"Notes", "C:\\a b\\n.txt", "42"}},
        ReadCase{"OneFieldPerLineCrLf", "10\r\n-1\r\n\"\"\r\n", "NNT", {"10", "-1", ""}},
        ReadCase{"BareLineFeed", "10\n57\n\"x\"\n", "NNT", {"10", "57", "x"}},
        ReadCase{"LineEndEndsAFieldLikeAComma", "\"a\"\r\n\"b\",\"c\"", "TTT", {"a", "b", "c"}},
        ReadCase{"LastLineWithoutLineEnd", "7\r\n8", "NN", {"7", "8"}},
        ReadCase{"SpacesBeforeFieldsSkipped",
                 "   12,   \"x y\" ,  -3  \r\n",
                 "NTN",
                 {"12", "x y", "-3"}},
        // Only blanks may follow a closing quote: anything else would be cut from the value.
        ReadCase{"BlanksAfterClosingQuoteSkipped",
                 "\"abc\" \t,\"g\"  \r\n5\r\n",
                 "TTN",
                 {"abc", "g", "5"}},
        ReadCase{"TextAfterClosingQuoteFails", "\"abc\"def,\"g\"\r\n", "T", {"!"}},
        ReadCase{"QuoteInsideAQuotedValueFails",
                 "\"Site2\",\"http://s2.example/?q=\"x\"&r=1\"\r\n",
                 "TT",
                 {"Site2", "!"}},
        ReadCase{"NameAfterAQuotedAddressFails",
                 "\"Bob\",\"bob@x.example\" <Bob Smith>\r\n",
                 "TT",
                 {"Bob", "!"}},
        ReadCase{"TextAfterAQuotedNumberFails", "\"12\"3\r\n", "N", {"!"}},
        ReadCase{"QuotedFieldKeepsItsComma", "\"a,b\",1\r\n", "TN", {"a,b", "1"}},
        ReadCase{"UnquotedTextRunsToComma", "plain text ,\"q\"\r\n", "TT", {"plain text", "q"}},
        ReadCase{"EmptyNumberFieldIsZero", ",5\r\n", "NN", {"0", "5"}},
        ReadCase{"QuotedNumberReadAsNumber", "\"12\"\r\n", "N", {"12"}},
        ReadCase{"LongDateCode", "229050401\r\n", "N", {"229050401"}},
        ReadCase{"Utf8Text", "\"Zo\xc3\xab\"\r\n", "T", {QString::fromUtf8("Zo\xc3\xab")}},
        ReadCase{"PastTheEndFails", "10\r\n57\r\n", "NNN", {"10", "57", "!"}},
        ReadCase{"EmptyFileFails", "", "N", {"!"}},
        ReadCase{"OnlySpacesLeftFails", "1,   ", "NT", {"1", "!"}},
        ReadCase{"UnclosedQuoteFails", "\"abc\r\n", "T", {"!"}},
        // A quote never closes on a later line, so a stray one cannot swallow the lines after it.
        ReadCase{"QuoteDoesNotCloseOnTheNextLine", "\"abc\r\n\"def\"\r\n", "T", {"!"}},
        ReadCase{"Windows1252Text",
                 "\"Caf\xe9 \x80\"\r\n",
                 "T",
                 {QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac")}},
        ReadCase{"LettersInANumberFail", "12a\r\n", "N", {"!"}},
        ReadCase{"DecimalPointFails", "1.5\r\n", "N", {"!"}},
        ReadCase{"LoneMinusFails", "-\r\n", "N", {"!"}},
        ReadCase{"OverflowFails", "2147483648\r\n", "N", {"!"}},
        ReadCase{"SmallestIntReads", "-2147483648\r\n", "N", {"-2147483648"}}),
    [](const testing::TestParamInfo<ReadCase> &param) { return param.param.name; });

// Line by line, each line a reader of its own: its fields end at its end, and a line that ends in
// a comma still holds an empty field.
TEST(RecordLines, EachLineIsReadOnItsOwnWhateverItsLineEnd) {
  RecordReader file(QByteArray("\"a\",\"b\"\r\n\"open,x\n1,\r\n\r\nlast"));
  std::optional<RecordReader> line = file.NextLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Whole(), "\"a\",\"b\"");
  EXPECT_EQ(line->Text(), "a");
  EXPECT_EQ(line->Text(), "b");
  EXPECT_TRUE(line->AtEnd());
  EXPECT_THROW(line->Text(), RecordError);

  line = file.NextLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Whole(), "\"open,x");
  EXPECT_THROW(line->Text(), RecordError);

  line = file.NextLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Number(), 1);
  EXPECT_FALSE(line->AtEnd());
  EXPECT_EQ(line->Text(), "");
  EXPECT_TRUE(line->AtEnd());

  line = file.NextLine();
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->Empty());
  line = file.NextLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Whole(), "last");
  EXPECT_FALSE(file.NextLine());
}

// UTF-8 as written by this program; anything else as the Windows program wrote it, line by line.
TEST(DataText, IsUtf8WhenValidElseWindows1252WithEveryCharacterKept) {
  struct Case {
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"Zo\xc3\xab \xe2\x82\xac", QString::fromUtf8("Zo\xc3\xab \xe2\x82\xac")},
      {"\xef\xbb\xbf"
       "BOM",
       "BOM"},
      {"Caf\xe9", QString::fromUtf8("Caf\xc3\xa9")},
      {"\x80\x8a\x9f\xa0\xff", QString::fromUtf8("\xe2\x82\xac\xc5\xa0\xc5\xb8\xc2\xa0\xc3\xbf")},
      // The five codes Windows-1252 leaves open stay the control characters of their value.
      {"\x81\x8d\x8f\x90\x9d",
       QString(QChar(0x81)) + QChar(0x8d) + QChar(0x8f) + QChar(0x90) + QChar(0x9d)},
      // Cut inside a UTF-8 sequence, or an overlong form: not UTF-8.
      {"ab\xc3", QString::fromUtf8("ab\xc3\x83")},
      {"\xc0\xaf", QString::fromUtf8("\xc3\x80\xc2\xaf")},
      // A line of the Windows program changes nothing of how the UTF-8 lines around it read,
      // whatever their line ends; a sequence cut by a line end is not UTF-8 on either side.
      {"Caf\xc3\xa9\r\nM\xfcller\nZo\xc3\xab\rx\r\n",
       QString::fromUtf8("Caf\xc3\xa9\r\nM\xc3\xbcller\nZo\xc3\xab\rx\r\n")},
      {"\xe2\x82\r\n\xac", QString::fromUtf8("\xc3\xa2\xe2\x80\x9a\r\n\xc2\xac")},
      // A byte order mark is skipped at the start of the file only.
      {"\xef\xbb\xbf"
       "a\r\n\xef\xbb\xbf"
       "b\r\n\xff",
       QString::fromUtf8("a\r\n\xef\xbb\xbf"
                         "b\r\n\xc3\xbf")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    EXPECT_EQ(DecodeDataText(c.bytes), c.text);
  }
}

// A line as the file holds it, byte for byte, whatever its encoding and its line end: what a line
// kept aside is written back as.
TEST(RecordLines, EachLineKeepsItsBytes) {
  const QByteArray bytes = "\xef\xbb\xbf\"Caf\xc3\xa9\"\r\n\"M\xfcller\",1\n\r\n\"\xe9\"\r\"last\"";
  RecordReader file(bytes);
  QList<QByteArray> lines;
  QStringList texts;
  while (std::optional<RecordReader> line = file.NextLine()) {
    lines << file.LineBytes().toByteArray();
    texts << line->Whole();
  }
  EXPECT_EQ(lines, (QList<QByteArray>{"\xef\xbb\xbf\"Caf\xc3\xa9\"", "\"M\xfcller\",1", "",
                                      "\"\xe9\"", "\"last\""}));
  EXPECT_EQ(texts, (QStringList{QString::fromUtf8("\"Caf\xc3\xa9\""),
                                QString::fromUtf8("\"M\xc3\xbcller\",1"), "",
                                QString::fromUtf8("\"\xc3\xa9\""), "\"last\""}));
  RecordWriter w;
  for (const QByteArray &line : lines) {
    w.RawRecord(line);
  }
  EXPECT_EQ(w.Bytes(),
            "\xef\xbb\xbf\"Caf\xc3\xa9\"\r\n\"M\xfcller\",1\r\n\r\n\"\xe9\"\r\n\"last\"\r\n");
}

// A file of the Windows program is written back as UTF-8, every character as it was.
TEST(RecordFiles, AWindows1252FileIsWrittenBackAsUtf8) {
  RecordReader r(QByteArray("\"M\xfcller \x80\",\"C:\\\xc4\\\"\r\n"));
  RecordWriter w;
  w.Text(r.Text()).Text(r.Text()).EndRecord();
  EXPECT_EQ(w.Bytes(), QByteArray("\"M\xc3\xbcller \xe2\x82\xac\",\"C:\\\xc3\x84\\\"\r\n"));
}

TEST(RecordWriting, WritesQuotedTextsBareNumbersOneCommaAndCrLf) {
  RecordWriter w;
  w.Number(10).EndRecord();
  w.Text("Pexolar").Text("").Number(-1).Text("#:\\Apps\\").EndRecord();
  w.Text(QString::fromUtf8("Zo\xc3\xab")).EndRecord();
  EXPECT_EQ(w.Bytes(),
            QByteArray("10\r\n\"Pexolar\",\"\",-1,\"#:\\Apps\\\"\r\n\"Zo\xc3\xab\"\r\n"));
}

TEST(RecordWriting, RefusesTextsThatWouldBreakARecord) {
  for (const char *text : {"say \"hi\"", "two\r\nlines", "a\nb", "a\rb"}) {
    SCOPED_TRACE(text);
    RecordWriter w;
    w.Number(1);
    EXPECT_THROW(w.Text(QString::fromUtf8(text)), RecordError);
    EXPECT_EQ(w.Bytes(), QByteArray("1"));
  }
}

TEST(RecordWriting, WhatIsWrittenReadsBack) {
  RecordWriter w;
  w.Text(" lead and trail ").Text("a,b").Number(0).EndRecord();
  RecordReader r(w.Bytes());
  EXPECT_EQ(r.Text(), " lead and trail ");
  EXPECT_EQ(r.Text(), "a,b");
  EXPECT_EQ(r.Number(), 0);
  EXPECT_TRUE(r.AtEnd());
}

TEST(RecordFiles, SaveWritesTheWholeFileAndLoadReadsIt) {
  platform::fake::FakePlatform fake;
  fake.fs.PutFolder("C:\\Data");
  RecordWriter w;
  w.Number(2).EndRecord().Number(-1).EndRecord();
  w.Save(fake.fs, "C:\\Data\\COMData.Tolvane");
  EXPECT_EQ(fake.fs.Content("C:\\Data\\COMData.Tolvane"), QByteArray("2\r\n-1\r\n"));

  RecordReader r = RecordReader::Load(fake.fs, "c:\\data\\comdata.tolvane");
  EXPECT_EQ(r.Number(), 2);
  EXPECT_EQ(r.Number(), -1);
  EXPECT_THROW(r.Number(), RecordError);
  EXPECT_THROW(RecordReader::Load(fake.fs, "C:\\Data\\Missing.Tolvane"), platform::Failure);
}

} // namespace
