// Running one job on several threads at once.
#pragma once

#include <functional>

// The number of threads to use when the user names none: every core.
int DefaultWorkerCount();

// Runs work(worker) on count threads (worker = 0 ... count-1) and returns
// when all are done. With a count of 1 the work runs on the calling thread.
void RunOnWorkers(int count, const std::function<void(int worker)>& work);
