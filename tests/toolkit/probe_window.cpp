/*
 * Builds the probe window and wires its controls' events to the shared log. The constructor places
 * each control in twips, nests ImageChild in PictureBack and loads two option buttons. It then
 * sets handlers that append one line per event, so tests can compare log with the order they
 * expect.
 */
#include "tests/toolkit/probe_window.h"

// ImageChild is made with PictureBack as its container, so its 240-twip position counts from
// inside that container.
ProbeWindow::ProbeWindow()
    : PictureBack(*this, 120, 120, 2400, 1200), ImageChild(PictureBack, 240, 240, 168, 168),
      ImageButton(*this, 2760, 120, 168, 168), TextMain(*this, 120, 1440, 2400, 300),
      LabelCaption(*this, 120, 1800, 2400, 240), ListNames(*this, 120, 2160, 2400, 1200),
      ComboNames(*this, 120, 3480, 2400, 300), CheckPick(*this, 2760, 1080, 1200, 240),
      CommandHidden(*this, 0, 0, 372, 252) {
  setCaption(QStringLiteral("Probe"));
  Move(1200, 1200, 4800, 4800);
  // Members 0 and 1 of the option array are loaded here, in the constructor body.
  OptionPick.Load(0, *this, 2760, 480, 1200, 240);
  OptionPick.Load(1, *this, 2760, 720, 1200, 240);

  LogMouse(QStringLiteral("PictureBack"), PictureBack);
  LogMouse(QStringLiteral("ImageChild"), ImageChild);
  LogMouse(QStringLiteral("ImageButton"), ImageButton);
  LogMouse(QStringLiteral("Form"), *this);
  TextMain.Change = [this] { log << "TextMain.Change " + TextMain.Text(); };
  ListNames.Click = [this] {
    log << QStringLiteral("ListNames.Click %1").arg(ListNames.ListIndex());
  };
  ComboNames.Click = [this] {
    log << QStringLiteral("ComboNames.Click %1").arg(ComboNames.ListIndex());
  };
  // Each handler captures its own index, so a click logs which option it was.
  OptionPick.ForEach([this](int index, tk::OptionButton &option) {
    option.Click = [this, index] { log << QStringLiteral("OptionPick.Click %1").arg(index); };
  });
  CheckPick.Click = [this] { log << QStringLiteral("CheckPick.Click %1").arg(CheckPick.Value()); };
  CommandHidden.Click = [this] { log << QStringLiteral("CommandHidden.Click"); };
}

// MouseDown and MouseUp log the button only, dropping shift and coordinates; Click logs the bare
// name.
void ProbeWindow::LogMouse(const QString &name, tk::Control &control) {
  control.MouseDown = [this, name](int button, int, int, int) {
    log << QStringLiteral("%1.MouseDown %2").arg(name).arg(button);
  };
  control.MouseUp = [this, name](int button, int, int, int) {
    log << QStringLiteral("%1.MouseUp %2").arg(name).arg(button);
  };
  control.Click = [this, name] { log << name + ".Click"; };
}

// Each call returns a new Picture of one colour, size pixels square.
tk::Picture SolidPicture(QColor colour, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(colour);
  return tk::Picture(image);
}
