#pragma once
// Full launch lists on the disk, as the benchmarks read them: the five list files of a fixed
// drive's data folder, written as the program writes them (names sorted as its lists sort them),
// every File, Folder and Program target present on the drive.

#include <QString>

namespace bench {

// The list files by item group, and the folder of a fixed drive's data, below the drive's root.
inline const char *const kListFiles[] = {"ListFile.Tolvane", "ListFold.Tolvane", "ListProg.Tolvane",
                                         "ListMail.Tolvane", "ListWeb.Tolvane"};
inline const char kDataFolder[] = "Tolvane/Tolva Apps/Pexolar";

// Writes the five lists of `items` items each into driveC/kDataFolder, driveC being the host
// folder of drive C:, and makes their targets there; false when a file could not be written.
bool WriteLaunchLists(const QString &driveC, int items);

} // namespace bench
