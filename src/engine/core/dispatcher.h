#pragma once

#include <functional>

/// Hands work from any thread to the main one.
namespace gc::Dispatcher {

/// Queues `work` for the next frame. Off the main thread a `Ref` may be copied, but not made or read.
void Enqueue(std::function<void()> work);

/// For `Application`: runs what was queued before the call, in order.
void Drain();
/// For `Application`: drops what is queued.
void Clear();

}  // namespace gc::Dispatcher
