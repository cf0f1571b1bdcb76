/*
 * Drives the scenes frame by frame. The host attaches a surface, which must come before
 * `createView`, then calls `advance` and `buildFrame` for each frame and `shutDown` at the end.
 * `runScene` only queues a change; `advance` carries it out after the actions and the posted tasks
 * have run. Actions are gathered afresh from the trees of up to four roots: the running scene, the
 * overlay and, during a cross-fade, the old scene and its picture.
 */
#include "engine/app/Director.h"

#include "engine/actions/Actions.h"
#include "engine/base/MainThread.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/RenderTexture.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// The roots that exist, in the order given.
std::vector<Node*> present(std::vector<Node*> roots) {
    std::erase(roots, nullptr);
    return roots;
}

void collectActionsBelow(const Node& node, std::vector<Handle<Action>>& actions) {
    actions.insert(actions.end(), node.getActions().begin(), node.getActions().end());
    for (const Node* child : node.getChildren()) {
        collectActionsBelow(*child, actions);
    }
}

template <class T>
void leave(Handle<T>& root) {
    // A handle of its own keeps the node alive until its actions are stopped, even if `onExit`
    // leads to the root being cleared.
    if (const Handle<T> node = root) {
        node->onExit();
        node->stopActionsInTree();
        root = nullptr;
    }
}

} // namespace

Director& Director::get() {
    static Director instance;
    return instance;
}

Director::Director() : eventDispatcher([this] { return present({runningScene, overlay}); }) {}

Director::~Director() = default;

View& Director::createView(const std::string& name) {
    return view.emplace(*surface, name);
}

void Director::runScene(Scene* scene, float crossFadeSeconds) {
    sceneChanges.push_back({scene, crossFadeSeconds});
}

Node& Director::getOverlay() {
    if (!overlay) {
        overlay = Node::create();
        // Entered here because scene changes do not touch the overlay.
        overlay->onEnter();
    }
    return *overlay;
}

void Director::stopAnimation() {
    eventDispatcher.cancelTouch();
    animating = false;
}

void Director::purgeCachedData() {
    TextureCache::get().removeUnused();
}

std::vector<Handle<Action>> Director::collectActions() const {
    std::vector<Handle<Action>> actions;
    for (const Node* root : present({fadingScene, fadingPicture, runningScene, overlay})) {
        collectActionsBelow(*root, actions);
    }
    return actions;
}

void Director::advance(double seconds) {
    if (!animating) {
        return;
    }
    frameTime += seconds;
    // Collected first: an action that one of these starts has seen none of the time that is being handed out.
    for (Action* action : collectActions()) {
        // Read only now, since an action earlier in the loop may have stopped this one. The handle
        // keeps the node alive while the action runs, even if that removes it.
        const Handle<Node> node = action->getTarget();
        if (node && node->isRunning() && action->advance(seconds)) {
            node->stopAction(action);
        }
    }
    MainThread::runPostedTasks();
    // The queue is emptied before the loop, so a scene that asks for another while it is entered
    // does not alter the list being walked; that request waits for the next frame.
    for (const SceneChange& change : std::exchange(sceneChanges, {})) {
        changeScene(change);
    }
    releaseFrameObjects();
}

void Director::changeScene(const SceneChange& change) {
    eventDispatcher.cancelTouch();
    // There is room for one fading scene, so a fade still in progress is cut short.
    endCrossFade();
    if (change.crossFadeSeconds > 0 && runningScene) {
        fadingScene = runningScene;
        fadingPicture = RenderTexture::create(getVisibleSize());
        fadingPicture->setAnchorPoint(anchor::BOTTOM_LEFT);
        // The call at the end leaves the picture and so stops this very sequence from within its
        // own step. The handles collected by `advance` keep it alive, and the sequence gives up
        // when it finds its target gone.
        fadingPicture->runAction(
            actions::sequence({actions::fadeOut(change.crossFadeSeconds), actions::call([this] { endCrossFade(); })}));
        fadingPicture->onEnter();
    } else {
        leave(runningScene);
    }
    runningScene = change.scene;
    ++sceneCount;
    runningScene->onEnter();
}

void Director::endCrossFade() {
    leave(fadingPicture);
    leave(fadingScene);
}

double Director::getIdleTime() const {
    double idle = std::numeric_limits<double>::infinity();
    if (!animating) {
        // Stopped, `advance` returns at once, so even queued scenes and tasks are no reason to
        // wake.
        return idle;
    }
    if (!sceneChanges.empty() || MainThread::hasPostedTasks()) {
        return 0;
    }
    for (const Action* action : collectActions()) {
        idle = std::min(idle, action->getIdleTime());
    }
    return idle;
}

DrawList Director::buildFrame() {
    DrawList list;
    if (!view) {
        return list;
    }
    if (fadingPicture) {
        // The old scene is drawn into the picture anew in each frame, as its actions go on, and
        // then fades as a whole above the new one. The picture and the old scene are set together,
        // so the scene is not null here.
        fadingPicture->capture(*fadingScene);
    }
    for (Node* root : present({runningScene, fadingPicture, overlay})) {
        root->visit(DrawContext::root(list, view->getPixelSize(), view->getDensity()));
    }
    return list;
}

void Director::shutDown() {
    // A scene that was about to run has registered its observers, and takes them back only when it is left.
    for (const SceneChange& change : std::exchange(sceneChanges, {})) {
        changeScene(change);
    }
    eventDispatcher.cancelTouch();
    endCrossFade();
    leave(runningScene);
    leave(overlay);
    sceneChanges.clear();
    MainThread::dropPostedTasks();
    releaseFrameObjects();
    // Comes after the nodes have been let go, because only unused pictures are removed.
    purgeCachedData();
    view.reset();
    surface = nullptr;
    animating = true;
    ended = false;
}

} // namespace engine
