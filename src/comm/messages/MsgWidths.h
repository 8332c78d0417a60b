#pragma once
// The widths that the firmware variant sets in the configuration messages, in one table.
//
// A unit of an older firmware carries fewer SF units, zones and patterns. Every builder,
// parser and the simulated unit read their widths here rather than from constants of their
// own, so that one variant row changes them all together. Example: under variant 1 the
// KZ-slot text carries Z = 7 zone bytes (23 + 7 = 30 bytes), the SF kind asks for S = 5 SF
// units, SF 3's standby amplifier travels as 3 + A = 53, and the zone maps are masked to the
// zones of SF units 1 to 5.
#include <array>
#include <cstdint>

struct typVariantWidths {
    int16_t SfUnits = 8;        // S: SF units carried; also the SF count of zone and amp masks
    int32_t StandbyBase = 80;   // A: a standby amplifier travels as SFId + A
    int16_t ZoneBytes = 10;     // Z: zone (or amplifier) map bytes in a text
    int16_t AmpEntries = 80;    // entries of the amplifier text
    int16_t BasePatterns = 20;  // base patterns read and requested
    bool CinAdapted = false;    // control inputs adapted to the older unit
    bool CinDrops28 = false;    // ... and function 28 travels as 0
    int16_t KeyZoneBytes = 10;  // Z of the RM-key texts
    int8_t KeyRules = 0;        // RM-key function reductions: 0 none, 1 or 2 by variant
    int16_t SvMapBytes = 10;    // n: amplifier map bytes of a supervision-factor text
    bool SvAdapted = false;     // supervision-factor patterns adapted to SF units 1 to 5
    bool SvExtFault = true;     // the external and control-input fault maps travel
    bool SvCinFault = true;     // the control-input faults are taken from a reply
    bool DayAdapted = false;    // day-program events on base patterns above 5 travel empty
};

// The widths of variant 0, 1 and 2 (any other value: variant 0).
const typVariantWidths& gfn_VariantWidths(uint8_t variant);
// The widths of the running operation's variant (g_FwVariant).
const typVariantWidths& gfn_Widths();
