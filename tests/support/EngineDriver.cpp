/*
 * Drives the engine by hand: it feeds touches, keys and text to the director's dispatcher and
 * decides when time passes. The wall clock is fixed, and `wait` moves it together with the
 * director. Each input is followed by an advance of zero seconds, which gives the director a turn
 * without moving the clock. The director is attached to a surface that opens a window only when a
 * renderer or a desktop window is asked for.
 */
#include "support/EngineDriver.h"

#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// A whole second, so that what is stored in seconds loses nothing.
constexpr std::chrono::sys_days START_DATE = std::chrono::year(2024) / 5 / 17;

EventDispatcher& input() {
    return Director::get().getEventDispatcher();
}

void settle() {
    Director::get().advance(0);
}

} // namespace

/// Has no window until pixels are asked for, which most tests never do.
class EngineDriver::OffscreenSurface : public Surface {
public:
    // `frameSize` in these initializers is the parameter, so `pixelSize` can be set first without
    // reading the unset member.
    explicit OffscreenSurface(Size frameSize)
        : pixelSize(PixelSize::covering(frameSize.toVec2())), frameSize(frameSize) {}

    Size getFrameSize() const override { return frameSize; }
    PixelSize getPixelSize() const override { return pixelSize; }
    void setTitle(const std::string& /*title*/) override {}

    Renderer& getRenderer() override {
        // The window's small size does not limit a screenshot, which passes its own pixel size. A
        // window that is already open is used again.
        return (window ? *window : open(Display::Kind::Offscreen, {16, 16}, {})).getRenderer();
    }

    Window& open(Display::Kind kind, Size size, const ContextAttributes& attributes) {
        display.emplace(kind);
        return window.emplace(size, attributes);
    }

    PixelSize pixelSize;

private:
    Size frameSize;
    std::optional<Display> display;
    std::optional<Window> window;
};

EngineDriver::EngineDriver(Size frameSize) : surface(std::make_unique<OffscreenSurface>(frameSize)) {
    WallClock::fix(START_DATE.time_since_epoch() + std::chrono::hours(12));
    Director::get().attach(*surface);
}

EngineDriver::~EngineDriver() {
    // The surface is a member and so still exists here, while the director shuts down.
    Director::get().shutDown();
}

Scene& EngineDriver::startEmptyScene(float designWidth, float contentScale) {
    Director& director = Director::get();
    director.createView("").setFixedWidthDesign({designWidth, 0});
    director.setContentScale(contentScale);
    director.runScene(Scene::create());
    settle();
    return *director.getRunningScene();
}

void EngineDriver::wait(double seconds) {
    const std::chrono::microseconds start = WallClock::now();
    for (double passed = 0; passed < seconds;) {
        // Steps by a frame, or by the idle time if that is longer, but not past the end. With 1
        // second to wait and 0.7 idle, the steps are 0.7 and 0.3.
        const double next = std::min(seconds, passed + std::max(FRAME, Director::get().getIdleTime()));
        // Counted from the start each time, so that rounding to microseconds does not add up over
        // many steps.
        WallClock::fix(start + std::chrono::microseconds(std::llround(next * 1e6)));
        Director::get().advance(next - passed);
        passed = next;
    }
    settle();
}

void EngineDriver::moveWallClock(std::chrono::seconds amount) {
    // The director is not advanced, so only the wall clock jumps; a negative amount sets it back.
    WallClock::fix(WallClock::now() + amount);
}

void EngineDriver::press(Vec2 point) {
    // Kept for `release`, which ends the touch where the finger last was.
    finger = point;
    input().beginTouch(point);
    settle();
}

void EngineDriver::moveTo(Vec2 point) {
    finger = point;
    input().moveTouch(point);
    settle();
}

void EngineDriver::release() {
    input().endTouch(finger);
    settle();
}

void EngineDriver::cancelTouch() {
    input().cancelTouch();
    settle();
}

void EngineDriver::tap(Vec2 point) {
    press(point);
    release();
}

void EngineDriver::tap(const Node* node) {
    if (node == nullptr) {
        throw std::invalid_argument("there is no such thing to tap");
    }
    tap(node->getWorldBoundingBox().center());
}

void EngineDriver::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so that a drag of 0 seconds still moves to its end before the release.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / FRAME)));
    press(from);
    for (int step = 1; step <= steps; ++step) {
        wait(seconds / steps);
        moveTo(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
    }
    release();
}

void EngineDriver::hitKey(KeyCode key) {
    input().pressKey(key);
    input().releaseKey(key);
    settle();
}

void EngineDriver::type(const std::string& text) {
    // One input per character, not per byte, each with its own turn of the director.
    for (const char32_t character : toUtf32(text)) {
        input().typeText(toUtf8(std::u32string(1, character)));
        settle();
    }
}

Image EngineDriver::screenshot() {
    return surface->getRenderer().drawToImage(Director::get().buildFrame(), surface->pixelSize);
}

Window& EngineDriver::showOnDesktop() {
    // Needs an Application to exist, for the context attributes. The surface owns the window.
    return surface->open(Display::Kind::Desktop, surface->getFrameSize(), Application::get()->getContextAttributes());
}

void EngineDriver::resize(PixelSize size) {
    // The frame size stays as it was; the next screenshot has the new pixel size.
    surface->pixelSize = size;
}
