// CWebYouTube: the inspector rows and their edits. The choices stay
// untranslated (the player's own values); the Lightbox rows come last.
#include "objects/media/WebYouTube.h"

#include "controls/ColourPropertyEx.h"
#include "controls/ColourPropertyVrn.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Builds the inspector rows of a YouTube player and stores their edits. The on/off settings of the
// Miscellaneous group live in two tables that both PopulatePropertyGrid and ApplyValue walk;
// texts, colours, lists and Show Border are written out in each method and matched by the
// untranslated row name. ApplyValue asks CBriselObject first, then the Lightbox rows, and only
// then compares names. Progress Bar and Theme are stored as list positions, so both methods clamp
// them to the length of their lists.
struct SFlag
{
    const char* name;
    bool CWebYouTube::*field;
    const char* help;
};

const SFlag kMiscFlags[] = {
    {wxTRANSLATE("Allow Fullscreen"), &CWebYouTube::m_bAllowFullscreen,
     wxTRANSLATE("Indicates whether to allow full screen mode.")},
    {wxTRANSLATE("Auto Hide Controls"), &CWebYouTube::m_bAutoHide,
     wxTRANSLATE("The video progress bar and the player controls will slide out of view a couple of seconds after "
                 "the video starts playing.")},
    {wxTRANSLATE("Auto Start"), &CWebYouTube::m_bYouTubeAutoStart,
     wxTRANSLATE("Indicates whether the media file should start automatically when the site visitor opens the page.")},
    {wxTRANSLATE("Fill Entire Browser Window"), &CWebYouTube::m_bFillWindow, wxTRANSLATE("Display video full screen.")},
    {wxTRANSLATE("High Quality"), &CWebYouTube::m_bHighQuality, wxTRANSLATE("Play in high quality mode.")},
    {wxTRANSLATE("Loop"), &CWebYouTube::m_bYouTubeLoop, wxTRANSLATE("Indicates whether to replay the media file when it ends.")},
    {wxTRANSLATE("Show Controls"), &CWebYouTube::m_bShowControls, wxTRANSLATE("Show Controls.")},
    {wxTRANSLATE("Show Related Videos"), &CWebYouTube::m_bShowRelated, wxTRANSLATE("Show Related Videos.")},
    {wxTRANSLATE("Support HTML5"), &CWebYouTube::m_bSupportHTML5,
     wxTRANSLATE("Enable this option to support playing videos on mobile devices.")},
};
// A table of its own because its row comes after the URL row. An entry added to either table gets
// its row, its help and its edit without further code.
const SFlag kMoreFlags[] = {
    {wxTRANSLATE("Use Modest Branding"), &CWebYouTube::m_bModestBranding,
     wxTRANSLATE("This option lets you use a YouTube player that does not show a YouTube logo.")},
};

// Choices added without a value are numbered by position, so "Light", "Dark", "Custom" become 0, 1
// and 2. Progress Bar and Theme store these numbers: reordering their texts would change the
// meaning of saved objects, and a new text belongs at the end.
wxPGChoices Choices(std::initializer_list<const char*> texts)
{
    wxPGChoices choices;
    for (const char* text : texts)
        choices.Add(text);
    return choices;
}
} // namespace

void CWebYouTube::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    auto add = [page](wxPGProperty* row, const char* help) {
        page->Append(row);
        // A null help leaves the row without a help string.
        if (help)
            page->SetPropertyHelpString(row, wxGetTranslation(help));
        return row;
    };
    page->Append(new wxPropertyCategory(_("Miscellaneous"), "Miscellaneous"));
    for (const SFlag& flag : kMiscFlags)
        add(new wxBoolProperty(wxGetTranslation(flag.name), flag.name, this->*flag.field), flag.help);
    add(new wxStringProperty(_("URL"), "URL", m_strURL), wxTRANSLATE("Specifies the URL."));
    for (const SFlag& flag : kMoreFlags)
        add(new wxBoolProperty(wxGetTranslation(flag.name), flag.name, this->*flag.field), flag.help);
    add(new wxStringProperty(_("Version"), "Version", m_strPlayerVersion),
        wxTRANSLATE("Specifies the version of the YouTube player. Default: 3"));
    wxPGChoices modes = Choices({"", "Window", "Opaque", "Transparent"});
    add(new wxEditEnumProperty(_("Window Mode"), "Window Mode", modes, m_strWindowMode),
        wxTRANSLATE("Specifies the window mode of the flash movie."));
    // Append files a row under the latest category, so the rows from here on belong to Style.
    // Moving a row across this line moves it to the other group.
    wxPGProperty* style = page->Append(new wxPropertyCategory(_("Style"), "Style"));
    page->SetPropertyHelpString(style, _("Style Properties."));
    add(new wxColourPropertyVrn(_("Border Color"), "Border Color", m_clrBorder),
        wxTRANSLATE("Specifies the border color."));
    add(new wxColourPropertyVrn(_("Control Bar Color"), "Control Bar Color", m_clrControlBar),
        wxTRANSLATE("Specifies the color of the controlbar."));
    wxPGChoices bars = Choices({"Red", "White"});
    // The stored number selects the entry, so it is forced into the list's range: 5 shows White
    // and -1 shows Red. The upper bound must grow with the list, here and in ApplyValue.
    add(new wxEnumProperty(_("Progress Bar"), "Progress Bar", bars, std::clamp(m_nProgressBar, 0, 1)),
        wxTRANSLATE("Specifies the color of the progress bar."));
    add(new wxBoolProperty(_("Show Border"), "Show Border", m_bShowBorder),
        wxTRANSLATE("Specifies whether to display a border around the object."));
    wxPGChoices themes = Choices({"Light", "Dark", "Custom"});
    // Three entries, hence the bound 2: a stored 7 shows Custom.
    add(new wxEnumProperty(_("Theme"), "Theme", themes, std::clamp(m_nTheme, 0, 2)),
        wxTRANSLATE("Specifies the YouTube theme."));
    InsertLightboxRows(page);
}

bool CWebYouTube::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    if (ApplyLightboxRow(*this, property))
        return false;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    // The value is read once for each type a row may hold. Where the type does not fit, the result
    // is false, empty text or 0, so a Theme row without a value stores 0, which is Light.
    const bool flag = value.GetType() == wxPG_VARIANT_TYPE_BOOL && value.GetBool();
    const wxString text = value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : wxString();
    const long number = value.GetType() == wxPG_VARIANT_TYPE_LONG ? value.GetLong() : 0;
    // In this list the arrays decay to plain pointers and lose their length.
    for (const SFlag* list : {kMiscFlags, kMoreFlags})
    {
        // The length is found again by comparing the pointer with the first table; everything else
        // counts as kMoreFlags. A third table would need a case of its own here, or it would be
        // walked with the wrong length.
        const size_t count = list == kMiscFlags ? std::size(kMiscFlags) : std::size(kMoreFlags);
        for (size_t i = 0; i < count; ++i)
            if (name == list[i].name)
            {
                this->*list[i].field = flag;
                // A table row is finished here, so a name in the tables must not be repeated in
                // the comparisons below, where it would never be reached.
                return false;
            }
    }
    if (name == "URL")
        m_strURL = text;
    else if (name == "Version")
        m_strPlayerVersion = text;
    else if (name == "Window Mode")
        m_strWindowMode = property->GetValueAsString();
    else if (name == "Border Color" || name == "Control Bar Color")
    {
        const wxColour colour = wxColourPropertyEx::GetColourValue(value);
        // The conditional yields the member itself, not a copy, so one assignment serves both
        // rows. An invalid colour leaves the chosen member as it was.
        if (colour.IsOk())
            (name == "Border Color" ? m_clrBorder : m_clrControlBar) = colour;
    }
    else if (name == "Progress Bar")
        m_nProgressBar = static_cast<int>(std::clamp(number, 0L, 1L));
    else if (name == "Theme")
        m_nTheme = static_cast<int>(std::clamp(number, 0L, 2L));
    else if (name == "Show Border")
        m_bShowBorder = flag;
    // Also reached by a name that matches nothing, which changes no member.
    return false;
}
