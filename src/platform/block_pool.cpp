#include "platform/block_pool.h"

namespace korvallo {

namespace block_pool {
namespace detail {

thread_local constinit Shelves shelves;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;  // the address checker sees every block come and go
#else
constexpr bool kKeepBlocks = true;
#endif

// Opens this thread's shelves when it first takes a block, and at the thread's end gives what
// they keep back to the heap and closes them: a block given back by a later destructor (a
// static that holds a step or a tween) goes straight to the heap.
class ShelfKeeper {
  public:
    ShelfKeeper() { shelves.open = kKeepBlocks; }
    ShelfKeeper(const ShelfKeeper&) = delete;
    ShelfKeeper& operator=(const ShelfKeeper&) = delete;
    ~ShelfKeeper() {
        shelves.open = false;
        for (std::size_t size = 0; size < kSizes; ++size) {
            KeptBlock*& head = shelves.heads[size];
            while (head != nullptr) {
                KeptBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
            shelves.counts[size] = 0;
        }
    }
};

thread_local bool keeperMade = false;

void OpenShelves() {
    if (!keeperMade) {
        keeperMade = true;
        thread_local ShelfKeeper keeper;
    }
}

}  // namespace

void* TakeFromHeap(std::size_t size) {
    OpenShelves();
    const std::size_t sizeClass = SizeClass(size);
    // A kept size is taken whole, so it can go back on its shelf whatever was asked.
    return ::operator new(sizeClass < kSizes ? (sizeClass + 1) * kGranule : size);
}

void GiveBack(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass < kSizes && !keeperMade) {
        OpenShelves();
        if (shelves.open) {
            Free(block, size);
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace detail
}  // namespace block_pool

}  // namespace korvallo
