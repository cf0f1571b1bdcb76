/*
 * Draws 32-bit numbers from `arc4random`, or from the substitute that `setSource` has put in its
 * place.
 */
#include "model/Random.h"

#include <cstdlib>

namespace {

Random::Source& substitute() {
    static Random::Source source;
    return source;
}

} // namespace

std::uint32_t Random::next() {
    return substitute() ? substitute()() : arc4random();
}

void Random::setSource(Source source) {
    substitute() = std::move(source);
}
