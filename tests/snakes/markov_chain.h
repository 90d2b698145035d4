#pragma once
// The exact expected number of throws a lone pawn needs from each square to stand on the goal,
// found by solving the board's Markov chain: E[100] = 0 and, for every other square s,
// E[s] = 1 + sum over the six faces of E[next(s, face)] / 6, where a void throw stays on s.

#include <array>
#include <cmath>
#include <utility>

#include "snakes/board_rules.h"

namespace korvallo::snakes::testing {

inline std::array<double, kWaypointCount> ExpectedThrowsFromEachSquare() {
    constexpr int n = kWaypointCount;
    // Row s: (1 - P(s->s)) E[s] - sum_{t != s} P(s->t) E[t] = 1, and E[goal] = 0.
    std::array<std::array<double, n + 1>, n> m{};
    for (int s = 0; s < n; ++s) {
        m[s][s] = 1.0;
        if (s == kGoalSquare) {
            continue;
        }
        m[s][n] = 1.0;
        for (int face = 1; face <= kDieFaces; ++face) {
            m[s][MoveBy(s, face).to] -= 1.0 / kDieFaces;
        }
    }
    // Gaussian elimination with partial pivoting.
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::abs(m[r][col]) > std::abs(m[pivot][col])) {
                pivot = r;
            }
        }
        std::swap(m[col], m[pivot]);
        for (int r = 0; r < n; ++r) {
            if (r == col || m[r][col] == 0.0) {
                continue;
            }
            const double f = m[r][col] / m[col][col];
            for (int c = col; c <= n; ++c) {
                m[r][c] -= f * m[col][c];
            }
        }
    }
    std::array<double, n> e{};
    for (int s = 0; s < n; ++s) {
        e[s] = m[s][n] / m[s][s];
    }
    return e;
}

}  // namespace korvallo::snakes::testing
