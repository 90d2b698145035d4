// korvallo_assetgen <outdir>: draws the default art pack and sounds into <outdir>.
// korvallo_assetgen --check <dir>: verifies a drawn pack; exit status 1 lists what is wrong.
// korvallo_assetgen --exact <outdir>: the same pack with every picture lossless, to compare
//   screens of the shipped pack against (scripts/compare-pack-screens.sh).
// korvallo_assetgen --psnr <a.png> <b.png>: how far two screenshots are apart, in dB.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "check.h"
#include "identical_files.h"
#include "picture_format.h"

namespace {

using korvallo::Job;
using korvallo::JobList;
using korvallo::Output;

JobList AllJobs() {
    JobList jobs;
    korvallo::AddPeopleJobs(jobs);
    korvallo::AddAvatarJobs(jobs);
    korvallo::AddBadgeJobs(jobs);
    korvallo::AddDiceJobs(jobs);
    korvallo::AddPawnJobs(jobs);
    korvallo::AddLudoBoardJobs(jobs);
    korvallo::AddBackgroundJobs(jobs);
    korvallo::AddControlJobs(jobs);
    korvallo::AddIconJobs(jobs);
    korvallo::AddWheelJobs(jobs);
    korvallo::AddChatJobs(jobs);
    korvallo::AddSnakesJobs(jobs);
    korvallo::AddLuckyJobs(jobs);
    korvallo::AddGoldenJobs(jobs);
    korvallo::AddRewardJobs(jobs);
    korvallo::AddSoundJobs(jobs);
    korvallo::AddMusicJobs(jobs);
    return jobs;
}

// Runs every job on a few threads; returns the names of the jobs that failed.
std::vector<std::string> RunAll(const JobList& jobs, Output& out) {
    std::atomic<std::size_t> next{0};
    std::mutex failMutex;
    std::vector<std::string> failures;
    auto worker = [&]() {
        for (;;) {
            std::size_t i = next.fetch_add(1);
            if (i >= jobs.size()) {
                return;
            }
            try {
                jobs[i].run(out);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failMutex);
                failures.push_back(jobs[i].name + ": " + e.what());
            }
        }
    };
    // Two workers at most: the build machine is shared and the pack is small.
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, 2U);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) {
        threads.emplace_back(worker);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    return failures;
}

// A folder that holds an earlier pack is emptied first, so a picture that moved to another
// format or became an alias leaves no stale file behind to be loaded or counted.
void ClearEarlierPack(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_regular_file(fs::path(root) / "manifest.txt", ec)) {
        for (const auto& entry : fs::directory_iterator(root, ec)) {
            fs::remove_all(entry.path(), ec);
        }
    }
}

std::vector<std::uint8_t> Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::vector<std::string> problems = korvallo::CheckPack(argv[2]);
        for (const std::string& p : problems) {
            std::fprintf(stderr, "assetgen check: %s\n", p.c_str());
        }
        return problems.empty() ? 0 : 1;
    }
    if (argc == 4 && std::string(argv[1]) == "--psnr") {
        const korvallo::ScreenPsnr psnr = korvallo::CompareScreenshots(argv[2], argv[3]);
        if (!psnr.error.empty()) {
            std::fprintf(stderr, "assetgen psnr: %s\n", psnr.error.c_str());
            return 1;
        }
        std::printf("%.1f dB (worst band %.1f dB)\n", psnr.db, psnr.worstRowDb);
        return 0;
    }
    const bool exact = argc == 3 && std::string(argv[1]) == "--exact";
    if (argc != 2 && !exact) {
        std::fprintf(stderr,
                     "usage: korvallo_assetgen [--exact] <outdir> | --check <dir> | "
                     "--psnr <a.png> <b.png>\n");
        return 2;
    }
    const std::string root = argv[argc - 1];
    JobList jobs = AllJobs();
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const Job& a, const Job& b) { return a.cost > b.cost; });
    ClearEarlierPack(root);
    Output out(root, exact);
    std::vector<std::string> failures = RunAll(jobs, out);
    for (const std::string& f : failures) {
        std::fprintf(stderr, "assetgen: %s\n", f.c_str());
    }
    if (!failures.empty()) {
        return 1;
    }
    const korvallo::SharedFiles shared = korvallo::ShareIdenticalFiles(root, out.Written());
    out.Bytes("manifest.txt", Lines(shared.stored));
    out.Bytes(korvallo::kAliasFile, Lines(shared.aliases));
    std::printf("assetgen: %zu files in %s, %zu more names sharing them\n", shared.stored.size(),
                root.c_str(), shared.aliases.size());
    return 0;
}
