#include "engine/app/FrameLoop.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"

#include <thread>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

} // namespace

FrameLoop::FrameLoop(Application& application, Window& window) : application(application), window(window) {
    Director::get().attach(window);
    MainThread::setWakeUp(Window::wakeUp);
}

FrameLoop::~FrameLoop() {
    MainThread::setWakeUp({});
    Director::get().shutDown();
}

void FrameLoop::run() {
    // The first scene is shown before anything that it starts can hold it up.
    Director::get().advance(0);
    draw();
    log("first frame drawn");
    advancedTo = Clock::now();
    while (!stopped && !Director::get().hasEnded()) {
        runFrame();
    }
    Director::get().shutDown();
    application.onTerminate();
}

void FrameLoop::stop() {
    stopped = true;
    Window::wakeUp();
}

void FrameLoop::waitForFrame() {
    const Director& director = Director::get();
    window.waitForEvent(director.getIdleTime() - Seconds(Clock::now() - advancedTo).count());
    std::this_thread::sleep_until(nextFrame);

    // Counted from when the frame was due, so that oversleeping does not lower the rate.
    const auto interval = duration_cast<Clock::duration>(Seconds(director.getFrameInterval()));
    const Clock::time_point now = Clock::now();
    nextFrame = (now - nextFrame < interval ? nextFrame : now) + interval;
}

void FrameLoop::runFrame() {
    waitForFrame();
    Director& director = Director::get();
    const int scenesBefore = director.getSceneCount();

    // Time first, then input: what a tap starts must not be charged with the sleep before the tap.
    const Clock::time_point now = Clock::now();
    director.advance(Seconds(now - std::exchange(advancedTo, now)).count());
    for (const WindowEvent& event : window.takeEvents()) {
        handle(event);
        director.advance(0);
    }
    if (!inBackground) {
        draw();
    }
    if (director.getSceneCount() != scenesBefore) {
        // A new screen's animations start when it is first seen, however long it took to build.
        advancedTo = Clock::now();
    }
}

void FrameLoop::handle(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    Director& director = Director::get();
    EventDispatcher& input = director.getEventDispatcher();
    const Vec2 location = event.pixel / director.getView()->getDensity();

    switch (event.kind) {
    case Kind::Press:
        // The black bars beside the frame are not part of the screen.
        if (director.getVisibleRect().contains(location)) {
            input.beginTouch(location);
        }
        break;
    case Kind::Move:
        input.moveTouch(location);
        break;
    case Kind::Release:
        input.endTouch(location);
        break;
    case Kind::KeyPress:
        input.pressKey(event.key);
        break;
    case Kind::KeyRelease:
        input.releaseKey(event.key);
        break;
    case Kind::Text:
        input.typeText(event.text);
        break;
    case Kind::Minimized:
        if (!std::exchange(inBackground, true)) {
            application.onEnterBackground();
        }
        break;
    case Kind::Restored:
        if (std::exchange(inBackground, false)) {
            application.onEnterForeground();
        }
        shown.reset();
        break;
    case Kind::Exposed:
        shown.reset();
        break;
    case Kind::Closed:
        stopped = true;
        break;
    }
}

void FrameLoop::draw() {
    DrawList frame = Director::get().buildFrame();
    if (shown == frame) {
        return;
    }
    shown = std::move(frame);
    window.present(*shown);
}

} // namespace engine
