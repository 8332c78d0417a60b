#pragma once
#include <cstdint>

#include "ui/common/ControlCaption.h"

class QComboBox;
class QTabBar;
class QWidget;
class IFlexGridCells;

// The caption setters. A form walks a caption array with one running caption index: each
// setter reads the text at Index, hands it to the next item of its target, advances Index by
// one per text used, and stops at its own limit or at the first empty text (which it does
// not use). A failure (no such element, tab, control or text) is reported with message 0/102
// naming the setter; Index then stays at the text that was not placed.

// Setters on g_Caption, the form's main caption table.
// Elements 0 to Count-1 of a control array (Count 0: until an empty text stops it).
void gsb_SetCaption(const typCtlArray& Controls, int16_t& Index, int16_t Count);
// One control; an empty text leaves the control and Index as they are.
void gsb_SetCaptionEX(QObject* Control, int16_t& Index);
// Elements FirstElement to EndElement-1 of a control array.
void gsb_SetCaptionEX2(const typCtlArray& Controls, int16_t& Index, int16_t EndElement,
                       int16_t FirstElement);
// Tabs 1 to Count of a tab strip.
void gsb_SetTabStripCaption(QTabBar& Tabs, int16_t& Index, int16_t Count);
// Moves Index past up to Count texts of controls the form does not build, stopping at an
// empty text as the setters do.
void gsb_SkipCaptions(int16_t& Index, int16_t Count);
// The form's "cmdOK", "cmdCancel" and "cmdApply", in this order, up to Count of them.
void gsb_SetCmdBtnCaption(QWidget& Form, int16_t& Index, int16_t Count);
// Header row 0, columns 0 to Count-1. With FormatFlag True (-1) each header cell first gets
// font 1 of the master database at 9 points, aligned left and vertically centred; any other
// flag leaves the cells' format and the current cell alone. After a formatting setter the
// current cell is the last header cell written.
void gsb_SetFlexGridCaption(IFlexGridCells& Grid, int16_t& Index, int16_t Count,
                            int16_t FormatFlag);
// As gsb_SetFlexGridCaption with the format always applied, cell (0, c) aligned as
// Alignments[c], and each text written through the current cell.
void gsb_SetFlexGridCaptionEX(IFlexGridCells& Grid, int16_t& Index, int16_t Count,
                              const std::vector<int16_t>& Alignments);
// Header texts only; fonts, alignment and the current cell are untouched.
void gsb_SetFlexGridCaptionEX2(IFlexGridCells& Grid, int16_t& Index, int16_t Count);
// Empties the list (also when the first text is empty), then adds up to Count entries.
void gsb_SetCmbBoxCaption(QComboBox& Combo, int16_t& Index, int16_t Count);
// Items 0 to Count-1 of a menu control array; a separator ("-") keeps its caption and
// uses no text.
void gsb_SetMenuCaption(const typCtlArray& Menus, int16_t& Index, int16_t Count);
// One menu item, unless the text is empty or the item is a separator.
void gsb_SetMenuCaptionEX(QObject* Item, int16_t& Index);

// Setters on g_CaptionEN, the form's second caption table.
// Elements FirstElement to EndElement-1 of a control array.
void gsb_SetCaptionEN(const typCtlArray& Controls, int16_t& Index, int16_t EndElement,
                      int16_t FirstElement);
// Header row 0, columns 0 to Count-1. With FormatFlag True (-1) each header cell first gets
// font 1 of the master database at 9 points, aligned left and vertically centred.
void gsb_SetFlexGridCaptionEN(IFlexGridCells& Grid, int16_t& Index, int16_t Count,
                              int16_t FormatFlag);
// Appends up to EndNumber-FirstNumber items; the items already in the list stay.
void gsb_SetCmbBoxCaptionEN(QComboBox& Combo, int16_t& Index, int16_t EndNumber,
                            int16_t FirstNumber);
// Tabs TabsBefore+1 to LastTab of a tab strip.
void gsb_SetTabStripCaptionEN(QTabBar& Tabs, int16_t& Index, int16_t LastTab, int16_t TabsBefore);
