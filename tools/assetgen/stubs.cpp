#include "catalogue.h"
namespace korvallo {
void AddSnakesJobs(JobList&) {}
void AddLuckyJobs(JobList&) {}
void AddGoldenJobs(JobList&) {}
void AddSoundJobs(JobList&) {}
void AddMusicJobs(JobList&) {}
}  // namespace korvallo
