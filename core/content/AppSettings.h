#pragma once

#include <cstdint>

namespace mafia::content {

// The app's settings: where its outside links go. One place, so a release changes them here.

// The version of this build: the app record keeps it, and a game's journal is replayed only
// by the version that wrote it.
inline constexpr int32_t kAppVersion = 1;

// The privacy policy, a page that ships with the app; the front end opens its own copy.
inline constexpr const char* kPrivacyPolicyPage = "privacy-policy.html";
// Where bug reports are mailed. A placeholder domain until the project has a real mailbox.
inline constexpr const char* kSupportAddress = "support@mafia-gm.example.org";
// The app at the advert service, which runs in test mode: no advert network is reached.
inline constexpr const char* kAdvertGameId = "mafia-gm";
inline constexpr bool kAdvertTestMode = true;

}  // namespace mafia::content
