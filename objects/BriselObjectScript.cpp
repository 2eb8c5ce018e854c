// Internal links ("smartlink://"), event statements, event attributes and the
// end-of-page event listeners of page objects.
//
// Everything a user or an imported page can name (object names, style names,
// image files, typed values) reaches the published page inside JavaScript
// string literals and double-quoted attributes. Each argument is escaped as a
// JavaScript string and each attribute value as an attribute, so that no
// name or text can end a string, an attribute or a script element early.
#include "objects/BriselObject.h"
#include "objects/ObjectNameIndex.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "model/SiteAddresses.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/menu/WebPanelMenu.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "objects/script/ScriptKinds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
const wxString kSmartLink = wxS("smartlink://");
const wxString kSmartLinkPage = wxS("smartlink://page");
// A page link names its page by this many digits.
const size_t kPageIdDigits = 5;

// The browser commands among the internal links, with the statement each
// one becomes.
struct SLinkCommand
{
    const wchar_t* link;
    const wchar_t* statement;
};
const SLinkCommand kLinkCommands[] = {
    {L"smartlink://back", L"javascript:history.back()"},
    {L"smartlink://close", L"javascript:window.open('','_parent','');window.close()"},
    {L"smartlink://print", L"javascript:window.print()"},
    {L"smartlink://reload", L"javascript:window.location.reload()"},
};

// The published address of a site-tree item as seen from the page current.
// Folder and page names are percent-encoded part by part, so that a name
// holding "#", "?", "%", "&", blanks or letters beyond ASCII still names
// its file.
wxString GetItemURL(CBriselDoc* doc, CBriselPageItem* target, CBriselPageItem* current)
{
    wxString url = wxS("./") + EncodeURLPath(doc->GetPageItemFolder(target, current));
    url.Replace(wxS("././"), wxS("./"));
    url += URLEncode(target->m_strName);
    if (!target->IsExternalFile())
        url += wxS(".") + URLEncode(GetWrittenExtension(target->m_Page));
    return url;
}

// The items beside item: the children of its parent, or the top-level items
// for an item at the top. Null when item is not in the tree.
const std::vector<CBriselPageItem*>* GetSiblings(CBriselDoc* doc, CBriselPageItem* item)
{
    CBriselPageItem* parent = doc->GetParentItem(item);
    if (!parent)
        return nullptr;
    if (parent == item)
        return &doc->m_arrPageItems;
    return &parent->m_arrChildren;
}

// The item directly after (step 1) or before (step -1) item among its
// siblings, or null.
CBriselPageItem* GetSibling(CBriselDoc* doc, CBriselPageItem* item, int step)
{
    const std::vector<CBriselPageItem*>* siblings = GetSiblings(doc, item);
    if (!siblings)
        return nullptr;
    const auto found = std::find(siblings->begin(), siblings->end(), item);
    if (found == siblings->end())
        return nullptr;
    const long index = static_cast<long>(found - siblings->begin()) + step;
    if (index < 0 || index >= static_cast<long>(siblings->size()))
        return nullptr;
    return (*siblings)[static_cast<size_t>(index)];
}

// JavaScript string literal in single quotes.
wxString Quoted(const wxString& text)
{
    const wxString escaped = EscapeJSString(text);
    wxString quoted;
    quoted.reserve(escaped.length() + 2);
    quoted << wxS("'") << escaped << wxS("'");
    return quoted;
}

// The angle of a Rotate statement stands outside quotes: only a plain
// number may be written there as typed. Nothing typed rotates to 0, and any
// other text is passed as a string, so that it cannot run as code.
wxString RotateAngleArgument(const wxString& typed)
{
    wxString angle = typed;
    angle.Trim(true).Trim(false);
    if (angle.empty())
        return wxS("0");
    size_t i = 0;
    if (angle[0] == '+' || angle[0] == '-')
        ++i;
    size_t digits = 0;
    bool point = false;
    bool plain = i < angle.length();
    for (; i < angle.length(); ++i)
    {
        const wxUniChar c = angle[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
        {
            plain = false;
            break;
        }
    }
    if (plain && digits > 0)
        return angle;
    return Quoted(angle);
}

// A typed script placed in a script element must not end that element.
wxString KeepInsideScriptElement(const wxString& script)
{
    wxString result;
    const wxString lower = script.Lower();
    size_t start = 0;
    for (;;)
    {
        const size_t found = lower.find(wxS("</script"), start);
        if (found == wxString::npos)
            break;
        result += script.Mid(start, found - start) + wxS("<\\/");
        start = found + 2;
    }
    result += script.Mid(start);
    return result;
}

// The part of a listener function's name that comes from the object's name:
// an identifier character by character, whatever the name holds.
wxString ListenerSuffix(const wxString& name)
{
    wxString suffix = name;
    FixID(suffix);
    suffix.Replace(wxS("-"), wxEmptyString);
    for (wxString::iterator it = suffix.begin(); it != suffix.end(); ++it)
    {
        const wxUniChar::value_type c = (*it).GetValue();
        const bool identifier = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!identifier)
            *it = '_';
    }
    return suffix;
}

// The animation and transition events, attached by listeners at the end of
// the page because they have no attributes in older browsers.
constexpr const wchar_t* kListenerEvents[] = {L"onAnimationStart", L"onAnimationEnd", L"onAnimationIteration",
                                              L"onTransitionEnd"};

// The lengths of the listener events' names, one bit per length: an event
// whose name has none of them is no listener event, told without comparing.
constexpr unsigned long long ListenerEventLengths()
{
    unsigned long long lengths = 0;
    for (const wchar_t* name : kListenerEvents)
        lengths |= 1ull << std::char_traits<wchar_t>::length(name);
    return lengths;
}
constexpr unsigned long long kListenerEventLengths = ListenerEventLengths();

// The events written as attributes, in the order the attributes are written.
constexpr const wchar_t* kAttributeEvents[] = {
    L"onclick",        L"ondblclick",       L"onload",           L"onmouseenter",     L"onmouseleave",
    L"onmousemove",    L"onmouseover",      L"onmouseout",       L"onmousedown",      L"onmouseup",
    L"onsubmit",       L"onreset",          L"onselect",         L"onfocus",          L"onblur",
    L"onchange",       L"onhelp",           L"onkeydown",        L"onkeypress",       L"onkeyup",
    L"onscroll",       L"onabort",          L"onunload",         L"oncanplay",        L"oncanplaythrough",
    L"ondurationchange", L"onemptied",      L"onended",          L"onerror",          L"onloadeddata",
    L"onloadedmetadata", L"onloadstart",    L"onpause",          L"onplay",           L"onplaying",
    L"onprogress",     L"onratechange",     L"onreadystatechange", L"onseeked",       L"onseeking",
    L"onstalled",      L"onsuspend",        L"ontimeupdate",     L"onvolumechange",   L"onwaiting",
    L"oncontextmenu",  L"onformchange",     L"onforminput",      L"oninput",          L"oninvalid",
    L"onafterprint",   L"onbeforeprint",    L"onbeforeunload",   L"onhaschange",      L"onmessage",
    L"onoffline",      L"ononline",         L"onpagehide",       L"onpageshow",       L"onpopstate",
    L"onredo",         L"onresize",         L"onstorage",        L"onundo",           L"ondrag",
    L"ondragend",      L"ondragenter",      L"ondragleave",      L"ondragover",       L"ondragstart",
    L"ondrop",         L"onwheel",
};
static_assert(sizeof(kAttributeEvents) / sizeof(kAttributeEvents[0]) == 72, "72 event attributes");

} // namespace

// ---- Internal links ---------------------------------------------------------

wxString CBriselObject::GetURLFromSmartLink(wxString& link)
{
    wxString result = link;
    if (!result.Contains(kSmartLink))
        return result;

    // The first form found in this order is the one resolved.
    static const wchar_t* const relativeForms[] = {L"smartlink://parent", L"smartlink://child", L"smartlink://next",
                                                   L"smartlink://previous"};
    wxString matched;
    CBriselPageItem* target = nullptr;
    CBriselDoc* doc = m_pDoc;
    CBriselPageItem* current = m_pPageItem;

    for (int form = 0; form < 4 && matched.empty(); ++form)
    {
        if (!result.Contains(relativeForms[form]))
            continue;
        matched = relativeForms[form];
        if (!doc || !current)
            break;
        switch (form)
        {
        case 0:
            target = doc->GetParentItem(current);
            break;
        case 1:
            if (!current->m_arrChildren.empty())
                target = current->m_arrChildren.front();
            break;
        case 2:
            target = GetSibling(doc, current, 1);
            break;
        case 3:
            target = GetSibling(doc, current, -1);
            break;
        }
    }

    if (matched.empty())
    {
        for (const SLinkCommand& command : kLinkCommands)
        {
            if (result.Contains(command.link))
            {
                result.Replace(command.link, command.statement);
                return result;
            }
        }
    }

    if (matched.empty())
    {
        const int position = result.Find(kSmartLinkPage);
        if (position == wxNOT_FOUND)
            return result;
        matched = result.Mid(static_cast<size_t>(position), kSmartLinkPage.length() + kPageIdDigits);
        if (doc)
            target = doc->FindPageNameFromURL(result);
    }

    wxString replacement = (target && doc) ? GetItemURL(doc, target, current) : wxString(wxS("#"));
    // A browser percent-decodes a "javascript:" address before it runs the
    // script: the page address inside it must reach the script encoded.
    if (result.Lower().Contains(wxS("javascript:")))
        replacement.Replace(wxS("%"), wxS("%25"));
    result.Replace(matched, replacement);
    return result;
}

wxString GetSmartLinkDescription(const wxString& link, CBriselDoc* doc)
{
    wxString result = link;

    if (link.Contains(wxS("smartlink://parent")))
        result = _("Parent Page");
    else if (link.Contains(wxS("smartlink://child")))
        result = _("Child Page");
    else if (link.Contains(wxS("smartlink://next")))
        result = _("Next Page");
    else if (link.Contains(wxS("smartlink://previous")))
        result = _("Previous Page");
    else if (link.Contains(wxS("smartlink://back")))
        result = _("History.Back");

    if (link.Contains(wxS("smartlink://close")))
        result = _("Close the current browser window");
    else if (link.Contains(wxS("smartlink://print")))
        result = _("Print the current Page");
    else if (link.Contains(wxS("smartlink://reload")))
        result = _("Reload Page");
    else if (link.Contains(kSmartLinkPage))
    {
        CBriselPageItem* item = nullptr;
        if (doc)
        {
            wxString text = link;
            item = doc->FindPageNameFromURL(text);
        }
        result = item ? item->m_strName : _("Page in this web site");
    }
    return result;
}

wxString GetDisplayURL(const wxString& link, CBriselDoc* doc, CBriselPageItem* item)
{
    wxString text = ExtractURL(link);
    if (text.Contains(kSmartLinkPage))
    {
        // Resolved as a link of an object on that page would be.
        CBriselObject object;
        object.m_pDoc = doc;
        object.m_pPageItem = item;
        return object.GetURLFromSmartLink(text);
    }
    return GetSmartLinkDescription(text, doc);
}

// ---- Event statements ---------------------------------------------------------

wxString CBriselObject::GetEventValue(CEventEx& event)
{
    // The questions below take the ID by reference and leave it as it is.
    wxString& target = event.m_strTarget;
    // T: the element itself; W: its wrapper when it is published inside one.
    // Each is worked out only for the actions that write it.
    const wxString wrapper = UseDivPrefix(target) ? wxS("bz_") + target : target;
    wxString quotedTarget;
    wxString quotedWrapper;
    // Swapped in: a string assigned from a returned one is copied.
    const auto T = [&]() -> const wxString& {
        if (quotedTarget.empty())
        {
            wxString quoted = Quoted(target);
            quotedTarget.swap(quoted);
        }
        return quotedTarget;
    };
    const auto W = [&]() -> const wxString& {
        if (quotedWrapper.empty())
        {
            wxString quoted = Quoted(wrapper);
            quotedWrapper.swap(quoted);
        }
        return quotedWrapper;
    };
    // The easing is passed only when it is not the default "linear".
    const auto Easing = [&]() { return event.m_nEasing != 0 ? wxS(", ") + Quoted(event.GetEasing()) : wxString(); };

    switch (event.m_nAction)
    {
    case CEventEx::ActionShow:
    case CEventEx::ActionHide:
    {
        const bool show = event.m_nAction == CEventEx::ActionShow;
        if (IsKindOfEx(target, CLASSINFO(CWebjQueryDialog)) || IsDialog(target, 6))
            return wxS("$('#") + EscapeJSString(wrapper) + (show ? wxS("').dialog('open')") : wxS("').dialog('close')"));
        if (IsKindOfEx(target, CLASSINFO(CWebPanelMenu)) || IsDialog(target, 7))
            return (show ? wxS("ShowPanel(") : wxS("HidePanel(")) + T() + wxS(", event)");
        wxString statement;
        statement.reserve(wrapper.length() + 20);
        statement << wxS("ShowObject(") << W() << (show ? wxS(", 1)") : wxS(", 0)"));
        return statement;
    }
    case CEventEx::ActionMove:
        return wxS("MoveObject(") + W() + wxS(",") + ToString(event.m_x) + wxS(",") + ToString(event.m_y) + wxS(")");
    case CEventEx::ActionSetImage:
    {
        wxString source = event.m_strValue;
        if (!IsURL(source))
        {
            const wxString folder = CBriselApp::GetPublishSubFolder(source);
            source = (folder.empty() ? wxString() : folder + wxS("/")) + StripFileName(event.m_strValue);
        }
        return wxS("SetImage(") + T() + wxS(",") + Quoted(source) + wxS(")");
    }
    case CEventEx::ActionJavascript:
        return event.m_strScript;
    case CEventEx::ActionMediaPlay:
        return wxS("PlayAudio(") + T() + wxS(")");
    case CEventEx::ActionMediaPause:
        return wxS("PauseAudio(") + T() + wxS(")");
    case CEventEx::ActionMediaStop:
        return wxS("StopAudio(") + T() + wxS(")");
    case CEventEx::ActionSlideShowNext:
    case CEventEx::ActionSlideShowPrevious:
    {
        const bool next = event.m_nAction == CEventEx::ActionSlideShowNext;
        const wxString element = wxS("$('#") + EscapeJSString(target) + wxS("')");
        if (IsKindOfEx(target, CLASSINFO(CWebCarousel)))
        {
            // A carousel of an effect mode runs the effects script, whose
            // method is named apart.
            bool effects = false;
            for (CBriselPageItem* item : {m_pPageItem, m_pDoc ? m_pDoc->m_pMasterPageItem : nullptr})
                if (item && !effects)
                    for (CBriselObject* object : item->m_Page.m_arrObjects)
                        if (object && object->m_strID == target && object->IsKindOf(CLASSINFO(CWebCarousel)))
                        {
                            effects = static_cast<CWebCarousel*>(object)->IsEffectMode();
                            break;
                        }
            const wxString method = effects ? wxS(".carouseleffects(") : wxS(".carousel(");
            return element + method + (next ? wxS("'next')") : wxS("'prev')"));
        }
        return element + (next ? wxS(".slideshow('nextimage')") : wxS(".slideshow('previmage')"));
    }
    case CEventEx::ActionSetStyle:
        return wxS("SetStyle(") + W() + wxS(", ") + Quoted(event.m_strValue) + wxS(")");
    case CEventEx::ActionShowWithEffect:
    case CEventEx::ActionHideWithEffect:
        return wxS("ShowObjectWithEffect(") + W() +
               (event.m_nAction == CEventEx::ActionShowWithEffect ? wxS(", 1, ") : wxS(", 0, ")) +
               Quoted(event.GetEffectName()) + wxS(", ") + ToString(event.m_nEffectDuration) + Easing() + wxS(")");
    case CEventEx::ActionAnimate:
        return wxS("Animate(") + W() + wxS(", ") + Quoted(event.m_strAnimateLeft) + wxS(", ") +
               Quoted(event.m_strAnimateTop) + wxS(", ") + Quoted(event.m_strAnimateWidth) + wxS(", ") +
               Quoted(event.m_strAnimateHeight) + wxS(", ") + Quoted(event.m_strAnimateOpacity) + wxS(", ") +
               ToString(event.m_nAnimateDuration) + wxS(", ") + Quoted(event.m_strAngle) + wxS(")");
    case CEventEx::ActionRotate:
        return wxS("Rotate(") + W() + wxS(", ") + RotateAngleArgument(event.m_strAngle) + wxS(")");
    case CEventEx::ActionTimerStart:
        return wxS("TimerStart") + ScriptTools::TimerIdentifier(m_pPageItem, target) + wxS("()");
    case CEventEx::ActionTimerStop:
        return wxS("TimerStop") + ScriptTools::TimerIdentifier(m_pPageItem, target) + wxS("()");
    case CEventEx::ActionToggle:
        return wxS("Toggle(") + W() + wxS(", ") + Quoted(event.GetEffectName()) + wxS(", ") +
               ToString(event.m_nEffectDuration) + Easing() + wxS(")");
    case CEventEx::ActionToggleStyle:
        return wxS("ToggleStyle(") + W() + wxS(", ") + Quoted(event.m_strValue) + wxS(", ") +
               ToString(event.m_nEffectDuration) + wxS(", ") + Quoted(event.GetEasing()) + wxS(")");
    case CEventEx::ActionAnimationPause:
        return wxS("AnimationPause(") + T() + wxS(")");
    case CEventEx::ActionAnimationResume:
        return wxS("AnimationResume(") + T() + wxS(")");
    default:
        // Set Property and unknown actions have no statement of their own.
        return wxString();
    }
}

wxString CBriselObject::GetEndofPageHTML()
{
    if (m_arrEvents.GetCount() == 0)
        return wxString();
    // Most events are written as attributes: an object without a listener
    // event writes nothing here (asked once per object of a page).
    // The names' lengths are looked at first: most events' lengths are no
    // listener event's, and nothing is compared for them.
    static const std::vector<std::wstring_view> names(std::begin(kListenerEvents), std::end(kListenerEvents));
    const auto isListenerEvent = [](const wxString& event) {
        const size_t length = event.length();
        if (length >= 64 || ((kListenerEventLengths >> length) & 1) == 0)
            return false;
        for (const std::wstring_view name : names)
            if (length == name.size() && event.CmpNoCase(name.data()) == 0)
                return true;
        return false;
    };
    bool any = false;
    for (size_t i = 0; i < m_arrEvents.GetCount() && !any; ++i)
        any = isListenerEvent(m_arrEvents[i].m_strEvent);
    if (!any)
        return wxString();

    const wxString suffix = ListenerSuffix(m_strID);
    wxString functions;
    wxString listeners;
    for (const wchar_t* name : kListenerEvents)
    {
        const wxString eventName = name;
        wxString body;
        for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
        {
            CEventEx& event = m_arrEvents[i];
            if (event.m_strEvent.CmpNoCase(eventName) != 0)
                continue;
            wxString statement = GetEventValue(event);
            if (event.m_nAction == CEventEx::ActionJavascript)
                statement = KeepInsideScriptElement(statement);
            body += wxS("   ") + statement;
            if (!statement.EndsWith(wxS(";")))
                body += wxS(";");
            body += wxS("\r\n");
        }
        if (body.empty())
            continue;
        const wxString function = eventName + suffix;
        functions += wxS("function ") + function + wxS("(e)\r\n{\r\n") + body + wxS("}\r\n");
        listeners += wxS("   el.addEventListener('") + eventName.Mid(2).Lower() + wxS("', ") + function + wxS(");\r\n");
    }
    if (functions.empty())
        return wxString();

    // The element may be missing from the page (not published, removed by
    // custom HTML): its listeners are then skipped instead of stopping the
    // scripts that follow.
    return wxS("var el = document.getElementById(") + Quoted(m_strID) + wxS(");\r\n") +
           wxS("if (el && el.addEventListener)\r\n{\r\n") + listeners + wxS("}\r\n") + functions;
}

// ---- Event attributes -----------------------------------------------------------

namespace
{
const size_t kNoAttribute = static_cast<size_t>(-1);

// Longest attribute event name, with room to spare.
const size_t kLongestAttributeEvent = 24;

// The attribute events by the length of their names, for finding an
// event's position in the order the attributes are written.
struct SAttributeName
{
    std::string m_strName;
    size_t m_nPosition;
};
const std::vector<SAttributeName>& AttributeEventsOfLength(size_t length)
{
    static const std::vector<std::vector<SAttributeName>> byLength = [] {
        std::vector<std::vector<SAttributeName>> lengths(kLongestAttributeEvent + 1);
        for (size_t i = 0; i < sizeof(kAttributeEvents) / sizeof(kAttributeEvents[0]); ++i)
        {
            const wchar_t* attribute = kAttributeEvents[i];
            const size_t size = std::wcslen(attribute);
            lengths[size].push_back({std::string(attribute, attribute + size), i});
        }
        return lengths;
    }();
    return byLength[length];
}

// The position of an event's attribute in the order the attributes are
// written, or kNoAttribute. Event names are matched without regard to case,
// lowered as wxString::Lower does (a small letter stays as it is in every
// language): the attribute names are ASCII, so a name that lowers to
// anything else has no attribute.
size_t AttributeEventPositionOf(const std::wstring& characters)
{
    const size_t length = characters.size();
    char lowered[kLongestAttributeEvent];
    if (length > kLongestAttributeEvent)
        return kNoAttribute;
    for (size_t i = 0; i < length; ++i)
    {
        const wchar_t c = characters[i];
        const wchar_t lower = c >= L'a' && c <= L'z' ? c : static_cast<wchar_t>(wxTolower(c));
        if (static_cast<std::uint32_t>(lower) >= 0x80)
            return kNoAttribute;
        lowered[i] = static_cast<char>(lower);
    }
    for (const SAttributeName& name : AttributeEventsOfLength(length))
    {
        if (std::memcmp(name.m_strName.data(), lowered, length) == 0)
            return name.m_nPosition;
    }
    return kNoAttribute;
}

// The same, the answers for the last few names kept by their exact text:
// the objects of a page use the same few event names over and over.
size_t AttributeEventPosition(const wxString& event)
{
    struct SKnown
    {
        std::wstring m_strName;
        size_t m_nPosition = kNoAttribute;
        bool m_bKnown = false;
    };
    thread_local SKnown known[4];
    thread_local size_t replaced = 0;
    const std::wstring& characters = event.ToStdWstring();
    for (const SKnown& entry : known)
    {
        if (entry.m_bKnown && entry.m_strName == characters)
            return entry.m_nPosition;
    }
    SKnown& entry = known[replaced++ % 4];
    entry.m_strName = characters;
    entry.m_nPosition = AttributeEventPositionOf(characters);
    entry.m_bKnown = true;
    return entry.m_nPosition;
}

// The attribute events by their names, for names typed in small letters
// as the attributes are written (most events'): an open-addressed table of
// the names, looked at by a hash of the name's length and three of its
// characters, each slot holding its name's characters to compare with.
class CSmallLetterEvents
{
public:
    static constexpr size_t kUnknown = static_cast<size_t>(-2);

    CSmallLetterEvents()
    {
        for (size_t i = 0; i < sizeof(kAttributeEvents) / sizeof(kAttributeEvents[0]); ++i)
        {
            const wchar_t* name = kAttributeEvents[i];
            const size_t length = std::wcslen(name);
            size_t slot = Hash(name, length);
            while (m_Slots[slot].m_nLength != 0)
                slot = (slot + 1) % kSlots;
            std::wmemcpy(m_Slots[slot].m_Name, name, length);
            m_Slots[slot].m_nLength = length;
            m_Slots[slot].m_nPosition = i;
        }
    }

    // The position of the attribute named by the length characters at
    // name; kUnknown for a name that is none of them as it stands (in other
    // letters, or no attribute's), which the long way tells.
    size_t Position(const wchar_t* name, size_t length) const
    {
        if (length < 3 || length > kLongest)
            return kUnknown;
        for (size_t slot = Hash(name, length); m_Slots[slot].m_nLength != 0; slot = (slot + 1) % kSlots)
        {
            const SSlot& held = m_Slots[slot];
            if (held.m_nLength == length && std::wmemcmp(held.m_Name, name, length) == 0)
                return held.m_nPosition;
        }
        return kUnknown;
    }

private:
    static constexpr size_t kSlots = 256;
    static constexpr size_t kLongest = 24;
    static size_t Hash(const wchar_t* name, size_t length)
    {
        const auto at = [name](size_t i) { return static_cast<size_t>(static_cast<std::uint32_t>(name[i])); };
        return (length * 151 + at(2) * 31 + at(length / 2) * 7 + at(length - 1)) % kSlots;
    }
    struct SSlot
    {
        wchar_t m_Name[kLongest];
        size_t m_nLength = 0;
        size_t m_nPosition = 0;
    };
    SSlot m_Slots[kSlots];
};
const CSmallLetterEvents kSmallLetterEvents;

size_t FastAttributeEventPosition(const wxString& event)
{
    const std::wstring& characters = event.ToStdWstring();
    const size_t position = kSmallLetterEvents.Position(characters.data(), characters.size());
    return position != CSmallLetterEvents::kUnknown ? position : AttributeEventPosition(event);
}

constexpr size_t kAttributeEventCount = sizeof(kAttributeEvents) / sizeof(kAttributeEvents[0]);

// Events whose default action the visitor still needs after the handlers
// ran: cancelling them would keep a form from being sent or reset, keys
// from typing, a press from focusing or selecting, the wheel from
// scrolling and a drag from starting. Their attributes do not end in
// "return false;": whether each attribute of kAttributeEvents does so
// (one byte each, made while the program is built).
constexpr std::array<unsigned char, kAttributeEventCount> kAttributeKeepsDefault = [] {
    constexpr const wchar_t* events[] = {L"onsubmit",    L"onreset", L"onkeydown",  L"onkeypress",
                                         L"onmousedown", L"onwheel", L"ondragstart"};
    std::array<unsigned char, kAttributeEventCount> flags{};
    for (size_t i = 0; i < kAttributeEventCount; ++i)
    {
        const size_t length = std::char_traits<wchar_t>::length(kAttributeEvents[i]);
        for (const wchar_t* name : events)
        {
            if (std::char_traits<wchar_t>::length(name) == length &&
                std::char_traits<wchar_t>::compare(name, kAttributeEvents[i], length) == 0)
                flags[i] = 1;
        }
    }
    return flags;
}();

const std::array<unsigned char, kAttributeEventCount>& AttributeKeepsDefault()
{
    return kAttributeKeepsDefault;
}

// Appends the text as EscapeJSString gives it; most names hold nothing to
// escape and are appended as they are.
void AppendJSString(wxString& out, const wxString& text)
{
    for (const wchar_t c : text.ToStdWstring())
    {
        const auto code = static_cast<std::uint32_t>(c);
        if (code < 0x20 || code >= 0x7F || c == '\\' || c == '\'' || c == '"' || c == '<')
        {
            out += EscapeJSString(text);
            return;
        }
    }
    out += text;
}

// Appends the statement GetEventValue gives for the event. The statements
// of showing and hiding an ordinary object are written in place; every
// other one is asked for. The questions go to the page's name index at
// once when one is open (index), as the object's own questions would.
// Whether the object named target is an ordinary one to show or hide (not
// a jQuery dialog, a modal layer, a panel menu or a panel layer), with in
// wrapped whether the page wraps it.
bool IsOrdinaryShowTarget(CBriselObject& object, const CObjectNameIndex* index, wxString& target, bool& wrapped)
{
    if (index)
        return index->IsOrdinaryTarget(target, wrapped);
    wrapped = object.UseDivPrefix(target);
    return !object.IsKindOfEx(target, CLASSINFO(CWebjQueryDialog)) && !object.IsDialog(target, 6) &&
           !object.IsKindOfEx(target, CLASSINFO(CWebPanelMenu)) && !object.IsDialog(target, 7);
}

void AppendEventValue(CBriselObject& object, const CObjectNameIndex* index, CEventEx& event, wxString& out)
{
    if (event.m_nAction == CEventEx::ActionShow || event.m_nAction == CEventEx::ActionHide)
    {
        wxString& target = event.m_strTarget;
        bool wrapped = false;
        if (IsOrdinaryShowTarget(object, index, target, wrapped))
        {
            // The wrapper's prefix needs no escaping and changes none of
            // the target's escapes.
            out.append(L"ShowObject('", 12);
            if (wrapped)
                out.append(L"bz_", 3);
            AppendJSString(out, target);
            if (event.m_nAction == CEventEx::ActionShow)
                out.append(L"', 1)", 5);
            else
                out.append(L"', 0)", 5);
            return;
        }
    }
    out += object.GetEventValue(event);
}

void AppendAscii(wxString& out, const char* text, size_t length)
{
    wchar_t wide[32];
    while (length > 0)
    {
        const size_t count = std::min(length, sizeof(wide) / sizeof(wide[0]));
        for (size_t i = 0; i < count; ++i)
            wide[i] = static_cast<wchar_t>(text[i]);
        out.append(wide, count);
        text += count;
        length -= count;
    }
}

void AppendAscii(std::string& out, const char* text, size_t length)
{
    out.append(text, length);
}

// The attribute names are ASCII.
void AppendAttributeName(wxString& out, const wchar_t* name)
{
    out.append(name, std::wcslen(name));
}

void AppendAttributeName(std::string& out, const wchar_t* name)
{
    for (; *name; ++name)
        out += static_cast<char>(*name);
}

// An event's place in the order the attributes are written, and its index.
struct SEventPlace
{
    size_t m_nPosition;
    size_t m_nEvent;
};

// The answers IsOrdinaryShowTarget gave for the target last asked about by
// its exact text: an object showing another on mouse-over mostly hides the
// same one on mouse-out.
struct SShownTarget
{
    const std::wstring* m_pName = nullptr;
    bool m_bOrdinary = false;
    bool m_bWrapped = false;
    // The bytes "ShowObject('", the wrapper's prefix and the name written
    // for it last, where they still stand before the bytes being written;
    // null when there are none (forgotten whenever bytes written are given
    // up or moved away).
    const char* m_pCall = nullptr;
    size_t m_nCall = 0;
};

// Whether none of the count bytes (ASCII, as NarrowPlainInAttribute leaves
// them) is one a script string escapes: a control character, DEL, "\" or
// "'".
bool ArePlainInScriptString(const char* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 || c == 0x7F || c == '\\' || c == '\'')
            return false;
    }
    return true;
}

// Copies a text of known length to at and moves at past it.
template <size_t N>
[[gnu::always_inline]] inline void PutText(char*& at, const char (&text)[N])
{
    std::memcpy(at, text, N - 1);
    at += N - 1;
}

// Each attribute's blank, name and "=\"" as bytes, in a block of a fixed
// size copied whole (the longest is 22 bytes).
struct SAttributeHead
{
    char m_Bytes[32];
    size_t m_nLength;
};

// Made while the program is built.
constexpr std::array<SAttributeHead, kAttributeEventCount> kAttributeHeads = [] {
    std::array<SAttributeHead, kAttributeEventCount> heads{};
    for (size_t i = 0; i < kAttributeEventCount; ++i)
    {
        SAttributeHead& head = heads[i];
        size_t at = 0;
        head.m_Bytes[at++] = ' ';
        for (const wchar_t* c = kAttributeEvents[i]; *c; ++c)
            head.m_Bytes[at++] = static_cast<char>(*c);
        head.m_Bytes[at++] = '=';
        head.m_Bytes[at++] = '"';
        head.m_nLength = at;
    }
    return heads;
}();

const std::array<SAttributeHead, kAttributeEventCount>& AttributeHeads()
{
    return kAttributeHeads;
}
static_assert(sizeof(SAttributeHead::m_Bytes) > 24, "room for the longest head");

// For the page's bytes: writes at at (moving it on) the attribute of the
// events at order [first, last) (one attribute's), with a blank before it
// when separated, when each of them shows or hides an ordinary object whose
// name is printable ASCII that neither a script string nor an attribute
// escapes, and it fits before end. The bytes are then those the statements
// give made safe for the attribute, as the long way writes them. Answers
// false, with at as it was, for any other events.
bool PutPlainShowHideAttribute(CBriselObject& object, const CObjectNameIndex* index, CArrayOfEvents& events,
                               const SEventPlace* first, const SEventPlace* last, bool keepsDefault, bool separated,
                               SShownTarget& shown, char*& put, char* const end)
{
    char* at = put;
    // The head is copied as its whole block.
    if (end - at < static_cast<std::ptrdiff_t>(sizeof(SAttributeHead::m_Bytes)))
        return false;
    const SAttributeHead& head = AttributeHeads()[first->m_nPosition];
    const size_t skip = separated ? 0 : 1;
    std::memcpy(at, head.m_Bytes + skip, sizeof(head.m_Bytes) - 1);
    at += head.m_nLength - skip;
    // Bytes given up here may be written over: the call kept for the last
    // target is forgotten with them.
    const auto giveUp = [&shown]() {
        shown.m_pCall = nullptr;
        return false;
    };
    for (const SEventPlace* place = first; place != last; ++place)
    {
        CEventEx& event = events[place->m_nEvent];
        const bool show = event.m_nAction == CEventEx::ActionShow;
        const std::wstring& target = event.m_strTarget.ToStdWstring();
        // "ShowObject('bz_", the name, "', 1);", and room for "return false;\"".
        if ((!show && event.m_nAction != CEventEx::ActionHide) ||
            static_cast<size_t>(end - at) < target.size() + 40)
            return giveUp();
        if (!shown.m_pName || *shown.m_pName != target)
        {
            shown.m_pName = &target;
            shown.m_bOrdinary = IsOrdinaryShowTarget(object, index, event.m_strTarget, shown.m_bWrapped);
            shown.m_pCall = nullptr;
        }
        if (!shown.m_bOrdinary)
            return giveUp();
        if (shown.m_pCall)
        {
            // The same target as the event before: its call's bytes again.
            std::memcpy(at, shown.m_pCall, shown.m_nCall);
            at += shown.m_nCall;
        }
        else
        {
            char* const call = at;
            PutText(at, "ShowObject('");
            if (shown.m_bWrapped)
                PutText(at, "bz_");
            const size_t length = target.size();
            if (NarrowPlainInAttribute(target.data(), length, at) != length || !ArePlainInScriptString(at, length))
                return giveUp();
            at += length;
            shown.m_pCall = call;
            shown.m_nCall = static_cast<size_t>(at - call);
        }
        if (show)
            PutText(at, "', 1);");
        else
            PutText(at, "', 0);");
    }
    if (keepsDefault)
        PutText(at, "\"");
    else
        PutText(at, "return false;\"");
    put = at;
    return true;
}

// Appends the event attributes, each with a blank before it but the first,
// to out: a wide string or the page's bytes (the attributes are ASCII).
// Event names are matched without regard to case; the attribute names are
// lower case and written in their fixed order, the events of one attribute
// in the order they were added.
// The events of an object that have attributes, by the attributes' order
// and, within one attribute, in the order they were added.
class CAttributeOrder
{
public:
    explicit CAttributeOrder(CArrayOfEvents& events)
    {
        const size_t count = events.GetCount();
        if (count > sizeof(m_Few) / sizeof(m_Few[0]))
        {
            m_arrMany.resize(count);
            m_pOrder = m_arrMany.data();
        }
        for (size_t i = 0; i < count; ++i)
        {
            const size_t position = FastAttributeEventPosition(events[i].m_strEvent);
            if (position != kNoAttribute)
                m_pOrder[m_nFound++] = {position, i};
        }
        // Most objects give each event its own attribute, already in order.
        const auto byPosition = [](const SEventPlace& a, const SEventPlace& b) {
            return a.m_nPosition < b.m_nPosition;
        };
        if (!std::is_sorted(m_pOrder, m_pOrder + m_nFound, byPosition))
            std::stable_sort(m_pOrder, m_pOrder + m_nFound, byPosition);
    }
    CAttributeOrder(const CAttributeOrder&) = delete;
    CAttributeOrder& operator=(const CAttributeOrder&) = delete;

    const SEventPlace* Places() const { return m_pOrder; }
    size_t Count() const { return m_nFound; }
    // The end of the places of the attribute whose places start at first.
    size_t EndOfAttribute(size_t first) const
    {
        size_t next = first;
        while (next < m_nFound && m_pOrder[next].m_nPosition == m_pOrder[first].m_nPosition)
            ++next;
        return next;
    }

private:
    // Most objects have a few events: their places stay on the stack.
    SEventPlace m_Few[8];
    std::vector<SEventPlace> m_arrMany;
    SEventPlace* m_pOrder = m_Few;
    size_t m_nFound = 0;
};

template <class Out>
void AppendEventAttributes(CBriselObject& object, Out& out)
{
    CArrayOfEvents& events = object.m_arrEvents;
    const size_t count = events.GetCount();
    if (count == 0)
        return;
    const std::array<unsigned char, kAttributeEventCount>& keepsDefault = AttributeKeepsDefault();
    const CAttributeOrder attributes(events);
    const SEventPlace* const order = attributes.Places();
    const size_t found = attributes.Count();

    const CObjectNameIndex* index = CObjectNameIndex::Of(object);
    const size_t start = out.size();
    // The statements of an attribute the bytes are not written for straight
    // away; most objects need none.
    std::optional<wxString> statements;
    SShownTarget shown;
    // For the page's bytes: the attributes written straight away gathered on
    // the stack, appended in one piece before any other and at the end.
    char gathered[512];
    char* put = gathered;
    const auto appendGathered = [&]() {
        if constexpr (std::is_same_v<Out, std::string>)
        {
            if (put != gathered)
                out.append(gathered, static_cast<size_t>(put - gathered));
        }
        put = gathered;
        shown.m_pCall = nullptr;
    };
    for (size_t first = 0; first < found;)
    {
        const size_t position = order[first].m_nPosition;
        size_t next = first;
        while (next < found && order[next].m_nPosition == position)
            ++next;
        if constexpr (std::is_same_v<Out, std::string>)
        {
            // Most events show or hide another object: written as bytes
            // straight away.
            if (PutPlainShowHideAttribute(object, index, events, order + first, order + next,
                                          keepsDefault[position] != 0, out.size() != start || put != gathered, shown,
                                          put, gathered + sizeof(gathered)))
            {
                first = next;
                continue;
            }
            appendGathered();
        }
        if (!statements)
            statements.emplace().reserve(64);
        wxString& script = *statements;
        script.clear();
        for (next = first; next < found && order[next].m_nPosition == position; ++next)
        {
            AppendEventValue(object, index, events[order[next].m_nEvent], script);
            if (script.empty() || script.ToStdWstring().back() != L';')
                script += L';';
        }
        first = next;
        if (script.empty())
            continue;
        if (keepsDefault[position] == 0)
            script.append(L"return false;", 13);
        if (out.size() != start)
            AppendAscii(out, " ", 1);
        // The browser decodes the attribute before it runs the script.
        AppendAttributeName(out, kAttributeEvents[position]);
        AppendAscii(out, "=\"", 2);
        AppendSafeAttribute(out, script);
        AppendAscii(out, "\"", 1);
    }
    appendGathered();
}
} // namespace

wxString CBriselObject::GetEventsHTML()
{
    wxString result;
    if (m_arrEvents.IsEmpty())
        return result;
    result.reserve(64 * m_arrEvents.GetCount());
    AppendEventAttributes(*this, result);
    return result;
}

void CBriselObject::AppendEventsHTML(std::string& out)
{
    AppendEventAttributes(*this, out);
}

size_t CBriselObject::PutEventsHTML(char* room, size_t size)
{
    // The bytes AppendEventsHTML appends, when every attribute is one that
    // is written straight away.
    CArrayOfEvents& events = m_arrEvents;
    if (events.GetCount() == 0)
        return 0;
    const std::array<unsigned char, kAttributeEventCount>& keepsDefault = AttributeKeepsDefault();
    const CAttributeOrder attributes(events);
    const SEventPlace* const order = attributes.Places();
    const CObjectNameIndex* index = CObjectNameIndex::Of(*this);
    SShownTarget shown;
    char* put = room;
    for (size_t first = 0; first < attributes.Count();)
    {
        const size_t next = attributes.EndOfAttribute(first);
        if (!PutPlainShowHideAttribute(*this, index, events, order + first, order + next,
                                       keepsDefault[order[first].m_nPosition] != 0, put != room, shown, put,
                                       room + size))
            return std::string::npos;
        first = next;
    }
    return static_cast<size_t>(put - room);
}

void CBriselObject::AppendEventsHTML(wxString& out)
{
    AppendEventAttributes(*this, out);
}

bool CBriselObject::IncludeEventAction(int action)
{
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        if (m_arrEvents[i].m_nAction == action)
            return true;
    }
    return false;
}

uint64_t CBriselObject::GetEventActions()
{
    // The bit of each known action one of the events performs (asked for
    // every object of a page, most of which have no events).
    static_assert(CEventEx::ActionCount <= 64, "one bit per action");
    uint64_t actions = 0;
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        const int action = m_arrEvents[i].m_nAction;
        if (action >= 0 && action < CEventEx::ActionCount)
            actions |= uint64_t(1) << action;
    }
    return actions;
}

bool CBriselObject::IncludePopupScript(const wxString& text)
{
    const int count = GetURLCount();
    for (int i = 0; i < count; ++i)
    {
        if (GetURL(i).Contains(text))
            return true;
    }
    return false;
}

bool CBriselObject::IsParentVisible()
{
    // Walks up the containers; a damaged project can make a container hold
    // itself or one of its holders, so each container is visited once.
    std::set<const CBriselObject*> visited;
    visited.insert(this);
    CBriselObject* object = this;
    for (;;)
    {
        if (object->m_nContainerID == -1 || !object->m_pDoc)
            return true;
        CBriselObject* container = object->m_pDoc->GetObjectFromID(object->m_pPageItem, object->m_nContainerID);
        if (!container)
            return true;
        if (CWebjQueryTabs* tabs = wxDynamicCast(container, CWebjQueryTabs))
        {
            const int panel = tabs->m_nSelectedPanel;
            if (panel < 0 || panel >= static_cast<int>(tabs->m_arrPanelObjects.size()))
                return false;
            const std::vector<int>& children = tabs->m_arrPanelObjects[static_cast<size_t>(panel)];
            if (std::find(children.begin(), children.end(), object->m_nObjectID) == children.end())
                return false;
        }
        if (container->m_nContainerID == -1 || !visited.insert(container).second)
            return true;
        object = container;
    }
}

void CBriselObject::UpdateEventRefferers(wxString& oldName, wxString& newName)
{
    // A target typed in another letter case still names the renamed object,
    // unless it is exactly the ID of another object of the page: IDs are
    // compared exactly, so "Text1" and "text1" are two objects, and the
    // event of the other one keeps its target.
    const std::vector<CBriselObject*>* objects = m_pPageItem ? &m_pPageItem->m_Page.m_arrObjects : nullptr;
    auto namesAnother = [&](const wxString& target) {
        if (!objects)
            return false;
        return std::any_of(objects->begin(), objects->end(), [&](const CBriselObject* object) {
            return object && object->m_strID == target;
        });
    };
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        wxString& target = m_arrEvents[i].m_strTarget;
        if (!target.IsSameAs(oldName, false))
            continue;
        if (target != oldName && namesAnother(target))
            continue;
        target = newName;
    }
}

wxString CBriselObject::GetValidateHTML()
{
    return wxString();
}

bool CBriselObject::UseRealTimeValidation()
{
    return false;
}

wxString CBriselObject::GetDocumentReadyScript()
{
    return wxString();
}
