/*
 * Runs a job on several threads and waits for them all.
 */
#include "wallpaper/workers.h"

#include <algorithm>
#include <thread>
#include <vector>

int DefaultWorkerCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void RunOnWorkers(int count, const std::function<void(int worker)>& work) {
  if (count <= 1) {
    work(0);
    return;
  }
  std::vector<std::jthread> threads;
  threads.reserve(static_cast<std::size_t>(count));
  // Leaving the function destroys the jthreads, which joins each one.
  for (int worker = 0; worker < count; ++worker) threads.emplace_back(work, worker);
}
