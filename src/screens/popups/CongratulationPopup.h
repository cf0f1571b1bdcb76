#pragma once

#include "screens/popups/FacebookPopup.h"

/// The reward popup with one button and the message of the first win.
class CongratulationPopup : public FacebookPopup {
public:
    void init();
};
