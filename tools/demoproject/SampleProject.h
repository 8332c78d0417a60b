#pragma once
// The sample projects that teron_demoproject writes. A sample is made the way a user makes a
// project: the system row with its supervision factors, the units with their default rows,
// then the microphones, music sources, amplifiers with their zones, patterns and a timer
// program, each through the configuration model's compound edits and reference upkeep that
// the program's own dialogs run for the same change. So every sample is a project the
// program accepts in every operation: its download, its dialogs, deleting its last SF unit.
//
// Every size stays within the unit's limits: at most 7 KZ units and 8 SF units, at most 8
// microphones (and 315 keys) per KZ unit, 80 amplifiers and 80 zones.
//
//     size     KZ units  SF units      RMs (KZ 1 / others)  amplifiers per SF unit
//     small    1         2             2 / -                3
//     medium   2         2 + 2         4 / 2                4
//     large    7         1 x 6 + 2     8 / 2                10, 8 on SF unit 1 (78, 78 zones)
//
// The microphones are of the models the RM window offers (gfn_SampleRmModel): on KZ unit 1
// an emergency RM-6400, an FM-6400 with one expansion unit, then RM-6400s with two and one;
// on the other units the second has one expansion unit. The last KZ unit always has two SF
// units, so its last one can be deleted. The large sample also carries the settings of a site
// in every table (SampleSettings.h): KZ unit 1 has music sources on slots 3 to 8, SF unit 1
// holds control inputs and outputs in slots 8 and 10, and the last KZ unit runs no timer
// program.
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

enum class enmSampleSize { Small, Medium, Large };

struct typSampleShape {
    std::vector<int32_t> SfPerKz;  // SF units of KZ units 1, 2, ...
    int32_t RmsFirstKz = 0;        // microphones of KZ unit 1, on slots 1 and 2
    int32_t RmsOtherKz = 0;        // microphones of every other KZ unit
    int32_t AmpSlots = 0;          // slots 1 to AmpSlots of every SF unit: one zone each
                                   // (but gfn_SampleSlotZones)
    bool Settings = false;         // the settings of a site beyond the defaults (SampleSettings.h)
};

typSampleShape gfn_SampleShape(enmSampleSize size);
// The zones of the amplifier in a slot of SF unit SFId of a sample of shape; 0 for a slot
// without an amplifier. The number of the sample's amplifiers.
int32_t gfn_SampleSlotZones(const typSampleShape& shape, int32_t SFId, int32_t slot);
int32_t gfn_SampleAmpCount(const typSampleShape& shape);
// The slots of KZ unit KZId that hold music sources: 3 (contact-started) and 4 (BGM), and on
// KZ unit 1 of a sample with settings also 5 to 8, again contact-started on the odd slots.
std::vector<int32_t> gfn_SampleMusicSlots(const typSampleShape& shape, int32_t KZId);
// The model of microphone i (from 0) of KZ unit KZId, as its property window sets it: the
// device (0 RM-6400, 1 FM-6400), the kind, the emergency button and the expansion units.
struct typSampleRmModel {
    int32_t Device = 0;
    int32_t Kind = 0;
    int32_t EmrBtn = 0;
    int32_t Unit = 0;
};
typSampleRmModel gfn_SampleRmModel(int32_t KZId, int32_t i);
// The size named "small", "medium" or "large"; False for any other name.
bool gfn_SampleSizeByName(const std::string& name, enmSampleSize& size);
// Every size, smallest first, and its name.
std::vector<enmSampleSize> gfn_SampleSizes();
std::string gfn_SampleSizeName(enmSampleSize size);

// Fills the project open in g_ProjectDb, freshly created and empty, with a sample: all of it
// or, on any failure, nothing. 0, or the code of the failing edit.
int16_t gfn_FillSample(const typSampleShape& shape);
// Creates the project file path and fills it with the sample of size; the file is closed
// afterwards and, when anything failed, removed again. True when written; otherwise error
// says why.
bool gfn_WriteSample(const std::string& path, enmSampleSize size, std::string& error);

}  // namespace demo
