// CWebTimer: record, copy, canvas look and the script.
#include "objects/script/WebTimer.h"
#include "core/StoredGeometry.h"

#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/script/ScriptKinds.h"

#include <climits>

wxIMPLEMENT_DYNAMIC_CLASS(CWebTimer, CBriselObject);

namespace
{
// The letters, digits and underscores of a name: an underscore stays, so
// that "Timer_1" and "Timer1" stay apart and no two words of a name run
// into one.
wxString IdentifierOf(const wxString& name)
{
    wxString identifier;
    for (const wxUniChar c : name)
        if (c == '_' || !MakeVariableName(wxString(c)).empty())
            identifier += c;
    return identifier;
}
} // namespace

wxString ScriptTools::TimerIdentifier(CBriselPageItem* item, const wxString& name)
{
    const wxString identifier = IdentifierOf(name);
    if (!item)
        return identifier;
    const CWebTimer* self = nullptr;
    bool shared = false;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        CWebTimer* timer = wxDynamicCast(object, CWebTimer);
        if (!timer)
            continue;
        if (!self && timer->m_strID == name)
            self = timer;
        else if (IdentifierOf(timer->m_strID) == identifier)
            shared = true;
    }
    if (!self)
        return identifier;
    // A name the ID row would not take (only a crafted project holds one)
    // lends none of its letters: they could spell anything.
    if (!IsCleanID(name))
        return wxString::Format(wxS("_%d"), self->m_nObjectID);
    if (!shared)
        return identifier;
    return identifier + wxString::Format(wxS("_%d"), self->m_nObjectID);
}

CWebTimer::CWebTimer()
{
    SetUp();
}

CWebTimer::CWebTimer(const wxRect& rect) : CBriselObject(rect)
{
    SetUp();
}

void CWebTimer::SetUp()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
}

wxString CWebTimer::GetName()
{
    return wxS("Timer");
}

int CWebTimer::GetImageIndex()
{
    return 77;
}

bool CWebTimer::HasEvents()
{
    return true;
}

bool CWebTimer::HasAnimations()
{
    return false;
}

void CWebTimer::OnEditProperties()
{
}

CBriselObject* CWebTimer::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebTimer* clone = new CWebTimer(m_rect);
    // The common members, the events among them, as copies of their own.
    CloneBaseMembers(clone);
    clone->m_nTimerType = m_nTimerType;
    clone->m_nInterval = m_nInterval;
    clone->m_bAutoStart = m_bAutoStart;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CWebTimer::UseDIV()
{
    return false;
}

bool CWebTimer::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
        ar << m_nTimerType << m_nInterval << m_bAutoStart;
    else
        ar >> m_nTimerType >> m_nInterval >> m_bAutoStart;
    return ar.IsOk();
}

void CWebTimer::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Every type but the interval is a time-out, and is read as the one its
    // row shows; the interval is never negative, as its row keeps it.
    m_nTimerType = m_nTimerType == TypeInterval ? TypeInterval : TypeTimeout;
    storedgeometry::ClampEach({{m_nInterval, 0, INT_MAX}});
}

void CWebTimer::WriteHTMLCode(CPageBuffer& out, bool /*bare*/)
{
    const wxString v = ScriptTools::TimerIdentifier(m_pPageItem, m_strID);
    const bool interval = m_nTimerType == TypeInterval;
    wxString js;
    js << wxS("<script type=\"text/javascript\">\r\n");
    js << wxS("var bz_") << v << wxS(";\r\n");
    js << wxS("function TimerStart") << v << wxS("()\r\n{\r\n");
    js << wxS("   bz_") << v << (interval ? wxS(" = setInterval(function()\r\n") : wxS(" = setTimeout(function()\r\n"));
    js << wxS("   {\r\n");
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        js << wxS("      ") << GetEventValue(m_arrEvents[i]) << wxS(";\r\n");
    }
    js << wxS("   }, ") << wxString::Format(wxS("%d"), m_nInterval) << wxS(");\r\n");
    js << wxS("}\r\n");
    js << wxS("function TimerStop") << v << wxS("()\r\n{\r\n");
    js << (interval ? wxS("   clearInterval(") : wxS("   clearTimeout(")) << wxS("bz_") << v << wxS(");\r\n");
    js << wxS("}\r\n");
    if (m_bAutoStart)
        js << wxS("TimerStart") << v << wxS("();\r\n");
    js << wxS("</script>\r\n");
    out += js;
}
