#pragma once
// Where each launch list is kept between runs: its file and the last index stored for it in the
// settings files. Groups outside the range throw std::out_of_range.

#include <QString>
#include <QStringList>

#include <vector>

struct Program;

// The file of group g 0..4 (File, Folder and Program: the fixed-drive lists).
const QString &ListFileOf(const Program &p, int g);
// The removable-drive file of group g 0..2.
const QString &ListUSBFileOf(const Program &p, int g);
// The stored last index of group g 0..4, and of the removable-drive list of group g 0..2.
int &LastIndexOf(Program &p, int g);
int &LastIndexUSBOf(Program &p, int g);

// Whether each item's target is there, in order: the folder for Folder items, the file for File
// and Program items; Email and Web URL items have no target to test.
std::vector<bool> ListTargetsExist(Program &p, int g, const QStringList &paths);
