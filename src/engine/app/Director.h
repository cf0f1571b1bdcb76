#pragma once

#include "engine/app/View.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <vector>

namespace engine {

class RenderTexture;

/// Runs the scenes: it keeps the view, advances the actions, changes scenes between frames and draws.
class Director {
public:
    static Director& get();

    /// Null until `createView`.
    View* getView() { return view ? &*view : nullptr; }
    View& createView(const std::string& name);
    /// Empty while there is no view.
    Rect getVisibleRect() const { return view ? view->getVisibleRect() : Rect{}; }
    Size getVisibleSize() const { return getVisibleRect().size; }
    /// A picture's pixels per design unit.
    float getContentScale() const { return contentScale; }
    void setContentScale(float scale) { contentScale = scale; }
    double getFrameInterval() const { return frameInterval; }
    void setFrameInterval(double seconds) { frameInterval = seconds; }

    /// Makes `scene` the running one, first or not, at the next frame. Every scene given is entered and left once.
    /// In a cross-fade the new scene is entered at once and takes the input; the old one is left at the end.
    void runScene(Scene* scene, float crossFadeSeconds = 0);
    Scene* getRunningScene() const { return runningScene; }
    /// A layer above every scene that outlives them, for what the platform shows over the game.
    Node& getOverlay();
    EventDispatcher& getEventDispatcher() { return eventDispatcher; }

    /// The seconds that have passed for the actions.
    double getFrameTime() const { return frameTime; }
    /// While the animation is stopped no time passes for the actions and no posted task runs.
    void stopAnimation();
    void startAnimation() { animating = true; }
    /// Lets go of the pictures that no node uses.
    void purgeCachedData();
    /// Asks the host to end the program after this frame.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    // For the host, and for tests in its place.

    /// The surface must outlive the call of `shutDown`.
    void attach(Surface& surface) { this->surface = &surface; }
    Surface& getSurface() const { return *surface; }
    /// One frame's work but for the drawing: actions, posted tasks, scene changes.
    void advance(double seconds);
    /// How long `advance` would change nothing; infinite when only input can.
    double getIdleTime() const;
    /// How many scenes have been entered so far.
    int getSceneCount() const { return sceneCount; }
    DrawList buildFrame();
    /// Leaves the scenes and lets go of every node, the view and the surface.
    void shutDown();

private:
    struct SceneChange {
        Handle<Scene> scene;
        float crossFadeSeconds;
    };

    Director();
    ~Director();

    void changeScene(const SceneChange& change);
    void endCrossFade();
    std::vector<Handle<Action>> collectActions() const;

    Surface* surface = nullptr;
    std::optional<View> view;
    EventDispatcher eventDispatcher;
    Handle<Scene> runningScene;
    Handle<Scene> fadingScene;
    Handle<RenderTexture> fadingPicture;
    Handle<Node> overlay;
    std::vector<SceneChange> sceneChanges;
    float contentScale = 1;
    double frameInterval = 1.0 / 60;
    double frameTime = 0;
    int sceneCount = 0;
    bool animating = true;
    bool ended = false;
};

} // namespace engine
