#pragma once
// Answers to modal windows in tests. A modal window that no test expected fails the test and is
// hidden, so no test ever waits for a person. A test queues answers: each receives the window
// being shown modally and closes it, normally by clicking its controls; the modal Show returns
// after the answer.
//
//   tk::test::ModalAnswers answers;
//   answers.Next<frmMessage>([](frmMessage &m) { tk::test::Click(m.ImageOK); });
//   ...code that shows the message...
//
// Answers left unused when the object goes fail the test.

#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <typeinfo>

namespace tk::test {

// Installed by the test main.
void FailUnexpectedModals();

class ModalAnswers {
public:
  ModalAnswers();
  ~ModalAnswers();
  ModalAnswers(const ModalAnswers &) = delete;
  ModalAnswers &operator=(const ModalAnswers &) = delete;

  void Next(std::function<void(Form &)> answer);
  // The same for a window of a known class; another class fails the test.
  template <class Window> void Next(std::function<void(Window &)> answer) {
    Next([answer = std::move(answer)](Form &form) {
      if (auto *window = dynamic_cast<Window *>(&form)) {
        answer(*window);
      } else {
        ADD_FAILURE() << "a modal window of another class came up than " << typeid(Window).name();
      }
    });
  }

  // Answers every modal window that comes up while the queue is empty, as many as they are.
  void Otherwise(std::function<void(Form &)> answer) { otherwise_ = std::move(answer); }

  // How many modal windows were answered.
  int Answered() const { return answered_; }

private:
  void Answer(Form &form);

  std::deque<std::function<void(Form &)>> queue_;
  std::function<void(Form &)> otherwise_;
  std::function<void(Form &)> previous_;
  int answered_ = 0;
};

// Lets modal windows run their real nested event loop while it lives (a test that drives the
// loop itself, for example by a single-shot timer).
class RealModalLoop {
public:
  RealModalLoop();
  ~RealModalLoop();
  RealModalLoop(const RealModalLoop &) = delete;
  RealModalLoop &operator=(const RealModalLoop &) = delete;

private:
  std::function<void(Form &)> previous_;
};

} // namespace tk::test
