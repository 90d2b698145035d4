#pragma once
// The exact expected number of throws a lone pawn needs from each square to stand on the goal,
// found by solving the board's Markov chain: E[100] = 0 and, for every other square s,
// E[s] = 1 + sum over the six faces of E[next(s, face)] / 6, where a void throw stays on s;
// and the spread of that number, from the chain's second moment.

#include <array>
#include <cmath>
#include <utility>

#include "snakes/board_rules.h"

namespace korvallo::snakes::testing {

using PerSquare = std::array<double, kWaypointCount>;

// X[goal] = 0 and X[s] = rhs[s] + sum over the faces of X[next(s, face)] / 6.
inline PerSquare SolveChain(const PerSquare& rhs) {
    constexpr int n = kWaypointCount;
    std::array<std::array<double, n + 1>, n> m{};
    for (int s = 0; s < n; ++s) {
        m[s][s] = 1.0;
        if (s == kGoalSquare) {
            continue;
        }
        m[s][n] = rhs[s];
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
    PerSquare x{};
    for (int s = 0; s < n; ++s) {
        x[s] = m[s][n] / m[s][s];
    }
    return x;
}

inline PerSquare ExpectedThrowsFromEachSquare() {
    PerSquare ones{};
    ones.fill(1.0);
    return SolveChain(ones);
}

// The standard deviation of the throws from the starting spot, from the second moment
// M[s] = 1 + sum over the faces of (2 E[next] + M[next]) / 6.
inline double ThrowsStandardDeviation() {
    const PerSquare e = ExpectedThrowsFromEachSquare();
    PerSquare rhs{};
    for (int s = 0; s < kGoalSquare; ++s) {
        rhs[s] = 1.0;
        for (int face = 1; face <= kDieFaces; ++face) {
            rhs[s] += 2.0 * e[MoveBy(s, face).to] / kDieFaces;
        }
    }
    const PerSquare second = SolveChain(rhs);
    return std::sqrt(second[kStartSpot] - e[kStartSpot] * e[kStartSpot]);
}

}  // namespace korvallo::snakes::testing
