/*
 * Turns the argument list into a ParsedCommandLine, with CLI11 handling syntax and single-option
 * ranges and hand-written checks the rest. ParseCommandLine binds options to fields of the result,
 * parses, then checks the seed, the option combinations and the size in that order. The first
 * failure returns with exitNow set, exit code 2 and the message in output; nothing is printed
 * here. ParseSeed and ParseSize must consume their whole text and return nullopt rather than a
 * partial value.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace korvallo {

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // Splits at the first 'x'. A second one, as in "540x960x2", stays in the height part, where
    // from_chars stops at it and the end check below refuses the text.
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    auto r1 = std::from_chars(begin, begin + x, w);
    auto r2 = std::from_chars(begin + x + 1, begin + text.size(), h);
    // An error code alone is not enough: from_chars stops quietly at the first character it cannot
    // use. For "540 x960" it reads 540 but stops at the space, one short of the 'x', so the
    // pointer comparison refuses it. An empty half, as in "540x", gives an error code.
    if (r1.ec != std::errc() || r1.ptr != begin + x || r2.ec != std::errc() ||
        r2.ptr != begin + text.size()) {
        return std::nullopt;
    }
    constexpr int kMin = 64;
    constexpr int kMax = 8192;
    // Both limits are allowed values. This also turns away negative numbers, which from_chars
    // accepts for an int.
    if (w < kMin || h < kMin || w > kMax || h > kMax) {
        return std::nullopt;
    }
    return std::make_pair(w, h);
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no sign and reports overflow instead of wrapping.
    const auto r = std::from_chars(text.data(), end, value);
    // The end check refuses trailing characters: "12a" yields 12 but leaves the pointer on the
    // 'a'. Leading spaces fail too, because from_chars does not skip them.
    if (text.empty() || r.ec != std::errc() || r.ptr != end) {
        return std::nullopt;
    }
    return value;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    // CLI11 keeps references to these fields and writes them during parse, so a field whose option
    // is absent keeps its default from options.h.
    RunOptions& o = parsed.options;
    CLI::App cli{"Korvallo: Ludo, Snakes and Ladders and Lucky Seven.", "korvallo"};
    cli.set_version_flag("--version", std::string("korvallo ") + KORVALLO_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window (draws only for screenshots)");
    cli.add_option("--data-dir", o.dataDir,
                   "Folder of the settings store and profile photo (default: $KORVALLO_DATA_DIR, "
                   "else the per-user data folder)");
    // Read as text: CLI11 would take "-5" by wrapping it and saturate a number past 2^64.
    std::string seed;
    // The option object is kept so that the code after parsing can tell whether --seed was given
    // at all.
    CLI::Option* seedOption =
        cli.add_option("--seed", seed, "Seed of every random draw, 0 to 18446744073709551615")
            ->type_name("UINT");
    // Held as text until ParseSize runs at the end; if it stays empty, the default width and
    // height stand.
    std::string size;
    cli.add_option("--size", size, "Window or headless picture size, WIDTHxHEIGHT (540x960)");
    cli.add_option("--scene", o.scene, "Open this screen first instead of \"Splash\"");
    cli.add_option("--script", o.script, "Play an automation script, then quit")
        ->check(CLI::ExistingFile);
    // The range applies only to a value that is given. Without the option, players stays 0, which
    // the later check and RunMain take as no direct match.
    cli.add_option("--players", o.players, "With --scene GameOffline: sides of the match (2-4)")
        ->check(CLI::Range(2, 4));
    cli.add_flag("--computer", o.computer, "With --players 2: play against the computer");
    cli.add_flag("--remote", o.remote, "With --players 2: a simulated remote match");
    cli.add_flag("--quick", o.quick, "With --remote: the quick rule mode");
    cli.add_option("--bet", o.bet, "With --remote: the stake already taken")
        ->check(CLI::Range(0, 100000000));
    cli.add_flag("--autoplay", o.autoplay,
                 "The player's seats are played by the computer's move policy");

    cli.add_flag("--check-store", o.checkStore,
                 "Check the data folder's settings store without changing it, print what it "
                 "holds and exit: 0 healthy, 1 damaged, 3 values the game does not write");
    cli.add_flag("--check-layout", o.checkLayout,
                 "Open every screen and panel headless (at --size), print the layout faults "
                 "found and exit 1 if there are any");
    cli.add_flag("--larger-text", o.largerText,
                 "With --check-layout: check every screen with the larger-text setting on");

    CLI::App* simulate = cli.add_subcommand(
        "simulate", "Play matches headless without drawing and print statistics");
    simulate->add_option("game", o.simulate.game, "The game to simulate")
        ->check(CLI::IsMember({"ludo", "lucky", "snakes"}));
    simulate->add_option("--sides", o.simulate.sides, "Sides of each match (2-4)")
        ->check(CLI::Range(2, 4));
    simulate->add_option("--matches", o.simulate.matches, "Number of matches")
        ->check(CLI::Range(1, 10000000));
    simulate->add_flag("--quick", o.simulate.quick, "The quick rule mode (2 sides, remote)");
    simulate->add_option("--rounds", o.simulate.rounds, "Lucky Seven: number of rounds")
        ->check(CLI::Range(1, 1000000000));
    simulate->add_option("--choice", o.simulate.choice, "Lucky Seven: the bet")
        ->check(CLI::IsMember({"under", "seven", "over"}));
    // Shares the string of the top-level --seed, so the seed may stand before or after the word
    // simulate and one check below covers both.
    simulate->add_option("--seed", seed, "Seed of every random draw")->type_name("UINT");
    simulate->add_option("--jobs", o.simulate.jobs, "Worker threads (default: one per core)")
        ->check(CLI::Range(1, 1024));
    simulate->add_flag("--every-frame", o.simulate.everyFrame,
                       "Step every frame instead of jumping over idle ones");
    CLI::App* verify = cli.add_subcommand(
        "verify",
        "Print a Ludo match's dice commitment and rolls from the seed its finish "
        "panel revealed");
    // Required only when verify itself is used. The digits are stored as typed and not checked
    // here.
    verify->add_option("SEED", o.verify.seed, "The 32 hexadecimal digits of the seed")->required();
    verify->add_option("--rolls", o.verify.rolls, "How many rolls to print (default 100)")
        ->check(CLI::Range(1, 1000000));
    verify->add_option("--start", o.verify.start,
                       "With --steps: the match's opening position in the rules' text form");
    verify->add_option("--steps", o.verify.steps,
                       "The match's rules steps (t1 e m2 p ...): print where they lead");
    CLI::App* replay = cli.add_subcommand(
        "replay",
        "Play back one of the last 20 finished Ludo matches (with --headless and "
        "--script for screenshots)");
    replay->add_option("N", o.replay.number, "1 for the latest match, up to 20")
        ->check(CLI::Range(1, 20));
    cli.footer(
        "Headless statistics without drawing (every option has a default):\n"
        "  korvallo simulate ludo [--sides 2|3|4] [--matches N] [--quick] [--seed S] [--jobs J]\n"
        "  korvallo simulate snakes [--matches N] [--seed S]\n"
        "  korvallo simulate lucky [--rounds N] [--choice under|seven|over] [--seed S]\n"
        "Run korvallo simulate --help for the details.");

    // CLI11's vector overload takes its arguments from the back, so they are handed over reversed.
    // For {korvallo, --seed, 5} the copy is {5, --seed, korvallo}, and dropping the last element
    // removes the program name. The empty check covers a call without even that name.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) {
        reversed.pop_back();  // the program name
    }
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        parsed.exitNow = true;
        // A usage error exits with 2, as script errors do.
        parsed.exitCode = e.get_exit_code() == 0 ? 0 : 2;
        // Help text has to be built from cli, while for --version the exception's own message is
        // the text to print.
        parsed.output =
            e.get_exit_code() == 0
                ? (e.get_name() == "CallForHelp" ? cli.help() : std::string(e.what()) + "\n")
                : std::string("korvallo: ") + e.what() + "\n" +
                      "Run korvallo --help for the options.\n";
        return parsed;
    }
    o.simulate.requested = simulate->parsed();
    o.verify.requested = verify->parsed();
    o.replay.requested = replay->parsed();
    // Asks whether the option was given, not whether its text is filled, so that an unset seed
    // stays nullopt and a bad one is reported. The two tests cover the two places where --seed is
    // declared.
    if (*seedOption || (o.simulate.requested && simulate->count("--seed") > 0)) {
        o.seed = ParseSeed(seed);
        if (!o.seed) {
            parsed.exitNow = true;
            parsed.exitCode = 2;
            parsed.output =
                "korvallo: --seed must be a whole number from 0 to "
                "18446744073709551615, not " +
                seed + "\nRun korvallo --help for the options.\n";
            return parsed;
        }
    }
    if (o.simulate.requested && o.simulate.quick && o.simulate.sides != 2) {
        parsed.exitNow = true;
        parsed.exitCode = 2;
        parsed.output = "korvallo: the quick rule mode is played by 2 sides\n";
        return parsed;
    }
    // A players value of 0 means the option was absent and passes. So --computer with --players 3
    // is refused, while --computer alone is accepted and leaves players at 0.
    if ((o.computer || o.remote) && o.players != 0 && o.players != 2) {
        parsed.exitNow = true;
        parsed.exitCode = 2;
        parsed.output = "korvallo: a computer or remote opponent plays only 2-side matches\n";
        return parsed;
    }
    if (!size.empty()) {
        auto wh = ParseSize(size);
        if (!wh) {
            parsed.exitNow = true;
            parsed.exitCode = 2;
            parsed.output = "korvallo: --size must look like 540x960 (64 to 8192 pixels a side)\n";
            return parsed;
        }
        // Width and height are stored together, only after both halves have passed.
        o.width = wh->first;
        o.height = wh->second;
    }
    return parsed;
}

}  // namespace korvallo
