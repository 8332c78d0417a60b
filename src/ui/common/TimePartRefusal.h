#pragma once
// The refusal of a date or time part that holds no number of its range (the fault of
// data/app/TimeParts.h), for every form that ends such an entry: the common message that
// names the part and its range, then the part goes back to the user with the focus and its
// whole text selected, so that the next key replaces it and nothing typed is lost:
//
//     {kPartYear, 2002, 2999}        "Enter a year of four digits, from 2002 to 2999."
//     {kPartMinute, 0, 59}           "Enter a minute from 0 to 59."
//     {kPartMinute, 0, 0, after 24}  "With hour 24 the minute can only be 00."
//
//     gsb_RefuseTimePart(fault, *txtMinute);        // the minute box, its text selected
//     gsb_RefuseTimePart(picker.CheckTime(), picker);  // the picker, the part selected
#include "data/app/TimeParts.h"

class TimePicker;
class VbTextBox;

// The fault's message (beeping when beep is set), and the box that holds the part back to
// the user.
void gsb_RefuseTimePart(const typTimePartFault& fault, VbTextBox& box, bool beep = true);
// The same for a time picker: the picker takes the focus with the faulty part selected.
void gsb_RefuseTimePart(const typTimePartFault& fault, TimePicker& picker);

// The focus to a box, with its whole text selected.
void gsb_GiveBoxBack(VbTextBox& box);
