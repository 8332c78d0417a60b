#pragma once
// The key pages of the RM property window as data, in twips: where each key button and name
// box of the main page lies for the two device models, where the ten keys of an expansion
// page lie, the LED labels, and the device pictures with their widths. The form places its
// widgets from these tables; buttons and boxes lie over the keys the pictures draw.
#include <array>
#include <cstdint>

enum enmRmKeyColour : uint8_t {
    kRmKeyRed,
    kRmKeyBlue,
    kRmKeyCyan,
    kRmKeyInactiveTitle,  // the system colour of an inactive window's title bar
};

struct typRmKeyPlace {
    bool Shown = false;  // the button
    int32_t BtnLeft = 0, BtnTop = 0, BtnWidth = 0, BtnHeight = 0;
    enmRmKeyColour Colour = kRmKeyBlue;
    bool BoxShown = false;  // the name box
    int32_t BoxLeft = 0, BoxTop = 0;
};

struct typRmLedPlace {
    bool Shown = false;
    int32_t Left = 0, Top = 0;
};

inline constexpr int32_t kRmPictureHeight = 4095;
inline constexpr int32_t kRmExpPictureWidth = 3135;
inline constexpr const char* kRmExpPicture = "TeronRM660.bmp";

// The main page: boxes and buttons 0 to 14 for device 0 (RM-6400) or 1 (FM-6400).
const std::array<typRmKeyPlace, 15>& gfn_RmMainLayout(int32_t device);
// The three LED labels of the main page.
const std::array<typRmLedPlace, 3>& gfn_RmLedLayout(int32_t device);
// Slot s (0 to 9, from the top) of an expansion page.
typRmKeyPlace gfn_RmExpPlace(int16_t s);
int32_t gfn_RmPictureWidth(int32_t device);
const char* gfn_RmPictureFile(int32_t device);
