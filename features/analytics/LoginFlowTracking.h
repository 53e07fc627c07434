#pragma once

// LoginFlowTracking: turns every LoginFlowEvent on the domain-event bus into the analytics event "login_flow" with
// the parameters "login_type", "action", "initial_login" and "error_code" (not a marketing event). Started by the
// host before the login screens can raise their first event; the handler stays registered while the object lives.
// Main thread.

#include <memory>

namespace ruvo {
template<class T> class GenericHandler;
namespace analytics {
struct LoginFlowEvent;
}
} // namespace ruvo

namespace ruvo::ui {

class LoginFlowTracking {
public:
    static constexpr const char* EventName = "login_flow";

    LoginFlowTracking();
    ~LoginFlowTracking();
    LoginFlowTracking(const LoginFlowTracking&) = delete;
    LoginFlowTracking& operator=(const LoginFlowTracking&) = delete;

    static void Track(const analytics::LoginFlowEvent& event);

private:
    std::shared_ptr<GenericHandler<analytics::LoginFlowEvent>> _handler;
};

} // namespace ruvo::ui
