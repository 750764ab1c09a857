/*
 * Runs a batch of numbered calls on waiting worker threads and the calling thread together.
 * RunJobs publishes the batch under the mutex and raises generation, which wakes Work; caller and
 * workers then draw indices in TakeJobs, which lets go of the mutex just for the call itself. The
 * batch ends when finished reaches count, and the caller waits on done for that.
 */
#include "platform/rm/raster/band_pool.h"

#include <system_error>
#include <utility>

namespace rm {

BandPool::~BandPool() {
  Stop();
}

void BandPool::Stop() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  for (std::thread& worker : workers) worker.join();
  workers.clear();
  // Reset once all are joined, or workers that Resize starts next would return at once.
  stopping = false;
}

bool BandPool::Resize(int threads) {
  if (threads == Threads()) return true;
  Stop();
  try {
    while (Threads() < threads) workers.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool BandPool::TakeJobs() {
  std::unique_lock lock(mutex);
  bool last = false;
  while (next < count) {
    const int index = next++;
    const Call runs = call;
    const void* context = job;
    lock.unlock();
    std::exception_ptr error;
    try {
      runs(context, index);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    // With 8 jobs and a throw while next is 3, finished grows by the 5 never handed out and each
    // call under way adds its own 1, so it still reaches 8. A second failure finds next at count
    // and adds 0.
    if (error) {
      if (!failure) failure = error;
      finished += count - next;  // the indices left are given up
      next = count;
    }
    last = ++finished == count;
  }
  return last;
}

void BandPool::Work() {
  // A worker started after earlier runs passes its first wait at once, since generation is past 0;
  // count is 0 between runs, so it takes nothing.
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [&] { return stopping || generation != seen; });
      if (stopping) return;
      seen = generation;
    }
    if (TakeJobs()) done.notify_one();
  }
}

void BandPool::RunJobs(int jobs, Call newCall, const void* newJob) {
  if (workers.empty() || jobs <= 1) {
    for (int i = 0; i < jobs; ++i) newCall(newJob, i);
    return;
  }
  {
    std::lock_guard lock(mutex);
    call = newCall, job = newJob;
    next = 0, count = jobs, finished = 0;
    ++generation;
  }
  // Only as many workers as there are jobs besides the caller's first: waking the others would
  // cost each a trip through the kernel for nothing. All of them are woken by one call.
  const auto helpers = static_cast<std::size_t>(jobs - 1);
  if (helpers >= workers.size()) {
    wake.notify_all();
  } else {
    for (std::size_t i = 0; i < helpers; ++i) wake.notify_one();
  }
  TakeJobs();
  std::unique_lock lock(mutex);
  done.wait(lock, [&] { return finished == count; });
  call = nullptr, job = nullptr;
  count = 0;
  if (std::exception_ptr error = std::exchange(failure, nullptr)) std::rethrow_exception(error);
}

}  // namespace rm
