#pragma once
// What the start-up tests share: running a step that may end the program, and the keys of the
// messages it showed.

#include "tests/support/program_fixture.h"

#include <optional>

// Runs a step that may end the program; the status it ended with, nullopt when it returned.
template <class Step> std::optional<int> EndStatusOf(Step &&step) {
  try {
    step();
  } catch (const platform::Ended &ended) {
    return ended.status;
  }
  return std::nullopt;
}

// The keys of the messages shown, in order.
inline QStringList Keys(const MessageRecorder &messages) {
  QStringList keys;
  for (const ShownMessage &shown : messages.shown) {
    keys << shown.key;
  }
  return keys;
}
