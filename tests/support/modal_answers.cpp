/*
 * Routes each modal show through a queue of answers, or through a fallback that fails the test.
 * After each answer it checks that the window closed.
 */
#include "tests/support/modal_answers.h"

namespace tk::test {

namespace {

void Unexpected(Form &form) {
  ADD_FAILURE() << "a modal window came up that no test answers: \"" << form.Caption().toStdString()
                << "\"";
  form.Hide();
}

} // namespace

void FailUnexpectedModals() { Form::SetModalFallback(Unexpected); }

ModalAnswers::ModalAnswers() {
  // The earlier hook is kept and put back by the destructor, so nested objects must end in reverse
  // order of creation.
  previous_ = Form::SetModalHook([this](Form &form) { Answer(form); });
}

ModalAnswers::~ModalAnswers() {
  Form::SetModalHook(previous_);
  EXPECT_TRUE(queue_.empty()) << queue_.size() << " modal answer(s) found no window";
}

void ModalAnswers::Next(std::function<void(Form &)> answer) { queue_.push_back(std::move(answer)); }

void ModalAnswers::Answer(Form &form) {
  if (queue_.empty() && !otherwise_) {
    Unexpected(form);
    return;
  }
  // Queued answers come first; otherwise_ serves only while the queue is empty.
  std::function<void(Form &)> answer = otherwise_;
  if (!queue_.empty()) {
    answer = std::move(queue_.front());
    queue_.pop_front();
  }
  ++answered_;
  answer(form);
  // Hiding a window that was left open lets the modal Show return instead of waiting.
  if (form.IsShown()) {
    ADD_FAILURE() << "the answer left the modal window \"" << form.Caption().toStdString()
                  << "\" open";
    form.Hide();
  }
}

RealModalLoop::RealModalLoop() {
  previous_ = Form::SetModalHook({});
  Form::SetModalFallback({});
}

RealModalLoop::~RealModalLoop() {
  Form::SetModalHook(previous_);
  // The failing fallback is installed again, not whichever fallback was there before.
  FailUnexpectedModals();
}

} // namespace tk::test
