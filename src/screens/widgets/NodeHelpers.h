#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "screens/widgets/ScaleMenuItem.h"

#include <string>

// What every screen and popup builds itself from. Each "add" returns the new node, which its parent owns.

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 position, int zOrder = 0,
                          engine::Vec2 anchorPoint = engine::anchor::CENTER);

engine::Menu* addMenu(engine::Node* parent, int zOrder = 0);

ScaleMenuItem* addButton(engine::Menu* menu, const std::string& picture, engine::Vec2 position,
                         engine::MenuItem::Callback callback, int zOrder = 0, int tag = engine::NO_TAG,
                         float pressedScale = PRESSED_SCALE);

/// A label in the display font.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float fontSize, engine::Vec2 position,
                        int zOrder = 0, engine::Vec2 anchorPoint = engine::anchor::CENTER);
engine::Label* addShadowedLabel(engine::Node* parent, const std::string& text, float fontSize, engine::Vec2 position,
                                int zOrder = 0, engine::Vec2 anchorPoint = engine::anchor::CENTER);

/// The dark brown edges that keep white letters readable on any picture.
void applyShadow(engine::Label* label);
void applyOutline(engine::Label* label);

/// Keeps the node turning clockwise.
void spinForever(engine::Node* node, float secondsPerTurn);
