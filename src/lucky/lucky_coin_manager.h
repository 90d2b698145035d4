#pragma once
// Lucky Seven's stake: the steps up and down the ladder, the stored "LuckyDiceValue" and the
// labels of what each bet would return.

#include "platform/component.h"

namespace korvallo {

class Image;
class LuckyDiceControl;
class Text;

class LuckyCoinManager : public Component {
  public:
    int value = 500;
    int x2 = 1000;
    int x3 = 1500;
    Text* entryFeeTxt = nullptr;
    Text* upto6Txt = nullptr;
    Text* lucky7Txt = nullptr;
    Text* above8Txt = nullptr;
    Image* stakeChip = nullptr;               // may be null: the chip of the current stake
    LuckyDiceControl* diceControl = nullptr;  // may be null: the stake is fixed while rolling

    void OnPlusButtonClick();
    void OnMinusButtonClick();

    bool HasFrameCalls() const override { return false; }
    const char* TypeName() const override { return "LuckyCoinManager"; }

  protected:
    void OnEnable() override;

  private:
    void Step(int next);
    void ShowLabels();
};

}  // namespace korvallo
