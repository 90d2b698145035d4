#pragma once
// The celebration burst every screen throws when something is won: seat-coloured confetti
// strips fanning upwards and falling.

#include "platform/motion/particle_burst.h"

namespace korvallo::ui {

ParticleSettings CelebrationConfetti();

}  // namespace korvallo::ui
