#include "engine/base/Counted.h"

#include <vector>

namespace engine {
namespace {

std::vector<Handle<Counted>>& frameObjects() {
    static std::vector<Handle<Counted>> objects;
    return objects;
}

} // namespace

void Counted::release() {
    if (--references == 0) {
        delete this;
    }
}

void keepForFrame(Counted* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // Taken out first: a destructor may make further objects.
    const auto released = std::exchange(frameObjects(), {});
}

} // namespace engine
