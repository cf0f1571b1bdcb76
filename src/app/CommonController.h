#pragma once

#include <string>

/// Starts the game that the player has made up.
class CommonController {
public:
    static CommonController* getInstance();

    void onCustomGameSetupFinished(int rows, int columns, const std::string& phrase);

private:
    CommonController() = default;
};
