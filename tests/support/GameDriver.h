#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "platform/games/PlayerRecords.h"
#include "support/EngineDriver.h"
#include "support/GameSetup.h"
#include "support/RecordingAudio.h"
#include "support/TemporaryDataFolder.h"

#include <stdexcept>
#include <typeinfo>

class MapPointSprite;
class SquareMenuItem;

/// A player at the real application, who only looks at the screen and touches it. What cannot be done throws.
/// The game's singletons last as long as the process, so a process has one driver.
class GameDriver : private TemporaryDataFolder, public EngineDriver {
public:
    /// Starts the game. Its first loading screen is showing.
    explicit GameDriver(const GameSetup& setup = {});
    ~GameDriver();

    // Waiting

    /// Lets the game services' thread finish its work, and then lets time pass.
    void wait(double seconds);
    /// Lets time pass until a `T` is shown.
    template <class T>
    T* waitFor() {
        waitUntil([] { return find<T>() != nullptr; }, typeid(T).name());
        return find<T>();
    }
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    /// The same, and then until the popup has finished opening.
    template <class T>
    T* waitForPopup() {
        T* popup = waitFor<T>();
        wait(POPUP_SECONDS);
        return popup;
    }
    // Each returns when the screen has come to rest.
    void waitForHome();
    void waitForMap();
    void waitForBoard();

    // Looking

    /// The topmost shown button with this picture, or null.
    static engine::MenuItem* button(const std::string& picture);
    /// The topmost shown label with this text, or null.
    static engine::Label* label(const std::string& text);
    static bool shows(const std::string& text) { return label(text) != nullptr; }
    static int countPictures(const std::string& picture);
    static MapPointSprite* checkpoint(int number);
    /// In the order of the cells.
    static std::vector<SquareMenuItem*> squares();
    static std::vector<SquareMenuItem*> characterSquares();
    static std::vector<SquareMenuItem*> emptySquares();
    /// The achievements and scores, once the game services' thread has done all that it was asked to.
    static platform::PlayerRecords records();

    // Acting

    using EngineDriver::tap;
    /// Taps the button with this picture, and waits for a popup or a pop-out to open or close.
    void tap(const std::string& picture);
    void hitBack() { hitKey(engine::KeyCode::Back); }
    void enterBackground();
    void enterForeground();

    /// From the start or the home screen.
    void goToMap();
    /// Drags the map until the checkpoint is clear of the bars.
    void scrollTo(int number);
    /// From the map to the checkpoint's board.
    void openCheckpoint(int number);
    /// From the start or the home screen to the board of the selected checkpoint.
    void goToBoard();
    /// Opens every character that is still closed.
    void winBoard();
    /// Taps an empty square and lets the time run out.
    void loseBoard();

    // The platform's dialogs. Each waits for its dialog, and afterwards for the game's answer to open.
    void logIn(const std::string& name);
    void post();
    void cancelDialog();

    RecordingAudio& audio = RecordingAudio::install();

private:
    /// Enough for any popup or pop-out to open or close.
    static constexpr double POPUP_SECONDS = 0.25;

    void waitForDialogToClose();
};
