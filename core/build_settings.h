#pragma once
// Addresses fixed when the program is built. They appear in message texts, in the help window, in
// the mails and pages the program opens and in the example commands of the Code And Command pane.

#include <QString>

namespace BuildSettings {

// Where users write to the maker, and where bug reports go.
inline const QString FeedbackMail = QStringLiteral("feedback@pexolar.example");
// The maker's web site, where the installation package is offered.
inline const QString MakerWebSite = QStringLiteral("https://www.pexolar.example");
// The online help page, opened by the "Help" task.
inline const QString HelpPage = QStringLiteral("https://www.pexolar.example/help");

// The example commands only show these, never open them. The "e." example shows FeedbackMail, the
// one address that code completes to; the "e=" example shows this one.
inline const QString ExampleMailAddress2 = QStringLiteral("someone@example.com");
// Host names without "www." and without their ending, which the examples add.
inline const QString ExampleSiteName = QStringLiteral("example");
inline const QString ExampleGovSiteName = QStringLiteral("example");

} // namespace BuildSettings
