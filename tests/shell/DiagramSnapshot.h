#pragma once
// The diagram's model as text, to compare the diagram of one project shown two ways: the
// twelve diagram lists element by element, and the navigator's miniature control by control;
// and the units and items the diagram shows, against what a sample project holds.
#include <cstdint>
#include <string>

#include "SampleProject.h"

// One line per list element under the list's name: its keys and its control index.
std::string gfn_DiagramListsText();
// The navigator's picture size and every control of the miniature: visibility, place,
// size and caption.
std::string gfn_NavigatorText();

// What the diagram shows of the units, one word per list element: the KZ panels, the SF panels
// on their KZ unit, the microphones (KZ unit/slot/number and kind), the sources (KZ unit/slot),
// the standby amplifiers, the amplifiers and the zones (SF unit/slot).
std::string gfn_ShownItems();
// The same words as a sample of that shape promises them (SampleProject.h): the microphones
// of a KZ unit alternate between slots 1 and 2, of the kinds gfn_SampleRmModel gives; two
// sources on slots 3 and 4; amplifiers with one zone each on the first slots of every SF unit,
// and a standby amplifier on every odd SF unit. KZ units past unitsWithSettings hold no
// microphone and no source, as a new unit.
std::string gfn_ShapeItems(const demo::typSampleShape& shape, int32_t unitsWithSettings);
