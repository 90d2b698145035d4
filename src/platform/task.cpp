#include "platform/task.h"

#include <array>
#include <new>

namespace korvallo {

namespace task_frames {
namespace {
// Frames come in sizes of 64 bytes up to 1 KiB (a step's locals live in its frame); larger
// ones, rare, go to the heap each time.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kSizes = 16;
// Enough for the steps a busy screen has going at once; beyond that frames go back.
constexpr std::size_t kKeptPerSize = 256;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;  // the address checker sees every frame come and go
#else
constexpr bool kKeepFrames = true;
#endif

struct KeptFrame {
    KeptFrame* next;
};

std::size_t SizeClass(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

class FramePool {
  public:
    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool();

    void* Take(std::size_t sizeClass) {
        KeptFrame* frame = heads_[sizeClass];
        if (frame == nullptr) {
            return ::operator new((sizeClass + 1) * kGranule);
        }
        heads_[sizeClass] = frame->next;
        --counts_[sizeClass];
        return frame;
    }

    void Give(void* memory, std::size_t sizeClass) noexcept {
        if (counts_[sizeClass] >= kKeptPerSize) {
            ::operator delete(memory);
            return;
        }
        auto* frame = static_cast<KeptFrame*>(memory);
        frame->next = heads_[sizeClass];
        heads_[sizeClass] = frame;
        ++counts_[sizeClass];
    }

  private:
    std::array<KeptFrame*, kSizes> heads_{};
    std::array<std::size_t, kSizes> counts_{};
};

// Set once this thread's pool is gone: a step ended by a later destructor (a static that
// holds one) frees its frame straight to the heap.
thread_local bool poolGone = false;
thread_local FramePool pool;

FramePool::~FramePool() {
    poolGone = true;
    for (KeptFrame*& head : heads_) {
        while (head != nullptr) {
            KeptFrame* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
}
}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (!kKeepFrames || sizeClass >= kSizes || poolGone) {
        return ::operator new(size);
    }
    return pool.Take(sizeClass);
}

void Free(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClass(size);
    if (!kKeepFrames || sizeClass >= kSizes || poolGone) {
        ::operator delete(frame);
        return;
    }
    pool.Give(frame, sizeClass);
}
}  // namespace task_frames

WaitAwaiter Wait(double seconds) {
    WaitState s;
    s.kind = WaitKind::kGameTime;
    s.duration = seconds;
    return {std::move(s)};
}

WaitAwaiter WaitRealtime(double seconds) {
    WaitState s;
    s.kind = WaitKind::kRealTime;
    s.duration = seconds;
    return {std::move(s)};
}

WaitAwaiter NextFrame() {
    WaitState s;
    s.kind = WaitKind::kNextFrame;
    return {std::move(s)};
}

WaitAwaiter WaitUntilFunction(std::function<bool()> predicate) {
    WaitState s;
    s.kind = WaitKind::kUntil;
    s.predicate = std::move(predicate);
    return {std::move(s)};
}

}  // namespace korvallo
