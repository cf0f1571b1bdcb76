#include "engine/base/Strings.h"
#include "model/Board.h"
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "model/User.h"
#include "platform/BuildSettings.h"
#include "resources/SoundManager.h"
#include "stress/Stress.h"
#include "support/DatabaseFile.h"
#include "support/GameDriver.h"
#include "support/LogCapture.h"
#include "support/StoredCheckpoints.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <iostream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// What the victim has been seen to complete.
struct Witness {
    std::array<std::atomic<int>, NUMBER_OF_CHECKPOINTS + 1> scores;
    std::atomic<int> bananas;
    /// A victim has won for the first time.
    std::atomic<bool> firstWin;
    /// The present victim has won for the first time, and waits for the kill where the finish popup would wait.
    std::atomic<bool> waitsAfterFirstWin;
    /// Of the present victim.
    std::atomic<int> wins;
};

/// Skips the screens, so that nearly all of its time goes into saving.
[[noreturn]] void winForever(const std::string& folder, Witness& witness, bool waitAfterFirstWin) {
    const GameDriver game({.dataFolder = folder});
    MapManager* map = MapManager::getInstance();
    GameManager* manager = GameManager::getInstance();
    for (bool sound = false;; sound = !sound) {
        MapPoint* point = map->top();
        map->updateWhenSelected(point);
        manager->newGame(point);
        manager->executeFirstSelected();
        Board board;
        for (Square* square : board.getSquares()) {
            if (square->isValid()) {
                board.update(square);
            }
        }
        witness.scores[point->getIndex()] = manager->getScores();

        // The finish popup, which settles a first win, opens seconds after the win.
        if (User::getInstance()->isFirstWinning()) {
            witness.firstWin = true;
            witness.waitsAfterFirstWin = waitAfterFirstWin;
            while (waitAfterFirstWin) {
                pause();
            }
        }
        manager->updateWhenFirstWinning();
        SoundManager::getInstance()->setSoundOn(sound);
        User::getInstance()->setBananas(witness.bananas + 1);
        ++witness.bananas;
        ++witness.wins;
    }
}

/// Until the condition holds, or for a minute since `start`.
void waitUntil(Clock::time_point start, const std::function<bool()>& condition) {
    while (!condition() && Clock::now() - start < std::chrono::minutes(1)) {
        std::this_thread::yield();
    }
}

void checkNextStart(const std::string& folder, const Witness& witness) {
    const LogCapture log;
    GameDriver game({.dataFolder = folder});
    game.goToMap();
    require(log.errors().empty(), "the game complains: " + (log.errors().empty() ? "" : log.errors().front()));
    require(DatabaseFile(folder + "/save.db3").run("PRAGMA integrity_check") == std::vector<std::string>{"ok"},
            "the database is not sound");
    require(User::getInstance()->getBananas() >= witness.bananas, "a saved setting is missing");
    require(!witness.firstWin || GameDriver::records().getAchievements().contains(ACHIEVEMENT_FIRST_WIN_ID),
            "the first win's achievement is lost");

    const std::vector<StoredCheckpoint> rows = readStoredCheckpoints();
    for (int index = 1; index <= NUMBER_OF_CHECKPOINTS; ++index) {
        const bool kept =
            witness.scores[index] == 0 || (std::ssize(rows) >= std::min(index + 1, NUMBER_OF_CHECKPOINTS) &&
                                           rows[index - 1].scores >= witness.scores[index]);
        require(kept, engine::format("the win at checkpoint %d is missing", index));
    }
}

} // namespace

void killWhileSaving(const StressRun& run) {
    Witness& witness = makeShared<Witness>();
    const std::filesystem::path folder = run.folder / "data";
    // How long a start and two wins take on this machine. The first victim shows it; the others die within it.
    std::optional<Clock::duration> lifetime;
    int wins = 0;
    int killedInTransaction = 0;
    int killedAfterFirstWin = 0;

    for (int round = 0; round < run.count; ++round) {
        Dice dice(run.seed, round);
        // A kill between a first win and its finish popup needs a new player.
        const bool killAfterFirstWin = round > 0 && dice.oneIn(20);
        // The very first start writes the most, so it gets its share of the kills.
        if (round == 0 || killAfterFirstWin || witness.scores.back() != 0 || dice.oneIn(25)) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            new (&witness) Witness{};
        }
        witness.wins = 0;
        const Clock::time_point start = Clock::now();
        const pid_t victim = startChild([&] { winForever(folder, witness, killAfterFirstWin); });
        if (killAfterFirstWin) {
            waitUntil(start, [&] { return witness.waitsAfterFirstWin.load(); });
        } else if (lifetime) {
            std::this_thread::sleep_for(*lifetime * dice.upTo(1));
        } else {
            waitUntil(start, [&] { return witness.wins >= 2; });
            lifetime = Clock::now() - start;
        }
        kill(victim, SIGKILL);
        childSucceeds(victim);
        wins += witness.wins;
        killedInTransaction += exists(folder / "save.db3-journal") ? 1 : 0;
        killedAfterFirstWin += witness.waitsAfterFirstWin ? 1 : 0;
        witness.waitsAfterFirstWin = false;

        require(childSucceeds(startChild([&] { checkNextStart(folder, witness); })),
                "the start after kill " + std::to_string(round) + " failed");
    }
    require(wins > 0, "no victim got as far as a win");
    std::cout << run.count << " kills, " << killedInTransaction << " of them inside a transaction and "
              << killedAfterFirstWin << " between a first win and its finish popup; all " << wins
              << " completed wins were kept, and every first win's achievement.\n";
}
