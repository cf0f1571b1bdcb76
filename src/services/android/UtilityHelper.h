#pragma once

#include <string>

namespace com::vek::plugin {

/// What only the Java class of the same name knows of the device, or can do with it. Without it, texts are empty.
class UtilityHelper {
public:
    static UtilityHelper* getInstance();

    void sendFeedback(const std::string& recipient, const std::string& subject, const std::string& body);
    std::string getSystemVersion() const;
    std::string getAppVersion() const;
    std::string getDeviceModel() const;
    std::string getDeviceName() const { return getDeviceModel(); }
    std::string getOSName() const { return "Android"; }
    void rateUs();
    void vibrate();

private:
    UtilityHelper() = default;
};

} // namespace com::vek::plugin
