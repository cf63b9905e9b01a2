#pragma once
// Every face of the program's windows: the bar, each pane, each type of item to add, boxes that
// are locked or disabled, entries selected, a question asked, the help pages, messages of each
// kind and the agreement window. A face comes up on a program started afresh in one theme, with
// items in every list and a folder of programs to browse, and is handed, while it shows, to
// whoever looks at it: the readability walks, the screenshots.

#include "tests/support/fake_folder_reader.h"
#include "tests/support/windows/program_on_fakes.h"

#include <functional>
#include <ostream>
#include <vector>

namespace tk {
class Form;
} // namespace tk

// The program started in theme t, with the Add Item pane browsing C:\Apps (programs and
// documents) and a few items in every launch list.
struct FaceStage : ProgramOnFakes {
  explicit FaceStage(int t);
  // Starts the program as ProgramOnFakes does, and lets the bar's mouse poll give its square
  // buttons their faces, as it does within a tenth of a second.
  void Start();
  FakeFolderReader folders{fake.fs};
};

// Looks at one window of a face while the face shows.
using FaceLook = std::function<void(tk::Form &window)>;

struct WindowFace {
  const char *name;
  // Brings the face up on a started stage and hands each window that shows it to look.
  std::function<void(FaceStage &stage, const FaceLook &look)> show;
};

const std::vector<WindowFace> &WindowFaces();

// A face by its name, in test messages.
std::ostream &operator<<(std::ostream &out, const WindowFace &face);
