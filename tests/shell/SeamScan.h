#pragma once
// Finds what a header declares in the form of a seam (platform/SeamRegistry.h), so that the
// wiring test can fail on one that no seam lists. The seven forms:
//
//     void gsb_SetClock(const IClock* clock);              free setter of an interface
//     void SetPort(ICommPort* port, ICommTimers* timers);  member setter (in class SequencerLink)
//     void gsb_SetLabelHeightProbe(LabelHeightProbe p);    setter of a reference or a function
//     extern ICommPort* g_CommDrvPort;                     global pointer
//     typEditUi& gfn_EditUi();                             hook struct (or service) to fill in
//     static FlexGridModel* Find(int16_t gridId);          registry (in class PopupGrid), or a
//                                                          Register function taking what it keeps
//     void gsb_SetRmWindowFactory(RmWindowFactory f);      factory
//
// A member is named Class::Method. An override is not a seam of its own: the interface that
// introduces the function declares it. Calls in inline bodies and comments are not declarations.
#include <string>
#include <vector>

enum class enmSeamForm {
    FreeSetter,
    MemberSetter,
    ValueSetter,
    GlobalPointer,
    HookStruct,
    Registry,
    Factory,
};

struct typFoundSeam {
    std::string Name;
    enmSeamForm Form;
    bool operator==(const typFoundSeam&) const = default;
    auto operator<=>(const typFoundSeam&) const = default;
};

// The declarations of seam form in one header's text.
std::vector<typFoundSeam> gfn_ScanSeams(const std::string& header);
const char* gfn_SeamFormName(enmSeamForm form);
