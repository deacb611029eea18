#pragma once
// Work spread over a few threads, the calling one included: reading, building and writing many
// files side by side, where each file waits on the disk more than on the processor.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace SideBySide {

// Runs work() on min(threads, jobs) threads at once (at least one, this thread being one of
// them) and returns when every one has returned. work takes its jobs from a shared counter.
template <typename Work>
void onThreads(int threads, int jobs, const Work &work)
{
    std::vector<std::thread> pool;
    for (int t = 1; t < std::min(threads, jobs); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();
}

// Runs job(0) ... job(count - 1), each once, on up to threads threads.
template <typename Job>
void forEach(int count, int threads, const Job &job)
{
    std::atomic<int> next{0};
    onThreads(threads, count, [&] {
        for (int i; (i = next++) < count;)
            job(i);
    });
}

} // namespace SideBySide
