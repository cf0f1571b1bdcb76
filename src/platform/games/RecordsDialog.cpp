#include "platform/games/RecordsDialog.h"

#include "engine/base/Strings.h"
#include "platform/BuildSettings.h"
#include "platform/dialogs/DialogTheme.h"

#include <array>
#include <ctime>

using namespace engine;

namespace platform {

struct RecordsDialog::AchievementsLayout {
    float headingY;
    float firstRowY;
    float rowHeight;
    float starSize;
    float textX;
    float textSize;
};

namespace {

struct Achievement {
    const char* id;
    const char* task;
};

constexpr std::array<Achievement, 6> ACHIEVEMENTS{{{ACHIEVEMENT_FIRST_WIN_ID, "Win your first puzzle"},
                                                   {ACHIEVEMENT_POINT_5_ID, "Win checkpoint 5"},
                                                   {ACHIEVEMENT_POINT_10_ID, "Win checkpoint 10"},
                                                   {ACHIEVEMENT_POINT_15_ID, "Win checkpoint 15"},
                                                   {ACHIEVEMENT_POINT_20_ID, "Win checkpoint 20"},
                                                   {ACHIEVEMENT_POINT_26_ID, "Win checkpoint 26"}}};

constexpr Rgb INK{74, 40, 16};
constexpr Rgb FAINT_INK{146, 114, 78};
constexpr Rgb HEADING_INK{184, 52, 34};
constexpr Rgba STRIPE_COLOR{196, 142, 70, 44};
constexpr std::uint8_t EMPTY_STAR_OPACITY = 80;

constexpr float LEFT = 32;
constexpr float RIGHT = 222;
constexpr float STRIPE_WIDTH = 206;
constexpr float HEADING_SIZE = 15;
constexpr float FOOT_RULE_Y = 50;

constexpr float SCORES_HEADING_Y = 334;
constexpr float FIRST_SCORE_Y = 312;
constexpr float SCORE_ROW_HEIGHT = 20;
constexpr float SCORE_X = 54;
constexpr float SCORE_SIZE = 14;
constexpr float DATE_SIZE = 10;

/// Empty for a time that is in no year.
std::string dateOf(std::time_t time) {
    std::tm date{};
    std::array<char, sizeof "31 Dec 9999"> text{};
    const bool known =
        localtime_r(&time, &date) != nullptr && std::strftime(text.data(), text.size(), "%e %b %Y", &date) > 0;
    return known ? text.data() : "";
}

} // namespace

RecordsDialog::RecordsDialog(const PlayerRecords& records, const std::optional<std::string>& leaderboard) {
    constexpr AchievementsLayout BELOW_SCORES{
        .headingY = 203, .firstRowY = 180, .rowHeight = 22, .starSize = 19, .textX = 58, .textSize = 13};
    constexpr AchievementsLayout WHOLE_PAGE{
        .headingY = 332, .firstRowY = 295, .rowHeight = 43, .starSize = 33, .textX = 73, .textSize = 14};

    buildPage(leaderboard ? "Leaderboard" : "Achievements");
    if (leaderboard) {
        addScores(records.getScores(*leaderboard));
    }
    addAchievements(records.getAchievements(), leaderboard ? BELOW_SCORES : WHOLE_PAGE);
    addRule(FOOT_RULE_Y);
}

void RecordsDialog::addScores(const std::vector<PlayerRecords::Score>& scores) {
    addText("Your best scores", {Face::Display, HEADING_SIZE, HEADING_INK}, middle(SCORES_HEADING_Y));
    for (std::size_t row = 0; row < PlayerRecords::SCORES_KEPT; ++row) {
        const float y = FIRST_SCORE_Y - static_cast<float>(row) * SCORE_ROW_HEIGHT;
        const TextStyle style{Face::Display, SCORE_SIZE, row < scores.size() ? INK : FAINT_INK};
        const TextStyle smallPrint{Face::Text, DATE_SIZE, FAINT_INK};
        if (row % 2 == 0) {
            addStripe(y, SCORE_ROW_HEIGHT);
        }
        addText(format("%zu.", row + 1), style, {LEFT, y}, anchor::LEFT);
        if (row < scores.size()) {
            addText(withThousandsSeparators(scores[row].points), style, {SCORE_X, y}, anchor::LEFT);
            addText(dateOf(scores[row].time), smallPrint, {RIGHT, y}, anchor::RIGHT);
        } else if (row == 0) {
            addText("Win a puzzle to set a score", smallPrint, {SCORE_X, y}, anchor::LEFT);
        }
    }
}

void RecordsDialog::addAchievements(const std::set<std::string>& unlocked, const AchievementsLayout& layout) {
    const DialogTheme& theme = DialogTheme::current();
    int count = 0;
    for (std::size_t row = 0; row < ACHIEVEMENTS.size(); ++row) {
        const float y = layout.firstRowY - static_cast<float>(row) * layout.rowHeight;
        const bool earned = unlocked.contains(ACHIEVEMENTS[row].id);
        count += earned ? 1 : 0;
        if (row % 2 == 0) {
            addStripe(y, layout.rowHeight);
        }
        Sprite* star = createPicture(earned ? theme.star : theme.emptyStar, {layout.starSize, layout.starSize});
        star->setOpacity(earned ? OPAQUE : EMPTY_STAR_OPACITY);
        star->setAnchorPoint(anchor::LEFT);
        add(star, {LEFT, y});
        addText(ACHIEVEMENTS[row].task, {Face::Display, layout.textSize, earned ? INK : FAINT_INK}, {layout.textX, y},
                anchor::LEFT);
    }
    addText(format("%d of %zu achievements", count, ACHIEVEMENTS.size()), {Face::Display, HEADING_SIZE, HEADING_INK},
            middle(layout.headingY));
}

void RecordsDialog::addStripe(float y, float height) {
    Sprite* stripe = Sprite::create();
    stripe->setContentSize({STRIPE_WIDTH, height});
    stripe->setColor(STRIPE_COLOR.rgb());
    stripe->setOpacity(STRIPE_COLOR.a);
    add(stripe, middle(y));
}

} // namespace platform
