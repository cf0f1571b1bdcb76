/*
 * Keeps a global pointer to the application constructed last, which only that one's destruction
 * clears.
 */
#include "engine/app/Application.h"

namespace engine {
namespace {

Application* current = nullptr;

} // namespace

Application* Application::get() {
    return current;
}

Application::Application() {
    current = this;
}

Application::~Application() {
    if (current == this) {
        current = nullptr;
    }
}

} // namespace engine
