// One element of the program's small XML tree: a name, attributes, text and
// the child elements it owns.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class CXmlElement : public wxObject
{
public:
    CXmlElement();
    // Deletes the whole subtree without recursion, so a damaged file with
    // very deep nesting cannot exhaust the stack.
    ~CXmlElement() override;

    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;

    // The value of the first attribute whose name equals name ignoring case;
    // "" when there is none.
    wxString GetAttribute(const wxString& name) const;
    // Replaces the value of the attribute named name (ignoring case, the
    // stored name is kept) or appends a new pair.
    void SetAttribute(const wxString& name, const wxString& value);
    // Adds or updates attributes from text of the form name="value" ...;
    // entity and character references in the values are resolved. The lists
    // are not cleared first.
    void ParseAttributes(const wxString& text);
    void ParseAttributes(const wxChar* text);
    // Rebuilds m_AttributeText from the lists, values escaped, each pair
    // followed by a blank.
    void RenderAttributes();

    // The text content with entity and character references resolved.
    wxString GetData() const;
    // Resolves named HTML entities and decimal or hexadecimal character
    // references; references it does not know, and references to characters
    // that cannot exist, stay as written.
    static wxString UnescapeXML(const wxString& text);

    wxString m_Name;
    wxString m_AttributeText;
    std::vector<CXmlElement*> m_Children;
    wxArrayString m_AttributeNames;
    wxArrayString m_AttributeValues;
    // Enclosing element; set only while parsing.
    CXmlElement* m_Parent;
    // Position of the child walk of CXmlDocument over this element; -1: none.
    int m_ChildIndex;
    // Text content in escaped form, as read or as EscapeXML wrote it.
    wxString m_Data;
};
