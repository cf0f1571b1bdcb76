#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/RenderTexture.h"
#include "platform/social/SocialAgent.h"
#include "services/FacebookHelper.h"
#include "services/LinkDialog.h"

using platform::Parameters;
using platform::SocialAgent;

namespace {

namespace sample {
constexpr const char* MESSAGE = "Can you remember where the letters hide?";
constexpr const char* TITLE = "Play Kovrelandine with me";
constexpr const char* NAME = "Kovrelandine";
constexpr const char* CAPTION = "A journey of 26 puzzles";
constexpr const char* DESCRIPTION = "A word-memory puzzle game";
constexpr const char* WORD = "puzzle";
constexpr const char* LINK = "https://example.com/sample";
constexpr const char* PICTURE = "https://example.com/sample.png";
constexpr const char* VIDEO = "https://example.com/sample.mp4";
constexpr const char* USER = "1001";
constexpr const char* SECOND_USER = "1002";
constexpr const char* OBJECT = "2001";
constexpr const char* CONTENT = "3001";
constexpr const char* ACTION = "kovrelandine:solve";
constexpr const char* PROPERTY = "puzzle";
constexpr double EVENT_VALUE = 888.888;
constexpr double PRICE = 1.23;
} // namespace sample

constexpr float PHOTO_DIALOG_DELAY = 2;

SocialAgent::Callback logResultOf(const char* operation) {
    return [operation](int /*code*/, const std::string& message) {
        engine::log("FacebookHelper::%s::%s", operation, message.c_str());
    };
}

/// Each of these dialogs has the name of the operation that opens it.
void openIfPossible(const char* dialog, const char* nameInLog, Parameters parameters) {
    parameters["dialog"] = dialog;
    if (SocialAgent::get().canPresentDialog(parameters)) {
        SocialAgent::get().openDialog(parameters, logResultOf(dialog));
    } else {
        engine::log("FacebookHelper::%s::Can't open dialog for %s", dialog, nameInLog);
    }
}

void openPhotoDialogLater(const char* dialog, const char* nameInLog, const std::string& photo) {
    // On the overlay the delay survives a change of scene.
    engine::Director::get().getOverlay().runAction(engine::actions::after(PHOTO_DIALOG_DELAY, [=] {
        openIfPossible(dialog, nameInLog, {{"photo", photo}});
    }));
}

Parameters openGraphStory() {
    return {{"action_type", sample::ACTION}, {"preview_property_name", sample::PROPERTY},
            {"title", sample::TITLE},        {"image", sample::PICTURE},
            {"url", sample::LINK},           {"description", sample::DESCRIPTION}};
}

Parameters describedLink(Parameters more) {
    more.insert({{"name", sample::NAME},
                 {"caption", sample::CAPTION},
                 {"description", sample::DESCRIPTION},
                 {"link", sample::LINK}});
    return more;
}

void sendAppRequest(const char* operation, Parameters parameters) {
    parameters["message"] = sample::MESSAGE;
    SocialAgent::get().sendAppRequest(parameters, logResultOf(operation));
}

} // namespace

void FacebookHelper::loginWithPermissions() {
    const auto onResult = [this](int code, const std::string& message) {
        engine::log("FacebookHelper::loginWithPermissions::%s", message.c_str());
        if (code == SocialAgent::SUCCESS) {
            notifyLoginSuccessToListeners();
        } else {
            notifyLoginFailedToListeners();
        }
    };
    SocialAgent::get().login("create_event,create_note,manage_pages,publish_actions,user_about_me", onResult);
}

void FacebookHelper::logout() {
    SocialAgent::get().logout();
    engine::log("FacebookHelper::logout::User logout succeed");
}

std::string FacebookHelper::getUserBirthday() const {
    return SocialAgent::get().getUserBirthday();
}

std::string FacebookHelper::getToken() const {
    if (!isLoggedIn()) {
        engine::log("FacebookHelper::getAccessToken::User haven't been logged in");
        return "";
    }
    return SocialAgent::get().getAccessToken();
}

void FacebookHelper::getPermissions() {
    const auto onResult = [](int /*code*/, const std::string& message) {
        engine::log("FacebookHelper::getPermissions: %s", message.c_str());
    };
    SocialAgent::get().requestGraph("/me/permissions", SocialAgent::RequestKind::Read, {}, onResult);
}

void FacebookHelper::requestAPI() {
    const auto onResult = [](int code, const std::string& message) {
        if (code == SocialAgent::SUCCESS) {
            engine::log("FacebookHelper::requestAPI::%s", message.c_str());
        }
    };
    SocialAgent::get().requestGraph("/me/photos", SocialAgent::RequestKind::Write, {{"url", sample::PICTURE}},
                                    onResult);
}

void FacebookHelper::publishInstall() {
    SocialAgent::get().activateApp();
}

void FacebookHelper::logEvent() {
    const std::string name = "fb_mobile_tutorial_completion";
    const Parameters parameters{{"fb_success", "1"}};
    SocialAgent::get().logEvent(name, sample::EVENT_VALUE);
    SocialAgent::get().logEvent(name, parameters);
    SocialAgent::get().logEvent(name, sample::EVENT_VALUE, parameters);
    engine::log("FacebookHelper::logEvent is invoked");
}

void FacebookHelper::logPurchase() {
    const std::string currency = "CNY";
    SocialAgent::get().logPurchase(sample::PRICE, currency,
                                   {{"fb_currency", currency},
                                    {"fb_registration_method", "Facebook"},
                                    {"fb_content_type", "game"},
                                    {"fb_content_id", sample::CONTENT},
                                    {"fb_search_string", sample::WORD},
                                    {"fb_success", "1"},
                                    {"fb_max_rating_value", "10"},
                                    {"fb_payment_info_available", "1"},
                                    {"fb_num_items", "99"},
                                    {"fb_level", "10"},
                                    {"fb_description", sample::WORD}});
    engine::log("FacebookHelper::Purchase logged");
}

void FacebookHelper::shareOpenGraph() {
    openIfPossible("shareOpenGraph", "share_open_graph", openGraphStory());
}

void FacebookHelper::messageOpenGraph() {
    openIfPossible("messageOpenGraph", "message_open_graph", openGraphStory());
}

void FacebookHelper::messageLink() {
    openIfPossible("messageLink", "message_link",
                   {{"description", sample::DESCRIPTION},
                    {"title", sample::TITLE},
                    {"link", sample::LINK},
                    {"imageUrl", sample::PICTURE}});
}

void FacebookHelper::sharePhoto() {
    openPhotoDialogLater("sharePhoto", "share_photo", screenshot("facebookshare.jpg"));
}

void FacebookHelper::messagePhoto() {
    openPhotoDialogLater("messagePhoto", "message_photo", screenshot("facebookmessage.jpg"));
}

void FacebookHelper::shareSimpleLink(const std::string& link) {
    openLinkDialog({{"link", link}}, logResultOf("shareSimpleLink"));
}

void FacebookHelper::shareSimplePictureLink(const std::string& /*link*/) {
    openLinkDialog(describedLink({{"to", sample::USER}, {"picture", sample::PICTURE}}),
                   logResultOf("shareSimplePictureLink"));
}

void FacebookHelper::shareSimpleMediaLink(const std::string& /*link*/) {
    SocialAgent::get().openDialog(describedLink({{"dialog", "shareLink"}, {"media_source", sample::VIDEO}}),
                                  logResultOf("shareSimpleMediaLink"));
}

void FacebookHelper::shareSimpleInvitesRequest(const std::string& /*message*/, const std::string& /*title*/) {
    sendAppRequest("shareSimpleInvitesRequest", {{"title", sample::TITLE}});
}

void FacebookHelper::shareSimpleTie() {
    sendAppRequest("shareSimpleTie",
                   {{"title", sample::TITLE}, {"to", engine::format("%s, %s", sample::USER, sample::SECOND_USER)}});
}

void FacebookHelper::shareSimpleSLOF() {
    const std::string filters =
        engine::format(R"([{"name":"%s","user_ids":["%s","%s"]}])", sample::NAME, sample::USER, sample::SECOND_USER);
    sendAppRequest("shareSimpleSLOF", {{"title", sample::TITLE}, {"filters", filters}});
}

void FacebookHelper::shareSimpleSRE() {
    sendAppRequest("shareSimpleSRE", {{"to", sample::USER}, {"action_type", "send"}, {"object_id", sample::OBJECT}});
}

void FacebookHelper::shareSimpleTBG() {
    sendAppRequest("shareSimpleTBG", {{"title", sample::TITLE}, {"to", sample::USER}, {"action_type", "turn"}});
}

std::string FacebookHelper::screenshot(const std::string& fileName) {
    const engine::Director& director = engine::Director::get();
    const std::string& folder = engine::FileSystem::get().getWritablePath();
    if (folder.empty() || director.getRunningScene() == nullptr) {
        return "";
    }
    engine::RenderTexture* picture = engine::RenderTexture::create(director.getVisibleSize());
    picture->capture(*director.getRunningScene());
    std::string path = folder + fileName;
    if (!picture->saveToFile(path)) {
        return "";
    }
    engine::log("FacebookHelper::screenshot::save image to %s", path.c_str());
    return path;
}
