#pragma once

// The Facebook connection read the player's Facebook profile (e-mail, birthday, names, gender); the analytics hands it
// to the platform's account-connection tracking, which keeps personal data sealed. Never logged. Birth year, month and
// day are 0 when the birthday was missing or unreadable; Gender 0 when the profile gave none, 1 male, 2 female.

#include <cstdint>
#include <string>

namespace ruvo::ui {

struct FacebookUserInfoAddedEvent {
    std::string EventName = "Facebook";
    std::string FirstName;
    std::string LastName;
    std::int32_t Gender = 0;
    std::int32_t BirthYear = 0;
    std::int32_t BirthMonth = 0;
    std::int32_t BirthDay = 0;
    std::string Id;
    std::string Email;
};

} // namespace ruvo::ui
