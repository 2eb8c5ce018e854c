/*
 * Turns the animation library into XML text and back. Write passes the text of Generate to the
 * atomic file writer as UTF-8; Load parses a file and lets Read fill the library. Read checks
 * names, properties and values because they end up in CSS, while Generate writes the entries
 * unchecked. What Read leaves out is only logged, so a later Write of that library no longer
 * contains it.
 */
#include "model/AnimationLibraryFile.h"

#include "core/AtomicFileWriter.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "core/XmlDocument.h"
#include "model/AnimationKeyFrames.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <set>

namespace
{
// Tabs and line breaks inside attribute values are written as character
// references. The document writer escapes "&" itself, so they travel
// through it as private-use characters and are replaced in its text.
const wxUniChar kTab(0xE009), kCR(0xE00D), kLF(0xE00A);

// An XML parser turns a raw tab or line break in an attribute value into a space, so without this
// detour multi-line values would not survive saving and loading.
wxString HideControls(const wxString& value)
{
    wxString out;
    out.reserve(value.length());
    for (wxUniChar c : value)
    {
        if (c == '\t')
            out += kTab;
        else if (c == '\r')
            out += kCR;
        else if (c == '\n')
            out += kLF;
        else
            out += c;
    }
    return out;
}

// Reads as far as the digits go: "50%" gives 50 and text without digits 0. Capping after each
// digit keeps the next multiplication by ten within long long, however long the number is.
int LeadingInt(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i].GetValue() - '0');
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
} // namespace

wxString CAnimationLibraryFile::NormaliseName(const wxString& name)
{
    wxString out = name;
    // Done before FixStyleName, so that "fade in" reaches it as "fade-in".
    out.Replace(" ", "-");
    FixStyleName(out);
    return out;
}

bool CAnimationLibraryFile::IsValidName(const wxString& name)
{
    if (name.empty())
        return false;
    // One leading hyphen is allowed, but a letter, an underscore or a non-ASCII character must
    // follow: "-fade" passes, while "-", "--fade" and "-1a" fail.
    size_t i = 0;
    if (name[0] == '-')
        i = 1;
    if (i >= name.length())
        return false;
    const wxUniChar first = name[i];
    if (!(IsAsciiLetter(first) || first == '_' || first.GetValue() >= 128))
        return false;
    for (wxUniChar c : name)
    {
        if (IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c.GetValue() >= 128)
            continue;
        return false;
    }
    return true;
}

// Accepts lower-case names that begin with a letter, so "transform-3d" passes and
// "-webkit-transform" does not. An empty property passes as well.
bool CAnimationLibraryFile::IsValidProperty(const wxString& property)
{
    if (property.empty())
        return true;
    if (!(property[0] >= 'a' && property[0] <= 'z'))
        return false;
    for (wxUniChar c : property)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// Scans once, keeping the open quote and the depth of parentheses. Semicolons and braces are
// refused outside both, since they would end the declaration or its block: "url(a;b)" passes,
// "red; top: 0" fails.
bool CAnimationLibraryFile::IsValidValue(const wxString& value)
{
    wxUniChar quote = 0;
    int parentheses = 0;
    for (wxUniChar c : value)
    {
        // Tested ahead of the quotes, so it is refused inside a string too: HTML ends a style
        // element at "</style" without regard to CSS strings.
        if (c == '<')
            return false;
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'')
            quote = c;
        else if (c == '(')
            ++parentheses;
        else if (c == ')')
        {
            // Tested at each closing parenthesis, so ")(" fails although its counts balance.
            if (--parentheses < 0)
                return false;
        }
        else if ((c == '{' || c == '}' || c == ';') && parentheses == 0)
            return false;
    }
    return quote == 0 && parentheses == 0;
}

wxString CAnimationLibraryFile::Generate(const CArrayAnimationKeyFrames& library)
{
    CXmlDocument xml;
    xml.m_Root.m_Name = "animations";
    for (size_t i = 0; i < library.GetCount(); ++i)
    {
        const CAnimationKeyFrames& entry = library[i];
        CXmlElement* animation = xml.AddElement(nullptr, "animation");
        animation->SetAttribute("name", HideControls(entry.m_strName));
        for (size_t k = 0; k < entry.m_arrKeyFrames.GetCount(); ++k)
        {
            const CAnimationKeyFrame& frame = entry.m_arrKeyFrames[k];
            CXmlElement* element = xml.AddElement(animation, "keyframe");
            element->SetAttribute("position", ToString(frame.m_nPosition));
            element->SetAttribute("property", HideControls(frame.m_strProperty));
            element->SetAttribute("value", HideControls(frame.m_strValue));
        }
    }
    wxString text = xml.Generate();
    // Relies on the document writer giving these characters as decimal references: U+E009 appears
    // as "&#57353;" and becomes "&#9;". If the writer's form changes, these three replacements
    // must follow.
    text.Replace(wxString::Format("&#%d;", int(kTab.GetValue())), "&#9;");
    text.Replace(wxString::Format("&#%d;", int(kCR.GetValue())), "&#13;");
    text.Replace(wxString::Format("&#%d;", int(kLF.GetValue())), "&#10;");
    return text;
}

bool CAnimationLibraryFile::Write(const wxString& path, const CArrayAnimationKeyFrames& library, wxString* error)
{
    const wxString text = Generate(library);
    // The buffer may point into text rather than own a copy, so text must live until the file is
    // written.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return CAtomicFileWriter::WriteFile(path, utf8.data(), utf8.length(), error);
}

void CAnimationLibraryFile::Read(CXmlDocument& xml, CArrayAnimationKeyFrames& library)
{
    library.DoEmpty();
    std::set<wxString> names;
    for (CXmlElement* element : xml.m_Root.m_Children)
    {
        if (!element || !element->m_Name.IsSameAs("animation", false))
            continue;
        CAnimationKeyFrames animation;
        animation.m_strName = element->GetAttribute("name");
        if (!IsValidName(animation.m_strName))
        {
            wxLogWarning(_("The animation library entry \"%s\" has no valid name and was left out."),
                         animation.m_strName);
            continue;
        }
        // Compared in lower case, so "Fade" and "fade" count as the same name here and the first
        // in the file stays. Invalid names were turned away before and do not take up a name.
        if (!names.insert(animation.m_strName.Lower()).second)
        {
            wxLogWarning(_("The animation library holds \"%s\" twice; the second one was left out."),
                         animation.m_strName);
            continue;
        }
        animation.m_arrKeyFrames.DoEmpty();
        for (CXmlElement* frameElement : element->m_Children)
        {
            if (!frameElement || !frameElement->m_Name.IsSameAs("keyframe", false))
                continue;
            CAnimationKeyFrame frame;
            // A position out of range is moved to the nearest limit and the frame kept: "150"
            // becomes 100, "-5" becomes 0.
            frame.m_nPosition = std::clamp(LeadingInt(frameElement->GetAttribute("position")), 0, 100);
            frame.m_strProperty = frameElement->GetAttribute("property");
            frame.m_strValue = frameElement->GetAttribute("value");
            if (!IsValidProperty(frame.m_strProperty) || !IsValidValue(frame.m_strValue))
            {
                wxLogWarning(_("A key frame of the animation \"%s\" is not valid CSS and was left out."),
                             animation.m_strName);
                // Only this frame is dropped; the animation is added even if no frame is left.
                continue;
            }
            animation.m_arrKeyFrames.Add(frame);
        }
        library.Add(animation);
    }
}

bool CAnimationLibraryFile::Load(const wxString& path, CArrayAnimationKeyFrames& library)
{
    // Emptied before parsing, so after a failed load the library is empty and does not keep its
    // former entries.
    library.DoEmpty();
    CXmlDocument xml;
    if (!xml.Load(path))
        return false;
    Read(xml, library);
    return true;
}
