#pragma once
// Marks a modal panel (a dimmer with a card). One modal shows at a time: the one opened last
// is shown, the others that are still open are covered (they keep their state but draw
// nothing and take no touches) until it closes. A modal opened inside another one's tree
// leaves that one shown, since it draws as part of it.

#include <vector>

#include "platform/component.h"

namespace korvallo {

class ModalPanel : public Component {
  public:
    bool HasFrameCalls() const override { return false; }
    // Covered by a modal opened after it.
    bool Covered() const { return covered_; }

    void PrepareDraw(DrawContext& context) override;
    void PrepareHit(HitContext& context) override;
    const char* TypeName() const override { return "ModalPanel"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Covers every open modal but the last opened (and those it lies inside).
    static void Restack(const std::vector<ModalPanel*>& open);
    std::vector<ModalPanel*>& OpenModals();

    bool covered_ = false;
};

}  // namespace korvallo
