#pragma once

#include "engine/files/FileSystem.h"
#include "platform/dialogs/Dialog.h"
#include "support/EngineTest.h"

/// The engine with an empty scene, over which the providers open their dialogs.
struct DialogTest : EngineTest {
    DialogTest() { engine::FileSystem::get().setSearchPaths({"common"}); }

    /// Long enough for a request to be taken up and for a dialog to open or close.
    void settle() { driver.wait(0.5); }

    static platform::Dialog* dialog() { return EngineDriver::find<platform::Dialog>(); }

    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const engine::Label* label : EngineDriver::findAll<engine::Label>()) {
            texts.push_back(label->getString());
        }
        return texts;
    }

    void accept() {
        ASSERT_NE(dialog(), nullptr);
        driver.tap(dialog()->getAcceptButton());
        settle();
    }

    void goBack() {
        driver.hitKey(engine::KeyCode::Back);
        settle();
    }
};
