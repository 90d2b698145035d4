/*
 * Checks the bet named in the options, plays the rounds from one seed at the lowest stake, and
 * prints the measured house edge above the exact one so the two can be compared.
 */
#include "app/simulate_lucky.h"

#include <iomanip>
#include <iostream>
#include <random>

namespace korvallo {

void PrintLuckySimulation(const lucky::LuckySimulation& r, lucky::CardSelection choice,
                          std::ostream& out) {
    out << "rounds: " << r.rounds << "\n";
    out << "wins: " << r.wins << "\n";
    out << std::fixed << std::setprecision(4);
    out << "return per stake: " << r.ReturnPerStake() << "\n";
    out << "house edge: " << r.HouseEdge() << "\n";
    out << "exact house edge: " << lucky::ExactHouseEdge(choice) << "\n";
}

int RunLuckySimulate(const RunOptions& options) {
    const auto choice = lucky::ParseChoice(options.simulate.choice);
    // An unknown choice returns 2 before any round is played, so nothing reaches standard output.
    if (!choice) {
        std::cerr << "korvallo: --choice is under, seven or over\n";
        return 2;
    }
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    const lucky::LuckySimulation result =
        lucky::SimulateLucky(options.simulate.rounds, *choice, lucky::kLowestStake, seed);
    PrintLuckySimulation(result, *choice, std::cout);
    return 0;
}

}  // namespace korvallo
