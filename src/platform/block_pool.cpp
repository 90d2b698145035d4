#include "platform/block_pool.h"

#include <array>

namespace korvallo {

namespace block_pool {
namespace {
// Blocks come in sizes of 64 bytes up to 1 KiB (a step's locals live in its frame); larger
// ones, rare, go to the heap each time.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kSizes = 16;
// Enough for a whole screen's nodes and components (a match screen has about 1,600 of each),
// so the next screen built on this thread is made of the last one's blocks; beyond that
// blocks go back. Counted in bytes, so small blocks may be kept by the thousand.
constexpr std::size_t kKeptBytesPerSize = std::size_t{512} * 1024;
constexpr std::array<std::size_t, kSizes> kKeptPerSize = [] {
    std::array<std::size_t, kSizes> kept{};
    for (std::size_t size = 0; size < kSizes; ++size) {
        kept[size] = kKeptBytesPerSize / ((size + 1) * kGranule);
    }
    return kept;
}();

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;  // the address checker sees every block come and go
#else
constexpr bool kKeepBlocks = true;
#endif

struct KeptBlock {
    KeptBlock* next;
};

std::size_t SizeClass(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

class Pool {
  public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool();

    void* Take(std::size_t sizeClass) {
        KeptBlock* block = heads_[sizeClass];
        if (block == nullptr) {
            return ::operator new((sizeClass + 1) * kGranule);
        }
        heads_[sizeClass] = block->next;
        --counts_[sizeClass];
        return block;
    }

    void Give(void* memory, std::size_t sizeClass) noexcept {
        if (counts_[sizeClass] >= kKeptPerSize[sizeClass]) {
            ::operator delete(memory);
            return;
        }
        auto* block = static_cast<KeptBlock*>(memory);
        block->next = heads_[sizeClass];
        heads_[sizeClass] = block;
        ++counts_[sizeClass];
    }

  private:
    std::array<KeptBlock*, kSizes> heads_{};
    std::array<std::size_t, kSizes> counts_{};
};

// Set once this thread's pool is gone: a block given back by a later destructor (a static
// that holds a step or a tween) goes straight to the heap.
thread_local bool poolGone = false;
thread_local Pool pool;

Pool::~Pool() {
    poolGone = true;
    for (KeptBlock*& head : heads_) {
        while (head != nullptr) {
            KeptBlock* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
}
}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (!kKeepBlocks || sizeClass >= kSizes || poolGone) {
        return ::operator new(size);
    }
    return pool.Take(sizeClass);
}

void Free(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClass(size);
    if (!kKeepBlocks || sizeClass >= kSizes || poolGone) {
        ::operator delete(block);
        return;
    }
    pool.Give(block, sizeClass);
}
}  // namespace block_pool

}  // namespace korvallo
