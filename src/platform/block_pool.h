#pragma once
// Small blocks kept per thread for what a match makes and drops by the thousand (a timed
// step's coroutine frame, a pawn's walk, a screen's nodes and components): a block given back
// is handed out again for the next one of about its size on the same thread instead of going
// back to the heap.

#include <cstddef>
#include <new>

namespace korvallo {

namespace block_pool {
void* Allocate(std::size_t size);
// `size` as it was asked for.
void Free(void* block, std::size_t size) noexcept;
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
