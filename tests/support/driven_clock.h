// A clock the tests drive. Its time moves only when the program waits (each wait handles the pending
// messages once and then moves the time on by the whole wait) or when a test advances it, so no test
// sits through the program's real pauses.
#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/application.h"
#include "platform/os.h"

namespace kztest {

class DrivenClock : public Clock {
 public:
  std::uint64_t NowMs() override { return now_; }
  void Wait(unsigned ms) override {
    if (onWait) onWait(ms);
    if (QCoreApplication::instance() != nullptr) Application->ProcessMessages();
    now_ += ms;
    waits.push_back(ms);
  }
  void Advance(unsigned ms) { now_ += ms; }

  // Called at the start of every wait with its length (a test looks at the windows then).
  std::function<void(unsigned ms)> onWait;
  // The length of every wait, in order.
  std::vector<unsigned> waits;

 private:
  std::uint64_t now_ = 1'000'000;
};

// Puts a clock in place for the life of the object, then the earlier one back. nullptr selects the
// system clock.
class ScopedClock {
 public:
  explicit ScopedClock(Clock* clock) : previous_(InstallClock(clock)) {}
  ~ScopedClock() { InstallClock(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace kztest
