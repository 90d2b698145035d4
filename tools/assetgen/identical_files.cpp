/*
 * Replaces files of equal content with one stored file plus alias lines. ShareIdenticalFiles sorts
 * the names, reads each file in turn, looks up its hash among the contents kept so far and
 * compares the whole bytes before it treats two as equal. It must run after writing has finished,
 * because it deletes the duplicates from disk.
 */
#include "identical_files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace korvallo {

namespace {

std::vector<char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened sets failbit without eofbit, so it throws here instead of
    // passing for an empty one.
    if (!in.good() && !in.eof()) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

std::uint64_t Fingerprint(const std::vector<char>& bytes) {
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

}  // namespace

std::string ResourceName(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return file;
    }
    return file.substr(0, dot);
}

SharedFiles ShareIdenticalFiles(const std::string& root, std::vector<std::string> written) {
    namespace fs = std::filesystem;
    std::sort(written.begin(), written.end());
    // A name listed twice would match its own first entry and have its only file deleted, so
    // repeats are dropped first.
    written.erase(std::unique(written.begin(), written.end()), written.end());
    // Same fingerprint, then same bytes: the keepers of each fingerprint with their content.
    std::map<std::uint64_t, std::vector<std::pair<std::string, std::vector<char>>>> keepers;
    SharedFiles shared;
    for (const std::string& file : written) {
        std::vector<char> bytes = ReadAll(fs::path(root) / file);
        auto& candidates = keepers[Fingerprint(bytes)];
        auto same = std::find_if(candidates.begin(), candidates.end(),
                                 [&](const auto& kept) { return kept.second == bytes; });
        if (same == candidates.end()) {
            candidates.emplace_back(file, std::move(bytes));
            shared.stored.push_back(file);
            continue;
        }
        const std::string alias = ResourceName(file);
        // A space separates alias from target in the line. The throw comes before fs::remove, so
        // the rejected file stays on disk.
        if (alias.find_first_of(" \t\n") != std::string::npos) {
            throw std::runtime_error("resource names have no spaces: " + file);
        }
        shared.aliases.push_back(alias + " " + ResourceName(same->first));
        fs::remove(fs::path(root) / file);
    }
    // Dropping extensions can change the order: "x-1.webp" sorts before "x.webp", yet "x ..."
    // sorts before "x-1 ...".
    std::sort(shared.aliases.begin(), shared.aliases.end());
    return shared;
}

}  // namespace korvallo
