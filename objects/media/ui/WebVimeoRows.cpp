// CWebVimeo: the inspector rows and their edits; the Lightbox rows last.
#include "objects/media/WebVimeo.h"

#include "controls/ColourPropertyEx.h"
#include "controls/ColourPropertyVrn.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{
// Builds the inspector rows of a Vimeo video and stores their edits, driven mostly by tables of
// on/off settings. Each table entry ties a row name and a help text to a bool member, so
// PopulatePropertyGrid and ApplyValue walk the same entries and cannot disagree about a name. The
// colour and the video ID are handled by hand in both methods. Edits are offered first to
// CBriselObject, then to the Lightbox rows, then to the tables.
struct SFlag
{
    const char* name;
    bool CWebVimeo::*field;
    const char* help;
};

// wxTRANSLATE only marks a text for the catalogue and leaves it as it is. The name therefore stays
// a fixed key for ApplyValue, and the translation is looked up when the row is built, in the
// language then in use.
const SFlag kFlagsBeforeColour[] = {
    {wxTRANSLATE("Allow Fullscreen"), &CWebVimeo::m_bAllowFullscreen,
     wxTRANSLATE("Indicates whether to allow full screen mode.")},
    {wxTRANSLATE("Auto Pause"), &CWebVimeo::m_bAutoPause,
     wxTRANSLATE("Enables or disables pausing this video when another video is played..")},
    {wxTRANSLATE("Auto Start"), &CWebVimeo::m_bAutoStart, wxTRANSLATE("Play the video automatically on load.")},
    {wxTRANSLATE("Badge"), &CWebVimeo::m_bBadge, wxTRANSLATE("Enables or disables the badge on the video.")},
};
// Kept apart from the first table only so that the Color row can stand between them; with both
// tables the rows run alphabetically from Allow Fullscreen to Video ID.
const SFlag kFlagsAfterColour[] = {
    {wxTRANSLATE("Fill Entire Browser Window"), &CWebVimeo::m_bFillWindow, wxTRANSLATE("Display video full screen.")},
    {wxTRANSLATE("Loop"), &CWebVimeo::m_bLoop, wxTRANSLATE("Indicates whether to replay the media file when it ends.")},
    {wxTRANSLATE("Portrait"), &CWebVimeo::m_bPortrait, wxTRANSLATE("Show the user\u2019s portrait on the video.")},
    {wxTRANSLATE("Show User's Byline"), &CWebVimeo::m_bByline, wxTRANSLATE("Show the user\u2019s byline on the video.")},
    {wxTRANSLATE("Title"), &CWebVimeo::m_bTitle, wxTRANSLATE("Show the title on the video.")},
};
} // namespace

void CWebVimeo::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    auto add = [page](wxPGProperty* row, const char* help) {
        page->Append(row);
        // The texts are UTF-8 (a typographic apostrophe), whatever the locale.
        page->SetPropertyHelpString(row, wxGetTranslation(wxString::FromUTF8(help)));
        return row;
    };
    page->Append(new wxPropertyCategory(_("Miscellaneous"), "Miscellaneous"));
    for (const SFlag& flag : kFlagsBeforeColour)
        add(new wxBoolProperty(wxGetTranslation(flag.name), flag.name, this->*flag.field), flag.help);
    add(new wxColourPropertyVrn(_("Color"), "Color", m_clrColor), wxTRANSLATE("Specify the color of the video controls."));
    for (const SFlag& flag : kFlagsAfterColour)
        add(new wxBoolProperty(wxGetTranslation(flag.name), flag.name, this->*flag.field), flag.help);
    add(new wxStringProperty(_("Video ID"), "Video ID", m_strVideoID), wxTRANSLATE("Specifies the Vimeo Video ID."));
    InsertLightboxRows(page);
}

bool CWebVimeo::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // A Lightbox row ends here with false, the same result as a row of this class; true comes back
    // only when the base class took the row.
    if (ApplyLightboxRow(*this, property))
        return false;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    // For a row named "Auto Pause" the second entry matches and its member pointer leads to
    // m_bAutoPause. The loop needs no break, since no name occurs twice in the tables, and a value
    // that is not a bool switches the setting off.
    for (const SFlag& flag : kFlagsBeforeColour)
        if (name == flag.name)
            this->*flag.field = value.GetType() == wxPG_VARIANT_TYPE_BOOL && value.GetBool();
    for (const SFlag& flag : kFlagsAfterColour)
        if (name == flag.name)
            this->*flag.field = value.GetType() == wxPG_VARIANT_TYPE_BOOL && value.GetBool();
    if (name == "Video ID")
        m_strVideoID = value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : wxString();
    else if (name == "Color")
    {
        const wxColour colour = wxColourPropertyEx::GetColourValue(value);
        // An invalid colour is ignored and the previous one stays, unlike the video ID, which a
        // value of the wrong type empties.
        if (colour.IsOk())
            m_clrColor = colour;
    }
    return false;
}
