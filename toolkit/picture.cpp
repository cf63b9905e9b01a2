#include "toolkit/picture.h"

#include <QtDebug>

#include <exception>

namespace tk {

Picture::Picture(QImage image) : state_(std::make_shared<State>()) {
  state_->size = image.size();
  state_->image = std::move(image);
}

Picture::Picture(QSize size, Drawing draw) : state_(std::make_shared<State>()) {
  state_->size = size;
  state_->draw = std::move(draw);
}

const QImage &Picture::image() const {
  static const QImage none;
  if (!state_) {
    return none;
  }
  if (state_->draw) {
    // Pixels are asked for while windows paint: a failure must not leave into the event loop.
    try {
      state_->image = state_->draw();
      state_->draw = nullptr;
    } catch (const std::exception &error) {
      qWarning("A picture could not be drawn: %s", error.what());
      return none;
    }
  }
  return state_->image;
}

} // namespace tk
