#pragma once
// The program family: registration at start-up, the family file Brenmoor.Tolvane with the user's
// names, and the installed-programs list Guru.Tolvane shared with the maker's other programs.
// Every procedure that touches a file traps and reports its own failures.

#include <QDate>
#include <QString>

#include <optional>

struct Program;
struct FamilyRecord;

// This program's own entry in the list: its name (also its executable's base name) and the fixed
// word it writes into the entry's Tag.
inline constexpr char FamilyOwnName[] = "Pexolar";
inline constexpr char FamilyOwnTag[] = "Launcher";

// Registration, once at start-up. Shows the agreement window and the name prompt when this copy
// is not registered yet; declining the agreement ends the program before anything is written.
// True when this copy registered itself now.
bool FamilyStart(Program &p);

// The date code: "2", the year's first and last digits, day and month as two digits each, the
// year's second and third digits. 5 April 2019 gives 229050401.
int FamilyDateToLong(const QDate &date);

// What the reading of Brenmoor.Tolvane found.
enum class FamilyFileFound {
  Sound,
  Damaged, // a line could not be read
  CutOff,  // the file ends before its version's last field
  Unread,  // the file could not be read at all
};

// Brenmoor.Tolvane. The reader fills record and the user-name globals field by field and returns
// the record, or an empty record after a failure. A line that cannot be read (a value outside its
// range among them) leaves its field as it was and is kept (FamilyLinesUnread) to be written back
// as it stands; the lines after it are read. A file found damaged, cut off or unread is kept as a
// damaged copy before it is first written over.
FamilyRecord FamAAGetFamilyInfo(Program &p, FamilyRecord &record, FamilyFileFound &found);
// Completes an older record to version 7: the fields it lacks come from the globals.
FamilyRecord FamilyDataAddNew(Program &p, const FamilyRecord &record);
// Writes the family file when FamilyRecordSaved and FamilyRecordRead differ, or the last write was
// refused: during start-up the record read or built then, later the one the name change stored in
// FamilyRecordSaved.
void FamAASaveFamilyInfo(Program &p);

// Guru.Tolvane. Reads every line of the list into FamilyTable, whatever the family file counts,
// keeping the programs whose executable exists, and returns the last index kept (also after a
// failure). Lines of missing programs are kept aside and written back in place by
// FamABSaveGuruInfo. lastIndex is the family file's count, when it gives one: a list that holds
// fewer lines (shortOfCount) may have lost some, which is reported.
int FamABGetGuruInfo(Program &p, std::optional<int> lastIndex, bool &shortOfCount);
// Rewrites the list from FamilyTable and the lines kept aside, then brings the family file's
// count of lines in step and writes the family file when that changed it.
void FamABSaveGuruInfo(Program &p);
// Appends this program's own entry after index lastIndex and returns its index.
int InFamilyAddMe(Program &p, int lastIndex);
