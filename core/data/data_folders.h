#pragma once
// The data folder tree under the data root (the program's removable drive, or the drive of the
// Windows folder) and the thirteen data file paths.
//
//   maker folder            root\Tolvane\ (nothing directly in it)
//   family folder           root\Tolvane\Brenmoor\ : Guru, Brenmoor (shared with the maker's
//                           other programs)
//   travelling data folder  root\Tolvane\Tolva Apps\Pexolar\ : COMData, ListMail, ListWeb,
//                           USBData, ListUSBFile, ListUSBFold, ListUSBProg
//   per-computer folder     Set, ListFile, ListFold, ListProg: on a fixed drive the travelling
//                           folder itself, on a removable drive root\Tolvane\<computer>\Pexolar\ .
// The travelling folder also holds Pexolar.lock, the lock of the copy that works on the data.

struct Program;

// Creates the missing folders, each level in turn, and sets the paths of each folder's files once
// the folder stands. A folder that cannot be created is reported, and the paths not yet set stay
// empty. Where the folders cannot be written (a write-protected drive, a read-only mount: a folder
// it must make lies in a read-only folder, which is then not made, or a folder the program writes
// into is read-only), DataFolderReadOnly is raised: the program reads what the drive holds and
// runs without saving. A data folder of another user's (or a link to one, or one of another
// user's) is told of once and neither made, read nor written below; a data file of another user's
// (or a link of another user's in its place, or one leading to another user's file) is told of
// and left alone for the run (files_left_alone.h), as are the files in such a folder. No lock is
// made in another user's folder.
void AtStartSetFileFolder(Program &p, int removable);

// Tells the user once, in plain words, that nothing will be kept of this run when the data
// folders cannot be written ("MessageDataFolderReadOnly"); no bug report is offered for it.
void AtStartReportReadOnlyData(Program &p);

// Removes what writes of the data files left beside them when an exit was killed before their
// rename, so such files neither pile up nor travel with a removable drive. Only those leftovers go,
// by a name no user's file has (platform/write_leftovers.h): never a data file, a damaged copy
// (core/data/damaged_copy.h), nor a copy of the user's such as "ListWeb.Tolvane.backup". Paths
// not set, and files left alone, are passed over, and a leftover that cannot be removed stays
// without a report; data folders that cannot be written are left alone.
void AtStartDeleteLeftoverWrites(Program &p);
