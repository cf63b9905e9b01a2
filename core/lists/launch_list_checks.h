#pragma once
// The checks that guard every add and rename. Each returns the message key of its refusal, or ""
// when the item passes; the caller shows the key. A check whose own work fails reports its bug and
// returns "", so the add goes on.

#include <QString>

struct Program;
class NameList;
class PathList;

// "MessageNameAlreadyListed" when a name equal to this one ignoring case is listed.
QString ActionConfirmAddName(Program &p, const QString &name, const NameList &names);
// "MessagePathAlreadyListed" when this exact path is listed; ExistingItemName then holds the name
// of the item that holds it.
QString ActionConfirmAddPath(Program &p, const QString &path, const PathList &paths,
                             const NameList &names);
// "MessageFamilyProgram" when the path is the executable of one of the family's programs;
// MessageSubject then holds that program's name.
QString ActionConfirmFamily(Program &p, const QString &path);
// "MessageUnstorableCharacter" when a name or path holds a double quote, CR or LF: a list file's
// record cannot hold it, and writing it would break the whole file.
QString ActionConfirmSafeItem(const QString &name, const QString &path);
