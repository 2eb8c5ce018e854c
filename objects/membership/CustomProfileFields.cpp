// Custom profile field records and the names the published forms give them.
#include "objects/membership/CustomProfileFields.h"

#include "core/NameHelpers.h"
#include "core/StringHelpers.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
// Converts custom profile fields between stored records and their parts, splits option texts into
// lines, and gives the fields the names that forms post. EscapePart serves
// CustomProfileFieldRecord, whose order of parts must match the positions read by
// ParseCustomProfileField. CustomProfileFieldNames parses each record and keeps a growing list of
// taken names, so a field's name depends on the fields before it.
wxString EscapePart(const wxString& part)
{
    wxString text = part;
    // A trailing backslash would escape the separator after it.
    while (text.EndsWith(wxS("\\")))
        text.RemoveLast();
    text.Replace(wxS("|"), wxS("\\|"));
    return text;
}
} // namespace

SCustomProfileField ParseCustomProfileField(const wxString& record)
{
    SCustomProfileField field;
    // All five members are overwritten, so the defaults of the struct, such as type "0", do not
    // fill in for a missing part.
    field.m_strType = SplitText(record, 0, '|');
    field.m_strTitle = SplitText(record, 1, '|');
    field.m_strRequired = SplitText(record, 2, '|');
    field.m_strReserved = SplitText(record, 3, '|');
    field.m_strOptions = SplitText(record, 4, '|');
    return field;
}

wxString CustomProfileFieldRecord(const SCustomProfileField& field)
{
    // An empty part still gets its separator, which keeps the later parts in position: a required
    // text field "City" without options gives 0|City|1||.
    return EscapePart(field.m_strType) + wxS("|") + EscapePart(field.m_strTitle) + wxS("|") +
           EscapePart(field.m_strRequired) + wxS("|") + EscapePart(field.m_strReserved) + wxS("|") +
           EscapePart(field.m_strOptions);
}

wxArrayString CustomProfileFieldOptions(const wxString& options)
{
    wxArrayString lines;
    wxString line;
    // Ends the current line. From "Red\r\n\r\nBlue" the first call adds Red, the second finds only
    // a CR and adds nothing, and the call after the loop adds Blue.
    auto take = [&lines, &line] {
        if (line.EndsWith(wxS("\r")))
            line.RemoveLast();
        if (!line.empty())
            lines.Add(line);
        line.clear();
    };
    for (wxUniChar c : options)
    {
        if (c == '\n')
            take();
        else
            line += c;
    }
    take();
    return lines;
}

SCustomProfileFieldNames CustomProfileFieldNames(const wxArrayString& records)
{
    SCustomProfileFieldNames names;
    // The names the forms post besides the fields, compared without regard
    // to case as PHP's variables of the scripts are not, but a reader is.
    wxArrayString taken;
    for (const char* standard : {"form_name", "csrf_token", "fullname", "username", "password", "confirmpassword",
                                 "email", "captcha", "signup", "update", "action", "id", "active", "admin_password"})
        taken.Add(standard);
    const size_t count = std::min(records.size(), MaxCustomProfileFields);
    for (size_t i = 0; i < count; ++i)
    {
        const SCustomProfileField field = ParseCustomProfileField(records[i]);
        wxString base = field.m_strTitle;
        FixID(base);
        if (base.empty())
            base = wxS("field");
        wxString name = base;
        // Numbers are tried from 2 and always appended to base, so a third field with base "city"
        // becomes city_3, not city_2_3.
        for (int n = 2; taken.Index(name, false) != wxNOT_FOUND; ++n)
            name = base + wxString::Format(wxS("_%d"), n);
        // Compared with base, not with the title, so what FixID changed is not reported; only an
        // appended number is.
        if (name != base)
            names.m_arrRenamed.Add(wxString::Format(
                _("The custom profile field \"%s\" is posted as \"%s\": its name is taken."), field.m_strTitle, name));
        // Later fields must see this name too; the earlier record keeps the plain name, so
        // reordering records can change what is posted.
        taken.Add(name);
        names.m_arrNames.Add(name);
    }
    // With 103 records there are 100 names and this one extra message, which belongs to no single
    // field.
    if (records.size() > MaxCustomProfileFields)
        names.m_arrRenamed.Add(wxString::Format(_("Only the first %d custom profile fields are published."),
                                                static_cast<int>(MaxCustomProfileFields)));
    return names;
}
