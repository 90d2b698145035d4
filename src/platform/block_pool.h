#pragma once
// Small blocks kept per thread for what a match makes and drops by the thousand (a timed
// step's coroutine frame, a pawn's walk, a screen's nodes and components): a block given back
// is handed out again for the next one of about its size on the same thread instead of going
// back to the heap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

namespace korvallo {

namespace block_pool {
namespace detail {
// Blocks come in sizes of 64 bytes up to 1 KiB (a step's locals live in its frame); larger
// ones, rare, go to the heap each time.
inline constexpr std::size_t kGranule = 64;
inline constexpr std::size_t kSizes = 16;
// Enough for a whole screen's nodes and components (a match screen has about 1,600 of each),
// so the next screen built on this thread is made of the last one's blocks; beyond that
// blocks go back. Counted in bytes, so small blocks may be kept by the thousand.
inline constexpr std::size_t kKeptBytesPerSize = std::size_t{512} * 1024;

struct KeptBlock {
    KeptBlock* next;
};

// This thread's kept blocks by size. Plain data set up before the thread runs, so taking and
// giving back a block is a few instructions in place; the shelves open with the thread's
// first block taken or given back and close, giving every block back, as the thread ends.
struct Shelves {
    std::array<KeptBlock*, kSizes> heads{};
    std::array<std::uint32_t, kSizes> counts{};
    bool open = false;
};
extern thread_local constinit Shelves shelves;

constexpr std::size_t SizeClass(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;  // 0 wraps round to a size not kept
}
constexpr std::uint32_t KeptPerSize(std::size_t sizeClass) {
    return static_cast<std::uint32_t>(kKeptBytesPerSize / ((sizeClass + 1) * kGranule));
}

void* TakeFromHeap(std::size_t size);
// A block the shelves did not take in place: on a thread that has not opened them yet, or
// of a size not kept, or with its shelf full.
void GiveBack(void* block, std::size_t size) noexcept;
}  // namespace detail

inline void* Allocate(std::size_t size) {
    const std::size_t sizeClass = detail::SizeClass(size);
    if (sizeClass < detail::kSizes) {
        detail::Shelves& shelves = detail::shelves;
        if (detail::KeptBlock* block = shelves.heads[sizeClass]) {
            shelves.heads[sizeClass] = block->next;
            --shelves.counts[sizeClass];
            return block;
        }
    }
    return detail::TakeFromHeap(size);
}

// `size` as it was asked for.
inline void Free(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = detail::SizeClass(size);
    if (sizeClass < detail::kSizes) {
        detail::Shelves& shelves = detail::shelves;
        if (shelves.open && shelves.counts[sizeClass] < detail::KeptPerSize(sizeClass)) {
            auto* kept = static_cast<detail::KeptBlock*>(block);
            kept->next = shelves.heads[sizeClass];
            shelves.heads[sizeClass] = kept;
            ++shelves.counts[sizeClass];
            return;
        }
    }
    detail::GiveBack(block, size);
}
}  // namespace block_pool

// For std::allocate_shared and the standard containers.
template <typename T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                      "PoolAllocator: blocks have the heap's usual alignment");
        return static_cast<T*>(block_pool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        block_pool::Free(block, count * sizeof(T));
    }

    template <typename U>
    friend bool operator==(const PoolAllocator& /*a*/, const PoolAllocator<U>& /*b*/) noexcept {
        return true;
    }
};

}  // namespace korvallo
