#pragma once
// Process-wide values that outlive screen changes (the game context, set-up choices).
// They hang off the App rather than C++ statics so that every test starts clean.

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace korvallo {

class ProcessValues {
  public:
    // The one instance of T for this process, made with T's defaults on first use.
    template <typename T>
    T& Get() {
        auto it = values_.find(std::type_index(typeid(T)));
        if (it == values_.end()) {
            it = values_.emplace(std::type_index(typeid(T)), std::make_unique<Holder<T>>()).first;
        }
        return static_cast<Holder<T>&>(*it->second).value;
    }

    template <typename T>
    bool Has() const {
        return values_.count(std::type_index(typeid(T))) != 0;
    }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T>
    struct Holder final : HolderBase {
        T value{};
    };
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> values_;
};

}  // namespace korvallo
