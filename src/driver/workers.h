// The write jobs of a tree run (workers.cpp).
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct Workers {
    int count = 1;  // threads to start at the first job that is not the last
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable ready;  // a job waits, or the run ends
    std::condition_variable room;   // the queue has room for another job
    std::deque<std::function<void()>> queue;  // under `mutex`
    bool closing = false;                     // under `mutex`
};

int WriteWorkerCount();
// Hands over a job; with one worker, or for the `last` job when no thread has
// started (a run of one object), runs it at once.
void RunJob(Workers& w, std::function<void()> job, bool last);
// Waits for every job handed over and ends the threads.
void FinishJobs(Workers& w);
