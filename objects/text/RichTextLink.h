// CRichTextLink: the link of a run of rich text. Besides its address a link
// carries a target, a title, a class and an HTML text.
//
// How the five fields are stored (the one storage that the text objects,
// the in-place editor and the HTML writer share):
//
// - In memory, on a run's character attributes: all five travel together in
//   the attributes' URL, as the address followed by the four other fields,
//   each after the separator character Separator (U+E000, a private-use
//   character that never occurs in a field: Pack drops it). A link whose
//   other fields are all empty is stored as its bare address, so links made
//   by plain toolkit code read back unchanged. Because the toolkit compares,
//   splits, merges, copies and undoes the URL as one attribute, every
//   operation on runs keeps the five fields together: a run keeps its target
//   when a word inside it turns bold, two runs with different targets never
//   merge, and undo brings back all five.
// - In the rich-text XML (projects, templates, undo snapshots, the
//   clipboard): as the separate run attributes "url", "target", "title",
//   "class" and "html", in this order, on every run that has an address
//   (CRichTextXmlHandler converts in both directions).
//
// Use FromAttributes and ApplyTo rather than reading or setting the URL of
// the attributes directly.
#pragma once

#include <wx/string.h>

class wxTextAttr;

class CRichTextLink
{
public:
    // Separates the fields inside the stored URL.
    static constexpr wxChar Separator = wxChar(0xE000);

    CRichTextLink() = default;
    explicit CRichTextLink(const wxString& url, const wxString& target = wxEmptyString,
                           const wxString& title = wxEmptyString, const wxString& className = wxEmptyString,
                           const wxString& html = wxEmptyString);

    // The link that attributes carry; empty fields when they carry none.
    static CRichTextLink FromAttributes(const wxTextAttr& attr);
    // The fields of a stored URL; a URL without separator is the bare address.
    static CRichTextLink Unpack(const wxString& stored);
    // The stored URL: "" without an address (a run without a link), the bare
    // address when the other fields are empty.
    wxString Pack() const;

    // Gives attributes this link, or takes their link away when the address
    // is empty.
    void ApplyTo(wxTextAttr& attr) const;

    // Whether the attributes carry a link (an address that is not empty).
    static bool HasLink(const wxTextAttr& attr);

    bool IsEmpty() const { return m_strURL.empty(); }
    bool operator==(const CRichTextLink& other) const;
    bool operator!=(const CRichTextLink& other) const { return !(*this == other); }

    wxString m_strURL;
    wxString m_strTarget;
    wxString m_strTitle;
    wxString m_strClass;
    wxString m_strHtml;
};
