/*
 * Saves ChangeByCode before raising it and puts that value back after the write, also when the
 * write throws.
 */
#include "core/text_main_by_code.h"

#include "core/program.h"

void TextMainSetByCode(Program &p, const QString &text) {
  const int before = p.windows.ChangeByCode;
  p.windows.ChangeByCode = -1;
  try {
    p.ui.WriteTextMain(text);
  } catch (...) {
    p.windows.ChangeByCode = before;
    throw;
  }
  p.windows.ChangeByCode = before;
}
