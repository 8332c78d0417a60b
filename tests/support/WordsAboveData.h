#pragma once
// The words rows (data/app/CodeWords.h) that only the layers above the data layer compose: the
// history log's export, the standard file, the serial port, two window titles and the place of
// a record the unit sent or was sent. The data tests compose every other row through the data
// layer's code; the shell's tests compose these through the code of their layers.
#include <set>

#include "data/app/CodeWords.h"

inline const std::set<enmWords> kWordsComposedAboveData = {
    enmWords::ExportWriteProtected,
    enmWords::ExportDiskReadOnly,
    enmWords::ExportNoFolder,
    enmWords::ExportFolderExists,
    enmWords::ExportNameTooLong,
    enmWords::ExportCannotWrite,
    enmWords::StandardFileCannotWrite,
    enmWords::PortNoOneAndHalfStopBits,
    enmWords::PortCannotOpen,
    enmWords::PortInUse,
    enmWords::PortNotOpen,
    enmWords::PortCannotWrite,
    enmWords::PortGone,
    enmWords::PortFailed,
    enmWords::ViewTitle,
    enmWords::CommunicationTitle,
    enmWords::PlaceKzUnit,
    enmWords::PlaceSfUnit,
    enmWords::PlaceSlot,
    enmWords::PlaceInput,
};
