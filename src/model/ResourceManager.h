#pragma once

#include "model/MainGameResource.h"

#include <string>
#include <vector>

inline constexpr int CATEGORY_LAND = 0;
inline constexpr int CATEGORY_SNOW = 1;

/// The game's content: the phrase of every checkpoint, the two themes of the game screen, and which theme is in use.
class ResourceManager {
public:
    static ResourceManager* getInstance();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    int getCurrentCategory() const { return currentCategory; }
    void setCurrentCategory(int category) { currentCategory = category; }
    const MainGameResource* getMainGame() const { return getMainGame(currentCategory); }
    const MainGameResource* getMainGame(int category) const { return &mainGames.at(category); }

    /// The phrase of checkpoint `index` + 1.
    std::string getText(int index) const;
    int textSize() const;

private:
    ResourceManager() { init(); }

    void init();
    void initLandCategory();
    void initSnowCategory();

    int currentCategory = CATEGORY_LAND;
    std::vector<MainGameResource> mainGames;
};
