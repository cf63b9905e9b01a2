/*
 * Keeps one lazily filled picture per index. at checks the range first. On the first read it
 * stores a tk::Picture made from the array's size and a draw closure; later reads return that same
 * stored object.
 */
#include "assets/picture_array.h"

#include <stdexcept>

PictureArray::PictureArray(QString bank, QString name, int count, QSize size, Painter paint)
    : bank_(std::move(bank)), name_(std::move(name)), count_(count), size_(size),
      paint_(std::make_shared<const Painter>(std::move(paint))),
      pictures_(static_cast<std::size_t>(count)) {}

const tk::Picture &PictureArray::at(int index) const {
  if (index < 0 || index >= count_) {
    throw std::out_of_range(
        QStringLiteral("%1.%2(%3): no such picture").arg(bank_, name_).arg(index).toStdString());
  }
  tk::Picture &picture = pictures_[static_cast<std::size_t>(index)];
  if (picture.isNull()) {
    // The closure captures the shared painter pointer, the index and the size by value.
    picture =
        tk::Picture(size_, [paint = paint_, index, size = size_] { return (*paint)(index, size); });
  }
  return picture;
}
