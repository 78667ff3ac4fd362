/*
 * Registers a timer with the current runtime on start, dispatches TIMER on each fire(), and stops
 * before dispatching TIMER_COMPLETE once a positive repeat count is reached.
 */
#include "Log.h"
#include "Runtime.h"

namespace px {

Timer::Timer(double delayMs, int repeats) : delay(delayMs), repeatCount(repeats) {}

Timer::~Timer() {
  *alive_ = false;
  Runtime::timerDestroyed(this);
}

void Timer::start() {
  if (running_) return;
  if (!Runtime::exists()) {
    logError("timer started without a runtime");
    return;
  }
  runtime_ = &Runtime::current();
  running_ = true;
  dueMs_ = runtime_->nowMs() + delay;
  runtime_->registerTimer(this);
}

void Timer::stop() {
  running_ = false;
  if (runtime_) runtime_->unregisterTimer(this);
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::fire() {
  // A handler may destroy this timer. The copied flag outlives it and reads false then, so no
  // member is touched afterwards.
  std::shared_ptr<bool> alive = alive_;
  ++count_;
  Event e(EventType::TIMER);
  dispatchEvent(e);
  if (!*alive) return;  // a handler ended the timer
  if (running_ && repeatCount > 0 && count_ >= repeatCount) {
    stop();
    Event done(EventType::TIMER_COMPLETE);
    dispatchEvent(done);
  }
}

}  // namespace px
