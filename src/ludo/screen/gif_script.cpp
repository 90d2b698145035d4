#include "ludo/screen/gif_script.h"

#include <array>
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
constexpr float kPi = 3.14159265f;
// Keys per loop: the animator draws straight lines between them, so this many keep a
// sine's curve smooth.
constexpr int kKeys = 17;

// How one sticker moves while it plays, as waves over its loop: a sway (degrees), a
// squash-and-stretch (share of its size), a bounce (pixels up) and a spin (turns a loop).
// Moved by the game every frame rather than drawn frame by frame, the stickers stay smooth
// at any frame rate and cost the install one picture each.
struct Motion {
    float loopSeconds;
    float swayDegrees;
    float squash;
    float bounce;
    float spins;
};

// By sticker number, in the order of the names.
constexpr std::array<Motion, stickers::kCount> kMotions{{
    {0.9f, 0.0f, 0.06f, 60.0f, 1.0f},   // Ball: rolls and bounces
    {1.0f, 9.0f, 0.0f, 0.0f, 0.0f},     // Beer: raised in a toast
    {0.8f, 12.0f, 0.03f, 0.0f, 0.0f},   // Egg: wobbles
    {0.5f, 3.0f, 0.08f, 0.0f, 0.0f},    // Fire: flickers
    {0.6f, 0.0f, 0.12f, 0.0f, 0.0f},    // Heart: beats
    {1.0f, 7.0f, 0.04f, 10.0f, 0.0f},   // Kiss 1
    {0.9f, 6.0f, 0.05f, 14.0f, 0.0f},   // Kiss 2
    {0.8f, 8.0f, 0.06f, 18.0f, 0.0f},   // Kiss 3
    {0.45f, 6.0f, 0.05f, 24.0f, 0.0f},  // Laughing: shakes with laughter
    {0.8f, 12.0f, 0.04f, 16.0f, 0.0f},  // Music: sways to the beat
    {1.2f, 6.0f, 0.0f, 0.0f, 0.0f},     // Rose: offered gently
    {0.9f, 0.0f, 0.07f, 8.0f, 0.0f},    // Smiling
    {1.4f, 5.0f, 0.0f, 8.0f, 0.0f},     // Thinking: ponders
    {0.7f, 0.0f, 0.1f, 12.0f, 0.0f},    // Tomato: squishes
}};

AnimationState StickerState(int n) {
    const Motion& m = kMotions[static_cast<size_t>(n)];
    AnimationState state;
    state.name = std::string(stickers::kNames[static_cast<size_t>(n)]);
    state.frames.push_back(stickers::FirstFrame(n));
    state.loop = true;
    state.scale.reserve(kKeys);
    state.rotation.reserve(kKeys);
    state.offset.reserve(kKeys);
    for (int k = 0; k < kKeys; ++k) {
        const float phase = static_cast<float>(k) / (kKeys - 1);
        const float t = m.loopSeconds * phase;
        const float wave = std::sin(phase * 2.0f * kPi);
        // Squash and stretch at twice the sway's beat: wide as it lands, tall as it rises.
        const float squash = m.squash * std::cos(phase * 4.0f * kPi);
        state.scale.push_back({t, {1.0f + squash, 1.0f - squash}});
        state.rotation.push_back({t, m.swayDegrees * wave + 360.0f * m.spins * phase});
        state.offset.push_back({t, {0.0f, -m.bounce * std::abs(wave)}});
    }
    return state;
}

}  // namespace

void AddStickerStates(Animator& animator) {
    for (int n = 0; n < stickers::kCount; ++n) {
        animator.AddState(StickerState(n));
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
        // A sticker that has played stands still where it landed, so a faded one asks the
        // window for no more frames.
        if (animator != nullptr) {
            animator->SetEnabled(false);
        }
        Node& node = GetNode();
        node.SetPosition(FinalPosition);
        node.SetScale(1.0f);
        node.SetRotation(0.0f);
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
        const chat::OpponentStickerDraw draw = chat::DrawOpponentSticker(Rand());
        co_await Wait(draw.waitSeconds);
        if (draw.sends) {
            randGifNum = draw.pick;
            GetLog().Write(kLogPrefix + std::to_string(draw.pick));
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
        GetToasts().ShowPlatform(kWaitToast, true);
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
