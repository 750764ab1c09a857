/*
 * Splits a match among forked processes, collects what they played and prints the statistics.
 * PlayAll forks the workers, each with its own pipe; a worker runs Work, which plays its games,
 * packs them as records into one buffer and writes that. The parent then drains the pipes one
 * after another, puts each record in the slot of its game number, and only after that waits for
 * the processes. Report expects results that PlayAll has accepted, since it uses each winner as an
 * array index.
 */
#include "tools/match_jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    // The exit status 3 reaches the parent through waitpid, which turns it into the match's error.
    if (n <= 0) std::exit(3);
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

bool ReadAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    // End of file and a read error both give false, so a caller cannot tell them apart here;
    // PlayAll relies on the exit status and the check for missing results.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A worker plays every games-th game from its first and sends the results down the pipe at the
// end, so that no worker waits for the reader while it plays.
void Work(int games, int jobs, const PlayOne& play, int first, int fd) {
  std::string out;
  auto put = [&out](const void* data, std::size_t size) {
    out.append(static_cast<const char*>(data), size);
  };
  // With 10 games and 4 jobs, the worker with first 1 plays games 1, 5 and 9.
  for (int i = first; i < games; i += jobs) {
    const GameResult r = play(i);
    // PlayAll reads these seven fields by position, then side 0's times and side 1's, so both ends
    // must change together.
    const std::int32_t head[7] = {i,
                                  r.winner,
                                  r.score[0],
                                  r.score[1],
                                  r.hands,
                                  static_cast<std::int32_t>(r.micros[0].size()),
                                  static_cast<std::int32_t>(r.micros[1].size())};
    put(head, sizeof head);
    for (const auto& m : r.micros) put(m.data(), m.size() * sizeof m[0]);
  }
  WriteAll(fd, out.data(), out.size());
}

}  // namespace

bool PlayAll(int games, int jobs, const PlayOne& play, std::vector<GameResult>& results,
             std::string& error, ForkProcess fork) {
  // Each slot starts with winner -1, so a game that no worker sends is caught by the last loop.
  results.assign(static_cast<std::size_t>(games), GameResult{});
  error.clear();
  std::vector<pid_t> workers;
  std::vector<int> pipes;
  for (int w = 0; w < jobs; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) {
      error = "cannot make a pipe for worker " + std::to_string(w) + ": " + std::strerror(errno);
      break;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      error = "cannot start worker " + std::to_string(w) + ": " + std::strerror(errno);
      ::close(fds[0]);
      ::close(fds[1]);
      break;
    }
    if (pid == 0) {
      ::close(fds[0]);
      Work(games, jobs, play, w, fds[1]);
      ::_exit(0);
    }
    ::close(fds[1]);
    // The parent's write end is closed before the next fork; a copy left open would keep ReadAll
    // from seeing the end of the stream.
    workers.push_back(pid);
    pipes.push_back(fds[0]);
  }
  // The workers that did start are read and waited for whatever happened to the others.
  for (int fd : pipes) {
    std::int32_t head[7];
    while (error.empty() && ReadAll(fd, head, sizeof head)) {
      // The checks come before the casts to size_t, where a negative number would become a huge
      // index or length.
      if (head[0] < 0 || head[0] >= games || head[5] < 0 || head[6] < 0) {
        error = "a worker sent a game that is not in the match";
        break;
      }
      GameResult& r = results[static_cast<std::size_t>(head[0])];
      r.winner = head[1];
      r.score[0] = head[2];
      r.score[1] = head[3];
      r.hands = head[4];
      for (int s = 0; s < 2; ++s) {
        r.micros[s].resize(static_cast<std::size_t>(head[5 + s]));
        if (!ReadAll(fd, r.micros[s].data(), r.micros[s].size() * sizeof(std::uint32_t)))
          error = "a worker's results were cut short";
      }
    }
    ::close(fd);
  }
  for (pid_t pid : workers) {
    int status = 0;
    const bool waited = ::waitpid(pid, &status, 0) == pid;
    // Only the first error is kept, but waitpid runs for every worker, so none is left unreaped.
    if (error.empty() && (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
      error = "worker " + std::to_string(pid) + " failed (" +
              (waited && WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                             : "status " + std::to_string(WEXITSTATUS(status))) +
              ")";
    }
  }
  for (int i = 0; error.empty() && i < games; ++i) {
    const int winner = results[static_cast<std::size_t>(i)].winner;
    if (winner != 0 && winner != 1) error = "game " + std::to_string(i) + " has no result";
  }
  return error.empty();
}

void Report(const std::vector<GameResult>& results, const char* a, const char* b,
            std::uint64_t seed) {
  int won[2] = {}, hands = 0;
  long points[2] = {};
  std::vector<std::uint32_t> micros[2];
  for (const GameResult& r : results) {
    ++won[r.winner];
    hands += r.hands;
    for (int s = 0; s < 2; ++s) {
      points[s] += r.score[s];
      micros[s].insert(micros[s].end(), r.micros[s].begin(), r.micros[s].end());
    }
  }
  std::printf("games %zu, seed %llu\n", results.size(), static_cast<unsigned long long>(seed));
  std::printf("won: a %s %d, b %s %d\n", a, won[0], b, won[1]);
  // Wilson's interval for each side's share of the games.
  const double n = results.size(), z = 1.96;
  // For 60 wins in 100 games, p is 0.6, centre about 0.596 and half about 0.094, which prints
  // 50.20% to 69.06%.
  for (int s = 0; s < 2; ++s) {
    const double p = won[s] / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    std::printf("%c's share: %.2f%% (95%% interval %.2f%% to %.2f%%)\n", "ab"[s], 100 * p,
                100 * (centre - half), 100 * (centre + half));
  }
  std::printf("hands %d; points per hand: a %.2f, b %.2f\n", hands,
              static_cast<double>(points[0]) / hands, static_cast<double>(points[1]) / hands);
  for (int s = 0; s < 2; ++s) {
    std::vector<std::uint32_t>& m = micros[s];
    if (m.empty()) continue;
    // The sorted order lets an index pick the quantile: of 200 times, the median is m[100] and the
    // 99th percentile m[198].
    std::sort(m.begin(), m.end());
    std::printf(
        "time per decision with a choice, %c: median %.3f ms, 99th %.3f ms, max %.3f ms (%zu)\n",
        "ab"[s], m[m.size() / 2] / 1000.0, m[m.size() * 99 / 100] / 1000.0, m.back() / 1000.0,
        m.size());
  }
}
