#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

/// A picture, anchored at its centre. Its content size is its pixels divided by the content scale.
/// Without a picture it fills whatever content size it is given with its colour.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// Never null: a file that is missing or no picture is reported, and gives a sprite of no size.
    static Sprite* create(const std::string& file);
    static Sprite* create(std::shared_ptr<Texture> texture);
    Sprite() { setAnchorPoint(anchor::CENTER); }

    void setPicture(const std::string& file);
    /// The name last given to `setPicture` or `create`; empty for any other texture.
    const std::string& getPictureName() const { return pictureName; }
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& getTexture() const { return texture; }

protected:
    void draw(const DrawContext& context) override;

private:
    std::shared_ptr<Texture> texture;
    std::string pictureName;
};

} // namespace engine
