// Where generated files go: the output folder, the job list and the record of written paths.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "canvas.h"
#include "synth.h"

namespace korvallo {

class Output {
  public:
    explicit Output(std::string root, bool exact = false) : root_(std::move(root)), exact_(exact) {}

    // Stores the picture under every resource path given, encoding once, in the pack's picture
    // format (picture_format.h); the file name gets that format's extension.
    void Picture(const Canvas& canvas, std::initializer_list<std::string> resourcePaths);
    void Picture(const Canvas& canvas, const std::vector<std::string>& resourcePaths);
    // The name the families have called since pictures were PNG files; it stores the same way.
    void Png(const Canvas& canvas, std::initializer_list<std::string> resourcePaths) {
        Picture(canvas, resourcePaths);
    }
    void Png(const Canvas& canvas, const std::vector<std::string>& resourcePaths) {
        Picture(canvas, resourcePaths);
    }
    // Stores the sound under every resource path given ("sounds/click"), in the pack's sound
    // format (sound_format.h).
    void Sound(const Track& track, const std::vector<std::string>& resourcePaths);
    // Writes raw bytes at "<root>/<file>" (file carries its own extension).
    void Bytes(const std::string& file, const std::vector<std::uint8_t>& bytes);

    std::vector<std::string> Written() const;

  private:
    void Record(const std::string& file);

    std::string root_;
    bool exact_ = false;  // every picture lossless (picture_format.h)
    mutable std::mutex mutex_;
    std::vector<std::string> written_;
};

// One independent piece of drawing; jobs run on worker threads in any order.
struct Job {
    std::string name;
    std::function<void(Output&)> run;
    // Rough relative effort; the heaviest jobs start first so threads finish together.
    int cost = 1;
};
using JobList = std::vector<Job>;

// A stable per-name seed so every picture draws the same way whatever thread runs it.
std::uint64_t SeedFor(const std::string& name);

}  // namespace korvallo
