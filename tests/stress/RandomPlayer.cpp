/*
 * Plays the whole game with random input in child processes and fails when a check after an event
 * does not hold. Each child builds one player, whose setup and moves come from dice seeded with
 * the run's seed and the session number. After every event the player checks the lives, the log
 * and the stored checkpoints, builds a frame and notes the places it has reached. The children add
 * to a tally in shared memory, which the parent reads once they have ended. The order of the dice
 * draws matters: an added or moved draw changes what follows in that session.
 */
#include "engine/base/Strings.h"
#include "engine/net/UrlOpener.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "platform/games/RecordsDialog.h"
#include "platform/social/LoginDialog.h"
#include "platform/social/ShareDialog.h"
#include "screens/popups/CustomGamePopup.h"
#include "screens/popups/FacebookPopup.h"
#include "screens/popups/FinishPopup.h"
#include "screens/popups/ProfilePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/SmallPopup.h"
#include "screens/popups/StoryPopup.h"
#include "screens/scenes/BoardLayer.h"
#include "screens/scenes/HomeLayer.h"
#include "screens/scenes/LoadingLayer.h"
#include "screens/scenes/MapLayer.h"
#include "screens/scenes/MapPointSprite.h"
#include "screens/scenes/SnowLayer.h"
#include "screens/scenes/SquareMenuItem.h"
#include "stress/Stress.h"
#include "support/GameDriver.h"
#include "support/LogCapture.h"
#include "support/StoredCheckpoints.h"

#include <algorithm>
#include <atomic>
#include <iostream>

using namespace engine;

namespace {

constexpr int EVENTS_PER_SESSION = 2500;
/// Every frame is built; this is how often one is also put through the real renderer.
constexpr int EVENTS_PER_SCREENSHOT = 500;
// Sessions take these in turn, so a run needs eight sessions to use them all.
constexpr Size FRAMES[]{{640, 960},  {320, 480},   {640, 1136},  {720, 1280},
                        {768, 1024}, {1080, 1920}, {1080, 2400}, {1280, 800}};
// Among them are characters of several bytes, and bytes that are not valid UTF-8.
constexpr const char* TEXTS[]{
    "moon", "Jack", "ab", " ", "0?", "é😀", "\xFF\xF0", "a phrase that is far too long for any board", "\t\n"};

using Layers = std::vector<Layer*>;

// Compares the exact type, so a layer of a class derived from `T` does not count, as it would with
// a dynamic_cast.
template <class T>
bool shows(const Layers& layers) {
    return std::ranges::any_of(layers, [](const Layer* layer) { return typeid(*layer) == typeid(T); });
}

/// Where the player must have been by the end of the run.
constexpr struct {
    const char* name;
    // Asked after each event until it first holds. Some places ignore the layers and ask a
    // singleton instead.
    bool (*isReached)(const Layers&);
} PLACES[]{
    {"loading", shows<LoadingLayer>},
    {"home", shows<HomeLayer>},
    {"map", shows<MapLayer>},
    {"land board", shows<MainGameLayer>},
    {"snow board", shows<SnowLayer>},
    {"custom board",
     [](const Layers& layers) { return shows<BoardLayer>(layers) && !GameManager::getInstance()->isCheckpointGame(); }},
    {"finish popup, won",
     [](const Layers& layers) { return shows<FinishPopup>(layers) && GameManager::getInstance()->isWon(); }},
    {"finish popup, lost",
     [](const Layers& layers) { return shows<FinishPopup>(layers) && GameManager::getInstance()->isLose(); }},
    {"custom game popup", shows<CustomGamePopup>},
    {"small popup", shows<SmallPopup>},
    {"reward popup", shows<FacebookPopup>},
    {"story popup", shows<StoryPopup>},
    {"setting popup", shows<SettingPopup>},
    {"profile popup", shows<ProfilePopup>},
    {"login dialog", shows<platform::LoginDialog>},
    {"share dialog", shows<platform::ShareDialog>},
    {"leaderboard", shows<platform::RecordsDialog>},
    {"no lives", [](const Layers&) { return User::getInstance()->getTotalLifes() == 0; }},
    {"quitting", [](const Layers&) { return Director::get().hasEnded(); }},
};

// Lies in shared memory, where several children add to it at once, hence the atomics. Sums do not
// depend on which child adds first.
struct Tally {
    /// In how many sessions each place was reached.
    std::array<std::atomic<int>, std::size(PLACES)> sessions;
    /// Of the frames after every event. The same seed must give the same sum.
    std::atomic<std::size_t> vertices;
};

// The session number picks the frame and the lives, so these are spread evenly; session 9 gets
// frame 9 % 8 = 1, which is 320 x 480. Lives run from 0 to FULL_LIFES. The dice give no checkpoint
// one time in three, and otherwise one from 2 to 26.
GameSetup setupFor(int session, Dice& dice) {
    return {.frameSize = FRAMES[session % std::size(FRAMES)],
            .checkpoint = dice.oneIn(3) ? std::nullopt : std::optional(2 + dice.below(25)),
            .lives = session % (User::FULL_LIFES + 1),
            .seed = static_cast<unsigned>(dice.below(1'000'000))};
}

/// One start of the game, played by someone with no patience and no plan.
class RandomPlayer {
public:
    // `setupFor` already draws from `dice`, so `dice` must be declared before `game`.
    RandomPlayer(unsigned seed, int session) : dice(seed, session), game(setupFor(session, dice)) {}

    void play(int events, Tally& tally) {
        std::array<bool, std::size(PLACES)> reached{};
        for (int event = 1; event <= events; ++event) {
            act();
            game.wait(0);
            check();
            const DrawList frame = Director::get().buildFrame();
            for (const DrawList::Batch& batch : frame.getBatches()) {
                tally.vertices += batch.vertices.size();
            }
            // A full session of 2500 events takes five screenshots; one of fewer than 500 takes
            // none.
            if (event % EVENTS_PER_SCREENSHOT == 0) {
                game.screenshot();
            }
            const Layers layers = GameDriver::findAll<Layer>();
            for (std::size_t place = 0; place < reached.size(); ++place) {
                // A place counts once per session, however often the player returns to it.
                if (!reached[place] && PLACES[place].isReached(layers)) {
                    reached[place] = true;
                    ++tally.sessions[place];
                }
            }
        }
    }

private:
    void act() {
        // The weights must add up to 100, the number of possible rolls, or a high roll would find
        // no habit.
        static constexpr std::pair<int, void (RandomPlayer::*)()> HABITS[]{
            {30, &RandomPlayer::tapButton}, {24, &RandomPlayer::wait},      {6, &RandomPlayer::tapAnywhere},
            {6, &RandomPlayer::doubleTap},  {8, &RandomPlayer::tapSquare},  {6, &RandomPlayer::tapCheckpoint},
            {3, &RandomPlayer::drag},       {3, &RandomPlayer::holdButton}, {2, &RandomPlayer::hitBack},
            {5, &RandomPlayer::type},       {2, &RandomPlayer::hitAnyKey},  {1, &RandomPlayer::goAway},
            {1, &RandomPlayer::setClock},   {3, &RandomPlayer::win}};
        int roll = dice.below(100);
        // Takes the weights off the roll until it drops below 0. A roll of 57 becomes 27, 3 and
        // then -3, which picks the third habit, `tapAnywhere`.
        const auto* habit = std::ranges::find_if(HABITS, [&](const auto& entry) { return (roll -= entry.first) < 0; });
        (this->*habit->second)();
    }

    void check() {
        require(User::getInstance()->getTotalLifes() >= 0, "lives are below 0");
        // The message is built even when the check passes, so `front()` must be kept from an empty
        // list here too.
        require(log.errors().empty(), "the game complains: " + (log.errors().empty() ? "" : log.errors().front()));
        const std::vector<StoredCheckpoint> now = readStoredCheckpoints();
        // Rows may be added but not vanish, and they are compared by position. At the first check
        // `stored` is empty, so anything passes.
        require(now.size() >= stored.size(), "a checkpoint is gone");
        for (std::size_t i = 0; i < stored.size(); ++i) {
            require(now[i].scores >= stored[i].scores && now[i].stars >= stored[i].stars,
                    format("checkpoint %zu was lowered", i + 1));
        }
        stored = now;
    }

    Vec2 anywhere() {
        // Values in braces are drawn from left to right, so x comes before y on every compiler.
        const Size screen = Director::get().getVisibleSize();
        return {dice.upTo(screen.width), dice.upTo(screen.height)};
    }

    /// The middle of one of the nodes that are on the screen, or else anywhere.
    template <class T>
    Vec2 onOneOf(std::vector<T*> nodes) {
        // `nodes` is the caller's list by value, so erasing here leaves the original alone.
        std::erase_if(nodes, [](const T* node) {
            return !Director::get().getVisibleRect().contains(node->getWorldBoundingBox().center());
        });
        return nodes.empty() ? anywhere() : dice.oneOf(nodes)->getWorldBoundingBox().center();
    }

    /// Mostly one of the topmost popup, if there is one.
    Vec2 onButton() {
        Node* top = GameDriver::find<platform::Dialog>();
        top = top != nullptr ? top : GameDriver::find<PopupLayer>();
        // One time in ten the buttons of the whole scene are candidates, even those beneath the
        // popup. The dice are rolled only if there is a dialog or popup.
        auto buttons =
            top != nullptr && !dice.oneIn(10) ? GameDriver::findAll<MenuItem>(top) : GameDriver::findAll<MenuItem>();
        // Squares are menu items too, but have a habit of their own in `tapSquare`.
        std::erase_if(buttons, [](MenuItem* item) {
            return !item->isEnabled() || dynamic_cast<SquareMenuItem*>(item) != nullptr;
        });
        return onOneOf(buttons);
    }

    void tapAnywhere() { game.tap(anywhere()); }
    void tapSquare() { game.tap(onOneOf(GameDriver::squares())); }
    void hitBack() { game.hitBack(); }
    // The + 1 makes Enter itself a possible key.
    void hitAnyKey() { game.hitKey(static_cast<KeyCode>(dice.below(static_cast<int>(KeyCode::Enter) + 1))); }
    void type() { game.type(dice.oneOf(TEXTS)); }
    void setClock() {
        // Moves by up to 1000 seconds either way, or one time in four by up to a billion, which is
        // about 31 years.
        game.moveWallClock(std::chrono::seconds((dice.below(2001) - 1000) * (dice.oneIn(4) ? 1'000'000 : 1)));
    }

    void tapButton() {
        game.tap(onButton());
        game.wait(dice.upTo(0.4F));
    }

    void doubleTap() {
        const Vec2 place = onButton();
        game.tap(place);
        game.wait(dice.oneIn(2) ? 0 : dice.upTo(0.12F));
        // Goes to the same point even if the first tap has changed what is there.
        game.tap(place);
    }

    void tapCheckpoint() {
        auto points = GameDriver::findAll<MapPointSprite>();
        std::erase_if(points, [](MapPointSprite* point) { return !point->isEnable(); });
        // With no enabled point this event does nothing. If there are some but none is on the
        // screen, the tap lands anywhere.
        if (!points.empty()) {
            game.tap(onOneOf(points));
            game.wait(dice.upTo(1.5F));
        }
    }

    void drag() {
        // Drawn in separate statements, since the order in which a call's arguments are evaluated
        // is not fixed.
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        game.drag(from, to, dice.upTo(0.3F));
    }

    /// Anything may happen while the finger is down.
    void holdButton() {
        game.press(dice.oneIn(3) ? anywhere() : onButton());
        dice.oneIn(4) ? hitBack() : wait();
        dice.oneIn(2) ? game.cancelTouch() : game.release();
    }

    void wait() {
        // Only where there are squares, one wait in fifteen lasts 105 seconds. Of the others, one
        // in five may take up to 3.5 seconds and the rest up to 0.5.
        const bool untilTimeIsUp = !GameDriver::squares().empty() && dice.oneIn(15);
        game.wait(untilTimeIsUp ? 105 : dice.upTo(dice.oneIn(5) ? 3.5F : 0.5F));
    }

    void goAway() {
        game.enterBackground();
        game.wait(dice.upTo(700));
        game.enterForeground();
    }

    /// Only on a board that nothing covers, where the squares stay put while they are tapped.
    void win() {
        if (GameDriver::find<PopupLayer>() == nullptr && GameDriver::find<platform::Dialog>() == nullptr) {
            // The centres are collected before the first tap, so that the taps do not depend on
            // nodes which a tap may change.
            std::vector<Vec2> places;
            for (const Node* square : GameDriver::characterSquares()) {
                places.push_back(square->getWorldBoundingBox().center());
            }
            std::ranges::for_each(places, [this](Vec2 place) { game.tap(place); });
            game.wait(dice.upTo(5));
        }
    }

    Dice dice;
    LogCapture log;
    GameDriver game;
    // As of the last check, which the next one must not fall below.
    std::vector<StoredCheckpoint> stored;
};

} // namespace

void playAtRandom(const StressRun& run) {
    Tally& tally = makeShared<Tally>();
    // Rounds up: 6000 events make three sessions, of 2500, 2500 and 1000 events.
    const int sessions = (run.count + EVENTS_PER_SESSION - 1) / EVENTS_PER_SESSION;
    runChildren(sessions, [&](int session) {
        // Takes the place of the real launcher in this child, and reports each address as opened
        // without opening it.
        UrlOpener::setLauncher([](const std::string&) { return true; });
        RandomPlayer(run.seed, session)
            .play(std::min(EVENTS_PER_SESSION, run.count - session * EVENTS_PER_SESSION), tally);
    });

    std::cout << run.count << " events in " << sessions << " starts of the game (checksum " << tally.vertices
              << "). Reached:\n";
    for (std::size_t place = 0; place < std::size(PLACES); ++place) {
        std::cout << format("  %-20s in %d\n", PLACES[place].name, tally.sessions[place].load());
    }
    // A run with too few events can fail here although the game did nothing wrong.
    require(std::ranges::all_of(tally.sessions, [](int count) { return count > 0; }), "not every place was reached");
}
