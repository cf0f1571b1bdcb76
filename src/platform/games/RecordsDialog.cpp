/*
 * Builds the records screen once, in the constructor, so an open screen does not follow later
 * changes. Given a leaderboard, it shows the best scores with a row of achievement stars below;
 * without one, it lists each achievement with its task. A note for signed-out players and two
 * request buttons can follow beneath. A pressed button stores its request and closes the dialog,
 * after which the opener reads it with `getRequest`.
 */
#include "platform/games/RecordsDialog.h"

#include "engine/base/Strings.h"
#include "platform/BuildSettings.h"
#include "platform/dialogs/DialogTheme.h"

#include <algorithm>
#include <array>
#include <ctime>

using namespace engine;

namespace platform {

namespace {

// The id is looked up among the unlocked ones, so it must match the text passed to `Unlock`
// exactly.
struct Achievement {
    const char* id;
    const char* task;
};

// This order is that of the list rows and of the stars, and the size gives the total in the count.
// The layout is cut for six: a seventh row would be centred at 295 - 6 * 32 = 103, running into
// the signed-out note at 112.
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

// Larger y is higher up. Five rows of 20 have their centres at 312 down to 232, so the last ends
// at 222, above the achievement count at 200.
constexpr float SCORES_HEADING_Y = 334;
constexpr float FIRST_SCORE_Y = 312;
constexpr float SCORE_ROW_HEIGHT = 20;
constexpr float SCORE_X = 54;
constexpr float SCORE_SIZE = 14;
constexpr float DATE_SIZE = 10;

// Used when no leaderboard is shown. Six rows of 32 run from 295 down to 135, and the last ends at
// 119, just above the signed-out note.
constexpr float LIST_HEADING_Y = 332;
constexpr float FIRST_ACHIEVEMENT_Y = 295;
constexpr float ACHIEVEMENT_ROW_HEIGHT = 32;
constexpr float ACHIEVEMENT_STAR_SIZE = 28;
constexpr float ACHIEVEMENT_X = 70;
constexpr float ACHIEVEMENT_SIZE = 14;

// The count and its stars fill the space below the scores, on the leaderboard screen only.
constexpr float COUNT_Y = 200;
constexpr float COUNT_STARS_Y = 168;
constexpr float COUNT_STAR_SIZE = 26;
constexpr float COUNT_STAR_SPACING = 32;

constexpr float SIGNED_OUT_Y = 112;
constexpr float SIGNED_OUT_SIZE = 12;
constexpr float REQUEST_Y = 84;
// The distance of each button from the middle, which puts the two 90 apart.
constexpr float REQUEST_FROM_MIDDLE = 45;
constexpr float REQUEST_CAPTION_Y = 56;
constexpr float REQUEST_CAPTION_SIZE = 12;

/// Empty for a time that is in no year.
std::string dateOf(std::time_t time) {
    std::tm date{};
    // Just large enough for a four-digit year and the terminator. A longer date does not fit,
    // `strftime` then returns 0, and the result is empty.
    std::array<char, sizeof "31 Dec 9999"> text{};
    const bool known =
        localtime_r(&time, &date) != nullptr && std::strftime(text.data(), text.size(), "%e %b %Y", &date) > 0;
    return known ? text.data() : "";
}

} // namespace

RecordsDialog::RecordsDialog(const PlayerRecords& records, const std::optional<std::string>& leaderboard, bool signedIn,
                             bool withRequests) {
    buildPage(leaderboard ? "Leaderboard" : "Achievements");
    if (leaderboard) {
        addScores(records.getScores(*leaderboard));
        addAchievementStars(records.getAchievements());
    } else {
        addAchievementList(records.getAchievements());
    }
    // Tells the player why new results will not appear: the services drop changes while signed
    // out.
    if (!signedIn) {
        addText("Signed out: nothing new is kept", {Face::Display, SIGNED_OUT_SIZE, HEADING_INK}, middle(SIGNED_OUT_Y));
    }
    if (withRequests) {
        addRequests(signedIn, leaderboard.has_value());
    }
}

MenuItem* RecordsDialog::getRequestButton(PlayerRequest which) const {
    // Finds nothing when the screen was built without buttons, or when it offers the opposite
    // request, such as signing in instead of out.
    const auto found = std::ranges::find(requestButtons, which, &std::pair<PlayerRequest, MenuItem*>::first);
    return found == requestButtons.end() ? nullptr : found->second;
}

void RecordsDialog::addScores(const std::vector<PlayerRecords::Score>& scores) {
    addText("Your best scores", {Face::Display, HEADING_SIZE, HEADING_INK}, middle(SCORES_HEADING_Y));
    // All five rows are drawn however few scores there are; the unused ones show just a faint
    // number.
    for (std::size_t row = 0; row < PlayerRecords::SCORES_KEPT; ++row) {
        // Row 0 lies at 312 and row 4 at 312 - 4 * 20 = 232.
        const float y = FIRST_SCORE_Y - static_cast<float>(row) * SCORE_ROW_HEIGHT;
        const TextStyle style{Face::Display, SCORE_SIZE, row < scores.size() ? INK : FAINT_INK};
        const TextStyle smallPrint{Face::Text, DATE_SIZE, FAINT_INK};
        // Rows 0, 2 and 4 get a stripe, so the first and the last both have one.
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

void RecordsDialog::addAchievementList(const std::set<std::string>& unlocked) {
    for (std::size_t row = 0; row < ACHIEVEMENTS.size(); ++row) {
        const float y = FIRST_ACHIEVEMENT_Y - static_cast<float>(row) * ACHIEVEMENT_ROW_HEIGHT;
        // Unearned tasks are listed too, faint and with an empty star, so the player sees what is
        // left to do.
        const bool earned = unlocked.contains(ACHIEVEMENTS[row].id);
        if (row % 2 == 0) {
            addStripe(y, ACHIEVEMENT_ROW_HEIGHT);
        }
        addStar(earned, ACHIEVEMENT_STAR_SIZE, {LEFT, y}, anchor::LEFT);
        addText(ACHIEVEMENTS[row].task, {Face::Display, ACHIEVEMENT_SIZE, earned ? INK : FAINT_INK}, {ACHIEVEMENT_X, y},
                anchor::LEFT);
    }
    addAchievementCount(unlocked, LIST_HEADING_Y);
}

void RecordsDialog::addAchievementStars(const std::set<std::string>& unlocked) {
    addAchievementCount(unlocked, COUNT_Y);
    // Centres the row of stars: six have five gaps, so the first lies 32 * 5 / 2 = 80 left of the
    // middle and the last 80 right of it.
    const float first = middle(0).x - COUNT_STAR_SPACING * static_cast<float>(ACHIEVEMENTS.size() - 1) / 2;
    for (std::size_t place = 0; place < ACHIEVEMENTS.size(); ++place) {
        addStar(unlocked.contains(ACHIEVEMENTS[place].id), COUNT_STAR_SIZE,
                {first + COUNT_STAR_SPACING * static_cast<float>(place), COUNT_STARS_Y});
    }
}

void RecordsDialog::addAchievementCount(const std::set<std::string>& unlocked, float y) {
    // Counts the table's entries and not the size of the set, so an id that the table lacks cannot
    // push the count above the total.
    const auto earned =
        std::ranges::count_if(ACHIEVEMENTS, [&](const Achievement& each) { return unlocked.contains(each.id); });
    addText(format("%td of %zu achievements", earned, ACHIEVEMENTS.size()), {Face::Display, HEADING_SIZE, HEADING_INK},
            middle(y));
}

void RecordsDialog::addStar(bool earned, float size, Vec2 position, Vec2 anchorPoint) {
    const DialogTheme& theme = DialogTheme::current();
    // An empty star differs in both picture and opacity, 80 against opaque.
    Sprite* star = createPicture(earned ? theme.star : theme.emptyStar, {size, size});
    star->setOpacity(earned ? OPAQUE : EMPTY_STAR_OPACITY);
    star->setAnchorPoint(anchorPoint);
    add(star, position);
}

void RecordsDialog::addRequests(bool signedIn, bool onLeaderboard) {
    const DialogTheme& theme = DialogTheme::current();
    const float otherX = middle(0).x - REQUEST_FROM_MIDDLE;
    // Offers the screen that is not being shown. It must be the button added last when
    // `setEnabled` is called below, because that call picks it with `back()`.
    if (onLeaderboard) {
        addRequest(PlayerRequest::ShowAchievements, theme.star, "Achievements", otherX);
    } else {
        addRequest(PlayerRequest::ShowLeaderboards, theme.leaderboardButton, "Leaderboards", otherX);
    }
    // The other screen is shown only to a player who is signed in.
    requestButtons.back().second->setEnabled(signedIn);
    // The account button is added after that call and stays enabled either way, so a signed-out
    // player can still sign in from here.
    const float accountX = middle(0).x + REQUEST_FROM_MIDDLE;
    if (signedIn) {
        addRequest(PlayerRequest::SignOut, theme.playerButton, "Sign out", accountX);
    } else {
        addRequest(PlayerRequest::SignIn, theme.playerButton, "Sign in", accountX);
    }
}

void RecordsDialog::addRequest(PlayerRequest which, const std::string& picture, const std::string& caption, float x) {
    MenuItem* button = addButton(picture, {x, REQUEST_Y}, [this, which] {
        // Stored before closing, because the callback given to `open` reads the request once the
        // dialog ends.
        request = which;
        close(Outcome::Accepted);
    });
    // Kept beside its request, so that `getRequestButton` can find it and `addRequests` can
    // disable it.
    requestButtons.emplace_back(which, button);
    addText(caption, {Face::Display, REQUEST_CAPTION_SIZE, INK}, {x, REQUEST_CAPTION_Y});
}

void RecordsDialog::addStripe(float y, float height) {
    Sprite* stripe = Sprite::create();
    // The stripe has no picture of its own, so its size, colour and opacity are all set by hand.
    // It is centred on y, reaching half its height above and below.
    stripe->setContentSize({STRIPE_WIDTH, height});
    stripe->setColor(STRIPE_COLOR.rgb());
    stripe->setOpacity(STRIPE_COLOR.a);
    add(stripe, middle(y));
}

} // namespace platform
