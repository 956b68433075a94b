// The key queue between the window thread and the program.
#include "wingraph/driver.h"

namespace wingraph {

// Caller must already hold mutex_. The slot is (head_ + count_) modulo the capacity, and only the
// low 8 bits of code are stored, so 0x141 is queued as 0x41. When the queue is full the code is
// dropped and false is returned.
bool KeyQueue::PushLocked(int code) {
  if (count_ >= kKeyQueueCapacity) return false;
  codes_[(head_ + count_) % kKeyQueueCapacity] = static_cast<std::uint8_t>(code & 0xFF);
  ++count_;
  return true;
}

bool KeyQueue::Push(int code) {
  {
    std::lock_guard lock(mutex_);
    if (!PushLocked(code)) return false;
  }
  // Waiters are woken after the lock is released, so a woken Pop can take the mutex at once.
  ready_.notify_all();
  return true;
}

bool KeyQueue::PushSpecial(int code) {
  {
    std::lock_guard lock(mutex_);
    // Room for both codes is checked before either is pushed, so a kKeySpecial is never queued
    // without its second code, and neither PushLocked below can fail.
    if (count_ + 2 > kKeyQueueCapacity) return false;
    PushLocked(kKeySpecial);
    PushLocked(code);
  }
  ready_.notify_all();
  return true;
}

int KeyQueue::Pop() {
  std::unique_lock lock(mutex_);
  ready_.wait(lock, [this] { return count_ > 0 || shut_; });
  // This is reached only after Shut with the queue empty: codes queued before Shut are still
  // returned first, and after that every Pop returns 0 without waiting.
  if (count_ == 0) return 0;
  const int code = codes_[head_];
  head_ = (head_ + 1) % kKeyQueueCapacity;
  --count_;
  return code;
}

bool KeyQueue::TryPop(int& code) {
  std::lock_guard lock(mutex_);
  if (count_ == 0) return false;
  code = codes_[head_];
  head_ = (head_ + 1) % kKeyQueueCapacity;
  --count_;
  return true;
}

bool KeyQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return count_ == 0;
}

void KeyQueue::Shut() {
  {
    std::lock_guard lock(mutex_);
    shut_ = true;
  }
  ready_.notify_all();
}

}  // namespace wingraph
