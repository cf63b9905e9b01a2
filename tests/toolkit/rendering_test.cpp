// What a window shows: text drawn in the face that stands in for the layout's font, pictures as
// they are.

#include "tests/support/toolkit_driver.h"
#include "tests/toolkit/probe_window.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts the pixels whose gray level is below 96, a measure of how much dark ink a grab holds.
int DarkPixels(const QImage &image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    }
  }
  return dark;
}

class TextWindow : public tk::Form {
public:
  // White ground and black text throughout, so dark pixels can only come from drawn text.
  TextWindow() : LabelHello(*this, 120, 120, 2400, 240), TextWorld(*this, 120, 480, 2400, 300) {
    Move(1200, 1200, 2640, 960);
    setBackColor(tk::RGB(255, 255, 255));
    LabelHello.setBackColor(tk::RGB(255, 255, 255));
    LabelHello.setForeColor(tk::RGB(0, 0, 0));
    LabelHello.setFontSize(10);
    LabelHello.setCaption(QStringLiteral("Hello Pexolar"));
    TextWorld.setBackColor(tk::RGB(255, 255, 255));
    TextWorld.setForeColor(tk::RGB(0, 0, 0));
    TextWorld.setText(QStringLiteral("p-Notepad"));
  }
  tk::Label LabelHello;
  tk::TextBox TextWorld;
};

struct CaptionCase {
  const char *name;
  const char *caption; // as the program writes it
  const char *shown;   // the text the screen shows
};

std::ostream &operator<<(std::ostream &out, const CaptionCase &c) { return out << c.name; }

class LabelRendering : public ::testing::TestWithParam<CaptionCase> {};

// Grabs the window, cuts out the label and compares it pixel for pixel with the shown text painted
// in DejaVu Sans Condensed at the label's size; Caption must still read back as written.
TEST_P(LabelRendering, DrawsItsCaptionInTheLayoutFontsStandIn) {
  TextWindow window;
  window.LabelHello.setCaption(QString::fromUtf8(GetParam().caption));
  window.Show();
  const QImage shown = tk::test::Grab(window).convertToFormat(QImage::Format_RGB32);
  // With the screenshot variable set, the grab is saved to the temporary folder under the case's
  // name.
  if (qEnvironmentVariableIsSet("PEXOLAR_SAVE_SCREENSHOTS")) {
    shown.save(QDir::temp().filePath(
        QStringLiteral("toolkit-text-window-%1.png").arg(QString::fromLatin1(GetParam().name))));
  }

  // The caption as the program's own condensed face draws it at the label's size.
  const QSize labelSize = window.LabelHello.widget()->size();
  QImage expected(labelSize, QImage::Format_RGB32);
  expected.fill(Qt::white);
  {
    QPainter painter(&expected);
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(tk::FontPixels(10));
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Wrapped text, top-left aligned on white, is how the label is expected to draw.
    painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromUtf8(GetParam().shown));
  }
  const QImage label = shown.copy(QRect(window.LabelHello.widget()->pos(), labelSize));
  // More than 40 dark pixels shows the caption was drawn, so two blank images cannot pass the
  // comparison.
  EXPECT_GT(DarkPixels(label), 40);
  EXPECT_EQ(label, expected);
  EXPECT_EQ(window.LabelHello.Caption(), QString::fromUtf8(GetParam().caption));
}

// A doubled ampersand shows as one ampersand on screen, while Caption keeps both.
INSTANTIATE_TEST_SUITE_P(Captions, LabelRendering,
                         ::testing::Values(CaptionCase{"Plain", "Hello Pexolar", "Hello Pexolar"},
                                           CaptionCase{"DoubledAmpersand", "Upgrade && Uninstall",
                                                       "Upgrade & Uninstall"}),
                         [](const ::testing::TestParamInfo<CaptionCase> &param) {
                           return std::string(param.param.name);
                         });

// A label sized to its CaptionWidth draws the caption as one unwrapped line.
TEST(Rendering, ALabelAsWideAsItsCaptionWidthKeepsItOnOneLine) {
  for (const char *caption : {"Hello Pexolar", "Install,  Upgrade && Uninstall", "W i d e  gaps"}) {
    SCOPED_TRACE(caption);
    TextWindow window;
    tk::Label &label = window.LabelHello;
    label.setCaption(QString::fromUtf8(caption));
    // A width equal to CaptionWidth leaves exactly enough room for the caption.
    label.setWidth(label.CaptionWidth());
    window.Show();
    const QImage shown = tk::test::Grab(label).convertToFormat(QImage::Format_RGB32);

    QImage expected(label.widget()->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      QPainter painter(&expected);
      painter.setFont(label.widget()->font());
      painter.setPen(Qt::black);
      // No word wrap here, because the caption must fit on one line; TextShowMnemonic draws && as
      // a single &, as the label does.
      painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                       QString::fromUtf8(caption));
    }
    // 20 dark pixels guards against a blank label matching a blank expectation.
    EXPECT_GT(DarkPixels(shown), 20);
    EXPECT_EQ(shown, expected);
  }
}

struct FaceCase {
  const char *name; // the control's FontName
  double points;
  bool bold;
  // An empty family stands for the application font; a null style skips the style check.
  const char *family; // the face drawn; empty: the application font
  const char *style;
};

// The layout's font, by any case of its name, is the condensed face the program ships; a name the
// desktop has is drawn as it is; any other name falls back to the application font.
TEST(Rendering, EachFontNameIsDrawnWithItsFace) {
  const FaceCase cases[] = {
      {"MS Sans Serif", 8, false, "DejaVu Sans Condensed", "Condensed"},
      {"ms sans serif", 7.8, true, "DejaVu Sans Condensed", "Condensed Bold"},
      {"DejaVu Sans", 10, false, "DejaVu Sans", "Book"},
      {"No Such Face", 12, false, "", nullptr},
  };
  for (const FaceCase &c : cases) {
    SCOPED_TRACE(c.name);
    TextWindow window;
    tk::Label &label = window.LabelHello;
    label.setFontName(QString::fromLatin1(c.name));
    label.setFontSize(c.points);
    label.setFontBold(c.bold);
    // The font is read from the widget without showing the window.
    const QFont drawn = label.widget()->font();
    const QFontInfo face(drawn);
    // A first character of zero marks the empty family, which compares with the application font's
    // family.
    const QString family =
        *c.family ? QString::fromLatin1(c.family) : QApplication::font().family();
    EXPECT_EQ(face.family(), family);
    if (c.style != nullptr) {
      EXPECT_EQ(face.styleName(), QString::fromLatin1(c.style));
    }
    // The pixel size follows FontPixels of the points, so 7.8 converts like any other size.
    EXPECT_EQ(drawn.pixelSize(), tk::FontPixels(c.points));
    EXPECT_EQ(label.FontName(), QString::fromLatin1(c.name)) << "reads back as written";
  }
}

TEST(Rendering, ATextBoxShowsItsText) {
  TextWindow window;
  window.Show();
  const QImage box = tk::test::Grab(window.TextWorld).convertToFormat(QImage::Format_RGB32);
  TextWindow empty;
  empty.TextWorld.setText(QString());
  empty.Show();
  const QImage emptyBox = tk::test::Grab(empty.TextWorld).convertToFormat(QImage::Format_RGB32);
  // The text must add more than 40 dark pixels to what an empty box shows, its border included.
  EXPECT_GT(DarkPixels(box), DarkPixels(emptyBox) + 40);
}

TEST(Rendering, PicturesAreDrawnUnscaledFromTheTopLeft) {
  ProbeWindow window;
  window.Show();
  // A 10-pixel square inside an ImageButton of 168 twips, which is 14 pixels at 12 twips per
  // pixel.
  const tk::Picture face = SolidPicture(QColor(200, 0, 0), 10); // smaller than the control
  window.ImageButton.setPicture(face);
  const QImage shown = tk::test::Grab(window.ImageButton).convertToFormat(QImage::Format_ARGB32);
  // Pixels 0,0 and 9,9 lie on the picture and 11,11 lies past it, so the picture is neither
  // stretched nor centred.
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(200, 0, 0));
  EXPECT_EQ(shown.pixelColor(9, 9), QColor(200, 0, 0));
  EXPECT_NE(shown.pixelColor(11, 11), QColor(200, 0, 0));
}

class ComboWindow : public tk::Form {
public:
  // A 1332-twip combo at 120 in a 1572-twip window leaves 120 twips of margin on each side.
  ComboWindow() : ComboChar(*this, 120, 120, 1332, 288) {
    Move(1200, 1200, 1572, 528);
    ComboChar.AddItem(QStringLiteral("a"));
  }
  tk::ComboBox ComboChar;
};

TEST(Rendering, AComboBoxShowsItsPromptUntilAnItemIsChosen) {
  // Builds a fresh window on each call, so no two grabs share state.
  const auto shown = [](const char *prompt, int chosen) {
    ComboWindow window;
    window.ComboChar.setPrompt(QString::fromLatin1(prompt));
    window.ComboChar.setListIndex(chosen);
    window.Show();
    return tk::test::Grab(window.ComboChar).convertToFormat(QImage::Format_RGB32);
  };
  const QImage blank = shown("", -1);
  const QImage prompt = shown("Select Char 1", -1);
  // With no item chosen (-1), a prompt changes what is drawn.
  EXPECT_NE(prompt, blank);
  // Once item 0 is chosen the prompt no longer shows, so the combo draws the same with or without
  // one.
  EXPECT_EQ(shown("Select Char 1", 0), shown("", 0));
}

} // namespace
