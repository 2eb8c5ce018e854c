// CWebTimer: the inspector rows: the common ones, auto start, the type, the
// interval and the events the timer runs.
#include "objects/script/WebTimer.h"

#include "controls/EventsProperty.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/script/ScriptKinds.h"
#include "objects/script/ui/ScriptRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>

using namespace LayerRowHelpers;

void CWebTimer::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, ScriptRows::Miscellaneous);
    AddBool(page, ScriptRows::AutoStart, m_bAutoStart, _("Specifies whether to automatically start the timer."));
    // The first choice is shown for TypeInterval and the second for any other stored type.
    AddChoice(page, ScriptRows::TimerType, _("Type"), Choices({wxTRANSLATE("Interval"), wxTRANSLATE("Timeout")}),
              m_nTimerType == TypeInterval ? 0 : 1, _("Specifies the type of timer."));
    wxPGProperty* interval = AddRow(
        page, new wxIntProperty(wxGetTranslation(ScriptRows::Interval), ScriptRows::Interval, m_nInterval),
        _("Specifies the interval in milliseconds."));
    page->SetPropertyEditor(interval, wxPGEditor_SpinCtrl);
    // The spin control's lower limit is the same floor of 0 that ApplyValue enforces when it
    // stores the number.
    page->SetPropertyAttribute(interval, wxPG_ATTR_MIN, 0);
    page->SetPropertyAttribute(interval, wxPG_ATTR_MAX, INT_MAX);

    // The category's internal name ends in a space, which keeps it apart from the "Events" row
    // below: the property grid finds rows by name, so the two must differ.
    AddCategory(page, ScriptRows::EventsCategory, _("Events "));
    page->SetPropertyHelpString(ScriptRows::EventsCategory, _("Events properties"));
    wxEventsProperty* events = new wxEventsProperty(wxGetTranslation(ScriptRows::Events), ScriptRows::Events);
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    events->SetObject(this);
    events->m_nObjectKind = ScriptTools::TimerToolId;
    AddRow(page, events, _("Trigger actions based on object events."));
    page->SetPropertyAttribute(events, wxPG_ATTR_HINT, _("(Collection)"));
}

// The common rows are tried first; only a row that the base class does not take is compared with
// the timer's names.
bool CWebTimer::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // A negative interval is stored as 0: -5 becomes 0, while 250 stays 250. The events row has no
    // branch here, so nothing is stored for it; its property was given this object through
    // SetObject.
    const wxString name = property->GetName();
    if (name == ScriptRows::TimerType)
        m_nTimerType = IntValue(property);
    else if (name == ScriptRows::Interval)
        m_nInterval = std::max(0, IntValue(property));
    else if (name == ScriptRows::AutoStart)
        m_bAutoStart = IntValue(property) != 0;
    return true;
}
