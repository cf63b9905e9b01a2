#pragma once
// What the Code And Command page teaches: the meaning of each first and second character of a
// command code, and for each code an example command with its explanation. The page only shows
// these; nothing here runs or checks a command.

#include <QString>

#include <array>

struct CodeCharacter {
  const char *character;
  const char *meaning;
};

// The first characters in the order the page lists them. "c" stands twice: for a Control Panel
// applet, and for the ".com" ending before "/"; either row forms the same code.
extern const std::array<CodeCharacter, 14> Code1st;
extern const std::array<CodeCharacter, 6> Code2nd;

struct CodeExplanation {
  QString example;
  QString explanation;
};

// The example and the explanation of a two-character code, compared exactly (case counts): the
// code's own, "This Combination is not a valid Code." in both for a code the language refuses, or
// both empty for an ending character ("g", "i", "n", "o", "t") without "/".
CodeExplanation ExplainCode(const QString &code);
