#pragma once
// Puts units and items into the project open in g_ProjectDb, row by row through the table
// functions: layouts for the tests and benchmarks of the diagram, reports and dialogs, which
// need a given shape (more microphones than a unit takes, zones beside an amplifier of one
// zone) rather than a project the unit would accept. Such a layout lacks the rows the model's
// edits add (priorities, keys, supervision factors, the emergency sequence); the samples of
// teron_demoproject, a whole project, are made by SampleProject.h. Each call returns False
// when a row could not be written.
#include <string>
#include <vector>

namespace demo {
bool AddSystem(int runType = 0);
// A KZ unit with its eight slots (module kinds, 0 where not given).
bool AddKz(int kz, std::vector<int> modules = {});
// KZ unit kz's own 16 control inputs and outputs ("Cin-1" ..., "Cout-1" ...).
bool AddKzTerminals(int kz);
// An SF unit with its ten slots (module kinds, 0 where not given).
bool AddSf(int sf, int kz, std::vector<int> modules = {}, bool standby = false);
bool AddRm(int kz, int slot, int rmNo, int device = 0, int kind = 0);
bool AddMusic(int kz, int slot);
bool AddAmp(int sf, int slot, bool standby = false, const std::string& name = "");
bool AddZone(int sf, int slot, int ss);
// 16 control inputs (outputs) of KZ unit 1 for an SF slot (sf 0: the unit's own).
bool AddCin(int sf, int slot);
bool AddCout(int sf, int slot);
bool AddWatari(int sf, int slot);
bool AddEvMsg(int kz, int evNo, int kind);
// A project of as many KZ units as sfPerKz has entries, KZ unit k with sfPerKz[k - 1] SF
// units (at most 8 in all), each KZ unit with its own control inputs and outputs, rmPerSlot
// microphones on slots 1 and 2 and music sources on slots 3 (a contact module) and 4, each SF
// unit with amplifiers on slots 1 to ampSlots and zonesPerAmp zones on each (the amplifier
// module of one zone, or the one of up to five zones for more), so that File > Open's check
// takes the file.
bool AddSample(const std::vector<int>& sfPerKz, int rmPerSlot, int ampSlots, int zonesPerAmp);
}  // namespace demo
