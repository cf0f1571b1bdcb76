#pragma once

#include "engine/app/Application.h"

struct tagResource;

/// Fits the game to the device, starts it, and follows it into the background and back.
class GameApplication : public engine::Application {
public:
    engine::ContextAttributes getContextAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onTerminate() override;

private:
    static void setResourceSearchResolution(const tagResource& profile);
};
