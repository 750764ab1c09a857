#pragma once
// A small pool of workers for the renderer's bands and the present's rows: Run hands out job
// indices to the workers and the calling thread until all are done. With one thread it is the
// calling thread alone.
//
// A frame is several runs back to back (clear, vertices, sorting, bands, edges), a few tens of
// microseconds apart: a worker that has finished looks for the next run for a short while
// before it sleeps, so that each run does not cost every worker a trip through the kernel.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace core {

class JobPool {
 public:
  JobPool() = default;
  ~JobPool();
  JobPool(const JobPool&) = delete;
  JobPool& operator=(const JobPool&) = delete;

  // Workers so that threads run at once (the caller counts as one). False when the system
  // gives fewer; the pool keeps the ones it got.
  bool Resize(int threads);
  int Threads() const { return static_cast<int>(workers.size()) + 1; }

  // Calls job(i) once for every i in [0, count), on any of the threads, and returns when all
  // calls have returned. When a call throws, no further index is handed out and, once every
  // call under way has returned, Run throws the first exception on the calling thread: no
  // worker still uses the job then. Not reentrant.
  template <class Job>
  void Run(int count, const Job& job) {
    RunJobs(count, &CallJob<Job>, &job, false);
  }
  // The same for the last run of a while (a frame's): the workers sleep as soon as it ends
  // rather than look for the next, which leaves their cores to the rest of the desktop.
  template <class Job>
  void RunLast(int count, const Job& job) {
    RunJobs(count, &CallJob<Job>, &job, true);
  }

 private:
  using Call = void (*)(const void* job, int index);
  template <class Job>
  static void CallJob(const void* job, int index) {
    (*static_cast<const Job*>(job))(index);
  }
  // What a run hands out. Two postings, by the run's parity: a worker that reads one just as
  // the next run is posted reads the other run's, and its claim then fails.
  struct Posting {
    std::atomic<Call> call{nullptr};
    std::atomic<const void*> job{nullptr};
    std::atomic<std::uint32_t> count{0};
    std::atomic<bool> last{false};  // see RunLast
  };

  void RunJobs(int count, Call call, const void* job, bool last);

  void Stop();
  void Work(std::uint32_t seen);
  // Claims and runs indices of the run posted as ticket's upper half until none is left.
  void TakeJobs(std::uint64_t ticket);
  // Waits, spinning for up to spin first, until value differs from seen.
  static void AwaitChange(const std::atomic<std::uint32_t>& value, std::uint32_t seen,
                          std::atomic<int>* sleepers, std::chrono::microseconds spin);

  std::vector<std::thread> workers;
  Posting postings[2];
  // The current run's number in the upper 32 bits, its next index in the lower.
  std::atomic<std::uint64_t> ticket{0};
  std::atomic<std::uint32_t> posted{0};     // the number of the last run posted
  std::atomic<std::uint32_t> completed{0};  // the number of the last run whose jobs all returned
  std::atomic<std::uint32_t> remaining{0};  // jobs of the current run not yet returned
  std::atomic<int> sleepingWorkers{0}, sleepingCaller{0};
  std::atomic<bool> stopping{false};
  std::mutex failureMutex;
  std::exception_ptr failure;  // the first exception a call of this run threw
};

}  // namespace core
