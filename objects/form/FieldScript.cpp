/*
 * Turns typed settings into text that can stand in a script or a pattern attribute. The functions
 * keep no state that changes between calls; each scans its input and returns a new string. Value
 * falls back to StringLiteral for what is not a number, and RegexLiteral wraps a text that is not
 * yet a literal. PatternSyntax rewrites a whole expression, while ClassText escapes plain
 * characters for use between brackets that the caller supplies.
 */
#include "objects/form/FieldScript.h"

#include "core/HtmlTextHelpers.h"

#include <wx/regex.h>

namespace FieldScript
{
wxString Digits(const wxString& text)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    // Nine digits, at most 999999999, fit a 32-bit int. A sign or a blank between digits gives the
    // empty result too.
    if (trimmed.empty() || trimmed.length() > 9)
        return wxString();
    for (wxUniChar c : trimmed)
        if (c < '0' || c > '9')
            return wxString();
    return trimmed;
}

wxString Value(const wxString& text)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    // Takes "-3", "12." and ".5"; "1e5" and "1,5" do not match and come out as quoted strings.
    static const wxRegEx number(wxS("^[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"), wxRE_EXTENDED);
    if (!trimmed.empty() && trimmed.length() < 40 && number.Matches(trimmed))
        return trimmed;
    return StringLiteral(text);
}

wxString RegexLiteral(const wxString& text)
{
    // An existing literal: "/", a body whose slashes outside classes are
    // escaped, "/" and flags only.
    const bool lineBreak = text.find_first_of(wxS("\r\n\u2028\u2029")) != wxString::npos;
    if (text.length() >= 3 && text[0] == '/' && !lineBreak)
    {
        // A slash inside a class does not end the literal, so "/[/]/g" is kept whole, with the
        // last slash as its end.
        bool inClass = false;
        size_t end = 0;
        for (size_t i = 1; i < text.length(); ++i)
        {
            const wxUniChar c = text[i];
            if (c == '\\')
            {
                ++i;
                continue;
            }
            if (c == '[')
                inClass = true;
            else if (c == ']')
                inClass = false;
            else if (c == '/' && !inClass)
            {
                end = i;
                break;
            }
        }
        // An end of 1 would be an empty body, and "//" starts a comment in a script. With an
        // unknown letter after the end, "/a/x" is no literal and is rebuilt below as "/\/a\/x/".
        if (end > 1)
        {
            bool flags = true;
            for (size_t i = end + 1; i < text.length(); ++i)
                if (!wxString(wxS("gimsuy")).Contains(text[i]))
                    flags = false;
            if (flags)
                return text;
        }
    }
    wxString body;
    bool inClass = false;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        // An escape pair is copied whole, so "\d" is not doubled. A single backslash at the very
        // end has no partner and is doubled further down; otherwise it would escape the closing
        // slash.
        if (c == '\\' && i + 1 < text.length())
        {
            body << c << text[++i];
            continue;
        }
        if (c == '\r')
            body << wxS("\\r");
        else if (c == '\n')
            body << wxS("\\n");
        else if (c == 0x2028 || c == 0x2029)
            body << wxString::Format(wxS("\\u%04X"), static_cast<unsigned>(c.GetValue()));
        else if (c == '/' || (c == '\\'))
            body << wxS("\\") << c;
        else
        {
            if (c == '[')
                inClass = true;
            else if (c == ']')
                inClass = false;
            body << c;
        }
    }
    (void)inClass;
    if (body.empty())
        body = wxS("(?:)");
    return wxS("/") + body + wxS("/");
}

wxString StringLiteral(const wxString& text)
{
    wxString inner = wxString(text).Trim(true).Trim(false);
    // Only a matching pair is dropped. Blanks are trimmed before this, so blanks inside the quotes
    // survive.
    if (inner.length() >= 2 && (inner[0] == '"' || inner[0] == '\'') && inner.Last() == inner[0])
        inner = inner.Mid(1, inner.length() - 2);
    return wxS("\"") + EscapeJSString(inner) + wxS("\"");
}

wxString PatternSyntax(const wxString& expression)
{
    // Inside a class: 0 at its start, 1 after an atom that may start a
    // range, 2 after a finished range, 3 after a range's "-".
    wxString result;
    bool inClass = false;
    int state = 0;
    // An atom after a range's "-" completes the range (state 2); any other atom may start one
    // (state 1).
    auto atom = [&]() { state = state == 3 ? 2 : 1; };
    for (size_t i = 0; i < expression.length(); ++i)
    {
        const wxUniChar c = expression[i];
        if (!inClass)
        {
            if (c == '\\' && i + 1 < expression.length())
            {
                result << c << expression[++i];
                continue;
            }
            if (c == '[')
            {
                inClass = true;
                state = 0;
                result << c;
                if (i + 1 < expression.length() && expression[i + 1] == '^')
                    result << expression[++i];
                continue;
            }
            result << c;
            continue;
        }
        if (c == '\\' && i + 1 < expression.length())
        {
            result << c << expression[++i];
            atom();
            continue;
        }
        // Directly after "[" or "[^" a "]" counts as an atom: "[]a]" becomes "[\]a]".
        if (c == ']' && state != 0)
        {
            inClass = false;
            result << c;
            continue;
        }
        if (c == '-')
        {
            // A "-" joins a range only between two atoms; elsewhere it is escaped. In "[a-z-9]"
            // the first "-" is a range and the second follows a finished one, giving "[a-z\-9]".
            const bool range = state == 1 && i + 1 < expression.length() && expression[i + 1] != ']';
            if (range)
            {
                result << c;
                state = 3;
            }
            else
            {
                result << wxS("\\-");
                atom();
            }
            continue;
        }
        if (wxString(wxS("()[{}/|]")).Contains(c))
            result << wxS("\\");
        result << c;
        atom();
    }
    return result;
}

wxString ClassText(const wxString& text)
{
    wxString result;
    for (wxUniChar c : text)
    {
        // Parentheses, braces and the bar are included because unicode-sets mode refuses them bare
        // in a class. Since "-" is escaped, "a-z" means three characters, not a range.
        if (wxString(wxS("\\][^-/(){}|")).Contains(c))
            result << wxS("\\");
        if (c == '\r')
            result << wxS("\\r");
        else if (c == '\n')
            result << wxS("\\n");
        else if (c == 0x2028 || c == 0x2029)
            result << wxString::Format(wxS("\\u%04X"), static_cast<unsigned>(c.GetValue()));
        else
            result << c;
    }
    return result;
}
} // namespace FieldScript
