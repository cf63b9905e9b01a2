#pragma once
// The program's own writes to controls whose handlers must stand aside (the Add Item pane's drive,
// folder and file lists; the Preferences choices while their window loads) run with ChangeByCode
// raised; the flag gets its former value back also when a write fails.

class ChangeByCodeRaised {
public:
  explicit ChangeByCodeRaised(int &flag) : flag_(flag), before_(flag) { flag_ = -1; }
  ~ChangeByCodeRaised() { flag_ = before_; }
  ChangeByCodeRaised(const ChangeByCodeRaised &) = delete;
  ChangeByCodeRaised &operator=(const ChangeByCodeRaised &) = delete;

private:
  int &flag_;
  int before_;
};
