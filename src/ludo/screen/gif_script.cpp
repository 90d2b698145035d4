#include "ludo/screen/gif_script.h"

#include <cmath>

#include "core/sound/audio_manager.h"
#include "ludo/screen/chat_controller.h"
#include "ludo/screen/chat_rules.h"
#include "platform/app.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/node.h"
#include "platform/widgets/image.h"

namespace korvallo {

namespace {

constexpr const char* kEndInvoke = "EndGif";
// A sticker starts small by its sender and grows as it flies.
constexpr float kStartScale = 0.45f;
// One loop of a sticker's frames, with a gentle breath over it so the motion reads smooth
// between the frames.
constexpr float kLoopSeconds = 0.6f;
constexpr float kBreath = 0.05f;
constexpr int kBreathKeys = 9;

}  // namespace

void AddStickerStates(Animator& animator) {
    for (int n = 0; n < stickers::kCount; ++n) {
        AnimationState state;
        state.name = std::string(stickers::kNames[static_cast<size_t>(n)]);
        for (int f = 0; f < stickers::kFrames; ++f) {
            state.frames.push_back(stickers::Frame(n, f));
        }
        state.framesPerSecond = static_cast<float>(stickers::kFrames) / kLoopSeconds;
        state.loop = true;
        for (int k = 0; k < kBreathKeys; ++k) {
            const float t = kLoopSeconds * static_cast<float>(k) / (kBreathKeys - 1);
            const float s = 1.0f + kBreath * std::sin(t / kLoopSeconds * 2.0f * 3.14159265f);
            state.scale.push_back({t, {s, s}});
        }
        animator.AddState(std::move(state));
    }
}

void StickerObject::EnableImage() {
    GetNode().SetActive(true);
}

void StickerObject::Send(int num) {
    if (!stickers::IsSticker(num)) {
        return;
    }
    Node& node = GetNode();
    Tween::Kill(node);
    CancelInvoke(kEndInvoke);
    IsPlayingGif = false;
    current_ = num;
    if (animator != nullptr) {
        animator->SetEnabled(false);
    }
    if (picture != nullptr) {
        picture->SetSprite(FirstImages[static_cast<size_t>(num)]);
    }
    node.SetPosition(StartingPosition);
    node.SetRotation(0.0f);
    node.SetScale(kStartScale);
    OnPlaced();
    Tween::MoveTo(node, FinalPosition, static_cast<float>(chat::kStickerFlightSeconds), easeType)
        .OnComplete([this, num] { Arrive(num); });
    Tween::ScaleTo(node, 1.0f, static_cast<float>(chat::kStickerFlightSeconds), easeType);
}

void StickerObject::Arrive(int num) {
    if (current_ != num) {
        return;
    }
    if (animator != nullptr) {
        animator->SetEnabled(true);
        animator->Play(std::string(stickers::kNames[static_cast<size_t>(num)]));
    }
    IsPlayingGif = true;
    Invoke(kEndInvoke, chat::kStickerPlaySeconds, [this] {
        IsPlayingGif = false;
        OnEnded();
    });
}

void GifScript::OnEnded() {
    GetNode().SetActive(false);
}

void OtherGifScript::Start() {
    SetOpacity(0.0f);
    if (InRemoteMatch(GetApp())) {
        StartTask(SendRandomGifs(), "OtherGifScript");
    }
}

void OtherGifScript::SetOpacity(float alpha) {
    if (picture != nullptr) {
        Color c = picture->GetColor();
        c.a = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        picture->SetColor(c);
    }
}

void OtherGifScript::OnPlaced() {
    SetOpacity(1.0f);
    if (AudioManager* sound = FindAudioManager(GetApp())) {
        sound->otherMessageSendplay();
    }
}

void OtherGifScript::OnEnded() {
    SetOpacity(0.0f);
}

Task OtherGifScript::SendRandomGifs() {
    for (;;) {
        const chat::OpponentStickerDraw draw = chat::DrawOpponentSticker(GetApp().Rand());
        co_await Wait(draw.waitSeconds);
        if (draw.sends) {
            randGifNum = draw.pick;
            GetApp().GetLog().Write(kLogPrefix + std::to_string(draw.pick));
            SendGif(draw.sticker);
        }
    }
}

void GifButton::Start() {
    // Every sticker can be sent in a match; the shop's unlocking does not apply here.
    if (lockMark != nullptr) {
        lockMark->SetActive(false);
    }
}

void GifButton::GifButtonPressed() {
    if (gifScript == nullptr) {
        return;
    }
    if (gifScript->IsPlayingGif) {
        GetApp().GetToasts().ShowPlatform(kWaitToast, true);
        return;
    }
    if (EmogiChatPanel != nullptr) {
        EmogiChatPanel->SetActive(false);
    }
    if (AudioManager* sound = FindAudioManager(GetApp())) {
        sound->MessageSendplay();
    }
    gifScript->EnableImage();
    gifScript->SendGif(GifNum);
}

}  // namespace korvallo
