#include "platform/core/job_pool.h"

#include <chrono>
#include <system_error>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {
namespace {

// How long a thread looks for what it waits for before it sleeps: longer than the gaps between
// the runs of a frame, far shorter than the gap between frames.
constexpr auto SPIN_TIME = std::chrono::microseconds(100);

void Pause() {
#if defined(__SSE2__)
  _mm_pause();
#endif
}

constexpr std::uint32_t RunOf(std::uint64_t ticket) {
  return static_cast<std::uint32_t>(ticket >> 32);
}
constexpr std::uint32_t IndexOf(std::uint64_t ticket) {
  return static_cast<std::uint32_t>(ticket);
}
constexpr std::uint64_t Ticket(std::uint32_t run, std::uint32_t index) {
  return std::uint64_t{run} << 32 | index;
}

}  // namespace

JobPool::~JobPool() {
  Stop();
}

void JobPool::Stop() {
  if (workers.empty()) return;
  stopping = true;
  ++posted;  // no run: wakes the workers to see that they stop
  posted.notify_all();
  for (std::thread& worker : workers) worker.join();
  workers.clear();
  stopping = false;
}

bool JobPool::Resize(int threads) {
  if (threads == Threads()) return true;
  Stop();
  try {
    while (Threads() < threads) workers.emplace_back([this, seen = posted.load()] { Work(seen); });
  } catch (const std::system_error&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void JobPool::AwaitChange(const std::atomic<std::uint32_t>& value, std::uint32_t seen,
                          std::atomic<int>* sleepers, std::chrono::microseconds spin) {
  const auto until = std::chrono::steady_clock::now() + spin;
  for (unsigned spins = 1; value == seen; ++spins) {
    if (spins % 64 == 0 && std::chrono::steady_clock::now() >= until) break;
    Pause();
  }
  if (value != seen) return;
  // Whoever changes the value reads sleepers after the change: either it sees this one, or this
  // one sees the new value.
  ++*sleepers;
  while (value == seen) value.wait(seen);
  --*sleepers;
}

void JobPool::TakeJobs(std::uint64_t claim) {
  for (;;) {
    const std::uint32_t run = RunOf(claim), index = IndexOf(claim);
    const Posting& posting = postings[run % 2];
    const std::uint32_t count = posting.count;
    if (index >= count) return;
    if (!ticket.compare_exchange_weak(claim, claim + 1)) continue;
    // The run cannot end, nor its posting be used again, before this claimed job returns.
    std::uint32_t returned = 1;
    try {
      posting.call.load()(posting.job, static_cast<int>(index));
    } catch (...) {
      {
        std::lock_guard lock(failureMutex);
        if (!failure) failure = std::current_exception();
      }
      // The indices not yet handed out are given up, and count as returned.
      std::uint64_t now = ticket;
      while (RunOf(now) == run && IndexOf(now) < count)
        if (ticket.compare_exchange_weak(now, Ticket(run, count))) {
          returned += count - IndexOf(now);
          break;
        }
    }
    if (remaining.fetch_sub(returned) == returned) {
      completed = run;
      if (sleepingCaller > 0) completed.notify_one();
    }
    claim = ticket;
  }
}

void JobPool::Work(std::uint32_t seen) {
  bool rest = false;  // after the last run of a while
  for (;;) {
    AwaitChange(posted, seen, &sleepingWorkers, rest ? std::chrono::microseconds(0) : SPIN_TIME);
    if (stopping) return;
    seen = posted;
    rest = postings[seen % 2].last;
    TakeJobs(ticket);
  }
}

void JobPool::RunJobs(int jobs, Call newCall, const void* newJob, bool last) {
  if (workers.empty() || jobs <= 1) {
    for (int i = 0; i < jobs; ++i) newCall(newJob, i);
    return;
  }
  const std::uint32_t run = posted + 1, before = completed;
  Posting& posting = postings[run % 2];
  posting.call = newCall;
  posting.job = newJob;
  posting.count = static_cast<std::uint32_t>(jobs);
  posting.last = last;
  remaining = static_cast<std::uint32_t>(jobs);
  ticket = Ticket(run, 0);
  posted = run;
  // Only as many sleeping workers as there are jobs besides the caller's first: waking the
  // others would cost each a trip through the kernel for nothing.
  if (sleepingWorkers > 0) {
    const auto helpers = static_cast<std::size_t>(jobs - 1);
    if (helpers >= workers.size()) {
      posted.notify_all();
    } else {
      for (std::size_t i = 0; i < helpers; ++i) posted.notify_one();
    }
  }
  TakeJobs(ticket);
  AwaitChange(completed, before, &sleepingCaller, SPIN_TIME);
  std::exception_ptr error;
  {
    std::lock_guard lock(failureMutex);
    error = std::exchange(failure, nullptr);
  }
  if (error) std::rethrow_exception(error);
}

}  // namespace core
