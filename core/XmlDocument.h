// The program's small XML document: a lenient reader for the data files,
// extension definitions, feeds and site maps, and a writer of tab-indented
// text. It never reports a syntax error and never expands a DTD or an
// external entity; element text is kept in escaped form.
#pragma once

#include "core/XmlElement.h"

#include <wx/string.h>

class CXmlDocument
{
public:
    CXmlDocument();
    virtual ~CXmlDocument();

    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Deletes every element under the root and clears the root's name,
    // attributes and text. The raw text and the encoding stay.
    void DeleteContents();
    // Replaces the tree with the one read from text; always true.
    bool Parse(const wxString& text);
    // Reads a whole file (encoding detected) and parses it; false only when
    // the file does not exist. An unreadable file gives an empty document.
    bool Load(const wxString& path);
    // Writes Generate() as UTF-8, replacing the file only once the new one is
    // complete; false (with a message in *error when given) on any failure,
    // the previous file then being unchanged.
    bool Store(const wxString& path, wxString* error = nullptr);
    // The XML declaration and the tree as tab-indented text, lines ended by CR LF.
    wxString Generate();
    wxString GetRawXML() const { return m_RawText; }
    // The encoding named in the declaration written by Generate.
    void SetEncoding(const wxString& name) { m_Encoding = name; }

    // Child walks: the position lives in the parent, so pass the parent to
    // both calls, and do not nest two walks over the same parent.
    CXmlElement* GetFirstChild(CXmlElement* parent);
    CXmlElement* GetNextSibling(CXmlElement* parent);
    // First child named name (ignoring case); the parent's walk continues
    // after it. Null, with the walk ended, when there is none.
    CXmlElement* FindElement(CXmlElement* parent, const wxString& name);

    // Appends a new child (name trimmed, data escaped, attribute text parsed)
    // to parent, the root when parent is null, and returns it.
    CXmlElement* AddElement(CXmlElement* parent, const wxString& name, const wxString& data = wxEmptyString,
                            const wxString& attributes = wxEmptyString);
    // Text of the first child named name, references resolved; "" when none.
    wxString GetChildElementData(CXmlElement* parent, const wxString& name);
    // Sets the text (and, when given, attributes) of the first child named
    // name, or appends such a child; returns the child.
    CXmlElement* SetChildElementData(CXmlElement* parent, const wxString& name, const wxString& data,
                                     const wxString& attributes = wxEmptyString);
    // Appends an element the caller made; the parent (the root when null)
    // takes ownership. Refused (false, ownership stays with the caller) for
    // the root itself, an element already under parent, or an element whose
    // subtree holds parent.
    bool AddChild(CXmlElement* parent, CXmlElement* child);
    // Detaches child from parent without deleting it; ownership returns to the caller.
    void RemoveChild(CXmlElement* parent, CXmlElement* child);
    // Finds element below parent (the root when null), detaches and deletes
    // it with its subtree; true when found.
    bool DeleteElement(CXmlElement* element, CXmlElement* parent);

    // Escapes "&", "<", ">", with escapeQuotes also '"' and "'", and writes
    // every character from code 128 on as a decimal character reference.
    // Stops at the first NUL character; the other characters XML does not
    // allow (controls but tab, line feed and carriage return, surrogate
    // halves, U+FFFE, U+FFFF) are dropped.
    static wxString EscapeXML(const wxString& text, bool escapeQuotes);
    static wxString EscapeXML(const wxChar* text, size_t length, bool escapeQuotes);

    // Classifies one scanned tag ("<...>"): -1 skip (comments, declarations,
    // processing instructions), 0 start tag, 1 end tag, 2 empty-element tag;
    // content receives the tag without its brackets and slashes.
    static int ValidateTag(const wxString& tag, wxString& content);
    // Appends element and its subtree as text to out; always true.
    bool CreateTag(CXmlElement* element, wxString& out);

    // When set before Parse, line breaks and white space around element text are kept.
    bool m_KeepWhiteSpace;
    CXmlElement m_Root;

private:
    void OpenTag(CXmlElement* element, wxString& out);
    void CloseTag(CXmlElement* element, wxString& out);

    int m_Depth;
    wxString m_RawText;
    wxString m_Encoding;
    CXmlElement* m_Current;
};
