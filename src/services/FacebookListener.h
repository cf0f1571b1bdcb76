#pragma once

/// Hears how a login or a share has ended.
class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    virtual void onLoginSuccess() = 0;
    virtual void onSharingSuccess() = 0;
    virtual void onLoginFailed() {}
    virtual void onSharingFailed() {}
};
