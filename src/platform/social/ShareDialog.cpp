/*
 * Lays out a post for confirmation in three lines: caption, description and link. Nothing is
 * posted from here; the outcome goes to whoever opened the dialog.
 */
#include "platform/social/ShareDialog.h"

#include <filesystem>

namespace platform {
namespace {

constexpr float CAPTION_Y = 169;
constexpr float CAPTION_SIZE = 16;
constexpr float DESCRIPTION_Y = 147;
constexpr float DESCRIPTION_SIZE = 12;
constexpr float LINK_Y = 127;
constexpr float LINK_SIZE = 11;
constexpr engine::Rgb LINK_COLOR{170, 225, 255};

/// Each kind of post has its own names for the same things.
std::string firstOf(const Parameters& post, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // The first name that is present wins, even if its value is empty.
        if (post.contains(name)) {
            return post.at(name);
        }
    }
    return "";
}

} // namespace

ShareDialog::ShareDialog(const Parameters& post) {
    // Only the last part of the path is shown: "/shots/win.png" gives "win.png". A photo takes the
    // place of the link below.
    const std::string photo = std::filesystem::path(valueOf(post, "photo")).filename();
    buildQuestion("Share", "Post");
    addText(firstOf(post, {"caption", "title"}), {Face::Display, CAPTION_SIZE, GOLD, true}, middle(CAPTION_Y));
    addText(firstOf(post, {"description", "message"}), {Face::Display, DESCRIPTION_SIZE, CREAM, true},
            middle(DESCRIPTION_Y));
    addText(photo.empty() ? firstOf(post, {"link", "url"}) : photo, {Face::Text, LINK_SIZE, LINK_COLOR},
            middle(LINK_Y));
}

} // namespace platform
