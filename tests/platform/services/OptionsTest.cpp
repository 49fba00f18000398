/*
 * Stored switches decide what Options holds after Init, and SetSound must write its choice where
 * the next Init finds it.
 */
#include "platform/services/Options.h"

#include "device/Preferences.h"

#include <gtest/gtest.h>

namespace vetora {
namespace {

TEST(Options, AreOnUntilSwitchedOffAndTellOfAChange) {
    device::Preferences preferences;
    // A stored 5 must load as on, just like playMusic, which has no entry.
    preferences.SetInt("playSounds", 5);
    Options::Init();
    EXPECT_TRUE(Options::playMusic && Options::playSounds);

    const Trackable listener;
    std::string heard;
    Options::onSettingsChanged.Join(&listener, [&] { heard += "settings"; });
    Options::onPlaySoundsChanged.Join(&listener, [&](bool on) { heard += on ? "on, " : "off, "; });
    Options::SetSound(false);
    EXPECT_EQ(heard, "off, settings");
    EXPECT_EQ(preferences.GetInt("playSounds", -1), 0);

    Options::Init();
    EXPECT_TRUE(Options::playMusic);
    EXPECT_FALSE(Options::playSounds);
}

} // namespace
} // namespace vetora
