/*
 * Puts an item's date into two pickers and reads it back, replacing it only if the pickers have
 * changed. The caller keeps what ShowDateTime returns and passes it to ReadDateTime as shown.
 */
#include "objects/feed/ui/DateTimeRow.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/sizer.h>
#include <wx/timectrl.h>

void CreateDateTimeRow(wxWindow* parent, wxBoxSizer* sizer, wxDatePickerCtrl*& date, wxTimePickerCtrl*& time)
{
    date = new wxDatePickerCtrl(parent, wxID_ANY, wxDateTime::Now(), wxDefaultPosition, wxDefaultSize,
                                wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    sizer->Add(date, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    time = new wxTimePickerCtrl(parent, wxID_ANY, wxDateTime::Now());
    sizer->Add(time, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
}

namespace
{
wxDateTime Combined(wxDatePickerCtrl* datePicker, wxTimePickerCtrl* timePicker)
{
    wxDateTime day = datePicker->GetValue();
    const wxDateTime clock = timePicker->GetValue();
    // Without a day there is no date, whatever the clock says.
    if (!day.IsValid())
        return wxDateTime();
    if (clock.IsValid())
        day.SetHour(clock.GetHour()).SetMinute(clock.GetMinute()).SetSecond(clock.GetSecond());
    return day;
}
} // namespace

wxDateTime ShowDateTime(const wxDateTime& date, wxDatePickerCtrl* datePicker, wxTimePickerCtrl* timePicker)
{
    wxDateTime shown = date;
    // The pickers hold dates between these years.
    if (!shown.IsValid() || shown.GetYear() < 1601 || shown.GetYear() > 9999)
        shown = wxDateTime::Now();
    datePicker->SetValue(shown);
    timePicker->SetValue(shown);
    return Combined(datePicker, timePicker);
}

wxDateTime ReadDateTime(const wxDateTime& original, const wxDateTime& shown, wxDatePickerCtrl* datePicker,
                        wxTimePickerCtrl* timePicker)
{
    const wxDateTime now = Combined(datePicker, timePicker);
    // Comparing with shown, not original, matters: the pickers work in whole seconds, so an
    // original of 10:15:30.250 would look changed at once. An untouched unset date likewise stays
    // unset, although the pickers show the current time.
    if (!now.IsValid() || (shown.IsValid() && now == shown))
        return original;
    return now;
}
