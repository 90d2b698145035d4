#pragma once
// Process-wide values that outlive screen changes (the game context, set-up choices).
// They hang off the App rather than C++ statics so that every test starts clean.

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace korvallo {

class ProcessValues {
  public:
    // The one instance of T for this process, made with T's defaults on first use.
    template <typename T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= values_.size()) {
            values_.resize(slot + 1);
        }
        std::unique_ptr<HolderBase>& held = values_[slot];
        if (held == nullptr) {
            held = std::make_unique<Holder<T>>();
        }
        return static_cast<Holder<T>&>(*held).value;
    }

    template <typename T>
    bool Has() const {
        const std::size_t slot = SlotOf<T>();
        return slot < values_.size() && values_[slot] != nullptr;
    }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T>
    struct Holder final : HolderBase {
        T value{};
    };

    // Each type's place in the list, handed out once per program as the type is first named,
    // so a value is found by indexing instead of hashing its type's name on every read.
    static std::size_t NextSlot() {
        static std::atomic<std::size_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    std::vector<std::unique_ptr<HolderBase>> values_;
};

}  // namespace korvallo
