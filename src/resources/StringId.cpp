#include "resources/StringId.h"

void StringId::english() {
    loginFailedText = "Unable to connect\nto Facebook!";
    shareFailedText = "Unable to share\nto Facebook!";
    loginSucceededText = "You have logged in\nvia Facebook successfully!";
    shareSucceededText = "Your post has been\nshared to Facebook!";
    loginInvitationText = "Login via Facebook\nto earn 5 hearts";
    shareInvitationText = "Share to Facebook\nto earn 1 heart";
}
