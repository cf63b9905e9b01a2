// Writes a picture of every window face in every theme into a folder, drawn off-screen as the
// window tests see them: "color1-MainBar.png" is the main bar in "Color 1", and so on.

#include "core/state/theme.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/windows/window_faces.h"
#include "toolkit/form.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv) {
  const OffscreenApplication app(argc, argv);
  if (!app.Ready()) {
    return 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: pexolar_shots <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
    return 1;
  }
  int failed = 0;
  for (int t = 0; t < ThemeCount; ++t) {
    for (const WindowFace &face : WindowFaces()) {
      FaceStage stage(t);
      face.show(stage, [&](tk::Form &window) {
        const QString file = folder.filePath(
            QStringLiteral("color%1-%2.png").arg(t + 1).arg(QString::fromLatin1(face.name)));
        if (!window.widget()->grab().save(file)) {
          std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
          ++failed;
        }
      });
    }
  }
  return failed == 0 ? 0 : 1;
}
