/*
 * Builds a modal with two rows of six bars and fills them from the stored counts of each die face.
 * BuildDiceStatsPanel creates the widgets and leaves the panel hidden; when it is enabled, Refresh
 * reads the counts again, rescales the bars and rewords the totals and verdicts. Both halves must
 * agree on the row order, with the player's own rolls first, and on where a bar's bottom edge
 * lies, since Refresh works that edge out from the bar's current layout.
 */
#include "profile/dice_stats_panel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/counters.h"
#include "core/number_format.h"
#include "core/store_keys.h"
#include "core/ui/ui_kit.h"
#include "ludo/rules/dice_statistics.h"
#include "platform/app.h"
#include "platform/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/rounded_rect.h"
#include "platform/widgets/text.h"

namespace korvallo {

namespace {

constexpr Color kMuted{0x6B, 0x70, 0x90, 0xFF};
constexpr Color kTile{0xDD, 0xE3, 0xF2, 0xFF};
constexpr std::array<Color, 2> kBarColour = {Color{0x2F, 0x7D, 0xE1, 0xFF},
                                             Color{0xE8, 0x45, 0x3C, 0xFF}};
constexpr float kBarWidth = 96.0f;
constexpr float kBarMaxHeight = 170.0f;
constexpr float kBarMinHeight = 8.0f;
// Bar centres run from 115 to 115 + 142 * 5 = 825; their middle, 470, is also the middle of the
// 940-wide card.
constexpr float kFirstColumn = 115.0f;
constexpr float kColumnStep = 142.0f;

Text& Ink(Node& parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
          int fontSize, Color colour = ui::kInk) {
    Text& label = ui::AddText(parent, name, text, centre, size, fontSize, colour);
    label.SetOutline(0.0f);
    label.SetBestFit(true, 28);
    return label;
}

std::string Figures(const ludo::ChiSquare& test) {
    char line[96];
    std::snprintf(line, sizeof line, "chi-square %.2f, p = %.3f", test.statistic, test.pValue);
    return line;
}

// One row: a caption with the total, six bars over the faces, the verdict below.
DiceStatsPanel::Row BuildRow(Node& card, int index, const std::string& caption, float top) {
    DiceStatsPanel::Row row;
    // The index picks the name prefix and the bar colour; kBarColour has two entries, so only 0
    // and 1 are valid.
    const std::string prefix = index == 0 ? "Mine" : "Others";
    Text& title = Ink(card, prefix + "Caption", caption, {470.0f, top}, {820.0f, 56.0f}, 40);
    title.SetAlignment(HAlign::kLeft, VAlign::kMiddle);
    row.total = &Ink(card, prefix + "Total", "0 rolls", {470.0f, top}, {820.0f, 56.0f}, 36, kMuted);
    row.total->SetAlignment(HAlign::kRight, VAlign::kMiddle);
    // The parts below the caption are placed from this line. With top 305 it is 555, so the
    // verdict centres on 690 and its box ends at 738, just above the second row's caption box at
    // 742.
    const float barsBottom = top + 80.0f + kBarMaxHeight;
    for (int face = 0; face < 6; ++face) {
        const float x = kFirstColumn + kColumnStep * static_cast<float>(face);
        // Centred half its height above the base line, so its bottom edge starts exactly on it;
        // Refresh keeps that edge.
        Node& bar = ui::Child(card, prefix + "Bar" + std::to_string(face + 1),
                              {x, barsBottom - kBarMinHeight / 2.0f}, {kBarWidth, kBarMinHeight});
        bar.AddComponent<RoundedRect>(kBarColour[index], 16.0f);
        row.bars[face] = &bar;
        row.counts[face] = &Ink(card, prefix + "Count" + std::to_string(face + 1), "0",
                                {x, barsBottom - kBarMinHeight - 24.0f}, {130.0f, 40.0f}, 30);
        Node& tile = ui::Child(card, prefix + "Face" + std::to_string(face + 1),
                               {x, barsBottom + 44.0f}, {76.0f, 76.0f});
        tile.AddComponent<RoundedRect>(kTile, 18.0f);
        Ink(tile, "Label", std::to_string(face + 1), {38.0f, 38.0f}, {60.0f, 60.0f}, 44);
    }
    row.verdict =
        &Ink(card, prefix + "Verdict", "", {470.0f, barsBottom + 135.0f}, {820.0f, 96.0f}, 30);
    row.verdict->SetWrap(true);
    return row;
}

}  // namespace

void DiceStatsPanel::OnEnable() {
    Refresh();
}

void DiceStatsPanel::Refresh() {
    const SettingsStore& store = Store();
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& keys = r == 0 ? keys::kDiceFacesMine : keys::kDiceFacesOthers;
        ludo::FaceCounts counts{};
        for (size_t face = 0; face < counts.size(); ++face) {
            counts[face] = ReadCount(store, keys[face]);
        }
        // Each row scales to its own highest count, so heights compare faces within a row, not
        // across rows. The floor of 1 avoids dividing by zero when nothing was rolled.
        const std::int64_t most =
            std::max<std::int64_t>(1, *std::max_element(counts.begin(), counts.end()));
        Row& row = rows[r];
        for (size_t face = 0; face < counts.size(); ++face) {
            Node* bar = row.bars[face];
            if (bar == nullptr) {
                continue;
            }
            // Bars stand on one line: the bottom edge stays, the top follows the count.
            const float height =
                std::max(kBarMinHeight, kBarMaxHeight * static_cast<float>(counts[face]) /
                                            static_cast<float>(most));
            // With a highest count of 20, a count of 10 gives a height of 170 * 10 / 20 = 85, and
            // a count of 0 gives the minimum of 8.
            Layout& layout = bar->GetLayout();
            // Must be read before the size changes. The position is the bar's centre, so growing
            // from 8 to 85 on a bottom of 555 moves it from 551 to 512.5.
            const float bottom = layout.position.y + layout.size.y / 2.0f;
            layout.size.y = height;
            layout.position.y = bottom - height / 2.0f;
            if (Text* count = row.counts[face]) {
                count->SetText(FormatFullNumber(static_cast<int>(counts[face])));
                // The same 24 above the bar's top as in BuildRow, so the number rides on its bar.
                count->GetNode().GetLayout().position.y = bottom - height - 24.0f;
            }
        }
        const ludo::ChiSquare test = ludo::ChiSquareOfFaces(counts);
        if (row.total != nullptr) {
            row.total->SetText(FormatFullNumber(SaturatingCount(test.rolls)) + " rolls");
        }
        if (row.verdict != nullptr) {
            const ludo::DiceVerdict verdict = ludo::VerdictOf(test);
            std::string text = ludo::VerdictText(verdict);
            // With too few rolls the verdict stands alone, without the test's figures.
            if (verdict != ludo::DiceVerdict::kTooFewRolls) {
                text += " (" + Figures(test) + ")";
            }
            row.verdict->SetText(text);
        }
    }
}

Node& BuildDiceStatsPanel(Node& overlay) {
    Node& card = ui::AddModal(overlay, "DiceStatsPanel", {540.0f, 970.0f}, {940.0f, 1460.0f},
                              "Dice Statistics");
    // The component goes on the card's parent, the node that is hidden and shown, so showing it
    // again runs OnEnable and brings the numbers up to date.
    Node& panel = *card.Parent();
    DiceStatsPanel& stats = panel.AddComponent<DiceStatsPanel>();
    Text& about = Ink(card, "About",
                      "Every face of every Ludo roll you played. Fair dice show each face about "
                      "equally often.",
                      {470.0f, 215.0f}, {820.0f, 100.0f}, 32, kMuted);
    about.SetWrap(true);
    stats.rows[0] = BuildRow(card, 0, "Your rolls", 305.0f);
    stats.rows[1] = BuildRow(card, 1, "Other seats' rolls", 770.0f);
    Button& close = ui::AddButton(card, "CloseButton", "ui/button_green", "OK", {470.0f, 1285.0f},
                                  {360.0f, 120.0f}, 52);
    close.SetHandler("Hide(DiceStatsPanel)", [&panel] { panel.SetActive(false); });
    panel.SetActive(false);
    return panel;
}

}  // namespace korvallo
