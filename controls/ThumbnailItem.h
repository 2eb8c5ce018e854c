// One cell of the thumbnail control. The base draws the labels only; the
// template dialogs' items load and draw their own pictures.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class wxDC;
class wxRect;
class wxThumbnailCtrl;

// State bits passed to the drawing operations.
constexpr int wxTHUMBNAIL_STATE_SELECTED = 0x01;
constexpr int wxTHUMBNAIL_STATE_CTRL_FOCUSED = 0x04;
constexpr int wxTHUMBNAIL_STATE_FOCUS_ITEM = 0x08;

class wxThumbnailItem : public wxObject
{
    wxDECLARE_CLASS(wxThumbnailItem);

public:
    explicit wxThumbnailItem(const wxString& path = wxString()) : m_path(path) {}
    ~wxThumbnailItem() override = default;

    const wxString& GetFilePath() const { return m_path; }

    virtual bool Draw(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& imageRect, int state);
    virtual bool DrawBackground(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, const wxRect& imageRect,
                                int state, int index);
    virtual bool Load(wxThumbnailCtrl* ctrl, bool reload);

private:
    wxString m_path;
};
