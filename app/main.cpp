// Pexolar: the host's platform services, the program with its windows, start-up, and then the
// event loop until the main bar's unload ends the program.

#include "core/program.h"
#include "core/startup/startup.h"
#include "platform/host/display_opening.h"
#include "platform/host/host_platform.h"
#include "platform/host/termination_requests.h"
#include "platform/host/thread_beside.h"
#include "platform/host/window_class.h"
#include "toolkit/caret_rest.h"
#include "windows/program_ui.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <optional>

namespace {

// The program and its windows refer to each other: the program is made first, the windows keep
// their reference to it. The program keeps a reference to the service bundle, which lives here.
struct RunningProgram {
  explicit RunningProgram(const platform::Platform &bundle)
      : services(bundle), program(services, ui), ui(program) {}
  platform::Platform services;
  Program program;
  ProgramUi ui;
};

} // namespace

int main(int argc, char **argv) {
  // Reading the desktop's font configuration is the slowest step before the bar shows and needs
  // no window: it runs beside the start until the first control is made.
  platform::host::ThreadBeside fontConfiguration([] { FcInit(); });
  // The desktop names the windows' class after the program and finds its desktop entries by it.
  QCoreApplication::setApplicationName(platform::host::WindowClass);
  std::optional<QApplication> app;
  {
    const platform::host::DisplayOpening opening(platform::host::ChooseDisplayPlatform(argc, argv));
    app.emplace(argc, argv);
  }
  // The program ends only through its main bar's unload, never because its last window hid.
  QApplication::setQuitOnLastWindowClosed(false);
  // As the desktops do: a caret left alone stops blinking after ten seconds.
  const tk::CaretRest caretRest(std::chrono::seconds(10));

  platform::host::HostPlatform host;
  fontConfiguration.Join();
  RunningProgram running(host.services());
  const platform::host::TerminationRequests endRequests([&running] { running.ui.EndRequested(); });
  Main(running.program);
  return QApplication::exec();
}
