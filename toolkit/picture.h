#pragma once
// A picture the program sets on a control. Pictures are shared, never copied or changed, and are
// compared by identity: two pictures are equal only when they are the same bank picture.

#include <QImage>

#include <memory>

namespace tk {

class Picture {
public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::make_shared<const QImage>(std::move(image))) {}

  bool isNull() const { return !image_; }
  const QImage &image() const {
    static const QImage none;
    return image_ ? *image_ : none;
  }
  int width() const { return image().width(); }
  int height() const { return image().height(); }

  friend bool operator==(const Picture &a, const Picture &b) { return a.image_ == b.image_; }

private:
  std::shared_ptr<const QImage> image_;
};

} // namespace tk
