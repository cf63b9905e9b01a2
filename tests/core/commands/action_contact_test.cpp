// Composing a mail through the shell: the mailto target as built, and the shell's refusal.

#include "core/commands/launchers.h"
#include "tests/support/program_fixture.h"

namespace {

// Each case builds a mailto target from the address, subject and body and expects the shell to be
// asked to open exactly that string. The return value is empty when the shell accepts it.
TEST_F(ProgramTest, ActionContactTolvaOpensTheMailtoTargetAsBuilt) {
  struct Case {
    QString address, subject, body, target;
  };
  // "mailto:" is added only when the address does not already start with it in any case, so
  // "MailTo:" stays as typed. The subject comes first, then the body, joined by "&" only when both
  // are given. Spaces go into the target unencoded.
  const Case cases[] = {
      {"ann@example.org", "", "", "mailto:ann@example.org"},
      {"MailTo:ann@example.org", "", "", "MailTo:ann@example.org"},
      {"mailto:ann@example.org", "Hi", "", "mailto:ann@example.org?subject=Hi"},
      {"ann@example.org", "", "Pexolar:Bug:X", "mailto:ann@example.org?body=Pexolar:Bug:X"},
      {"ann@example.org", "Pexolar - Found Bug", "Pexolar:Bug:X",
       "mailto:ann@example.org?subject=Pexolar - Found Bug&body=Pexolar:Bug:X"},
      {"mail", "", "", "mailto:mail"}, // shorter than the prefix
  };
  for (const Case &c : cases) {
    // Cleared for every case so that PathsOf sees this case's single ShellOpen alone.
    fake.launcher.calls.clear();
    EXPECT_EQ(ActionContactTolva(p, c.address, c.subject, c.body), "");
    EXPECT_EQ(fake.launcher.PathsOf("ShellOpen"), std::vector<QString>{c.target});
  }
}

TEST_F(ProgramTest, ActionContactTolvaReturnsItsTagWhenTheShellRefuses) {
  for (const int code : {0, 2, 31, 32, 33}) {
    fake.launcher.shellOpenResult = code;
    EXPECT_EQ(ActionContactTolva(p, "ann@example.org", "", ""),
              code > 32 ? "" : "ProgramStartError:Pexolar:Bug:ActionContactTolva")
        << code;
  }
  EXPECT_TRUE(messages.shown.empty());
}

} // namespace
