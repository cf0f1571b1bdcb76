/*
 * Holds the fixed content of the game: a table of phrases, one for each checkpoint, and the images
 * and colours of the game screen's themes. The single instance builds its themes in its
 * constructor, on the first call of `getInstance`. After that only the current category changes,
 * and it serves as the position in `mainGames`.
 */
#include "model/ResourceManager.h"

#include "model/MapPoint.h"
#include "resources/Defines.h"

#include <array>

namespace {

// The odd spellings are deliberate: a phrase's length sets its board and its score.
constexpr std::array PHRASES{
    "LYNN",
    "CONOTOSS",
    "BEAUTIFUL",
    "PEACEFULLY",
    "IMMERSED LYN",
    "CONSTRUCTION",
    "EXTREMELY HARD",
    "SNOW GIANT HELPS",
    "MIRACULOUS MAGIC",
    "FAR AWAY NORTH POLE",
    "GIV RESPONSIBILITY",
    "JACK THE SMART MONKEY",
    "BROUGHT UP BY PRINCESS",
    "JACK WAS TRAINED IN ARMY",
    "WANDERING FOR MANY DAYSS",
    "FINALLY ARRIVE NORTH POLE",
    "NOT YET THE SNOW GIANT HOUSE",
    "PEOPLE DRINK AND PLAY GAMESS",
    "CHALLENGE THE SMARTEST PEOPL",
    "THIS GAMES CALLED KOVRELANDINE",
    "OPEN ALL BOXES WITH CHARACTERSS",
    "SOME BOXES ARE EMPTY NO CHARACTER",
    "FOR SNOW GIANT SECRET INFORMATION",
    "OUR JACK HAS TO SOLVE ALL OF THE GAMES",
    "BE A SIDEKICK AND HELP JACK SOLVE GAME",
    "GOT SNOW GIANT AND RETURN TO SAVE HOME",
};
// The array takes its size from the list, so adding or removing a phrase without changing
// `NUMBER_OF_CHECKPOINTS` stops the build.
static_assert(PHRASES.size() == NUMBER_OF_CHECKPOINTS);

} // namespace

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager instance;
    return &instance;
}

std::string ResourceManager::getText(int index) const {
    // Counts from 0, so checkpoint 1 has "LYNN" at index 0. An index of 26 or a negative one
    // throws `std::out_of_range`.
    return PHRASES.at(index);
}

int ResourceManager::textSize() const {
    return static_cast<int>(PHRASES.size());
}

void ResourceManager::init() {
    // The order sets the positions: land must become entry 0 and snow entry 1, to match
    // `CATEGORY_LAND` and `CATEGORY_SNOW`.
    initLandCategory();
    initSnowCategory();
}

void ResourceManager::initLandCategory() {
    // The reference is good only until the next `emplace_back`, which may move the entries.
    // `getMainGame` hands out pointers into the same vector, so no theme should be added after
    // construction.
    MainGameResource& theme = mainGames.emplace_back();
    theme.setBackground(Defines::id.mainBg);
    theme.setTopBg(Defines::id.mainTopBg);
    theme.setTopTree1(Defines::id.mainTreesTop1);
    theme.setTopTree2(Defines::id.mainTreesTop2);
    theme.setBottomBg(Defines::id.mainBotBg);
    theme.setTreeBottom(Defines::id.mainTreesBot);
    theme.setSquareNormal(Defines::id.mainSquareNormal);
    theme.setSquareActive(Defines::id.mainSquareActive);
    theme.setSquareDisable(Defines::id.mainSquareDisable);
    theme.setTextOutlineColor({52, 26, 7, engine::OPAQUE});
    theme.setTextColor({238, 202, 117});
    theme.setCharColor({186, 164, 114});
    theme.setQuestionColor({186, 164, 114});
}

void ResourceManager::initSnowCategory() {
    // Set every property that the land theme sets, since nothing is carried over from it.
    MainGameResource& theme = mainGames.emplace_back();
    theme.setBackground(Defines::id.snowBg);
    theme.setTopBg(Defines::id.snowTopBg);
    theme.setTopTree1(Defines::id.snowTreesTop1);
    theme.setTopTree2(Defines::id.snowTreesTop2);
    theme.setBottomBg(Defines::id.snowBotBg);
    theme.setTreeBottom(Defines::id.snowTreesBot);
    theme.setSquareNormal(Defines::id.snowSquareNormal);
    theme.setSquareActive(Defines::id.snowSquareActive);
    theme.setSquareDisable(Defines::id.snowSquareActive);
    theme.setTextOutlineColor({0, 102, 153, engine::OPAQUE});
    theme.setTextColor({102, 204, 255});
    theme.setCharColor({0, 102, 153});
    theme.setQuestionColor({181, 193, 211});
}
