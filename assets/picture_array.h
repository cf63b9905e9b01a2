#pragma once
// One array of a picture bank. Each picture is drawn the first time its pixels are needed (it is
// painted or exported), once, and then shared until exit: the same index always gives the very
// same picture, which is never changed. An index outside the array throws std::out_of_range (a
// trapped failure for the caller).

#include "toolkit/picture.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class PictureArray {
public:
  // Draws picture `index` at the array's size.
  using Painter = std::function<QImage(int index, QSize size)>;

  PictureArray(QString bank, QString name, int count, QSize size, Painter paint);
  PictureArray(const PictureArray &) = delete;
  PictureArray &operator=(const PictureArray &) = delete;

  const tk::Picture &at(int index) const;

  const QString &bank() const { return bank_; }
  const QString &name() const { return name_; }
  int count() const { return count_; }
  QSize size() const { return size_; }

private:
  QString bank_;
  QString name_;
  int count_;
  QSize size_;
  std::shared_ptr<const Painter> paint_;      // shared with the pictures not drawn yet
  mutable std::vector<tk::Picture> pictures_; // a null picture until its first read
};
