#include "tests/e2e/bar_session.h"

namespace e2e {

namespace {
constexpr int OkAttempts = 5;
constexpr int OkWaitMs = 2000;
constexpr int NextMessageWaitMs = 3000;
} // namespace

bool BarTest::ConfirmMessage(Pexolar &run, const Window &message) {
  using namespace layout;
  // The first click can come before the window takes input; a click once it is gone is harmless.
  for (int i = 0; i < OkAttempts; ++i) {
    desktop().ClickControl(message, OkLeft, OkTop, ButtonSize, ButtonSize);
    if (run.WaitForNoWindow([&](const Window &w) { return w.id == message.id; }, OkWaitMs)) {
      return true;
    }
  }
  // A message that offers only Cancel: a failure report, not a question.
  desktop().ClickControl(message, CancelLeft, CancelTop, ButtonSize, ButtonSize);
  if (run.WaitForNoWindow([&](const Window &w) { return w.id == message.id; }, OkWaitMs)) {
    ADD_FAILURE() << "the first start reported a failure (a message with Cancel alone)";
    return true;
  }
  return false;
}

std::pair<Pexolar *, Window> BarTest::StartToBar() {
  using namespace layout;
  Pexolar &run = Start(PlaceProgram(DriveC() + "/Apps/Pexolar"));
  const Window agreement = run.Agreement();
  desktop().ClickControl(agreement, AcceptLeft, AcceptTop, AcceptSize, AcceptSize);
  desktop().ClickControl(agreement, ContinueLeft, ContinueTop, ButtonSize, ButtonSize);
  EXPECT_TRUE(run.WaitForNoWindow(Pexolar::IsAgreement)) << "the agreement window stayed";

  const Window prompt = run.Message();
  desktop().ClickControl(prompt, FirstNameLeft, FirstNameTop, NameWidth, NameHeight);
  desktop().Type(prompt, "Ada");
  EXPECT_TRUE(ConfirmMessage(run, prompt)) << "the name prompt stayed";
  // The welcome, and whatever else the first start has to say.
  while (const std::optional<Window> message =
             run.WaitForWindow(Pexolar::IsMessage, NextMessageWaitMs)) {
    if (!ConfirmMessage(run, *message)) {
      ADD_FAILURE() << "a message window stayed: \"" << message->name.toStdString() << "\" at "
                    << message->geometry.x() << "," << message->geometry.y() << " "
                    << message->geometry.width() << "x" << message->geometry.height();
      break;
    }
  }
  return {&run, run.MainBar()};
}

} // namespace e2e
