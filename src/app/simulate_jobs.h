#pragma once
// Plays the matches of a simulation on worker threads: match i always gets seed i of the run,
// whichever worker plays it, so the figures are the same for every number of jobs.

#include <cstdint>
#include <functional>
#include <vector>

namespace korvallo::simulation {

// The seeds of `count` matches, drawn in order from the run's seed.
std::vector<std::uint64_t> MatchSeeds(std::uint64_t runSeed, int count);
// `jobs` below 1 means one per core.
int JobCount(int jobs);
// Calls play(i) once for every i in [0, count) on `jobs` threads; each App lives in one thread.
void PlayInParallel(int count, int jobs, const std::function<void(int)>& play);

}  // namespace korvallo::simulation
