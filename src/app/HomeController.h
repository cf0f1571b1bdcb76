#pragma once

class HomeLayer;

/// Shows the home screen, and passes "play" on to it from wherever it is pressed.
class HomeController {
public:
    static HomeController* getInstance();

    void showHomeView();
    /// Does nothing unless the home screen is showing.
    void onPlaySelected();
    void onViewClosed(const HomeLayer* view);

private:
    HomeController() = default;

    HomeLayer* homeLayer = nullptr;
};
