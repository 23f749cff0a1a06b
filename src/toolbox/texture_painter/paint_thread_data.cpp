/*
 * Implements the gate that painting threads wait at and the locked job queue that each of them
 * has.
 */
#include "toolbox/texture_painter/paint_thread_data.h"

namespace gc::JXToolbox::Packages::TexturePainter::Behaviours {

void ManualResetEvent::Set() {
  _isSet = true;
  // Must follow the store: a woken waiter checks the value again and sleeps on if it is still
  // false.
  _isSet.notify_all();
}

void PaintThreadData::SetJobs(bool add, PaintThreadJob job, const std::function<void()>& onJobsFinished) {
  const std::scoped_lock lock(_lock);
  if (add) {
    _jobs.push_back(job);
    return;
  }
  if (_jobs.empty()) return;

  _jobs.pop_front();
  // The lock is recursive, so the callback may use this queue again from the same thread.
  if (_jobs.empty() && onJobsFinished) onJobsFinished();
}

std::deque<PaintThreadJob> PaintThreadData::Jobs() const {
  const std::scoped_lock lock(_lock);
  return _jobs;
}

}  // namespace gc::JXToolbox::Packages::TexturePainter::Behaviours
