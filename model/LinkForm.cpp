/*
 * Takes a link text apart into address, page, parameters, anchor and target kind, and puts such a
 * form together again. The two-argument Parse strips a popup or lightbox call first and then
 * classifies the link inside it; the four-argument one runs it and then checks the result against
 * the project. ComposeLink goes the other way, building the inner link before wrapping it. The
 * argument order and quoting are therefore shared by Parse, SplitArguments and ComposeLink and
 * have to change together.
 */
#include "model/LinkForm.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageHelpers.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>

namespace
{
// The position of a word is the value of m_nSmartLink, so reordering the list changes what a
// form's number means.
const char* const kSmartLinks[CLinkForm::SmartLinkCount] = {"parent", "child",  "next",  "previous",
                                                            "back",   "close", "print", "reload"};
const wxString kPopup = wxS("javascript:popupwnd(");
const wxString kLightbox = wxS("javascript:displaylightbox(");
const wxString kSmart = wxS("smartlink://");
const wxString kPage = wxS("smartlink://page");

// The quoted or bare arguments of a call's text between its parentheses:
// single-quoted arguments may hold commas and parentheses; "\'" stands for a
// quote inside one. False when the text is not a plain argument list.
bool SplitArguments(const wxString& text, wxArrayString& fields, size_t& end)
{
    // Each pass of the loop reads one argument and the comma or parenthesis after it. On success
    // end is the index of the closing parenthesis within text, which lets the caller see whether
    // anything follows the call.
    fields.clear();
    size_t i = 0;
    const size_t n = text.length();
    while (true)
    {
        while (i < n && text[i] == ' ')
            ++i;
        wxString field;
        if (i < n && text[i] == '\'')
        {
            ++i;
            bool closed = false;
            while (i < n)
            {
                if (text[i] == '\\' && i + 1 < n)
                {
                    field += text[i + 1];
                    i += 2;
                    continue;
                }
                if (text[i] == '\'')
                {
                    closed = true;
                    ++i;
                    break;
                }
                field += text[i++];
            }
            // The text ran out inside the quotes, so there is no complete argument.
            if (!closed)
                return false;
        }
        else if (i < n && text[i] == '{')
        {
            // A settings block is one argument although it holds commas: {width:400,height:300}
            // gives a single field. The braces stay in the field, and Parse uses them to recognise
            // the block.
            const size_t close = text.find('}', i);
            if (close == wxString::npos)
                return false;
            field = text.Mid(i, close - i + 1);
            i = close + 1;
        }
        else
        {
            while (i < n && text[i] != ',' && text[i] != ')')
                field += text[i++];
            field.Trim().Trim(false);
        }
        fields.Add(field);
        while (i < n && text[i] == ' ')
            ++i;
        if (i < n && text[i] == ',')
        {
            ++i;
            continue;
        }
        if (i < n && text[i] == ')')
        {
            end = i;
            return true;
        }
        // Something other than a comma or parenthesis follows the argument, as in 'a'b, or the
        // text ended without a parenthesis.
        return false;
    }
}

// A value inside a single-quoted script string.
wxString Quoted(const wxString& text)
{
    // The counterpart of the unescaping in SplitArguments: it's becomes 'it\'s'. Backslashes are
    // escaped too, since one at the end of the text would otherwise swallow the closing quote.
    wxString escaped;
    for (wxUniChar c : text)
    {
        if (c == '\\' || c == '\'')
            escaped += '\\';
        escaped += c;
    }
    return wxS("'") + escaped + wxS("'");
}

wxString WithoutBlanks(const wxString& text)
{
    wxString result;
    for (wxUniChar c : text)
    {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            result += c;
    }
    return result;
}
} // namespace

wxString CLinkForm::GetSmartLinkAction(int index)
{
    return index >= 0 && index < SmartLinkCount ? wxString(kSmartLinks[index]) : wxString();
}

int CLinkForm::GetLinkType(const wxString& link)
{
    // TypePage is not among the results: a page link also has the scheme "smartlink", and Parse
    // tells the two apart afterwards.
    const int colon = link.Find(':');
    const wxString scheme = colon == wxNOT_FOUND ? link : link.Left(static_cast<size_t>(colon)).Lower();
    if (scheme == "mailto")
        return TypeEmail;
    if (scheme == "file")
        return TypeFile;
    if (scheme == "smartlink")
        return TypeSmartLink;
    if (scheme == "facetime")
        return TypeFaceTime;
    if (scheme == "tel")
        return TypePhone;
    if (scheme == "sms")
        return TypeSms;
    if (scheme == "skype")
        return TypeSkype;
    return TypeWebSite;
}

void CLinkForm::Parse(const wxString& link, const wxString& target)
{
    *this = CLinkForm();
    wxString text = link;
    m_strTarget = target;
    // Only the kind is decided here. The target's own spelling stays in m_strTarget, and
    // ComposeTarget returns that for these three kinds.
    if (target.empty() || target.CmpNoCase("_self") == 0)
        m_nTargetKind = TargetSame;
    else if (target.CmpNoCase("_blank") == 0)
        m_nTargetKind = TargetNew;
    else
        m_nTargetKind = TargetFrame;

    // The wrappers, taken apart only when their arguments are a plain list.
    wxArrayString fields;
    size_t end = 0;
    // The sum is the length of the call up to and including its closing parenthesis, so a call
    // followed by more text, such as a semicolon, does not match. It then stays whole as a
    // web-site address. The eleven fields are the link, six switches and four numbers.
    if (text.StartsWith(kPopup) && SplitArguments(text.Mid(kPopup.length()), fields, end) &&
        kPopup.length() + end + 1 == text.length() && fields.GetCount() == 11)
    {
        m_nTargetKind = TargetPopup;
        // From here on text is the inner link, so the classification below works the same for
        // wrapped and plain links.
        text = fields[0];
        m_Popup.m_bToolBar = fields[1] == "yes";
        m_Popup.m_bMenuBar = fields[2] == "yes";
        m_Popup.m_bLocationBar = fields[3] == "yes";
        m_Popup.m_bResizable = fields[4] == "yes";
        m_Popup.m_bScrollBars = fields[5] == "yes";
        m_Popup.m_bStatusBar = fields[6] == "yes";
        m_Popup.m_strLeft = fields[7];
        m_Popup.m_strTop = fields[8];
        m_Popup.m_strWidth = fields[9];
        m_Popup.m_strHeight = fields[10];
    }
    else if (text.StartsWith(kLightbox) && SplitArguments(text.Mid(kLightbox.length()), fields, end) &&
             kLightbox.length() + end + 1 == text.length() && fields.GetCount() >= 1 && fields.GetCount() <= 2)
    {
        m_nTargetKind = TargetLightbox;
        text = fields[0];
        if (fields.GetCount() == 2 && fields[1].StartsWith("{") && fields[1].EndsWith("}"))
            m_strLightbox = WithoutBlanks(fields[1].Mid(1, fields[1].length() - 2));
    }

    // A bare word has no scheme: only "word:" names one.
    m_nType = text.Contains(":") ? GetLinkType(text) : int(TypeWebSite);
    if (m_nType == TypeSmartLink)
    {
        for (int i = 0; i < SmartLinkCount; ++i)
        {
            // The whole text is compared, with case, so a smart link with anything after its word
            // does not match.
            if (text == kSmart + kSmartLinks[i])
            {
                m_nSmartLink = i;
                m_strAddress = text;
                return;
            }
        }
        long id = -1;
        if (text.StartsWith(kPage) && text.Mid(kPage.length(), 5).ToLong(&id) && id >= 0 &&
            text.Mid(kPage.length(), 5).length() == 5)
        {
            m_nType = TypePage;
            m_nPageID = static_cast<int>(id);
            wxString rest = text.Mid(kPage.length() + 5);
            const int hash = rest.Find('#');
            if (hash != wxNOT_FOUND)
            {
                m_strAnchor = rest.Mid(static_cast<size_t>(hash) + 1);
                rest = rest.Left(static_cast<size_t>(hash));
            }
            if (rest.StartsWith("?"))
                m_strParameters = rest.Mid(1);
            else if (!rest.empty())
            {
                // Not an internal link after all: kept as it is.
                *this = CLinkForm();
                // The address takes the original link including any wrapper, so the kind must not
                // be popup or lightbox, or ComposeLink would wrap it a second time.
                m_nTargetKind = TargetSame;
                m_nType = TypeWebSite;
                m_strAddress = link;
                m_strTarget = target;
                return;
            }
            m_strAddress = text.Left(kPage.length() + 5);
            return;
        }
        // An unknown smart link stays as written.
        m_nType = TypeWebSite;
        m_strAddress = text;
        return;
    }
    if (m_nType == TypeWebSite && text.StartsWith("#"))
    {
        // An anchor on the same page.
        m_nType = TypePage;
        // The page number stays -1 and the address empty, which is how the other methods recognise
        // the page being edited.
        m_strAnchor = text.Mid(1);
        return;
    }
    m_strAddress = text;
}

wxString CLinkForm::ComposeLink() const
{
    wxString link;
    switch (m_nType)
    {
    case TypePage:
        // A relative path naming a page keeps its path.
        if (!m_strAddress.empty() && !m_strAddress.StartsWith(kPage))
            link = m_strAddress;
        else if (m_nPageID >= 0)
            link = kPage + wxString::Format("%05d", m_nPageID);
        // Parameters go before the anchor, the order in which Parse takes them apart. Question
        // marks within them are dropped, leaving the one written here as the separator.
        if (!m_strParameters.empty())
        {
            wxString parameters = m_strParameters;
            parameters.Replace("?", "");
            link += "?" + parameters;
        }
        if (!m_strAnchor.empty())
            link += "#" + m_strAnchor;
        break;
    case TypeSmartLink: link = kSmart + GetSmartLinkAction(m_nSmartLink); break;
    default: link = m_strAddress; break;
    }
    if (m_nTargetKind == TargetPopup)
    {
        // The arguments follow the order of fields[1] to fields[10] in Parse. The link is quoted
        // as a whole, with its parameters and anchor already attached.
        const CPopupWindowInfo& p = m_Popup;
        auto yesNo = [](bool on) { return Quoted(on ? "yes" : "no"); };
        link = kPopup + Quoted(link) + "," + yesNo(p.m_bToolBar) + "," + yesNo(p.m_bMenuBar) + "," +
               yesNo(p.m_bLocationBar) + "," + yesNo(p.m_bResizable) + "," + yesNo(p.m_bScrollBars) + "," +
               yesNo(p.m_bStatusBar) + "," + Quoted(p.m_strLeft) + "," + Quoted(p.m_strTop) + "," +
               Quoted(p.m_strWidth) + "," + Quoted(p.m_strHeight) + ")";
    }
    else if (m_nTargetKind == TargetLightbox)
        link = kLightbox + Quoted(link) + ",{" + WithoutBlanks(m_strLightbox) + "})";
    return link;
}

wxString CLinkForm::ComposeTarget() const
{
    // Popup and lightbox links are opened by their script call, so the target stored in the form
    // is not used for them.
    switch (m_nTargetKind)
    {
    case TargetPopup: return "_self";
    case TargetLightbox: return wxString();
    default: return m_strTarget;
    }
}

namespace
{
// The link inside a popup or lightbox call as composed, parameters and anchor
// included.
wxString InnerLink(const CLinkForm& form)
{
    // Works on a copy with a plain target kind, which makes ComposeLink skip the wrapping and
    // leaves the caller's form unchanged.
    CLinkForm inner = form;
    inner.m_nTargetKind = CLinkForm::TargetSame;
    return inner.ComposeLink();
}
} // namespace

void CLinkForm::Parse(const wxString& link, const wxString& target, CBriselDoc* doc, CBriselPageItem* current)
{
    Parse(link, target);
    if (!doc)
        return;
    auto keepAsWritten = [this]() {
        // Composed before the fields are cleared, because it is built from them. The target kind
        // is kept, so a popup or lightbox link is wrapped again around this address when composed.
        const wxString inner = InnerLink(*this);
        m_nType = TypeWebSite;
        m_nPageID = -1;
        m_strParameters.clear();
        m_strAnchor.clear();
        m_strAddress = inner;
    };
    if (m_nType == TypePage)
    {
        CBriselPageItem* page = m_nPageID >= 0 ? doc->FindPageID(m_nPageID) : current;
        if (m_nPageID >= 0 && !page)
            keepAsWritten();
        else if (!m_strAnchor.empty() && !HasBookmark(page, m_strAnchor))
            keepAsWritten();
        return;
    }
    // A relative path whose file name is a page's name links that page.
    if (m_nType == TypeWebSite && !m_strAddress.Contains(":") && m_strAddress.Contains("./") &&
        !m_strAddress.Contains("#") && !m_strAddress.Contains("?"))
    {
        // Only the last part of the path counts, without its final extension:
        // "./folder/contact.html" looks for a page named "contact".
        wxString name = m_strAddress.AfterLast('/');
        if (name.Contains("."))
            name = name.BeforeLast('.');
        if (name.empty())
            return;
        if (CBriselPageItem* page = doc->FindPageName(name))
        {
            // A folder or external file of that name is no page to link to, so the path remains a
            // web-site address.
            if (page->IsFolder() || page->IsExternalFile())
                return;
            // The address is left alone: ComposeLink prefers a path over the page number, so the
            // link is written back as it was.
            m_nType = TypePage;
            m_nPageID = page->m_nPageID;
        }
    }
}

bool CLinkForm::IsPopupNumber(const wxString& text)
{
    if (text.empty())
        return true;
    size_t start = text[0] == '-' ? 1 : 0;
    // A lone minus sign is refused. The limit of seven characters includes the sign and keeps the
    // value well within an int.
    if (start == text.length() || text.length() > 7)
        return false;
    for (size_t i = start; i < text.length(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

namespace
{
bool IsSettingWord(const wxString& text, bool name)
{
    if (text.empty())
        return false;
    for (wxUniChar c : text)
    {
        // Plain code ranges are compared, so accented letters are refused. The extra signs are
        // accepted in values only, not in names.
        const wxUniChar::value_type code = c.GetValue();
        const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == '_';
        const bool digit = code >= '0' && code <= '9';
        const bool sign = code == '.' || code == '-' || code == '#' || code == '%';
        if (!(letter || digit || (!name && sign)))
            return false;
    }
    return true;
}
} // namespace

bool CLinkForm::CleanLightboxSettings(const wxString& text, wxString& cleaned)
{
    // The caller's string is overwritten even when the answer is false. Empty settings are valid.
    cleaned = WithoutBlanks(text);
    if (cleaned.empty())
        return true;
    wxString rest = cleaned;
    // A trailing comma, as the editing layout leaves, is no pair.
    while (rest.EndsWith(","))
        rest.RemoveLast();
    cleaned = rest;
    // The '\0' turns off wxSplit's escape character, so backslashes reach the check and are
    // refused. An empty piece between two commas fails for want of a colon, and "a:b:c" fails
    // because its value "b:c" holds one.
    for (const wxString& pair : wxSplit(rest, ',', '\0'))
    {
        if (!pair.Contains(":") || !IsSettingWord(pair.BeforeFirst(':'), true) ||
            !IsSettingWord(pair.AfterFirst(':'), false))
            return false;
    }
    return true;
}

wxString CLinkForm::LightboxSettingsForEditing(const wxString& settings)
{
    wxString text;
    for (wxString piece : wxSplit(settings, ',', '\0'))
    {
        piece.Trim(true).Trim(false);
        piece.Replace("'", "");
        text += piece + ",\r\n";
    }
    // Takes off the separator that the loop adds after the last pair: "width:400,height:300" ends
    // as two lines with a comma after the first only.
    while (!text.empty() && (text.Last() == '\r' || text.Last() == '\n' || text.Last() == ','))
        text.RemoveLast();
    return text;
}
