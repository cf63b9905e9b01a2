#pragma once
// The one program object: the state of every module, the platform services and the windows above.
// A test builds a fresh one with fake services and throws it away.
//
// The subsystems below report what sets off work in those above them (a message's reply, an item
// added to the lists); the program object ties each to the work when it is made.

#include "core/state/completion.h"
#include "core/state/family.h"
#include "core/state/lists.h"
#include "core/state/message.h"
#include "core/state/settings.h"
#include "core/state/startup.h"
#include "core/state/theme.h"
#include "core/state/windows.h"
#include "core/ui.h"
#include "platform/platform.h"

struct Program {
  Program(platform::Platform &services, Ui &above);
  ~Program();
  Program(const Program &) = delete;
  Program &operator=(const Program &) = delete;

  platform::Platform &platform;
  Ui &ui;

  StartupState start;
  SettingsState settings;
  MessageState message;
  ListsState lists;
  CompletionState completion;
  FamilyState family;
  ThemeState theme;
  WindowState windows;
};
