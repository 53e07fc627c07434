#pragma once

// The throwaway secrets of the test suite: every test that needs a signing secret, a session token,
// a password or a signature takes it from here, so that the run-wide log check (SecretLeakCheck,
// installed by the test main) knows what must never appear in a log line. The values are made up
// and long enough not to occur in ordinary text; some match values that older tests spell out.

#include <array>
#include <string_view>

namespace ruvo::testing::TestSecrets {

// The deployment's request-signing secret (40 hex digits, like the real one).
inline constexpr const char* SigningSecret = "0123456789abcdef0123456789abcdef01234567";
// The session token signed with while no user is logged in.
inline constexpr const char* DefaultSessionToken = "fedcba9876543210fedcba9876543210fedcba98";
// A logged-in user's session token (the user's secret key).
inline constexpr const char* SessionToken = "secret-session-token";
inline constexpr const char* OtherSessionToken = "s3cr3t-session";
inline constexpr const char* Password = "hunter2";
// A third-party access token (single sign-on, social login).
inline constexpr const char* AccessToken = "EAAB-token";
// A request or platform signature, and the salt that goes with a platform signature.
inline constexpr const char* Signature = "c2lnbmF0dXJl";
inline constexpr const char* Salt = "c2FsdA==";
// A platform sign-in's identity token and one-time authorization codes.
inline constexpr const char* IdentityToken = "id-token-5e1c";
inline constexpr const char* AuthorizationCode = "auth-code-93fa";
inline constexpr const char* PlayAuthCode = "4/0Ab-code";
// A device's platform token, sent in the default query string and masked wherever a URL is logged.
inline constexpr const char* DeviceToken = "device-token-2c8e";
// The secret of an account-recovery link (it travels in a route path).
inline constexpr const char* RecoverySecret = "rcv-7f3a9c1e5b";
// A phone store's purchase receipt (purchase data and its signature travel as purchase credentials).
inline constexpr const char* PurchaseReceipt = "receipt-9b4e71d2";
// The platform SDK's analytics app key and server-platform key (deployment settings).
inline constexpr const char* AnalyticsAppKey = "app-key-6d2b9e";
inline constexpr const char* ServerPlatformKey = "platform-key-0c7f41";

struct Secret {
    std::string_view Name;
    std::string_view Value;
    // Also look for the Base64 and hex forms of its bytes (keys that code may encode before use).
    bool CheckEncodings = false;
};

inline constexpr std::array<Secret, 16> All = {{
    {"SigningSecret", SigningSecret, true},
    {"DefaultSessionToken", DefaultSessionToken, true},
    {"SessionToken", SessionToken, false},
    {"OtherSessionToken", OtherSessionToken, false},
    {"Password", Password, false},
    {"AccessToken", AccessToken, false},
    {"Signature", Signature, false},
    {"Salt", Salt, false},
    {"IdentityToken", IdentityToken, false},
    {"AuthorizationCode", AuthorizationCode, false},
    {"PlayAuthCode", PlayAuthCode, false},
    {"DeviceToken", DeviceToken, false},
    {"RecoverySecret", RecoverySecret, false},
    {"AnalyticsAppKey", AnalyticsAppKey, false},
    {"ServerPlatformKey", ServerPlatformKey, false},
    {"PurchaseReceipt", PurchaseReceipt, false},
}};

} // namespace ruvo::testing::TestSecrets
