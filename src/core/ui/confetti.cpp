/*
 * Fills in one fixed set of particle settings for a caller to hand to a burst.
 */
#include "core/ui/confetti.h"

namespace korvallo::ui {

ParticleSettings CelebrationConfetti() {
    ParticleSettings confetti;
    confetti.sprite = "ui/confetti/0";
    confetti.colors = {Color{0xFF, 0xC8, 0x3D, 0xFF}, Color{0x2D, 0xBE, 0x60, 0xFF},
                       Color{0xE8, 0x45, 0x3C, 0xFF}, Color{0x2F, 0x7D, 0xE1, 0xFF}};
    // The range reaches 70 degrees to either side of 270, the middle of the fan.
    confetti.minAngle = 200.0f;
    confetti.maxAngle = 340.0f;
    confetti.minSpeed = 500.0f;
    confetti.maxSpeed = 1100.0f;
    confetti.minLifetime = 1.0f;
    confetti.maxLifetime = 1.8f;
    confetti.size = 34.0f;
    return confetti;
}

}  // namespace korvallo::ui
