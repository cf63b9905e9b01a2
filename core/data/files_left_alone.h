#pragma once
// A data file that is there but cannot be used is left as it is for the whole run: one that
// cannot be read (no permission, a read error of a failing drive, no regular file, such as a FIFO)
// or that is not the user's own (another user's file, a link of another user's or leading to
// another user's file, a file in another user's data folder). Nothing of the run is written over
// it, no copy of it is made, and what it would hold takes its defaults in memory; the user is told
// once, in plain words, which file or folder it is, with no bug report offered.

#include <QByteArray>
#include <QString>

#include <optional>

struct Program;

// Reads the whole data file, which exists. nullopt when it cannot be read: it is then left alone,
// and the user told so.
std::optional<QByteArray> ReadDataFile(Program &p, const QString &file);
// Leaves the file alone, telling the user once with the message of the key, which names subject
// (the file, or the folder it lies in).
void LeaveDataFileAlone(Program &p, const QString &file, const QString &key,
                        const QString &subject);
// Leaves the file alone without a word: the user was told of its folder.
void LeaveDataFileAloneSilently(Program &p, const QString &file);
// Whether the file is left alone in this run: nothing reads it again or writes over it.
bool DataFileLeftAlone(const Program &p, const QString &file);
