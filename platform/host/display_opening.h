#pragma once
// Opening the display the program's windows go to. The bar places itself and stays on top, which
// a Wayland client cannot do: unless the user chose a platform (QT_QPA_PLATFORM or -platform),
// the program runs on X11, which a Wayland session offers through XWayland. Where the display
// cannot be opened, the program says so in one line of its own and ends with status 1, instead
// of Qt's generic text and an abort with its core dump.
//
//   std::optional<QApplication> app;
//   {
//     const DisplayOpening opening(ChooseDisplayPlatform(argc, argv));
//     app.emplace(argc, argv); // ends the process here when no display opens
//   }

#include <QString>
#include <QtGlobal>

namespace platform::host {

// X11 ("xcb"), unless the user set the platform; gives the platform the program will open. The
// choice is put in QT_QPA_PLATFORM for Qt to read, until the DisplayOpening that follows ends.
QString ChooseDisplayPlatform(int argc, char **argv);

// The one line said when the platform cannot open its display, naming what is missing; the
// variables are read from the environment.
QString NoDisplayMessage(const QString &platform);

// While it lives, Qt's messages are held back; Qt's fatal one (no display) is replaced by
// NoDisplayMessage on stderr and ends the process with status 1. When it goes, the messages held
// back are passed on as Qt would have shown them, and a platform chosen by the program leaves the
// environment, so that the programs it starts are not held to it.
class DisplayOpening {
public:
  explicit DisplayOpening(const QString &platform);
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening &) = delete;
  DisplayOpening &operator=(const DisplayOpening &) = delete;

private:
  QtMessageHandler previous_;
};

} // namespace platform::host
