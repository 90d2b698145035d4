/*
 * Gives a newly pressed finger the lowest number from 1 that no held finger uses; pressing a held
 * finger again returns its existing slot.
 */
#include "platform/sdl/finger_slots.h"

#include <set>

namespace korvallo {

int FingerSlots::Press(std::int64_t finger) {
    if (auto known = Find(finger))
        return *known;
    std::set<int> used;
    for (const auto& [id, slot] : ids_)
        used.insert(slot);
    // With slots 1 and 3 held, the next new finger gets 2.
    int slot = 1;
    while (used.count(slot))
        ++slot;
    ids_[finger] = slot;
    return slot;
}

std::optional<int> FingerSlots::Find(std::int64_t finger) const {
    auto it = ids_.find(finger);
    if (it == ids_.end())
        return std::nullopt;
    return it->second;
}

std::optional<int> FingerSlots::Release(std::int64_t finger) {
    auto slot = Find(finger);
    ids_.erase(finger);
    return slot;
}

}  // namespace korvallo
