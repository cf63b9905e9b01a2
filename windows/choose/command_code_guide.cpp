/*
 * Holds the character tables the Code And Command page lists, and answers any two-character code
 * with an example command and its explanation. ExplainCode looks the code up first in a table of
 * explained codes, then in a set of codes the language refuses, and otherwise returns an empty
 * pair. Both lookups are function-local statics built on their first call. The example mail
 * address and site names are therefore read from CompletionState and BuildSettings at that moment
 * and kept for the rest of the run.
 */
#include "windows/choose/command_code_guide.h"

#include "core/build_settings.h"
#include "core/state/completion.h"

#include <QHash>
#include <QSet>

// Rows 0 to 7 name a kind of launch item, and rows 8 to 13 name a web ending used before "/". Only
// the character field forms the code; the meaning is text for the page.
const std::array<CodeCharacter, 14> Code1st{{
    {"a", "Additional Action"},
    {"c", "Control Panel Applet"},
    {"d", "Directory (Folder)"},
    {"e", "Email Address"},
    {"f", "File"},
    {"p", "Program (Application)"},
    {"k", "Tolvane's Other Programs"},
    {"w", "Web Address (URL)"},
    {"c", R"(If used before "/", substitute text ".com")"},
    {"g", R"(If used before "/", substitute text ".gov")"},
    {"i", R"(If used before "/", substitute text ".info")"},
    {"n", R"(If used before "/", substitute text ".net")"},
    {"o", R"(If used before "/", substitute text ".org")"},
    {"t", R"(If used before "/", substitute text ".tv")"},
}};

// "." and "-" mean the command ends in a Launch Name. "=", ":", ";" and "/" mean it is complete,
// and ":", ";" and "/" stand for part of the address.
const std::array<CodeCharacter, 6> Code2nd{{
    {".", "Dot = Predefined Launch Name"},
    {"-", "Dash = User Defined Launch Name"},
    {"=", "Equal = Complete Path Of The Item"},
    {"/", R"(Slash adds text "http://www." in a Command)"},
    {":", R"(Colon if after "w", adds "http://" in a Command)"},
    {";", R"(Semicolon if after "w", adds "http://www.")"},
}};

namespace {

// Puts a blank line between the two paragraphs of the "a." explanation.
const QString CrLf = QStringLiteral("\r\n");

// Wraps a text in double quotes, the way the explanations show each expanded address.
QString Quoted(const QString &text) { return '"' + text + '"'; }

// The full address an example stands for: "http://www." & host & ending.
QString FullAddress(const QString &host, const char *ending) {
  return "http://www." + host + QLatin1String(ending);
}

// Codes that follow the pattern of the language but that it does not run.
const QSet<QString> &InvalidCodes() {
  // These thirty codes are none of them keys of the explained table. With its 23 keys they cover
  // 53 of the 78 pairs that the 13 distinct first characters and 6 second characters can form. The
  // other 25 are "g", "i", "n", "o" and "t" followed by anything but "/", and ExplainCode answers
  // those with empty text.
  static const QSet<QString> codes{"f.", "p.", "w.", "a-", "c-", "k-", "a=", "c=", "k=", "a:",
                                   "c:", "d:", "e:", "f:", "p:", "k:", "a;", "c;", "d;", "e;",
                                   "f;", "p;", "k;", "a/", "d/", "e/", "f/", "p/", "k/", "w/"};
  return codes;
}

const QHash<QString, CodeExplanation> &Explanations() {
  // An immediately called lambda builds the table on the first call, and the static keeps it. The
  // language guarantees this build runs only once, even if two threads make that first call
  // together.
  static const QHash<QString, CodeExplanation> table = [] {
    // FeedbackMail must hold at least one entry when the table is first built, since at(0) reads
    // its first.
    const QString &mail = CompletionState::FeedbackMail.at(0);
    const QString &mail2 = BuildSettings::ExampleMailAddress2;
    const QString &site = BuildSettings::ExampleSiteName;
    const QString &govSite = BuildSettings::ExampleGovSiteName;
    // Shared by the "w=", "w:", "w;" and "n/" examples, so all four expand to the same address.
    const QString net = FullAddress(site, ".net");
    return QHash<QString, CodeExplanation>{
        {"a.",
         {"a.CreateAppShortcut",
          QStringLiteral(R"(Here 1st Char of Code "a" means the Command is for some "Additional )"
                         R"(Task". 2nd Char "." (dot) means the Launch Name (rest of the Command) )"
                         R"(is predefined in the App (not added by the user).)") +
              CrLf + CrLf +
              R"(This Command creates a shortcut and puts an icon of "Pexolar" on the Desktop. )"
              R"(The shortcut has no shortcut key: give it one in the desktop's keyboard )"
              R"(settings.)"}},
        {"c.",
         {"c.System", "Here 1st Char \"c\" means the command is for a Control Panel Applet. This "
                      "Command opens Control Panel's System applet."}},
        // Names an entry of the special-folder table, so the example opens what it says.
        {"d.", {"d.Fonts", R"("d" for Directory (Folder). This Command opens Fonts Directory.)"}},
        {"e.",
         {"e." + mail, R"("e" for email address. this Command open the email program to write )"
                       R"(an email addressed to )" +
                           mail + "."}},
        {"k.",
         {"k.xxxxxx", R"("k" for tolvane's other program. It will work only if and when you )"
                      R"(have tolvane's any other program. "xxxxxx" will be replaced by the name )"
                      R"(of a program.)"}},
        {"d-",
         {"d-Tools", R"(2nd Char "-" means that the Launch Name (last part of the Command) is a )"
                     R"(name given by the user to identify a Directory which has already been )"
                     R"(added  in the Launch List by the user.)"}},
        {"e-",
         {"e-tolva", R"(Here 2nd Char "-" means an email address has been added by the user in )"
                     R"(the Launch List and "tolva" was choosen as the Launch name of the email )"
                     R"(address. This Command opens the email program to write an email to the )"
                     R"(choosen address.)"}},
        {"f-",
         {"f-myNote", R"("f" for a File, "-" means user added to the Launch List choosing the )"
                      R"(Launch Name of the File as "myNote". This Command opens the File with )"
                      R"(default application.)"}},
        {"p-",
         {"p-FavPlayer", R"(This Command runs the program added by the user to the Launch List )"
                         R"(setting it's Launch Name as "FavPlayer".)"}},
        {"w-",
         {"w-myPlace", R"("w" for web address (URL), "-" means it was added by the user to the )"
                       R"(Launch List and "myPlace" is the Launch Name. This Command will open )"
                       R"(the selected web address of which "myPlace" was choosen as the Launch )"
                       R"(Name.)"}},
        {"d=",
         {R"(d=C:\Tolvane\Pexolar)", R"(This is a complete Command with no Launch Name. This )"
                                     R"(Command opens "C:\Tolvane\Pexolar" Directory.)"}},
        {"e=",
         {"e=" + mail2, R"(This is a complete Command with no Launch Name. This Command open )"
                        R"(the email program to write an email addressed to )" +
                            Quoted(mail2) + "."}},
        {"f=",
         {R"(f=C:\Tolvane\Pexolar\Settings.txt)",
          R"(This is a complete Command with no Launch Name. This Command runs the associated )"
          R"(program to open the file "C:\Tolvane\Pexolar\Settings.txt".)"}},
        {"p=",
         {R"(p=C:\Tolvane\Pexolar\Pexolar.exe)",
          R"(This is a complete Command with no Launch Name. This Command runs the program )"
          R"("C:\Tolvane\Pexolar\Pexolar.exe".)"}},
        {"w=",
         {"w=" + net, R"(This is a complete Command with no Launch Name. This Command open the )"
                      R"(page )" +
                          Quoted(net) + " in your browser."}},
        {"w:",
         {"w:www." + site + ".net",
          R"(Here 2nd CChar ":" means first, no web address added to Launch List, there is no )"
          R"(Launch Name, it's a full Command. Second, a part of the Command, "http://" will be )"
          R"(substituted by the Char ":". So the Complete Command will be )" +
              Quoted(net)}},
        {"w;",
         {"w;" + site + ".net",
          R"(Here 2nd Char ";" (semicolon) means almost same as ":" (colon), the difference is )"
          R"(it substitute the text "http://www." in the Command. So the complete Command will )"
          R"(be )" +
              Quoted(net)}},
        {"c/",
         {"c/" + site,
          R"(As colon and semicolon, "/" means there is no Launch Name, it's a complete )"
          R"(Command. It also means the first Char will substitute a text and the "/" will )"
          R"(substitute another to help make the Command complete. "/" substitutes )"
          R"("http://www." and 1st Char "c" substitute ".com" to make the complete Command as )" +
              Quoted(FullAddress(site, ".com"))}},
        {"g/",
         {"g/" + govSite, R"("g"subtitutes ".gov". So the complete Command is )" +
                              Quoted(FullAddress(govSite, ".gov"))}},
        {"i/",
         {"i/" + site,
          R"("i" for ".info". So the complete Command is )" + Quoted(FullAddress(site, ".info"))}},
        {"n/", {"n/" + site, R"("n" for ".net". Complete Command is )" + Quoted(net)}},
        {"o/",
         {"o/" + site,
          R"("o" for ".org". Complete Command is )" + Quoted(FullAddress(site, ".org"))}},
        {"t/",
         {"t/" + site,
          R"("t" for ".tv". Complete Command is )" + Quoted(FullAddress(site, ".tv"))}},
    };
  }();
  // Every call returns the same object, and callers only read it.
  return table;
}

} // namespace

// Example: "w:" finds its own example and explanation. "a:" is not explained but is in the refused
// set, so both fields read "This Combination is not a valid Code.". "G/" matches neither, since
// case counts, and returns two empty strings.
CodeExplanation ExplainCode(const QString &code) {
  const auto found = Explanations().constFind(code);
  if (found != Explanations().constEnd())
    return *found;
  // Explained codes are checked first, so a code added to both tables would be explained rather
  // than refused.
  if (InvalidCodes().contains(code)) {
    const QString invalid = QStringLiteral("This Combination is not a valid Code.");
    return {invalid, invalid};
  }
  // A default CodeExplanation, with both strings empty.
  return {};
}
