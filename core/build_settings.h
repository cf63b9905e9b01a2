#pragma once
// Addresses fixed when the program is built. They appear in message texts, in the help window and
// in the mails and pages the program opens.

#include <QString>

namespace BuildSettings {

// Where users write to the maker, and where bug reports go.
inline const QString FeedbackMail = QStringLiteral("feedback@pexolar.example");
// The maker's web site, where the installation package is offered.
inline const QString MakerWebSite = QStringLiteral("https://www.pexolar.example");
// The online help page, opened by the "Help" task.
inline const QString HelpPage = QStringLiteral("https://www.pexolar.example/help");

} // namespace BuildSettings
