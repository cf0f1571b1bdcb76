#pragma once

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/graphics/Image.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

/// Stands in the host's place: runs the engine without a window, on clocks that move only when told to.
/// Points are in design units. Each input is followed by a frame in which no time passes.
class EngineDriver {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit EngineDriver(engine::Size frameSize = {320, 480});
    ~EngineDriver();

    /// For tests without an application: makes the view, and runs and returns an empty scene.
    engine::Scene& startEmptyScene(float designWidth = 320, float contentScale = 1);

    /// Lets time pass on the frame clock and the wall clock, frame by frame but skipping idle stretches.
    void wait(double seconds);
    /// Moves the wall clock alone, either way.
    void moveWallClock(std::chrono::seconds amount);

    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void release();
    void cancelTouch();
    void tap(engine::Vec2 point);
    /// Taps the screen at the middle of `node`, whatever may cover it.
    void tap(const engine::Node* node);
    /// Presses, moves over `seconds`, and releases.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    /// Presses and releases.
    void hitKey(engine::KeyCode key);
    /// Character by character.
    void type(const std::string& text);

    /// The frame as the real renderer draws it, off screen.
    engine::Image screenshot();
    /// Opens a real window to draw in, in place of drawing off screen.
    engine::Window& showOnDesktop();
    /// Draws at another size from now on, as in a resized window.
    void resize(engine::PixelSize size);

    /// Every shown node of type `T` in `root`, parents before their children and lower ones first.
    template <class T>
    static std::vector<T*> findAll(engine::Node* root) {
        std::vector<T*> found;
        collect(root, found);
        return found;
    }

    /// The same for the running scene and the overlay.
    template <class T>
    static std::vector<T*> findAll() {
        std::vector<T*> found;
        collect(engine::Director::get().getRunningScene(), found);
        collect(&engine::Director::get().getOverlay(), found);
        return found;
    }

    /// The topmost shown node of type `T`, or null.
    template <class T>
    static T* find() {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

private:
    class OffscreenSurface;

    template <class T>
    static void collect(engine::Node* node, std::vector<T*>& found) {
        if (node == nullptr || !node->isVisible() || node->getScale().x == 0 || node->getScale().y == 0) {
            return;
        }
        if (auto* match = dynamic_cast<T*>(node)) {
            found.push_back(match);
        }
        for (engine::Node* child : node->getChildren()) {
            collect(child, found);
        }
    }

    std::unique_ptr<OffscreenSurface> surface;
    engine::Vec2 finger{0, 0};
};
