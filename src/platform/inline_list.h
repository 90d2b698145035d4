#pragma once
// A short list kept inside its owner: the first `N` items in place, all of them in pool blocks
// once there are more. For what a match makes by the hundred and holds only a few of each (a
// walk's legs and points, a route's stops), so most never reach the heap.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/block_pool.h"

namespace korvallo {

template <typename T, std::size_t N>
class InlineList {
  public:
    void Add(std::span<const T> items) {
        if (size_ + items.size() <= N && spilled_.empty()) {
            std::copy(items.begin(), items.end(), kept_.begin() + Offset(size_));
            size_ += items.size();
            return;
        }
        for (const T& item : items) {
            Add(item);
        }
    }
    void Add(const T& item) {
        if (size_ < N && spilled_.empty()) {
            kept_[size_++] = item;
            return;
        }
        Spill();
        spilled_.push_back(item);
        ++size_;
    }
    // Makes the list `count` items long, new ones value-made, and returns where they all are,
    // for filling in place.
    T* Resize(std::size_t count) {
        if (count <= N && spilled_.empty()) {
            if (count > size_) {
                std::fill(kept_.begin() + Offset(size_), kept_.begin() + Offset(count), T{});
            }
            size_ = count;
            return kept_.data();
        }
        Spill();
        spilled_.resize(count);
        size_ = count;
        return spilled_.data();
    }
    std::size_t Size() const { return size_; }
    T* Data() { return spilled_.empty() ? kept_.data() : spilled_.data(); }
    const T* Data() const { return spilled_.empty() ? kept_.data() : spilled_.data(); }
    T& operator[](std::size_t i) { return Data()[i]; }
    const T& operator[](std::size_t i) const { return Data()[i]; }

  private:
    static std::ptrdiff_t Offset(std::size_t i) { return static_cast<std::ptrdiff_t>(i); }
    // Moves the items kept in place to the pool, where the list goes on growing.
    void Spill() {
        if (spilled_.empty()) {
            spilled_.assign(kept_.begin(), kept_.begin() + Offset(size_));
        }
    }

    std::array<T, N> kept_{};
    std::vector<T, PoolAllocator<T>> spilled_;
    std::size_t size_ = 0;
};

}  // namespace korvallo
