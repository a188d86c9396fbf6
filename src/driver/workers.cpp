// The write jobs of a tree run: a few threads take the jobs in the order they
// were handed over. A run of one object, or with one worker, makes no thread
// and runs each job at once, on the caller's thread.
#include <cstdlib>

#include "driver/workers.h"
#include "spinxlat.h"

// SPINXLAT_JOBS (a positive count) sets the number for tests and the bench; by
// default the machine's, at most 8.
int WriteWorkerCount() {
    const char* env = std::getenv("SPINXLAT_JOBS");
    if (env && *env) {
        long n = std::strtol(env, nullptr, 10);
        if (n >= 1) return n > 64 ? 64 : static_cast<int>(n);
    }
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : n > 8 ? 8 : static_cast<int>(n);
}

static void WorkerLoop(Workers& w) {
    std::unique_lock<std::mutex> lock(w.mutex);
    for (;;) {
        w.ready.wait(lock, [&] { return w.closing || !w.queue.empty(); });
        if (w.queue.empty()) return;  // closing, nothing left
        std::function<void()> job = std::move(w.queue.front());
        w.queue.pop_front();
        w.room.notify_one();
        lock.unlock();
        job();
        lock.lock();
    }
}

void RunJob(Workers& w, std::function<void()> job, bool last) {
    if (w.count <= 1 || (w.threads.empty() && last)) {
        job();
        return;
    }
    if (w.threads.empty())
        for (int i = 0; i < w.count; ++i) w.threads.emplace_back(WorkerLoop, std::ref(w));
    {
        // A few jobs wait at most: each holds an object's translation, and the
        // walk, far quicker than the writes, would queue the whole tree.
        std::unique_lock<std::mutex> lock(w.mutex);
        w.room.wait(lock, [&] { return w.queue.size() < 2 * w.threads.size(); });
        w.queue.push_back(std::move(job));
    }
    w.ready.notify_one();
}

void FinishJobs(Workers& w) {
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.closing = true;
    }
    w.ready.notify_all();
    for (std::thread& t : w.threads) t.join();
    w.threads.clear();
}
