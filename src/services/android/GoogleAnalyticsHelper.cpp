#include "services/android/GoogleAnalyticsHelper.h"

#include "platform/jni/JniHelper.h"

using platform::JniHelper;

namespace com::vek::plugin {
namespace {

constexpr const char* JAVA_CLASS = "com/vek/android/plugin/GoogleAnalyticsHelper";
constexpr const char* ONE_TEXT = "(Ljava/lang/String;)V";
constexpr const char* THREE_TEXTS_AND_NUMBER = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V";

} // namespace

GoogleAnalyticsHelper* GoogleAnalyticsHelper::getInstance() {
    static GoogleAnalyticsHelper instance;
    return &instance;
}

void GoogleAnalyticsHelper::startSession(const std::string& screenName) {
    JniHelper::callStaticVoid(JAVA_CLASS, "sStartSession", ONE_TEXT, screenName);
}

void GoogleAnalyticsHelper::sendScreenView(const std::string& screenName) {
    JniHelper::callStaticVoid(JAVA_CLASS, "sSendScreenView", ONE_TEXT, screenName);
}

void GoogleAnalyticsHelper::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                      long long value) {
    JniHelper::callStaticVoid(JAVA_CLASS, "sSendEvent", THREE_TEXTS_AND_NUMBER, category, action, label, value);
}

void GoogleAnalyticsHelper::sendUserTimings(long loadTime, const std::string& category, long interval,
                                            const std::string& name, const std::string& label) {
    JniHelper::callStaticVoid(JAVA_CLASS, "sSendUserTimings",
                              "(JLjava/lang/String;JLjava/lang/String;Ljava/lang/String;)V", loadTime, category,
                              interval, name, label);
}

void GoogleAnalyticsHelper::signInWithUser(const std::string& userId, const std::string& category,
                                           const std::string& action, long long value) {
    JniHelper::callStaticVoid(JAVA_CLASS, "sSignInWithUser", THREE_TEXTS_AND_NUMBER, userId, category, action, value);
}

} // namespace com::vek::plugin
