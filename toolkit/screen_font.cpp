#include "toolkit/screen_font.h"

#include "toolkit/twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <QtDebug>

namespace tk {

namespace {

const QString ShippedFamily = QStringLiteral("DejaVu Sans Condensed");

// The bytes of a face stored in the program, without a copy: they live as long as the program.
QByteArray ShippedFaceData(const QString &file) {
  const QResource face(file);
  if (!face.isValid() || face.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  return QByteArray::fromRawData(reinterpret_cast<const char *>(face.data()), face.size());
}

// Registers the shipped faces with the application once; false when they could not be read. A
// face the desktop has already is drawn from the desktop's copy of the same face, and registering
// a face from the program's bytes reads much of it at every start: each shipped face is
// registered only where the desktop lacks it.
bool ShippedFacesLoaded() {
  static const bool loaded = [] {
    struct Face {
      const char *style;
      const char *file;
    };
    static constexpr Face Faces[] = {{"Book", ":/pexolar/fonts/DejaVuSansCondensed.ttf"},
                                     {"Bold", ":/pexolar/fonts/DejaVuSansCondensed-Bold.ttf"}};
    const QStringList desktopStyles = QFontDatabase::styles(ShippedFamily);
    bool all = true;
    for (const Face &face : Faces) {
      if (desktopStyles.contains(QLatin1String(face.style)))
        continue;
      if (QFontDatabase::addApplicationFontFromData(
              ShippedFaceData(QString::fromLatin1(face.file))) < 0) {
        qWarning("The program's own font %s cannot be loaded.", face.file);
        all = false;
      }
    }
    return all;
  }();
  return loaded;
}

// Whether the desktop has a font family. Asking the font database lists every family, so the
// answer is kept until the desktop's fonts change.
bool FontInstalled(const QString &family) {
  static QHash<QString, bool> known;
  static const QMetaObject::Connection forget =
      QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, qApp, [] { known.clear(); });
  const auto found = known.constFind(family);
  if (found != known.constEnd()) {
    return *found;
  }
  const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
  known.insert(family, installed);
  return installed;
}

} // namespace

QFont ScreenFont(const QString &name, double points, bool bold, bool underline) {
  QFont font = QApplication::font();
  if (name.compare(QLatin1String(LayoutFontName), Qt::CaseInsensitive) == 0) {
    if (ShippedFacesLoaded()) {
      font.setFamily(ShippedFamily);
    }
  } else if (FontInstalled(name)) {
    font.setFamily(name);
  }
  font.setPixelSize(FontPixels(points));
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

} // namespace tk
