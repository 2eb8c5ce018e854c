// The "Lightbox" rows that the media player and the video services show:
// "Enable Lightbox" and the five value rows it enables. Each row's internal
// name is its untranslated label; the shown label is translated.
#pragma once

#include <wx/string.h>

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridPage;

void ProperyInsertLightbox(wxPropertyGridPage* page, bool enabled, int width, int height, const wxString& settings,
                           const wxString& title, const wxString& previewImage);

// The lightbox values of one object, for ApplyLightboxRow.
struct SLightboxFields
{
    bool* m_pEnabled;
    int* m_pWidth;
    int* m_pHeight;
    wxString* m_pSettings;
    wxString* m_pTitle;
    wxString* m_pPreviewImage;
};

// Takes an edited lightbox row into the fields; "Enable Lightbox" enables or
// disables the value rows. False for any other row; previewChanged tells
// whether the preview picture changed.
bool ApplyLightboxRow(wxPGProperty* property, const SLightboxFields& fields, bool& previewChanged);

// Enables or disables the five value rows.
void EnableLightboxRows(wxPropertyGrid* grid, bool enabled);
