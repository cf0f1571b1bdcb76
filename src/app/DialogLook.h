#pragma once

/// Lends the game's pictures, fonts and click to the dialogs of the platform's providers. Start-up calls it once.
void lendLookToDialogs();
