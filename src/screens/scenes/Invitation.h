#pragma once

#include "engine/scene/Node.h"

/// Offers a player who has run out of lives to earn some: by logging in or, if that has been done, by sharing.
void showInvitation(engine::Node* host);
