// CWebAudioVideo: the inspector rows of every player type, shown for the
// type that applies (PropertyGridCleanup), their edits (ApplyValue) and the
// double-click file chooser. Rows carry their untranslated labels as
// internal names, so the "Events " category and its "Events" row, and the
// media player's "Title" beside "Lightbox Title", never clash.
#include "objects/media/WebAudioVideo.h"

#include "controls/ColourPropertyEx.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/media/MediaKinds.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>

namespace
{
using P = CWebAudioVideo;

// The kind of a row decides which property PopulatePropertyGrid creates for it and how ApplyValue
// reads the edited value back. A new kind needs a case in both switches.
enum class ERow
{
    Category,
    Type,
    File,
    Picture,
    Flag,
    Text,
    Controls,
    Spin,
    Colour,
    Fill
};

// One inspector row as data. At most one of the four member pointers is set, the one that fits the
// kind: text for File, Picture and Text, flag for Flag, number for Spin, colour for Colour. The
// others stay null and must not be followed. Type, Controls and Fill have no pointer, because the
// switches name their fields directly.
struct SRow
{
    // Must be checked before a member pointer is followed, as nothing else tells which one is set.
    ERow type;
    const char* name; // the untranslated label, also the row's internal name
    const char* help;
    wxString P::*text = nullptr;
    bool P::*flag = nullptr;
    int P::*number = nullptr;
    wxColour P::*colour = nullptr;
    // The limits have a meaning for Spin rows only; other kinds leave both at 0.
    int min = 0;
    int max = 0;
};

// Categories may go without a help text, so PopulatePropertyGrid tests it for null before use.
SRow Cat(const char* name, const char* help = nullptr)
{
    return {ERow::Category, name, help};
}
// With picture set, the row also gets an image filter and a preview in its file dialog; the edit
// is applied in the same way.
SRow File(const char* name, wxString P::*field, const char* help, bool picture = false)
{
    SRow row{picture ? ERow::Picture : ERow::File, name, help};
    row.text = field;
    return row;
}
SRow Flag(const char* name, bool P::*field, const char* help)
{
    SRow row{ERow::Flag, name, help};
    row.flag = field;
    return row;
}
SRow Text(const char* name, wxString P::*field, const char* help)
{
    SRow row{ERow::Text, name, help};
    row.text = field;
    return row;
}
// Both limits are inclusive, and min must not exceed max, because std::clamp requires that.
SRow Spin(const char* name, int P::*field, int min, int max, const char* help)
{
    SRow row{ERow::Spin, name, help};
    row.number = field;
    row.min = min;
    row.max = max;
    return row;
}
SRow Colour(const char* name, wxColour P::*field, const char* help)
{
    SRow row{ERow::Colour, name, help};
    row.colour = field;
    return row;
}

// The single table behind the grid, the edits and the clamping of stored numbers. It is built on
// the first call and not changed afterwards, so pointers into it stay valid. Order matters: rows
// are appended in this order and fall under the category before them, so moving a row across
// "Style" also changes when it is hidden. Texts are kept untranslated and translated each time the
// grid is filled.
const std::vector<SRow>& Rows()
{
    static const std::vector<SRow> rows = {
        Cat(wxTRANSLATE("Miscellaneous")),
        {ERow::Type, wxTRANSLATE("Type"), wxTRANSLATE("Specifies the type of the media plugin.")},
        File(wxTRANSLATE("Alternative Format 1"), &P::m_strAltFormat1,
             wxTRANSLATE("Specifies the filename of an alternative format.")),
        File(wxTRANSLATE("Alternative Format 2"), &P::m_strAltFormat2,
             wxTRANSLATE("Specifies the filename of an alternative format.")),
        Flag(wxTRANSLATE("Auto Start"), &P::m_bAutoStart,
             wxTRANSLATE("Indicates whether the media file should start automatically when the site visitor opens "
                         "the page.")),
        Text(wxTRANSLATE("Console"), &P::m_strConsole,
             wxTRANSLATE("Specifies a console name used to link multiple RealPlayer Plug-in instances.")),
        Flag(wxTRANSLATE("Controller"), &P::m_bController, wxTRANSLATE("Indicates whether to display the control bar.")),
        {ERow::Controls, wxTRANSLATE("Controls"), wxTRANSLATE("Specifies the visible components of the RealPlayer Plug-in.")},
        Flag(wxTRANSLATE("Enable HTML5"), &P::m_bEnableHTML5,
             wxTRANSLATE("Enable this option to make sure your video also plays on devices that do not support Flash "
                         "(like many mobile devices).")),
        File(wxTRANSLATE("Filename"), &P::m_strFileName, wxTRANSLATE("Specifies the filename of the media file.")),
        Flag(wxTRANSLATE("Hide"), &P::m_bHide, wxTRANSLATE("Indicates whether to hide the object.")),
        Flag(wxTRANSLATE("Loop"), &P::m_bLoop, wxTRANSLATE("Indicates whether to replay the media file when it ends.")),
        Flag(wxTRANSLATE("Preload"), &P::m_bPreload,
             wxTRANSLATE("The video will be loaded at page load, and ready to run. Ignored if \"autostart\" is "
                         "present.")),
        Flag(wxTRANSLATE("Mute Audio"), &P::m_bMuteAudio, wxTRANSLATE("Specifies whether the audio should be muted.")),
        Flag(wxTRANSLATE("Show Controls"), &P::m_bShowControls,
             wxTRANSLATE("Specifies whether controls will be displayed, such as a play button.")),
        File(wxTRANSLATE("Poster"), &P::m_strPoster,
             wxTRANSLATE("Specifies the filename or URL of an image representing the video."), true),
        File(wxTRANSLATE("Image"), &P::m_strImage,
             wxTRANSLATE("Specifies the picture the Flash player shows before the video plays."), true),
        Text(wxTRANSLATE("Title"), &P::m_strTitle,
             wxTRANSLATE("Specifies the title of the video. This will be displayed in the player if the user click "
                         "the 'Info' button.")),
        Text(wxTRANSLATE("Description"), &P::m_strDescription,
             wxTRANSLATE("Specifies the description of the video. This will be displayed in the player if the user "
                         "click the 'Info' button.")),
        Flag(wxTRANSLATE("Show Info Button"), &P::m_bShowInfoButton,
             wxTRANSLATE("Specifies whether the 'Info' button should be displayed in the control bar.")),
        Flag(wxTRANSLATE("Show Fullscreen Button"), &P::m_bShowFullscreenButton,
             wxTRANSLATE("Specifies whether the 'Fullscreen' button should be displayed in the control bar.")),
        Flag(wxTRANSLATE("Show Scale Button"), &P::m_bShowScaleButton,
             wxTRANSLATE("Specifies whether the 'Scale' button should be displayed in the control bar.")),
        Flag(wxTRANSLATE("Show Volume Controls"), &P::m_bShowVolumeControls,
             wxTRANSLATE("Specifies whether the volume controls should be displayed in the control bar.")),
        Flag(wxTRANSLATE("Show Time"), &P::m_bShowTime,
             wxTRANSLATE("Specifies whether the time should be displayed in the control bar.")),
        Flag(wxTRANSLATE("Show Large Play Button"), &P::m_bShowLargePlayButton,
             wxTRANSLATE("Specifies whether the large play button should be displayed in the center of the player.")),
        Spin(wxTRANSLATE("Volume"), &P::m_nVolume, 0, 10, wxTRANSLATE("Specifies the audio volume.")),

        Cat(wxTRANSLATE("Style"), wxTRANSLATE("Style Properties.")),
        {ERow::Fill, wxTRANSLATE("Background Color"), wxTRANSLATE("Specifies the background color.")},
        Colour(wxTRANSLATE("Button Color"), &P::m_clrButton, wxTRANSLATE("Specifies the color of buttons.")),
        Spin(wxTRANSLATE("Control Spacing"), &P::m_nControlSpacing, 0, 999,
             wxTRANSLATE("Specifies the spacing between controls.")),
        Colour(wxTRANSLATE("ControlBar Color"), &P::m_clrControlBar, wxTRANSLATE("Specifies the color of the controlbar.")),
        Spin(wxTRANSLATE("ControlBar Height"), &P::m_nControlBarHeight, 16, 999,
             wxTRANSLATE("Specifies the height of the control bar.")),
        Colour(wxTRANSLATE("Description Color"), &P::m_clrDescription,
               wxTRANSLATE("Specifies the color of the description.")),
        Colour(wxTRANSLATE("Gradient Color"), &P::m_clrGradient, wxTRANSLATE("Specifies the gradient color.")),
        Colour(wxTRANSLATE("Slider Color"), &P::m_clrSlider, wxTRANSLATE("Specifies the color of the slider.")),
        Spin(wxTRANSLATE("Slider Height"), &P::m_nSliderHeight, 1, 99, wxTRANSLATE("Specifies the height of the sliders.")),
        Colour(wxTRANSLATE("Slider Tracker Color"), &P::m_clrSliderTracker,
               wxTRANSLATE("Specifies the color of the slider tracker.")),
        Colour(wxTRANSLATE("Time Color"), &P::m_clrTime, wxTRANSLATE("Specifies the color of the time.")),
        Colour(wxTRANSLATE("Title Color"), &P::m_clrTitle, wxTRANSLATE("Specifies the color of the title.")),
        Colour(wxTRANSLATE("Total Time Color"), &P::m_clrTotalTime, wxTRANSLATE("Specifies the color of the total time.")),
        Spin(wxTRANSLATE("Volume Length"), &P::m_nVolumeLength, 10, 999, wxTRANSLATE("Specifies the width of the volume bar.")),
    };
    return rows;
}

// The position in this list is the number stored in m_nType, since choices added without a value
// are numbered from 0. "RealPlayer", for instance, is stored as 2. The order must therefore agree
// with the type constants that IsRowShown compares with, and a new type belongs at the end, or
// stored numbers change their meaning.
const char* const kTypes[] = {"FlashPlayer", "QuickTime", "RealPlayer", "DefaultMediaPlayer", wxTRANSLATE("HTML5 Audio"),
                              wxTRANSLATE("HTML5 Video")};
// Suggestions for an editable list. The text itself is stored, not its position, so the order can
// change without affecting stored values.
const char* const kControls[] = {"ImageWindow",   "All",          "ControlPanel", "PlayButton",      "PlayOnlyButton",
                                 "PauseButton",   "StopButton",   "FFCtrl",       "RWCtrl",          "MuteCtrl",
                                 "MuteVolume",    "VolumeSlider", "PositionSlider", "TACCtrl",       "HomeCtrl",
                                 "InfoVolumePanel", "InfoPanel",  "StatusBar",    "StatusField",     "PositionField"};

// The player types the Type row offers, which the reading keeps.
constexpr int kTypeCount = static_cast<int>(sizeof(kTypes) / sizeof(kTypes[0]));

// Returns null for a name the table does not hold, such as a row added by the base class.
// Categories are passed over, as they have no value to edit. The comparison is exact and
// case-sensitive.
const SRow* FindRow(const wxString& name)
{
    for (const SRow& row : Rows())
        if (row.type != ERow::Category && name == row.name)
            return &row;
    return nullptr;
}

// Accepts booleans as 1 or 0, so Flag rows can use it too. A null variant or any other type gives
// 0, which Spin rows then raise to their minimum.
long LongOf(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

wxString TextOf(const wxVariant& value)
{
    return value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : wxString();
}
} // namespace

// Brings numbers back into the ranges that the inspector enforces. A "ControlBar Height" of 5
// becomes 16 and a "Volume" of 25 becomes 10.
void CWebAudioVideo::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Every number row's range, from the rows' own table: the built-in
    // player's sizes and volume are kept whatever the type, and are used as
    // soon as the type is the built-in player's.
    for (const SRow& row : Rows())
        if (row.type == ERow::Spin)
            this->*row.number = std::clamp(this->*row.number, row.min, row.max);
    // Keeps the type a valid position in kTypes: with six types, 7 becomes 5 and -1 becomes 0.
    m_nType = std::clamp(m_nType, 0, kTypeCount - 1);
    ClampLightbox();
}

// Adds the rows for every player type and only then hides those that do not apply, so a later
// change of type needs no refilling of the grid. The steps that set help, editor and attributes
// work on rows already appended.
void CWebAudioVideo::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    for (const SRow& row : Rows())
    {
        // The translated text is only the label. The untranslated one stays the internal name, by
        // which FindRow and PropertyGridCleanup recognise the row in any language.
        const wxString label = wxGetTranslation(row.name);
        wxPGProperty* property = nullptr;
        switch (row.type)
        {
        case ERow::Category:
            property = page->Append(new wxPropertyCategory(label, row.name));
            if (row.help)
                page->SetPropertyHelpString(property, wxGetTranslation(row.help));
            // Skips the shared steps below: the category is already on the page, and appending it
            // again would be wrong.
            continue;
        case ERow::Type:
        {
            wxPGChoices choices;
            // Types not marked for translation pass through as well, since wxGetTranslation
            // returns a text without a translation unchanged.
            for (const char* type : kTypes)
                choices.Add(wxGetTranslation(type));
            property = new wxEnumProperty(label, row.name, choices, std::clamp(m_nType, 0, kTypeCount - 1));
            break;
        }
        case ERow::File:
        case ERow::Picture:
            property = new wxFilePropertyEx(label, row.name, this->*row.text);
            break;
        case ERow::Flag:
            property = new wxBoolProperty(label, row.name, this->*row.flag);
            break;
        case ERow::Text:
            property = new wxStringProperty(label, row.name, this->*row.text);
            break;
        case ERow::Controls:
        {
            wxPGChoices choices;
            for (const char* text : kControls)
                choices.Add(text);
            // Unlike the Type row, this one also accepts text that is not in the list.
            property = new wxEditEnumProperty(label, row.name, choices, m_strControls);
            break;
        }
        case ERow::Spin:
            // The clamp affects the shown value only and leaves the field as it is;
            // ClampStoredNumbers is what corrects the field.
            property = new wxIntProperty(label, row.name, std::clamp(this->*row.number, row.min, row.max));
            break;
        case ERow::Colour:
            property = new wxColourPropertyVrn(label, row.name, this->*row.colour);
            break;
        case ERow::Fill:
            property = new wxColourPropertyVrn(label, row.name, m_colFill);
            break;
        }
        page->Append(property);
        page->SetPropertyHelpString(property, wxGetTranslation(row.help));
        if (row.type == ERow::Spin)
        {
            // The limits bound what the spin control lets the user enter; ApplyValue clamps again,
            // so the field does not depend on the editor.
            page->SetPropertyEditor(property, wxPGEditor_SpinCtrl);
            page->SetPropertyAttribute(property, wxPG_ATTR_MIN, static_cast<long>(row.min));
            page->SetPropertyAttribute(property, wxPG_ATTR_MAX, static_cast<long>(row.max));
        }
        else if (row.type == ERow::Picture)
        {
            page->SetPropertyAttribute(
                property, wxPG_FILE_WILDCARD,
                _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG "
                  "Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
            page->SetPropertyAttribute(property, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
        }
    }
    wxPGProperty* events = page->Append(new wxPropertyCategory(_("Events "), "Events "));
    page->SetPropertyHelpString(events, _("Events properties"));
    auto* eventsRow = new wxEventsProperty(_("Events"), "Events");
    eventsRow->m_nObjectKind = MediaTools::MediaPlayerToolId;
    // The row gets its object, document and page item before it joins the page, so it is complete
    // by the time it can be used.
    eventsRow->SetObject(this);
    eventsRow->m_pDoc = m_pDoc;
    eventsRow->m_pPageItem = m_pPageItem;
    page->Append(eventsRow);
    page->SetPropertyHelpString(eventsRow, _("Trigger actions based on object events."));
    page->SetPropertyAttribute(eventsRow, wxPG_ATTR_HINT, _("(Collection)"));
    InsertLightboxRows(page);
    // Must stay last. Rows are hidden by name, and "Events " and "Lightbox" have only just been
    // added; an earlier call would miss them and leave them visible for every type.
    PropertyGridCleanup(page->GetGrid());
}

// The rows whose visibility depends on the type or on "Enable HTML5". A table row that is neither
// listed here nor under a listed category stays visible for all types, as "Filename" and "Loop"
// do. "Style", "Events " and "Lightbox" are categories and stand for the rows beneath them.
const wxArrayString& CWebAudioVideo::CleanupRowNames()
{
    static const wxArrayString names = [] {
        wxArrayString list;
        for (const char* name :
             {"Hide", "Volume", "Image", "Controller", "Console", "Controls", "Style", "Title", "Description",
              "Show Info Button", "Show Fullscreen Button", "Show Scale Button", "Show Volume Controls", "Show Time",
              "Show Large Play Button", "Preload", "Mute Audio", "Show Controls", "Poster", "Alternative Format 1",
              "Alternative Format 2", "Events ", "Lightbox"})
            list.Add(name);
        return list;
    }();
    return names;
}

// Decides from its arguments alone. For QuickTime with html5 on, "Hide", "Controller" and
// "Alternative Format 1" are shown, while "Poster" and "Volume" are not. A name without a test of
// its own gets the answer of the last line, so a new row for another type needs its test before
// that.
bool CWebAudioVideo::IsRowShown(const wxString& name, int type, bool html5)
{
    const bool html5Type = type == HTML5Audio || type == HTML5Video;
    if (name == "Hide")
        return type == QuickTime || type == DefaultMediaPlayer;
    if (name == "Controller")
        return type == QuickTime;
    if (name == "Console" || name == "Controls")
        return type == RealPlayer;
    if (name == "Preload")
        return html5Type;
    if (name == "Mute Audio" || name == "Poster")
        return type == HTML5Video;
    // The only rows for which html5 counts: a plugin type with HTML5 enabled shows them too.
    if (name == "Show Controls" || name == "Alternative Format 1" || name == "Alternative Format 2")
        return html5Type || html5;
    if (name == "Events " || name == "Lightbox")
        return html5Type;
    // The built-in player's rows and its skin.
    return type == FlashPlayer;
}

void CWebAudioVideo::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    // Sets the state of each listed row both ways, so rows hidden for the former type reappear
    // when they apply again. HideProperty takes true for hidden, hence the negation; the recursion
    // carries a category's state to its rows.
    for (const wxString& name : CleanupRowNames())
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->HideProperty(row, !IsRowShown(name, m_nType, m_bEnableHTML5), wxPG_RECURSE);
}

// Offers the edit to the base class first, then to the lightbox rows, and last to the table. The
// first to recognise the row ends the search. The result is true on every path, also for a null or
// unknown property, so it does not tell whether anything changed.
bool CWebAudioVideo::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    if (ApplyLightboxRow(*this, property))
        return true;
    const SRow* row = FindRow(property->GetName());
    if (!row)
        return true;
    const wxVariant value = property->GetValue();
    switch (row->type)
    {
    case ERow::Type:
        // Stored before the cleanup, which reads m_nType to choose the rows.
        m_nType = static_cast<int>(std::clamp(LongOf(value), 0L, static_cast<long>(kTypeCount - 1)));
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
        UpdateLogo();
        break;
    case ERow::File:
    case ERow::Picture:
        this->*row->text = TextOf(value);
        // Files and pictures mark the assets as modified; plain text rows, which name no file, do
        // not.
        SetModifiedAssets(true);
        break;
    case ERow::Flag:
        this->*row->flag = LongOf(value) != 0;
        // No other flag affects which rows are shown, so the rest skip the cleanup.
        if (row->flag == &P::m_bEnableHTML5)
        {
            PropertyGridCleanup(property->GetGrid());
            wxPGPropertyFixFocus(property);
        }
        break;
    case ERow::Text:
        this->*row->text = TextOf(value);
        break;
    case ERow::Controls:
        // Gives the text whether the entry was picked from the list or typed.
        m_strControls = property->GetValueAsString();
        break;
    case ERow::Spin:
        // Clamped while still a long, so a very large value cannot overflow the int. 14 entered
        // for "Volume" is stored as 10.
        this->*row->number = static_cast<int>(std::clamp(LongOf(value), static_cast<long>(row->min),
                                                         static_cast<long>(row->max)));
        break;
    case ERow::Colour:
    case ERow::Fill:
    {
        const wxColour colour = wxColourPropertyEx::GetColourValue(value);
        // An invalid colour leaves the field as it was.
        if (colour.IsOk())
            (row->type == ERow::Fill ? m_colFill : this->*row->colour) = colour;
        break;
    }
    // FindRow does not return categories; the case only completes the switch.
    case ERow::Category:
        break;
    }
    return true;
}

// Lets the user choose the media file directly. Cancelling or an empty path returns before
// anything is changed.
void CWebAudioVideo::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    // Without a user interface object the chooser has no parent window, and the refresh at the end
    // is left out.
    CFileChooserDlg chooser(ui ? ui->GetMainWindow() : nullptr, _("Select a file"), wxString(), wxString(),
                            _("All Files (*.*)|*.*"), wxFD_OPEN);
    if (ShowModalDialog(chooser) != wxID_OK || chooser.GetPath().empty())
        return;
    // Created before the first write and committed after the last, so that the new name and the
    // assets mark belong to one change.
    CPageChange change(m_pDoc, m_pPageItem);
    m_strFileName = chooser.GetPath();
    SetModifiedAssets(true);
    change.Commit(CPageChange::Refresh);
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
