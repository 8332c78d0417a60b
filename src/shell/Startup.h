#pragma once

// Start-up up to the main window: reads Teron.ini in the settings folder (writing it when it is
// missing), chooses the language columns, resets the display-control record and the unit
// counts record, and opens the master text database. False when the program cannot go on;
// the reason has then been shown.
bool gfn_StartUp();
