#pragma once
// A label: a caption wrapped at word boundaries inside the control, opaque (BackStyle 1, the
// default) or transparent (BackStyle 0); mouse events, no focus. Caption reads back as written;
// it is drawn with access-key marks taken out: "&&" shows as one "&", "&x" as an underlined x.
// A border (BorderStyle 1) is a one-pixel line in the text colour, so it shows on any ground.

#include "toolkit/control.h"

#include <QString>

namespace tk {

class Label : public Control {
public:
  Label();
  Label(Container &parent, int left, int top, int width, int height);

  QString Caption() const { return caption_; }
  void setCaption(const QString &caption);

  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);

  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style);

  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  // The width in twips the caption takes drawn on one line in the label's font, as shown ("&&"
  // as one "&"); a label sized to it shows the caption unwrapped.
  int CaptionWidth() const;

private:
  QString caption_;
  int alignment_ = vbLeftJustify;
  int backStyle_ = 1;
  int borderStyle_ = 0;
};

} // namespace tk
