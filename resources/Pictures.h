#pragma once

#include <span>

// The PNG files of this folder, built into the executable.
namespace morvath {

extern const std::span<const unsigned char> programIcon;
extern const std::span<const unsigned char> helpIcon;
extern const std::span<const unsigned char> helpPicture;

} // namespace morvath
