#include "engine/core/dispatcher.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace gc {
namespace {

// Not a `Global`, which is for the main thread only.
std::mutex mutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeQueue() {
  const std::lock_guard lock(mutex);
  return std::exchange(queue, {});
}

}  // namespace

void Dispatcher::Enqueue(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  queue.push_back(std::move(work));
}

void Dispatcher::Drain() {
  for (const auto& work : TakeQueue()) Guarded({}, work);
}

void Dispatcher::Clear() { TakeQueue(); }

}  // namespace gc
