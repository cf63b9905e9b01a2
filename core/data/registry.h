#pragma once
// The one access path to the registry. Every failure is ignored: the next operation runs as if the
// failed one had not been asked for.

#include <QString>

struct Program;

enum RegistryOp : int { RegistryWrite = 1, RegistryRead = 2, RegistryDelete = 3 };

// The run-at-start value: its data is AppExePath, without quotes.
inline const QString RunAtStartValueName = QStringLiteral(
    "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\Tolvane Pexolar");

// Writes value as a string value named key (op 1), reads the value named key (op 2) or deletes it
// (op 3); any other op does nothing. Returns the text read for op 2 ("" when the read failed or
// the value is absent), else "".
QString RegistryAct(Program &p, int op, const QString &key, const QString &value);
