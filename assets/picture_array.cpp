#include "assets/picture_array.h"

#include <stdexcept>

PictureArray::PictureArray(QString bank, QString name, int count, QSize size, Painter paint)
    : bank_(std::move(bank)), name_(std::move(name)), count_(count), size_(size),
      paint_(std::move(paint)) {}

const tk::Picture &PictureArray::at(int index) const {
  if (index < 0 || index >= count_) {
    throw std::out_of_range(
        QStringLiteral("%1.%2(%3): no such picture").arg(bank_, name_).arg(index).toStdString());
  }
  if (pictures_.empty()) {
    // Drawn aside first, so a failed drawing leaves the array unbuilt rather than half built.
    std::vector<tk::Picture> drawn;
    drawn.reserve(static_cast<std::size_t>(count_));
    for (int i = 0; i < count_; ++i) {
      drawn.emplace_back(paint_(i, size_));
    }
    pictures_ = std::move(drawn);
  }
  return pictures_[static_cast<std::size_t>(index)];
}
