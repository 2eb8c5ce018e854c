// One dated entry of a blog: subject, text, link, picture and date.
#pragma once

#include "core/OwningArray.h"

#include <wx/datetime.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CBlogItem : public wxObject
{
public:
    // The fewest bytes one stored item can take (1 int, 4 strings, 1 date).
    static const size_t MinStoredBytes = 3 + 4 * 5 + 10;

    // A new item is dated now.
    CBlogItem();
    CBlogItem(const CBlogItem& other) = default;
    CBlogItem& operator=(const CBlogItem& other) = default;

    // The int 100 (any value is accepted when reading), subject, text,
    // link, picture, date.
    virtual void Serialize(wxSerialize& ar);

    // Whether the link leads anywhere: not empty and not the bare "http://"
    // the item dialog stores for no link.
    bool HasLink() const { return !m_strLink.empty() && m_strLink != wxS("http://"); }

    wxString m_strSubject;
    wxString m_strText; // may hold line breaks and tabs
    wxString m_strLink; // a web address or "smartlink://pageNNNNN"
    wxString m_strImage;
    wxDateTime m_dtDate;

private:
    wxDECLARE_DYNAMIC_CLASS(CBlogItem);
};

WX_DECLARE_OBJARRAY(CBlogItem, CArrayBlogItemBase);

// The items of a blog, in stored order; adding stores copies.
class CArrayBlogItem : public COwningArray<CArrayBlogItemBase>
{
public:
    void Add(const CBlogItem& item, size_t count = 1) { CArrayBlogItemBase::Add(item, count); }
    // Appends copies of every item of other, after those already here.
    void DoCopy(const CArrayBlogItem& other)
    {
        for (size_t i = 0; i < other.GetCount(); ++i)
            Add(other[i]);
    }
};
