#pragma once
// A small pool of band workers: Run hands out job indices to the workers and the calling
// thread until all are done. With one thread it is the calling thread alone.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace rm {

class BandPool {
 public:
  BandPool() = default;
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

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
    RunJobs(
        count, [](const void* f, int i) { (*static_cast<const Job*>(f))(i); }, &job);
  }

 private:
  using Call = void (*)(const void* job, int index);
  void RunJobs(int count, Call call, const void* job);

  void Stop();
  void Work();
  // Takes indices until none is left; true when this thread finished the last job.
  bool TakeJobs();

  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake, done;
  Call call = nullptr;
  const void* job = nullptr;
  std::exception_ptr failure;  // the first exception a call of this run threw
  std::uint64_t generation = 0;
  int next = 0, count = 0, finished = 0;
  bool stopping = false;
};

}  // namespace rm
