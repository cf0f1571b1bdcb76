#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/widgets/MenuItem.h"

#include <string>

/// Shows a node, or a button, through a mask. What it builds belongs to `parent`, and stays when the clipper goes.
class AvatarClipper : public engine::Counted {
public:
    static AvatarClipper* create(engine::Node* parent, engine::Node* content, const std::string& maskImage);
    static AvatarClipper* create(engine::Node* parent, engine::Node* content, engine::Node* mask);
    /// The item gets a menu of its own, so that it can still be pressed.
    static AvatarClipper* createWithMenuItem(engine::Node* parent, engine::MenuItem* item,
                                             const std::string& maskImage);
    static AvatarClipper* createWithMenuItem(engine::Node* parent, engine::MenuItem* item, engine::Node* mask);
    void init(engine::Node* parent, engine::Node* content, engine::Node* mask, bool isMenuItem);

    engine::Vec2 getPosition() const { return clipper->getPosition(); }
    void setPosition(engine::Vec2 position) { clipper->setPosition(position); }
    engine::Node* getContent() const { return content; }
    void setContent(engine::Node* content) { this->content = content; }
    engine::Node* getParent() const { return parent; }
    void setParent(engine::Node* parent) { this->parent = parent; }
    engine::ClippingNode* getClipper() const { return clipper; }
    void setClipper(engine::ClippingNode* clipper) { this->clipper = clipper; }

private:
    engine::Handle<engine::Node> content;
    engine::Node* parent = nullptr;
    engine::Handle<engine::ClippingNode> clipper;
};
