#pragma once
// The help window. It is loaded anew each time it is shown and unloaded when it is closed; only
// its position is remembered, until exit.

#include "toolkit/toolkit.h"

struct Program;

class frmHelp : public tk::Form {
public:
  explicit frmHelp(Program &p);

protected:
  void Form_Load() override;

private:
  Program &p_;
};
