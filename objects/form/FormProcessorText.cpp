// CFormProcessor: how settings and names become safe pieces of the script.
#include "objects/form/FormProcessor.h"

#include "core/HtmlTextHelpers.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"

#include <wx/tokenzr.h>

// Puts the quotes on itself, so the result is a complete PHP literal and the caller must add none.
// The text has to go through EscapePHPString before it is wrapped, or a quote inside it would end
// the literal early.
wxString CFormProcessor::PhpString(const wxString& text)
{
    return wxS("'") + EscapePHPString(text) + wxS("'");
}

// Drops carriage returns, line feeds and NUL characters without putting a space in their place, so
// "a\r\nb" becomes "ab". Tabs and other control characters stay.
wxString CFormProcessor::OneLine(const wxString& text)
{
    wxString line;
    for (wxUniChar c : text)
        if (c != '\r' && c != '\n' && c != 0)
            line += c;
    return line;
}

// Reads the leading digits after any white space on the left and ignores what follows them:
// "12abc" gives 12. There is no sign handling, so "-5" has no leading digit and gives the
// fallback, as does empty text. The fallback is returned as it is, without a check against low and
// high.
long CFormProcessor::CheckedNumber(const wxString& text, long low, long high, long fallback)
{
    wxString trimmed = text;
    trimmed.Trim(false);
    long value = 0;
    size_t digits = 0;
    for (wxUniChar c : trimmed)
    {
        if (c < '0' || c > '9')
            break;
        // Refused before the next digit could take the number above high,
        // so that no count of digits overflows it.
        const long digit = static_cast<long>(c - '0');
        // With high at 2097151, the text "2097152" arrives here with value 209715 and digit 2;
        // (2097151 - 2) / 10 is 209714, so it is refused. "2097151" passes, since its last digit
        // makes the bound 209715.
        if (value > (high - digit) / 10)
            return fallback;
        value = value * 10 + digit;
        ++digits;
    }
    if (digits == 0 || value < low || value > high)
        return fallback;
    return static_cast<long>(value);
}

// Turns a setting in kilobytes into bytes. The fallback of 0 lies below the lowest accepted
// number, so it can only mean that the setting was empty, malformed or out of range, and the
// default in bytes is used then. The largest accepted value gives 2097151 * 1024 = 2147482624,
// which still fits a signed 32-bit long.
long CFormProcessor::UploadLimit(const wxString& kilobytes)
{
    // Up to 2 GB, which PHP's own upload limits never exceed on 32 bits.
    const long kb = CheckedNumber(kilobytes, 1, 2 * 1024 * 1024 - 1, 0);
    return kb == 0 ? 1024000 : kb * 1024;
}

// Gives "MYFIELDAE" for "my-field!": the hyphen is dropped and the exclamation mark spelled out.
// The underscore is in neither table and stays. Different fields can share a column, as "a-b" and
// "ab" both give "AB", and a name made only of dropped characters gives an empty string.
wxString CFormProcessor::ColumnName(const wxString& field)
{
    // The processor's mapping: seven characters spelled out, the rest of the
    // punctuation dropped, then upper case. Spelled out with the German
    // umlauts in mind ("!" stood for "ae").
    static const struct
    {
        wxUniChar from;
        const char* to;
    } kSpelled[] = {{'!', "ae"}, {'$', "Ae"}, {'%', "oe"}, {'&', "Oe"}, {'/', "ue"}, {wxUniChar(0), "Ue"}, {'^', "ss"}};
    static const wxString kDropped = wxString::FromUTF8("\x1a-\" \\\x0b\t\n\r()=?`*':;><{}[]@|+#.,");
    wxString column;
    for (wxUniChar c : field)
    {
        bool done = false;
        for (const auto& row : kSpelled)
            if (row.from == c)
            {
                column += row.to;
                done = true;
                break;
            }
        if (!done && kDropped.Find(c) == wxNOT_FOUND)
            column += c;
    }
    // Upper case comes last so that it also covers the spelled-out pairs; "ae" and "Ae" therefore
    // end up the same.
    return column.Upper();
}

// Follows the way PHP files a posted field in its arrays: "my.field[]" is found under "my_field".
// CollectFrom and CollectFields compare names in this form, because two names with the same key
// reach the script as one entry.
wxString CFormProcessor::PostKey(const wxString& name)
{
    wxString key = name;
    if (key.EndsWith(wxS("[]")))
        key.RemoveLast(2);
    key.Replace(wxS(" "), wxS("_"));
    key.Replace(wxS("."), wxS("_"));
    return key;
}

// Builds a relative path from cleaned parts: "/../img up/.x" gives "img_up/x". Both slash kinds
// separate parts, and the tokenizer skips empty ones, so leading and doubled slashes vanish. A
// drive such as "C:" becomes the plain folder "C_".
wxString CFormProcessor::SafeFolder(const wxString& setting)
{
    wxString folder;
    wxStringTokenizer parts(setting, wxS("/\\"), wxTOKEN_STRTOK);
    while (parts.HasMoreTokens())
    {
        wxString part;
        for (wxUniChar c : parts.GetNextToken())
        {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '-' || c == '_' || c == '.';
            part += plain ? c : wxUniChar('_');
        }
        // No parent or hidden folders: the uploads stay below the page.
        while (part.StartsWith(wxS(".")))
            part.Remove(0, 1);
        // A part such as ".." has lost all its characters by now and must not add an empty step to
        // the path.
        if (part.empty())
            continue;
        if (!folder.empty())
            folder += '/';
        folder += part;
    }
    // An empty setting, or one made only of dots and slashes, falls back to "upload", so callers
    // never get an empty path.
    return folder.empty() ? wxString(wxS("upload")) : folder;
}

// Accepts a relative address ending in .html or .htm, in any letter case, such as
// "shop/Thanks.HTML". The colon test turns away schemes and drive letters; a query or fragment is
// refused even after a matching file name.
bool CFormProcessor::IsStaticSitePage(const wxString& address)
{
    const wxString lower = address.Lower();
    if (lower.empty() || lower.Contains(wxS(":")) || lower.StartsWith(wxS("/")) || lower.Contains(wxS("?")) ||
        lower.Contains(wxS("#")) || lower.Contains(wxS("\\")))
        return false;
    return lower.EndsWith(wxS(".html")) || lower.EndsWith(wxS(".htm"));
}

namespace
{
// The value of attribute name in the start tag text (already cut at the
// tag's end), with the character references the published HTML uses
// turned back into characters; found is false when there is none.
wxString AttributeValue(const wxString& tag, const wxString& name, bool& found)
{
    found = false;
    const wxString lower = tag.Lower();
    // The leading space keeps a search for "name" from matching inside "data-name". The search
    // runs on the lower-case copy, so name must be passed in lower case, while the value is cut
    // from the original tag to keep its case.
    const wxString key = wxS(" ") + name + wxS("=\"");
    const int at = lower.Find(key);
    if (at == wxNOT_FOUND)
        return wxString();
    const size_t start = at + key.length();
    const size_t end = tag.find('"', start);
    // A value without its closing quote counts as missing, so found stays false.
    if (end == wxString::npos)
        return wxString();
    found = true;
    wxString value = tag.Mid(start, end - start);
    wxString decoded;
    for (size_t i = 0; i < value.length(); ++i)
    {
        // References are resolved in a single pass: "&amp;lt;" becomes "&lt;" and is not decoded
        // again. Decimal numbers are understood, so "&#65;" gives "A". For anything else c stays 0
        // and the ampersand is copied as an ordinary character.
        if (value[i] == '&')
        {
            const size_t semi = value.find(';', i);
            if (semi != wxString::npos)
            {
                const wxString entity = value.Mid(i + 1, semi - i - 1);
                long code = 0;
                wxUniChar c = 0;
                if (entity == wxS("quot"))
                    c = '"';
                else if (entity == wxS("amp"))
                    c = '&';
                else if (entity == wxS("lt"))
                    c = '<';
                else if (entity == wxS("gt"))
                    c = '>';
                else if (entity.StartsWith(wxS("#")) && entity.Mid(1).ToLong(&code) && code > 0 && code < 0x110000)
                    c = wxUniChar(static_cast<wxUint32>(code));
                if (c != 0)
                {
                    decoded += c;
                    i = semi;
                    continue;
                }
            }
        }
        decoded += value[i];
    }
    return decoded;
}

// Appends to fields what the children of form would post, in child order. The fields are read from
// the HTML each child generates, so a control needs no special case here as long as it writes
// ordinary input, select or textarea tags.
void CollectFrom(CWebForm& form, std::vector<CFormProcessor::SField>& fields, int depth)
{
    // Bounds the recursion should forms contain each other.
    if (depth > 32)
        return;
    for (int id : form.m_arrChildIDs)
    {
        CBriselObject* child = form.GetObjectFromID(id);
        if (!child)
            continue;
        if (CWebForm* inner = wxDynamicCast(child, CWebForm))
        {
            // The fields of a nested form join the outer list unless it is a plain form. In both
            // cases its own HTML is left unscanned, which would otherwise bring its fields in by a
            // second way.
            if (!inner->IsPlainForm())
                CollectFrom(*inner, fields, depth + 1);
            continue;
        }
        CWebFileUpload* upload = wxDynamicCast(child, CWebFileUpload);
        const wxString html = child->GetHTMLCode(true);
        const wxString lower = html.Lower();
        size_t at = 0;
        while ((at = lower.find('<', at)) != wxString::npos)
        {
            // Steps past the bracket so that each round starts further on, also when the tag is
            // skipped. The space in the compared words keeps longer tag names out, and closing
            // tags fail on their slash.
            ++at;
            const bool field = lower.compare(at, 6, wxS("input ")) == 0 ||
                               lower.compare(at, 7, wxS("select ")) == 0 ||
                               lower.compare(at, 9, wxS("textarea ")) == 0;
            if (!field)
                continue;
            const size_t end = lower.find('>', at);
            const wxString tag = html.Mid(at, end == wxString::npos ? wxString::npos : end - at);
            bool found = false;
            const wxString name = AttributeValue(tag, wxS("name"), found);
            if (!found || name.empty())
                continue;
            bool typed = false;
            const wxString type = AttributeValue(tag, wxS("type"), typed).Lower();
            // Buttons are not data to be processed. For select and textarea the type is normally
            // absent and therefore empty, which passes.
            if (type == wxS("submit") || type == wxS("reset") || type == wxS("button") || type == wxS("image"))
                continue;
            CFormProcessor::SField entry;
            entry.m_strName = name;
            entry.m_bUpload = type == wxS("file");
            // The extensions come from the object, not from the HTML; a file input written by
            // another kind of child keeps an empty list.
            if (entry.m_bUpload && upload)
                entry.m_arrExtensions = upload->GetNormalizedExtensions();
            // Radio buttons of one group share a name and give one entry. The first one seen wins,
            // together with its upload flag and extensions.
            bool known = false;
            for (const CFormProcessor::SField& seen : fields)
                known = known || CFormProcessor::PostKey(seen.m_strName) == CFormProcessor::PostKey(name);
            if (!known)
                fields.push_back(entry);
        }
    }
}
} // namespace

// The controls are collected before the hidden fields, so a hidden field whose PostKey equals that
// of a control is left out. Pairs that cannot be split or have no name are skipped.
std::vector<CFormProcessor::SField> CFormProcessor::CollectFields()
{
    std::vector<SField> fields;
    CollectFrom(m_form, fields, 0);
    // The form's own hidden fields are posted with the rest.
    for (const wxString& pair : m_form.m_arrHiddenFields)
    {
        wxString name, value;
        if (!CHiddenFieldCodec::Split(pair, name, value) || name.empty())
            continue;
        bool known = false;
        for (const SField& seen : fields)
            known = known || PostKey(seen.m_strName) == PostKey(name);
        if (!known)
        {
            SField entry;
            entry.m_strName = name;
            fields.push_back(entry);
        }
    }
    return fields;
}

bool CFormProcessor::HasCaptcha()
{
    // The class is looked up by name at run time, so this code needs no header of it; if it is not
    // registered, the answer is simply false. Derived classes count too, but only direct children
    // of the form are looked at.
    const wxClassInfo* captcha = wxClassInfo::FindClass(wxS("CWebRecaptcha"));
    if (!captcha)
        return false;
    for (int id : m_form.m_arrChildIDs)
    {
        CBriselObject* child = m_form.GetObjectFromID(id);
        if (child && child->IsKindOf(captcha))
            return true;
    }
    return false;
}
