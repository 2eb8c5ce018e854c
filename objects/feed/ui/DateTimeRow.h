// A date picker and a time picker side by side, for the item editors: an
// item keeps its date and time unless the user changes them there.
#pragma once

#include <wx/datetime.h>

class wxBoxSizer;
class wxDatePickerCtrl;
class wxTimePickerCtrl;
class wxWindow;

void CreateDateTimeRow(wxWindow* parent, wxBoxSizer* sizer, wxDatePickerCtrl*& date, wxTimePickerCtrl*& time);
// Shows date (now, for a date that is not set or lies outside what the
// pickers hold) and returns what they show.
wxDateTime ShowDateTime(const wxDateTime& date, wxDatePickerCtrl* datePicker, wxTimePickerCtrl* timePicker);
// The pickers' date and time when they differ from shown, else original.
wxDateTime ReadDateTime(const wxDateTime& original, const wxDateTime& shown, wxDatePickerCtrl* datePicker,
                        wxTimePickerCtrl* timePicker);
