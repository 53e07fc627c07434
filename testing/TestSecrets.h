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
// A request or platform signature.
inline constexpr const char* Signature = "c2lnbmF0dXJl";
// The secret of an account-recovery link (it travels in a route path).
inline constexpr const char* RecoverySecret = "rcv-7f3a9c1e5b";

struct Secret {
    std::string_view Name;
    std::string_view Value;
    // Also look for the Base64 and hex forms of its bytes (keys that code may encode before use).
    bool CheckEncodings = false;
};

inline constexpr std::array<Secret, 8> All = {{
    {"SigningSecret", SigningSecret, true},
    {"DefaultSessionToken", DefaultSessionToken, true},
    {"SessionToken", SessionToken, false},
    {"OtherSessionToken", OtherSessionToken, false},
    {"Password", Password, false},
    {"AccessToken", AccessToken, false},
    {"Signature", Signature, false},
    {"RecoverySecret", RecoverySecret, false},
}};

} // namespace ruvo::testing::TestSecrets
