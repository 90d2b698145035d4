/*
 * Both functions have empty bodies, so calling them adds no jobs.
 */
#include "catalogue.h"
namespace korvallo {
void AddSoundJobs(JobList&) {}
void AddMusicJobs(JobList&) {}
}  // namespace korvallo
