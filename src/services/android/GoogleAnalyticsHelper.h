#pragma once

#include <string>

namespace com::vek::plugin {

/// Hands analytics reports to the Java class of the same name. A report that cannot be delivered is lost.
class GoogleAnalyticsHelper {
public:
    static GoogleAnalyticsHelper* getInstance();

    std::string getAppName() const { return appName; }
    void setAppName(std::string appName) { this->appName = std::move(appName); }
    std::string getAppVersion() const { return appVersion; }
    void setAppVersion(std::string appVersion) { this->appVersion = std::move(appVersion); }
    std::string getTrackingId() const { return trackingId; }
    void setTrackingId(std::string trackingId) { this->trackingId = std::move(trackingId); }

    // The Java side needs neither preparing nor telling that a session is over.
    void init() {}
    void endSession(const std::string& /*screenName*/) {}

    void startSession(const std::string& screenName);
    void sendScreenView(const std::string& screenName);
    void sendEvent(const std::string& category, const std::string& action, const std::string& label, long long value);
    void sendUserTimings(long loadTime, const std::string& category, long interval, const std::string& name,
                         const std::string& label);
    void signInWithUser(const std::string& userId, const std::string& category, const std::string& action,
                        long long value);

private:
    GoogleAnalyticsHelper() = default;

    std::string appName = "My App";
    std::string appVersion = "1.0";
    std::string trackingId;
};

} // namespace com::vek::plugin
