/*
 * Derives a seed for each match and shares the match numbers out among worker threads, which take
 * them from one atomic counter.
 */
#include "app/simulate_jobs.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

namespace korvallo::simulation {

std::vector<std::uint64_t> MatchSeeds(std::uint64_t runSeed, int count) {
    std::mt19937_64 seeds(runSeed);
    std::vector<std::uint64_t> out(static_cast<size_t>(std::max(0, count)));
    for (std::uint64_t& s : out) {
        s = seeds();
    }
    return out;
}

int JobCount(int jobs) {
    if (jobs >= 1) {
        return jobs;
    }
    // hardware_concurrency may return 0 when it cannot tell, and that still has to give one
    // worker.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void PlayInParallel(int count, int jobs, const std::function<void(int)>& play) {
    // No more workers than matches: 8 jobs for 3 matches start 3 threads, and an empty run falls
    // to the plain loop.
    const int workers = std::min(JobCount(jobs), std::max(1, count));
    if (workers <= 1) {
        for (int i = 0; i < count; ++i) {
            play(i);
        }
        return;
    }
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                play(i);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
}

}  // namespace korvallo::simulation
