#pragma once

#include "platform/games/OfflineGameServices.h"
#include "services/StateManager.h"
#include "services/android/AndroidMain.h"

/// The game services as they are without a Java side, for as long as this lives. It needs a data folder that outlives
/// it. `services->waitUntilIdle()` waits for their thread, and `services->getRecords()` reads what they keep.
class OfflineServices {
public:
    OfflineServices() { AndroidMain::nativeOnActivityCreated(nullptr, nullptr, nullptr); }
    OfflineServices(const OfflineServices&) = delete;
    OfflineServices& operator=(const OfflineServices&) = delete;
    ~OfflineServices() { StateManager::endServices(); }

    static platform::OfflineGameServices& get() {
        return dynamic_cast<platform::OfflineGameServices&>(*StateManager::getGameServices());
    }
    platform::OfflineGameServices* operator->() const { return &get(); }
};
