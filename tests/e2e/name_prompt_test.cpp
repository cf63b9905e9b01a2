// The name prompt of the running program in a dark theme: the name being typed reads on the
// boxes' ground.

#include "tests/e2e/bar_session.h"
#include "tests/e2e/saved_data.h"

namespace e2e {
namespace {

constexpr int Color5 = 4;
// The nick name box, the third of the row whose first is at FirstNameLeft.
constexpr int NickNameLeft = 3600;

class NamePrompt : public BarTest {};

TEST_F(NamePrompt, TheNameTypedReadsInColor5) {
  WriteData("Set.Tolvane", SetFile({.topTwips = 2400, .leftTwips = 3600, .theme = Color5}));
  const auto [run, bar] = StartToBar();

  EnterCommand(*run, bar, "a.ChangeUserName");
  const Window prompt = run->Message();
  using namespace layout;
  desktop().ClickControl(prompt, FirstNameLeft, FirstNameTop, NameWidth, NameHeight);
  desktop().Type(prompt, "Annabel");
  // On to the nick name box, which takes the caret along.
  desktop().ClickControl(prompt, NickNameLeft, FirstNameTop, NameWidth, NameHeight);
  ExpectReadable(prompt, FirstNameLeft, FirstNameTop, NameWidth, NameHeight);

  desktop().Key(prompt, "Escape");
  EXPECT_TRUE(run->WaitForNoWindow(Pexolar::IsMessage)) << run->Output().toStdString();
  ExitByButton(*run);
}

} // namespace
} // namespace e2e
