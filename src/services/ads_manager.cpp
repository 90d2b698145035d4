#include "services/ads_manager.h"

#include "platform/app.h"
#include "platform/node.h"

namespace korvallo {

namespace {

// A holder that is about to be destroyed no longer counts.
Node* LiveHolder(App& app) {
    for (const auto& child : app.PersistentRoot().Children()) {
        if (child->Name() == AdsManager::kNodeName && !child->IsDestroyPending()) {
            return child.get();
        }
    }
    return nullptr;
}

}  // namespace

AdsManager* FindAdsManager(App& app) {
    Node* holder = LiveHolder(app);
    return holder != nullptr ? holder->GetComponent<AdsManager>() : nullptr;
}

AdsManager& EnsureAdsManager(App& app) {
    Node* holder = LiveHolder(app);
    if (holder == nullptr) {
        holder = &app.PersistentRoot().CreateChild(AdsManager::kNodeName);
    }
    if (auto* existing = holder->GetComponent<AdsManager>()) {
        return *existing;
    }
    return holder->AddComponent<AdsManager>();
}

AdsManager& AdsManagerRef::Get(App& app) {
    if (ads_ == nullptr || !life_.Alive()) {
        ads_ = &EnsureAdsManager(app);
        life_ = LivenessToken::Of(*ads_);
    }
    return *ads_;
}

}  // namespace korvallo
