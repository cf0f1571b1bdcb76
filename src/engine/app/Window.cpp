/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's event queue into `WindowEvent`s and
 * presents draw lists between black bars. The viewport ties output to input: `present` draws into
 * it, the pixel size comes from it and pointer positions are measured from its corner, so that a
 * tap lands on what is drawn under it. The event that ends a wait is kept in `Native` and comes
 * first in the next `takeEvents`. A `Display` has to exist before the first window, since it
 * starts SDL's video subsystem.
 */
#include "engine/app/Window.h"

#include "engine/graphics/gl/GlRenderer.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

/// A window that must shrink to fit leaves room for its title bar.
constexpr float SHRUNK_SHARE_OF_DISPLAY = 0.92F;
constexpr int MIN_WINDOW_SIDE = 120;
/// Longer waits are cut to this, since the timeout is counted in an int.
constexpr double LONGEST_WAIT_SECONDS = 3600;

// Appends SDL's last error, so it must be called straight after the SDL call that failed.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// SDL reads these when it loads the driver library or creates a window, so they have to be set
// before either.
void askForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

// Takes the smaller ratio, so that neither side overflows: 1080 by 1920 in a room of 1920 by 1080
// gives min(1.78, 0.5625) = 0.5625.
float scaleToFit(Size size, int width, int height) {
    return std::min(static_cast<float>(width) / size.width, static_cast<float>(height) / size.height);
}

// Never enlarges the frame. With a fit of 0.5625 the scale is 0.5625 * 0.92 = 0.5175, and a 1080
// by 1920 frame opens at 559 by 994. If the display's bounds cannot be had, the frame's own size
// is used.
glm::ivec2 openingSize(Size frame) {
    SDL_Rect room{};
    const float fit = SDL_GetDisplayUsableBounds(0, &room) == 0 ? scaleToFit(frame, room.w, room.h) : 1;
    return glm::max(glm::round(frame.toVec2() * (fit >= 1 ? 1 : fit * SHRUNK_SHARE_OF_DISPLAY)), 1.0F);
}

// Keys outside the table give nothing and are dropped by `takeEvents`; typed characters arrive as
// text events instead.
std::optional<KeyCode> keyOf(SDL_Keycode key) {
    static constexpr std::pair<SDL_Keycode, KeyCode> KEYS[]{
        {SDLK_ESCAPE, KeyCode::Back},   {SDLK_AC_BACK, KeyCode::Back}, {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete}, {SDLK_LEFT, KeyCode::Left},    {SDLK_RIGHT, KeyCode::Right},
        {SDLK_HOME, KeyCode::Home},     {SDLK_END, KeyCode::End},      {SDLK_RETURN, KeyCode::Enter},
        {SDLK_KP_ENTER, KeyCode::Enter}};
    const auto* found = std::ranges::find(KEYS, key, &std::pair<SDL_Keycode, KeyCode>::first);
    return found == std::end(KEYS) ? std::nullopt : std::optional(found->second);
}

std::optional<Kind> kindOf(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return Kind::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return Kind::Restored;
    case SDL_WINDOWEVENT_EXPOSED:
    // A new size moves the viewport, so the frame loop has to present again even if the frame
    // itself is unchanged.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return Kind::Exposed;
    default:
        return std::nullopt;
    }
}

} // namespace

Display::Display(Kind kind) {
    if (kind == Kind::Offscreen) {
        // Only an override wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!isSet("SDL_VIDEODRIVER")) {
        // Left to itself, SDL would end up with a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
    // Hints come before the video subsystem starts, as some are read only then. Without this one,
    // SDL would turn interrupt and terminate signals into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touches have to arrive as mouse events, the only pointer events that `takeEvents` reads.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that gives the window focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("there is no display to open a window on");
    }
}

Display::~Display() {
    // Gives back the library that `loadGraphicsDriver` loaded. `SDL_Quit` then ends every SDL
    // subsystem, not just video.
    SDL_GL_UnloadLibrary();
    SDL_Quit();
}

void Display::loadGraphicsDriver() {
    askForGles3();
    // A failure shows again, and is reported, when the window opens.
    SDL_GL_LoadLibrary(nullptr);
}

// The order of the members matters: they are destroyed from last to first, so the renderer goes
// while its context exists, and the context before its window.
struct Window::Native {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<GlRenderer> renderer;
    /// The event that ended the last wait.
    std::optional<SDL_Event> waiting;

    // The kept event is older than those still queued, so it goes first; `std::exchange` clears
    // it, so that it is handed out once.
    std::optional<SDL_Event> nextEvent() {
        SDL_Event event;
        return waiting                      ? std::exchange(waiting, std::nullopt)
               : SDL_PollEvent(&event) != 0 ? std::optional(event)
                                            : std::nullopt;
    }
};

// Each step needs the one before: the attributes shape the window and context, the context needs
// the window, and the renderer needs a current context. If a step throws, `native` frees what has
// been made so far.
Window::Window(Size frameSize, const ContextAttributes& attributes)
    : frameSize(frameSize), native(std::make_unique<Native>()) {
    askForGles3();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);

    const glm::ivec2 size = openingSize(frameSize);
    native->window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!native->window) {
        fail("cannot open a window");
    }
    // Capped by the opening size, because SDL would enlarge a window that is smaller than its
    // minimum.
    SDL_SetWindowMinimumSize(native->window.get(), std::min(size.x, MIN_WINDOW_SIDE),
                             std::min(size.y, MIN_WINDOW_SIDE));
    native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context) {
        fail("the graphics driver has no OpenGL ES 3");
    }
    // Belongs to the current context, so it follows the context's creation. Where the driver
    // allows it, swaps then wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    native->renderer.emplace();
}

// Defined here because `std::unique_ptr` needs the complete `Native` to delete it.
Window::~Window() = default;

Rect Window::getViewport() const {
    glm::ivec2 drawable;
    SDL_GL_GetDrawableSize(native->window.get(), &drawable.x, &drawable.y);
    const float scale = scaleToFit(frameSize, drawable.x, drawable.y);
    // The width sets the density. The height is rounded down, so that the scene covers the last row too.
    const float width = std::max(1.0F, std::round(frameSize.width * scale));
    // Rounding the width up can make the height too large: a 100 by 400 frame in 400 by 399 gets
    // width 100 and height 400, which is cut to 399. The inner `max` keeps the bounds in order
    // when the drawable has no height.
    const float height = std::clamp(std::floor(frameSize.height * width / frameSize.width), 1.0F,
                                    static_cast<float>(std::max(1, drawable.y)));
    return {glm::floor((Vec2(drawable) - Vec2(width, height)) / 2.0F), {width, height}};
}

PixelSize Window::getPixelSize() const {
    return PixelSize::covering(getViewport().size.toVec2());
}

// SDL counts points from the top left, while the frame counts pixels from the bottom left. In a
// window 600 points and 1200 pixels high, the top row 0 becomes 599.5 points and then pixel 1199,
// less the viewport's origin. Positions on the black bars fall outside the picture's range.
Vec2 Window::toFramePixel(int windowX, int windowY) const {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(native->window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(native->window.get(), &pixels.x, &pixels.y);
    const Vec2 middleOfPoint = Vec2(windowX, points.y - 1 - windowY) + 0.5F;
    return middleOfPoint * Vec2(pixels) / Vec2(points) - getViewport().origin;
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(native->window.get(), title.c_str());
}

Renderer& Window::getRenderer() {
    return *native->renderer;
}

void Window::setIcon(Image icon) {
    // The surface only borrows `icon.pixels`, and SDL copies the icon when it is set, so both may
    // go at the end. RGBA32 means bytes in the order r, g, b, a, as in `Rgba`.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.width, icon.size.height, 0,
                                           icon.size.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(native->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::waitForEvent(double seconds) {
    // Rounded up, so that a remainder of 0.4 ms sleeps for 1 ms instead of spinning. The cut comes
    // before the conversion, so even an infinite wait fits the int.
    const int milliseconds = static_cast<int>(std::ceil(std::min(seconds, LONGEST_WAIT_SECONDS) * 1000));
    // With no time left, or with an event already kept, it returns at once; waiting again would
    // overwrite that event.
    if (SDL_Event event; milliseconds > 0 && !native->waiting && SDL_WaitEventTimeout(&event, milliseconds) != 0) {
        native->waiting = event;
    }
}

// The event carries nothing: it only ends the wait, and `takeEvents` drops it. Pushed before a
// wait begins, it stays queued, so the wake-up is not lost.
void Window::wakeUp() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

std::vector<WindowEvent> Window::takeEvents() {
    std::vector<WindowEvent> events;
    while (const std::optional<SDL_Event> event = native->nextEvent()) {
        switch (event->type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event->button.button == SDL_BUTTON_LEFT) {
                events.push_back({event->type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                                  toFramePixel(event->button.x, event->button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            // A finger that is not down has no position, so motion counts only while the left
            // button is held.
            if ((event->motion.state & SDL_BUTTON_LMASK) != 0) {
                events.push_back({Kind::Move, toFramePixel(event->motion.x, event->motion.y)});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats: SDL sends further key-down events, and each becomes another
            // `KeyPress`.
            if (const auto key = keyOf(event->key.keysym.sym)) {
                events.push_back({.kind = event->type == SDL_KEYDOWN ? Kind::KeyPress : Kind::KeyRelease, .key = *key});
            }
            break;
        case SDL_TEXTINPUT:
            events.push_back({.kind = Kind::Text, .text = event->text.text});
            break;
        case SDL_WINDOWEVENT:
            if (const auto kind = kindOf(event->window)) {
                events.push_back({*kind});
            }
            break;
        // By default SDL also sends this when the last window is closed, so the window's own close
        // event needs no case.
        case SDL_QUIT:
            events.push_back({Kind::Closed});
            break;
        default:
            break;
        }
    }
    return events;
}

void Window::present(const DrawList& frame) {
    native->renderer->drawToWindow(frame, getViewport());
    SDL_GL_SwapWindow(native->window.get());
}

} // namespace engine
