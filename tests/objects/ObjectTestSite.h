// A small site for object tests: a document with one page, objects placed on
// it, named styles, and the application settings restored afterwards.
#pragma once

#include "app/AppSettings.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace testutil
{
// Keeps the application settings a test changes from leaking into others.
class CSettingsGuard
{
public:
    CSettingsGuard() : m_saved(GetAppSettings()) {}
    ~CSettingsGuard() { GetAppSettings() = m_saved; }
    CSettingsGuard(const CSettingsGuard&) = delete;
    CSettingsGuard& operator=(const CSettingsGuard&) = delete;

private:
    CAppSettings m_saved;
};

class CTestSite
{
public:
    // The site starts without named styles; tests add the ones they need.
    explicit CTestSite(const wxString& pageName = "index") : m_pItem(AddPage(pageName)) { m_Doc.m_arrStyles.DoEmpty(); }

    // A further top-level page of the site, owned by the document.
    CBriselPageItem* AddPage(const wxString& name)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_nPageID = static_cast<int>(m_Doc.m_arrPageItems.size());
        item->m_Page.m_pDoc = &m_Doc;
        item->m_Page.m_pPageItem = item;
        m_Doc.m_arrPageItems.push_back(item);
        return item;
    }

    // Puts object on the page (the page owns it) with that ID.
    template <class T>
    T* Add(T* object, const wxString& id, CBriselPageItem* item = nullptr)
    {
        if (!item)
            item = m_pItem;
        object->m_pDoc = &m_Doc;
        object->m_pPageItem = item;
        object->m_strID = id;
        object->m_nObjectID = static_cast<int>(item->m_Page.m_arrObjects.size());
        item->m_Page.m_arrObjects.push_back(object);
        return object;
    }

    CStyle& AddStyle(const wxString& name)
    {
        CStyle style;
        style.m_strName = name;
        m_Doc.m_arrStyles.Add(style);
        return m_Doc.m_arrStyles.Last();
    }

    CBriselDoc m_Doc;
    CBriselPageItem* m_pItem;
};

// A bitmap filled with one colour, for drawing tests.
inline wxBitmap FilledBitmap(int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image, 24);
}

inline wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
} // namespace testutil
