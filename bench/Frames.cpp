// Times the game's frames from inside, in a real window. It prints "name value" lines, which run.py reports.
#include "engine/actions/Actions.h"
#include "engine/app/FrameLoop.h"
#include "engine/scene/Sprite.h"
#include "resources/Defines.h"
#include "resources/VisibleRect.h"
#include "screens/popups/SmallPopup.h"
#include "screens/scenes/MainGameLayer.h"
#include "screens/scenes/MapLayer.h"
#include "screens/scenes/MapPointSprite.h"
#include "screens/scenes/SquareMenuItem.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace engine;

namespace {

constexpr int LAST_LARGE_BOARD = 25;
/// A second and a half: about as long as the squares of a large board keep fading without a break.
constexpr int FRAMES = 90;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(const std::string& name, double value) {
    std::cout << name << ' ' << value << '\n';
}

class Bench {
public:
    void run() {
        timeOnePicture();
        game.waitForHome();
        timeFrames("home", [] {});
        timeFrameRate("home", [] {});

        game.tap(Defines::id.homePlay);
        timeBuilding<MapLayer>("map");
        game.waitForMap();
        game.press(VisibleRect::center());
        const auto drag = [this, angle = 0.0F]() mutable {
            angle += 0.05F;
            game.moveTo(VisibleRect::center() + Vec2(std::cos(angle) - 1, std::sin(angle) + 1) * 100.0F);
        };
        timeFrames("map", drag);
        timeFrameRate("map", drag);
        game.cancelTouch();

        game.scrollTo(LAST_LARGE_BOARD);
        game.tap(GameDriver::checkpoint(LAST_LARGE_BOARD));
        game.waitForPopup<SmallPopup>();
        game.tap(Defines::id.smallAccept);
        timeBuilding<MainGameLayer>("board");
        timeTaps();
        timeFrames("board", [] {});
        game.tap(Defines::id.mainReset);
        game.winBoard();
        timeFrameRate("board", [] {});
    }

private:
    void draw() { window.present(Director::get().buildFrame()); }

    /// The yardstick for a frame.
    void timeOnePicture() {
        Sprite* picture = Sprite::create(Defines::id.homeBg);
        picture->setPosition(VisibleRect::center());
        Director::get().getOverlay().addChild(picture);
        Director::get().getRunningScene()->setVisible(false);
        timeFrames(
            "picture", [] {}, 0);
        Director::get().getRunningScene()->setVisible(true);
        picture->removeFromParent();
    }

    /// Everything that a frame does, with no pause between frames. The result is the mean.
    void timeFrames(const std::string& name, const std::function<void()>& input, double step = EngineDriver::FRAME) {
        draw();
        const double total = millisecondsOf([&] {
            for (int frame = 0; frame < FRAMES; ++frame) {
                step > 0 ? game.wait(step) : void();
                input();
                draw();
            }
        });
        report(name + "_frame_ms", total / FRAMES);
    }

    /// The real loop on the real clock.
    void timeFrameRate(const std::string& name, const std::function<void()>& input) {
        // Something that never rests, as the player's input would be, keeps the loop from sleeping.
        Director::get().getOverlay().runAction(actions::repeatForever(actions::call([] {})));
        Window::wakeUp();
        loop.runFrame();
        const double total = millisecondsOf([&] {
            for (int frame = 0; frame < FRAMES; ++frame) {
                input();
                loop.runFrame();
            }
        });
        Director::get().getOverlay().stopAllActions();
        report(name + "_fps", FRAMES * 1000 / total);
    }

    /// From the end of the loading delay until the screen has been drawn.
    template <class Screen>
    void timeBuilding(const std::string& name) {
        draw();
        double last = 0;
        while (GameDriver::find<Screen>() == nullptr) {
            last = millisecondsOf([&] { game.wait(EngineDriver::FRAME), draw(); });
        }
        report(name + "_build_ms", last);
    }

    /// From the release to the drawn frame that shows it. The first tap saves the lives and the last one the win.
    void timeTaps() {
        double slowest = 0;
        for (const SquareMenuItem* square : GameDriver::characterSquares()) {
            game.press(square->getWorldBoundingBox().center());
            draw();
            slowest = std::max(slowest, millisecondsOf([&] { game.release(), draw(); }));
            if (!square->getDisabledLook()->isShown()) {
                throw std::runtime_error("a tap was not shown in the next frame");
            }
        }
        report("slowest_tap_ms", slowest);
    }

    GameDriver game{{.checkpoint = LAST_LARGE_BOARD}};
    Window& window = game.showOnDesktop();
    FrameLoop loop{*Application::get(), window};
};

} // namespace

int main() {
    Bench().run();
}
