// Every group of the art pack adds its jobs through one of these.
#pragma once

#include "output.h"

namespace korvallo {

void AddPeopleJobs(JobList& jobs);
void AddAvatarJobs(JobList& jobs);
void AddBadgeJobs(JobList& jobs);
void AddDiceJobs(JobList& jobs);
void AddPawnJobs(JobList& jobs);
void AddLudoBoardJobs(JobList& jobs);
void AddBackgroundJobs(JobList& jobs);
void AddControlJobs(JobList& jobs);
void AddIconJobs(JobList& jobs);
void AddWheelJobs(JobList& jobs);
void AddChatJobs(JobList& jobs);
void AddSnakesJobs(JobList& jobs);
void AddLuckyJobs(JobList& jobs);
void AddGoldenJobs(JobList& jobs);
void AddRewardJobs(JobList& jobs);
void AddSoundJobs(JobList& jobs);
void AddMusicJobs(JobList& jobs);

}  // namespace korvallo
