#pragma once
// What the launcher core asks of the windows and themes above it. The program wires the real
// windows in; core tests give a fake. Control accessors return null while their window is not
// loaded.

namespace tk {
class Form;
class TextBox;
class Timer;
class Image;
class PictureBox;
} // namespace tk

class Ui {
public:
  virtual ~Ui() = default;
};
