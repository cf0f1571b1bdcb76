#include "services/android/UtilityHelper.h"

#include "platform/jni/JniHelper.h"

using platform::JniHelper;

namespace com::vek::plugin {
namespace {

constexpr const char* JAVA_CLASS = "com/vek/android/plugin/UtilityHelper";

} // namespace

UtilityHelper* UtilityHelper::getInstance() {
    static UtilityHelper instance;
    return &instance;
}

void UtilityHelper::sendFeedback(const std::string& recipient, const std::string& subject, const std::string& body) {
    JniHelper::callStaticVoid(JAVA_CLASS, "sSendFeedback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                              recipient, subject, body);
}

std::string UtilityHelper::getSystemVersion() const {
    return JniHelper::callStaticString(JAVA_CLASS, "sGetSystemVersion");
}

std::string UtilityHelper::getAppVersion() const {
    return JniHelper::callStaticString(JAVA_CLASS, "sGetAppVersion");
}

std::string UtilityHelper::getDeviceModel() const {
    return JniHelper::callStaticString(JAVA_CLASS, "sGetDeviceModel");
}

void UtilityHelper::rateUs() {
    JniHelper::callStaticVoid(JAVA_CLASS, "sRateUs", "()V");
}

void UtilityHelper::vibrate() {
    JniHelper::callStaticVoid(JAVA_CLASS, "sVibrate", "()V");
}

} // namespace com::vek::plugin
