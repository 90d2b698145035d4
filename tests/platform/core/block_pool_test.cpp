#include "platform/block_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace korvallo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKept = false;  // the address checker's build hands every block to the heap
#else
constexpr bool kKept = true;
#endif

TEST(BlockPoolTest, ABlockGivenBackIsHandedOutAgainForTheNextOfItsSize) {
    if (!kKept) {
        GTEST_SKIP() << "blocks are not kept in this build";
    }
    // 65 and 128 bytes share a size: the block is made whole, so the larger one fits in it.
    void* small = block_pool::Allocate(65);
    block_pool::Free(small, 65);
    void* large = block_pool::Allocate(128);
    EXPECT_EQ(large, small);
    std::memset(large, 0xAB, 128);
    // Another size is another shelf.
    void* other = block_pool::Allocate(300);
    EXPECT_NE(other, large);
    block_pool::Free(other, 300);
    block_pool::Free(large, 128);
}

TEST(BlockPoolTest, BlocksTooLargeToKeepAndBlocksOfOtherThreadsComeAndGo) {
    // Beyond the kept sizes every block is the heap's own.
    void* huge = block_pool::Allocate(64 * 1024);
    std::memset(huge, 0, 64 * 1024);
    block_pool::Free(huge, 64 * 1024);

    // A thread's blocks may be given back on another; each thread's shelves empty as it ends.
    std::vector<void*> made(200);
    std::thread maker([&] {
        for (void*& block : made) {
            block = block_pool::Allocate(200);
            std::memset(block, 1, 200);
        }
    });
    maker.join();
    std::thread taker([&] {
        for (void* block : made) {
            block_pool::Free(block, 200);
        }
        void* again = block_pool::Allocate(200);
        if (kKept) {
            EXPECT_EQ(again, made.back());
        }
        block_pool::Free(again, 200);
    });
    taker.join();
}

}  // namespace
}  // namespace korvallo
