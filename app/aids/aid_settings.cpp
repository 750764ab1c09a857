/*
 * Maps the aids between the AidSettings fields and 0 or 1 under their keys in the settings file.
 * Reading and writing both loop over the index that AID_KEYS and AidFlag share.
 */
#include "app/aids/aid_settings.h"

#include "platform/shell/profile.h"

AidSettings g_aids;

namespace {
constexpr const char* SECTION = "pivra";
}  // namespace

// Returns a reference, so callers can assign through it. The order must match AID_KEYS, or a value
// would be stored under another aid's key; index must be from 0 to AID_COUNT - 1.
bool& AidFlag(AidSettings& aids, int index) {
  bool* flags[AID_COUNT] = {&aids.showPlayable, &aids.showCount, &aids.askBeforeEnd,
                            &aids.keepGame};
  return *flags[index];
}

AidSettings ReadAidSettings(const std::string& file) {
  AidSettings aids;
  for (int i = 0; i < AID_COUNT; ++i) {
    AidFlag(aids, i) = profile::GetProfileInt(file, SECTION, AID_KEYS[i], 0) != 0;
  }
  return aids;
}

void WriteAidSettings(const std::string& file, const AidSettings& before, const AidSettings& now) {
  AidSettings old = before, fresh = now;
  std::string error;
  for (int i = 0; i < AID_COUNT; ++i) {
    if (AidFlag(old, i) == AidFlag(fresh, i)) continue;
    // Not checked, as the other settings: the running game follows the new value either way.
    profile::WriteProfileInt(file, SECTION, AID_KEYS[i], AidFlag(fresh, i) ? 1 : 0, error);
  }
}
