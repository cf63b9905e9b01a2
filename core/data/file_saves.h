#pragma once
// A data file the system refuses to write (a full disk, a drive or folder made read-only while the
// program runs, a folder or a read-only file in the file's place) is no fault of the program, and
// no bug report is offered for it. What the file held stays as it was; the change stays in memory
// and is written with the next change, or at exit, once the cause is gone. The user is told in
// plain words which file could not be saved and the reason the system gave, once until that file
// is written again; the exit names every file it leaves unwritten in one message.
//
//   SaveDataFile(p, file, [&] {
//     w.Save(p.platform.fs, file);
//     saved = now; // only a file that was written counts as saved
//   });
//   ...                    // the change's other files
//   TellFilesNotSaved(p);  // once they were all tried

#include "core/data/files_left_alone.h"
#include "platform/platform.h"

#include <QString>

struct Program;

void NoteFileNotSaved(Program &p, const QString &file, const platform::WriteRefused &refused);
void NoteFileSaved(Program &p, const QString &file);

// Runs save, which writes the file and whatever must be written before it (its damaged copy). A
// write the system refuses ends it: the file is noted as not saved, and the answer is false.
// Other failures pass to the caller's trap. A file without a path (its folder could not be made at
// start, which was reported then) is not written, nor is a file left alone in this run
// (files_left_alone.h): neither it nor a copy of it is written.
template <class Save> bool SaveDataFile(Program &p, const QString &file, Save &&save) {
  if (file.isEmpty() || DataFileLeftAlone(p, file)) {
    return false;
  }
  try {
    save();
  } catch (const platform::WriteRefused &refused) {
    NoteFileNotSaved(p, file, refused);
    return false;
  }
  NoteFileSaved(p, file);
  return true;
}

// One message naming each file noted as not saved that the user was not told of yet, with the
// system's reason; nothing when there is none.
void TellFilesNotSaved(Program &p);
// The exit's message: every file still not saved, whether told before or not.
void TellFilesNotSavedAtExit(Program &p);
