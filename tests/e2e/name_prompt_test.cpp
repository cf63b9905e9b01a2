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

// The name prompt answered from the keyboard alone: it comes up with the first name selected in
// its box, so the name typed replaces it; Enter is its OK and keeps the name typed, Escape its
// Cancel and keeps the one before.
struct KeyAnswer {
  const char *key;
  QByteArray kept; // the first name the family file holds after the exit
};

void PrintTo(const KeyAnswer &answer, std::ostream *os) { *os << answer.key; }

class NamePromptByKey : public BarTest, public testing::WithParamInterface<KeyAnswer> {};

TEST_P(NamePromptByKey, KeepsTheNameItsAnswerMeans) {
  Pexolar &run = Start(PlaceRegisteredCopy()); // registered as Ada
  run.MainBar();
  desktop().TypeWhereFocused("a.ChangeUserName");
  desktop().KeyWhereFocused("Return");
  const Window prompt = run.Message();
  desktop().TypeWhereFocused("Bea");
  AnswerMessageByKey(run, prompt, GetParam().key);
  ExitByButton(run);

  const QByteArray family = ReadFile(DriveC() + "/Tolvane/Brenmoor/Brenmoor.Tolvane").value_or("");
  EXPECT_TRUE(family.contains("\"" + GetParam().kept + "\"")) << family.toStdString();
}

INSTANTIATE_TEST_SUITE_P(NamePrompt, NamePromptByKey,
                         testing::Values(KeyAnswer{"Return", "Bea"}, KeyAnswer{"Escape", "Ada"}));

} // namespace
} // namespace e2e
