#include "core/program.h"

#include "core/build_settings.h"
#include "core/commands/launch_failure.h"
#include "core/commands/launchers.h"
#include "core/data/save_changes.h"

Program::Program(platform::Platform &services, Ui &above) : platform(services), ui(above) {
  message.OnReply.UserNamesChanged = [this] { SaveChangesNow(*this); };
  message.OnReply.BugReportAccepted = [this](const QString &tag) {
    return ActionContactTolva(*this, "mailto:" + BuildSettings::FeedbackMail,
                              QStringLiteral("Pexolar - Found Bug"), tag);
  };
  // The desktop's opener ends after its launch returned; what it could not open is told then.
  platform.launcher.ReportOpenerFailures(
      [this](const QString &target, int result) { TellOpenFailure(*this, target, result); });
}

Program::~Program() { platform.launcher.ReportOpenerFailures({}); }
