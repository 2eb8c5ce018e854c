// One item of the toolbox: a 16x16 picture, a label and the tool id that the
// canvas turns into a page object.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

class wxToolBoxItem
{
public:
    wxToolBoxItem(const wxString& label, const wxBitmap& bitmap, int id)
        : m_label(label), m_bitmap(bitmap), m_id(id)
    {
    }

    const wxString& GetLabel() const { return m_label; }
    void SetLabel(const wxString& label) { m_label = label; }
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    int GetId() const { return m_id; }
    // A disabled item is drawn greyed and can be neither chosen nor dragged:
    // its kind cannot be put on a page yet.
    bool IsEnabled() const { return m_enabled; }
    void Enable(bool enable) { m_enabled = enable; }

private:
    wxString m_label;
    wxBitmap m_bitmap;
    int m_id;
    bool m_enabled = true;
};
