#pragma once

#include "engine/app/Application.h"
#include "engine/app/Surface.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Listeners.h"

#include <memory>
#include <vector>

namespace engine {

struct Image;

/// The connection to the desktop. One must exist for as long as any `Window` does.
class Display {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws `std::runtime_error` when there is no display.
    explicit Display(Kind kind = Kind::Desktop);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Does the slow part of opening a window ahead of time, before its attributes are known.
    void loadGraphicsDriver();
};

/// Something that the player or the desktop has done.
struct WindowEvent {
    enum class Kind { Press, Move, Release, KeyPress, KeyRelease, Text, Minimized, Restored, Exposed, Closed };

    Kind kind;
    /// The finger, in pixels from the bottom-left corner of the frame's picture.
    Vec2 pixel{0, 0};
    KeyCode key = KeyCode::Back;
    std::string text = {};
};

/// A desktop window that shows the frame as large as it can without changing its shape.
class Window : public Surface {
public:
    /// Opens at the frame's size, or smaller if the display is. Throws `std::runtime_error` when it cannot.
    Window(Size frameSize, const ContextAttributes& attributes);
    ~Window() override;

    Size getFrameSize() const override { return frameSize; }
    PixelSize getPixelSize() const override;
    void setTitle(const std::string& title) override;
    Renderer& getRenderer() override;
    void setIcon(Image icon);

    /// Sleeps until something happens, `wakeUp` is called or `seconds` have passed.
    void waitForEvent(double seconds);
    /// May be called from any thread.
    static void wakeUp();
    std::vector<WindowEvent> takeEvents();

    void present(const DrawList& frame);

private:
    struct Native;

    /// Where the frame lies in the window, in pixels.
    Rect getViewport() const;
    Vec2 toFramePixel(int windowX, int windowY) const;

    Size frameSize;
    std::unique_ptr<Native> native;
};

} // namespace engine
