#pragma once
// The values of the remote microphone, key and control input settings that their windows
// compose in code, composed the same way for the comparison of two projects and the listing
// of one (the declaration of these tables is gfn_RmViews).
#include <string>

#include "data/compare/SettingViews.h"

// A key's function as the key dialog's grid and option buttons show it: the function option,
// and for the emergency option the emergency use chosen within it ("Emergency / Alarm EV").
std::string gfn_ShowRmSwFunction(const clsShowContext& ctx);
// A Talk or password-lock key's time-out as its list shows it: 1 to 20, or "No time-out",
// which 0 means as well.
std::string gfn_ShowRmSwTimeOut(const clsShowContext& ctx);
// A Chime key's chime as its option buttons show it ("Chime1" to "Chime4"); the none word
// where no option is selected (the 0 of a key of another function).
std::string gfn_ShowRmSwChime(const clsShowContext& ctx);
// The zone a voice-monitor key or input listens to, by the name its list shows.
std::string gfn_ShowVoicePoint(const clsShowContext& ctx);
// A control input's purpose as the input list's Purpose column shows it.
std::string gfn_ShowCinPurpose(const clsShowContext& ctx);
// A control input's volume step ("6 dB") or, for an emergency start, its signal type.
std::string gfn_ShowCinVolWidth(const clsShowContext& ctx);
// The control output a supervision-acknowledge input switches, as the position in its list.
std::string gfn_ShowCinCout(const clsShowContext& ctx);
