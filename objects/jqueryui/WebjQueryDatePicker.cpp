// CWebjQueryDatePicker: fields and defaults, the record, copying, moving and
// the clock of the calendar preview.
#include "objects/jqueryui/WebjQueryDatePicker.h"

#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDatePicker, CWebEditbox);

using FieldSupport::Item;

namespace
{
CWebjQueryDatePicker::Clock& ClockFunction()
{
    static CWebjQueryDatePicker::Clock clock;
    return clock;
}

CWebjQueryDatePicker::TitleFormat& TitleFunction()
{
    static CWebjQueryDatePicker::TitleFormat title;
    return title;
}
} // namespace

CWebjQueryDatePicker::CWebjQueryDatePicker()
{
    SetDefaults();
}

CWebjQueryDatePicker::CWebjQueryDatePicker(const wxRect& rect) : CWebEditbox(rect)
{
    SetDefaults();
}

CWebjQueryDatePicker::~CWebjQueryDatePicker() = default;

void CWebjQueryDatePicker::SetDefaults()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nFontSize = 10;
    m_strFontFamily = wxS("Arial");
    m_animation = 0;
    m_dateFormat = wxS("mm/dd/yy");
    m_value = wxS("03/10/03");
    m_showButtonPanel = false;
    m_changeYear = false;
    m_changeMonth = false;
    m_regionalLanguage = NoRegional;
    m_pickerFontSize = 10;
    m_displayMode = Inline;
    m_useCurrentDate = false;
    m_bold = m_italic = m_underline = false;
    m_extraOptions.clear();
}

void CWebjQueryDatePicker::SetClock(Clock clock, TitleFormat title)
{
    ClockFunction() = std::move(clock);
    TitleFunction() = std::move(title);
}

wxDateTime CWebjQueryDatePicker::Today()
{
    const Clock& clock = ClockFunction();
    return clock ? clock() : wxDateTime::Today();
}

wxString CWebjQueryDatePicker::MonthTitle(const wxDateTime& day)
{
    const TitleFormat& title = TitleFunction();
    if (title)
        return title(day);
    return day.IsValid() ? day.Format(wxS("%B %Y")) : wxString();
}

wxString CWebjQueryDatePicker::RegionalCode(int index)
{
    static const char* const codes[RegionalCount] = {
        "af", "sq", "ar", "hy", "pt-BR", "bg", "ca", "zh-CN", "hr", "cs", "da", "nl", "en-GB", "eo", "fa",
        "fi", "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "ms", "no",
        "pl", "ro", "ru", "sr-SR", "sk", "sl", "es", "sv", "th", "zh-TW", "tr", "uk", "vi"};
    if (index < 0 || index >= RegionalCount || index == NoRegional)
        return wxString();
    return codes[index];
}

wxString CWebjQueryDatePicker::GetName()
{
    return wxS("jQueryDatePicker");
}

int CWebjQueryDatePicker::GetImageIndex()
{
    return 52;
}

bool CWebjQueryDatePicker::IncludeTheme()
{
    return true;
}

bool CWebjQueryDatePicker::HasEvents()
{
    return false;
}

void CWebjQueryDatePicker::OnEditProperties()
{
}

void CWebjQueryDatePicker::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (m_displayMode == Overlay)
        CWebEditbox::MoveTo(rect, view);
    else
        CBriselObject::MoveTo(rect, view);
}

void CWebjQueryDatePicker::FreeMemory()
{
    m_painters.Unload();
    CWebEditbox::FreeMemory();
}

bool CWebjQueryDatePicker::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    return CWebEditbox::CopyObjectSpecificFiles(folder, onlyModified);
}

// ---- Record -------------------------------------------------------------------

bool CWebjQueryDatePicker::Serialize(wxSerialize& ar)
{
    if (!CWebEditbox::Serialize(ar))
        return false;
    Item(ar, m_strFontFamily);
    Item(ar, m_pickerFontSize);
    Item(ar, m_bold);
    Item(ar, m_italic);
    Item(ar, m_underline);
    Item(ar, m_extraOptions);
    Item(ar, m_animation);
    Item(ar, m_dateFormat);
    Item(ar, m_showButtonPanel);
    Item(ar, m_changeYear);
    Item(ar, m_changeMonth);
    Item(ar, m_regionalLanguage);
    Item(ar, m_displayMode);
    Item(ar, m_useCurrentDate);
    return ar.IsOk();
}

// ---- Copying ------------------------------------------------------------------

CBriselObject* CWebjQueryDatePicker::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebjQueryDatePicker* clone = new CWebjQueryDatePicker(m_rect);
    CloneBaseMembers(clone);
    CopyEditboxSettings(clone);
    // The picker's own part.
    clone->m_pickerFontSize = m_pickerFontSize;
    clone->m_extraOptions = m_extraOptions;
    clone->m_animation = m_animation;
    clone->m_dateFormat = m_dateFormat;
    clone->m_showButtonPanel = m_showButtonPanel;
    clone->m_changeYear = m_changeYear;
    clone->m_changeMonth = m_changeMonth;
    clone->m_regionalLanguage = m_regionalLanguage;
    clone->m_displayMode = m_displayMode;
    clone->m_useCurrentDate = m_useCurrentDate;
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    // A copy on no page keeps this picker's theme colours.
    if (doc)
        clone->UpdateFromStyle();
    else
        clone->m_theme = m_theme;
    return clone;
}
