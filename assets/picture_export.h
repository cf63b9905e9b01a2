#pragma once
// Writes the pictures of the three banks, and the program icon, as PNG files for review.

#include <QString>

struct PictureExport {
  int written = 0;    // pictures written
  QString failedPath; // the folder or file that could not be written; empty when all went well
};

// Writes every bank picture as <bank>.<array>.<index>.png (index in three digits) and the icon as
// ProgramIcon.png into the folder, which is created when missing. Stops at the first failure.
PictureExport ExportPictures(const QString &folder);
