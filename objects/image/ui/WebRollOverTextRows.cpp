// The caption image's rows in the property inspector and choosing another
// picture. The rows carry names of their own ("caption.Title.Bold"), so
// that the two "Bold", "Italic", "Font Family", "Font Size" and "Text Color"
// rows and the caption's "Position" stay apart from each other and from the
// common rows.
#include "objects/image/WebRollOverText.h"
#include "objects/ui/BoxRows.h"

#include "objects/ui/InsertedPictures.h"
#include "objects/KindInsertion.h"
#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "controls/LinkProperty.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/image/WebRollOver.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Builds the caption image's rows, stores their edits, and loads the picture when it is chosen or
// replaced. Rows and members meet through names beginning with "caption.", which must be the same
// in PopulatePropertyGrid, ApplyValue and UpdateRowStates. Font family and size rows hold a
// position in a list, so ApplyValue reads their text instead of their number. The animation
// decides which other rows can be edited, and UpdateRowStates is run both after the rows are built
// and after the animation changes.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// Gives a number for long and bool values and 0 for other types. Checking the type first avoids
// the assertion that wxVariant raises when, for example, a text cannot be converted to a long.
long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}
} // namespace

// Enables the Easing and Position rows according to the present m_nAnimation. Only the rows are
// switched: a disabled one keeps its value, and so does the member behind it.
void CWebRollOverText::UpdateRowStates(wxPropertyGridInterface* grid)
{
    if (!grid)
        return;
    // A row that is not in the grid gives null and is passed over. Easing can be edited for the
    // slide effects from EffectSlideLeft to EffectSlideDown, both included.
    if (wxPGProperty* easing = grid->GetPropertyByName("caption.Easing"))
        easing->Enable(m_nAnimation >= EffectSlideLeft && m_nAnimation <= EffectSlideDown);
    if (wxPGProperty* position = grid->GetPropertyByName("caption.Position"))
        position->Enable(m_nAnimation < EffectDiagonalSlide);
}

// Adds the common rows, then the caption's own, category by category. Values outside their range
// are corrected for display only, so opening the inspector does not alter the object.
void CWebRollOverText::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    wxPropertyGridInterface::RegisterAdditionalEditors();

    auto help = [page](wxPGProperty* row, const wxString& text) {
        // An empty text means no help: Alignment, Padding and Spacing pass one.
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto spin = [&](const wxString& label, const char* name, int value, int high, const wxString& text) {
        // The lower limit is 0 for each row made here, and the value is clamped before it is
        // shown: a padding of 150 with a limit of 99 appears as 99.
        wxPGProperty* row = page->Append(new wxIntProperty(label, name, std::clamp(value, 0, high)));
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, 0);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return help(row, text);
    };
    auto colour = [&](const wxString& label, const char* name, const wxColour& value, const wxString& text) {
        // A colour that is not set is displayed as black, while the member remains unset.
        return help(page->Append(new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK)), text);
    };
    auto choice = [&](const wxString& label, const char* name, std::initializer_list<const char*> labels, int value,
                      const wxString& text) {
        wxPGChoices choices;
        for (const char* entry : labels)
            choices.Add(wxGetTranslation(entry));
        // The entries have no explicit values, so a choice's number is its position. With three
        // labels 0 to 2 are valid, and a stored 5 shows the first label.
        const int shown = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
        return help(page->Append(new wxEnumProperty(label, name, choices, shown)), text);
    };
    // One of the lists of objects/ui/BoxRows.h, which the reading keeps.
    auto choiceOf = [&](const wxString& label, const char* name, const auto& labels, int value, const wxString& text)
    {
        // This does the work of the lambda above for a list of another type, which an
        // initializer_list parameter would not accept.
        wxPGChoices choices;
        for (const char* entry : labels)
            choices.Add(wxGetTranslation(entry));
        const int shown = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
        return help(page->Append(new wxEnumProperty(label, name, choices, shown)), text);
    };
    // The font list holds the faces the program offers and the ones the
    // object uses, so that each row shows its stored face.
    wxArrayString faces = CBriselApp::GetFontFamilies(m_strDescriptionFontName);
    // The list was asked for with the description's face only, so the title's face is added if it
    // is missing. An empty name is not added, as it would give a blank entry.
    if (faces.Index(m_strTitleFontName) == wxNOT_FOUND && !m_strTitleFontName.empty())
    {
        faces.Add(m_strTitleFontName);
        // The added face stands at the end until the list is sorted. This has to happen before the
        // font rows are made, because they store positions in the list.
        faces.Sort();
    }
    auto fontRow = [&](const char* name, const wxString& face) {
        wxPGChoices choices;
        for (const wxString& entry : faces)
            choices.Add(entry);
        // Index gives wxNOT_FOUND, which is -1, for a face that is not listed, such as an empty
        // name; the maximum turns that into the first entry.
        const int shown = std::max(0, faces.Index(face));
        return page->Append(new wxEnumProperty(_("Font Family"), name, choices, shown));
    };
    auto sizeRow = [&](const char* name, int size) {
        wxPGChoices choices;
        // A size that is not in the table shows the first entry: for a stored 17 the row reads 6,
        // and the member keeps 17 until another size is chosen.
        int shown = 0;
        for (size_t i = 0; i < WXSIZEOF(kFontSizes); ++i)
        {
            choices.Add(wxString::Format("%d", kFontSizes[i]));
            if (kFontSizes[i] == size)
                shown = static_cast<int>(i);
        }
        return page->Append(new wxEnumProperty(_("Font Size"), name, choices, shown));
    };

    page->Append(new wxPropertyCategory(_("Border"), "caption.Border"));
    colour(_("Border Color"), "caption.BorderColor", m_colBorder, _("Specifies the color of the border."));
    choiceOf(_("Border Style"), "caption.BorderStyle", BoxRows::BorderStylesWithDefault, m_nBorderStyle,
             _("Specifies the style of the border."));
    spin(_("Border Width"), "caption.BorderWidth", m_nBorderWidth, BoxRows::BorderRange.high,
         _("Specifies the width of the border."));

    // The category has a name of its own because "caption.Description" is the text row below; the
    // Link and Title categories end in "Category" likewise.
    page->Append(new wxPropertyCategory(_("Description"), "caption.DescriptionCategory"));
    page->Append(new wxBoolProperty(_("Bold"), "caption.Description.Bold", m_bDescriptionBold));
    help(page->Append(new wxStringProperty(_("Description"), "caption.Description", m_strDescription)),
         _("Specifies the description of the image."));
    help(page->Append(new wxBoolProperty(_("Italic"), "caption.Description.Italic", m_bDescriptionItalic)),
         _("Specifies whether to use Italic style."));
    fontRow("caption.Description.FontFamily", m_strDescriptionFontName);
    sizeRow("caption.Description.FontSize", m_nDescriptionFontSize);
    colour(_("Text Color"), "caption.Description.TextColor", m_colDescription, _("Specifies the description color."));

    page->Append(new wxPropertyCategory(_("Link"), "caption.LinkCategory"));
    colour(_("Link Color"), "caption.LinkColor", m_colLink, _("Specifies the link color."));
    help(page->Append(new wxStringProperty(_("Link Text"), "caption.LinkText", m_strLinkText)),
         _("Specifies the text for the link (optional)."));
    choice(_("Underline Mode"), "caption.UnderlineMode", {"Never", "Always", "Hover Only"}, m_nUnderlineMode,
           _("Specifies underline behavior of links."));
    {
        wxLinkProperty* url = new wxLinkProperty(_("URL"), "caption.URL", m_strLinkURL);
        // The row receives the document and page item before it is appended, so that it has them
        // from the moment the grid can use it.
        url->m_pDoc = m_pDoc;
        url->m_pPageItem = m_pPageItem;
        url->m_bReduced = true;
        help(page->Append(url), _("Specifies the URL of the link."));
    }

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "caption.Miscellaneous"));
    choice(_("Alignment"), "caption.Alignment", {"Left", "Center", "Right"}, m_nHorizontalAlign, wxString());
    {
        wxPGChoices effects;
        // The index is passed as the value, so the row's number can be compared directly with the
        // Effect constants in UpdateRowStates.
        for (int i = 0; i < EffectCount; ++i)
            effects.Add(wxGetTranslation(GetEffectLabel(i)), i);
        const int shown = m_nAnimation >= 0 && m_nAnimation < EffectCount ? m_nAnimation : 0;
        help(page->Append(new wxEnumProperty(_("Animation"), "caption.Animation", effects, shown)),
             _("Specifies the animation effect on mouse over."));
    }
    spin(_("Animation Duration"), "caption.AnimationDuration", m_nAnimationDuration, 9999,
         _("Specifies the duration of the animation."));
    colour(_("Background Color"), "caption.BackgroundColor", m_colCaption, _("Specifies the background color."));
    {
        wxPGChoices easings;
        EnumerateEasing(easings);
        // The list's own length is the limit here; a stored easing outside it is shown as the
        // first one.
        const int shown = m_nEasing >= 0 && m_nEasing < static_cast<int>(easings.GetCount()) ? m_nEasing : 0;
        help(page->Append(new wxEnumProperty(_("Easing"), "caption.Easing", easings, shown)),
             _("You can select from more than 30 easing functions to control the animation process."));
    }
    {
        wxPGProperty* file = help(page->Append(new wxFilePropertyEx(_("Filename"), "caption.Filename", m_strImageFileName)),
                                  _("Specifies the filename of the image."));
        // The wildcard is shared with the rollover image, so both kinds offer the same picture
        // types.
        page->SetPropertyAttribute(file, wxPG_FILE_WILDCARD, CWebRollOver::GetImageWildcard());
        page->SetPropertyAttribute(file, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
    }
    spin(_("Opacity"), "caption.Opacity", m_nCaptionOpacity, 100, _("Sets the transparency of the object."));
    spin(_("Padding"), "caption.Padding", m_nCaptionPadding, 99, wxString());
    choice(_("Position"), "caption.Position", {"Top", "Bottom", "Full"}, m_nCaptionPosition,
           _("Specifies the position of the text banner"));
    spin(_("Spacing"), "caption.Spacing", m_nCaptionSpacing, 99, wxString());

    page->Append(new wxPropertyCategory(_("Title"), "caption.TitleCategory"));
    page->Append(new wxBoolProperty(_("Bold"), "caption.Title.Bold", m_bTitleBold));
    help(page->Append(new wxBoolProperty(_("Italic"), "caption.Title.Italic", m_bTitleItalic)),
         _("Specifies whether to use Italic style."));
    fontRow("caption.Title.FontFamily", m_strTitleFontName);
    sizeRow("caption.Title.FontSize", m_nTitleFontSize);
    colour(_("Text Color"), "caption.Title.TextColor", m_colTitle, _("Specifies the title color."));
    help(page->Append(new wxStringProperty(_("Title"), "caption.Title", m_strTitle)),
         _("Specifies the title of the image."));

    // This comes last because it finds the Easing and Position rows by name, and they must already
    // be on the page.
    UpdateRowStates(page);
}

// Writes one edited row into its member. The base class is asked first, and a row it takes goes no
// further. False means a null row; true says nothing about whether the value changed or the name
// was known.
bool CWebRollOverText::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    // For list rows this is the position of the entry, for check boxes 0 or 1, and for text and
    // colour rows an unused 0.
    const long number = ReadInt(value);
    // The colour is read into a local first, so that a value without a valid colour leaves the
    // target as it was.
    auto colourOf = [&](wxColour& target) {
        wxColour colour;
        colour << value;
        if (colour.IsOk())
            target = colour;
    };
    if (name == "caption.BorderColor")
        colourOf(m_colBorder);
    else if (name == "caption.BorderStyle")
        m_nBorderStyle = static_cast<int>(std::clamp<long>(number, 0, 8));
    else if (name == "caption.BorderWidth")
    {
        const int width = static_cast<int>(std::clamp<long>(number, 0, 99));
        // Without a real difference the object is not moved.
        if (width != m_nBorderWidth)
        {
            // The border counts on both sides: from 3 to 7, grow is 2 * 4 = 8, and a 200 x 120
            // object becomes 208 x 128. A thinner border gives a negative grow and shrinks it. The
            // old width is needed for this, so the member is set last.
            const int grow = 2 * (width - m_nBorderWidth);
            MoveTo(wxRect(m_rect.x, m_rect.y, m_rect.width + grow, m_rect.height + grow), m_pView);
            m_nBorderWidth = width;
        }
    }
    else if (name == "caption.Filename")
    {
        const wxString path = value.GetString();
        // Confirming the present path again neither reloads the picture nor resizes the object.
        if (path != m_strImageFileName)
        {
            m_strImageFileName = path;
            // The picture is loaded first and the tracker resized after it, so that the size is
            // that of the new picture.
            LoadImageFile();
            ResizeRectTracker();
            m_bAssetsModified = true;
        }
    }
    else if (name == "caption.Description")
        m_strDescription = value.GetString();
    else if (name == "caption.Title")
        m_strTitle = value.GetString();
    else if (name == "caption.LinkText")
        m_strLinkText = value.GetString();
    else if (name == "caption.Position")
        m_nCaptionPosition = static_cast<int>(std::clamp<long>(number, 0, 2));
    else if (name == "caption.Animation")
    {
        m_nAnimation = static_cast<int>(std::clamp<long>(number, 0, EffectCount - 1));
        // The new animation must already be stored, as the row states are worked out from
        // m_nAnimation and not from the edited row.
        UpdateRowStates(property->GetGrid());
    }
    else if (name == "caption.AnimationDuration")
        m_nAnimationDuration = static_cast<int>(std::clamp<long>(number, 0, 9999));
    else if (name == "caption.Easing")
        m_nEasing = static_cast<int>(std::clamp<long>(number, 0, 32));
    else if (name == "caption.BackgroundColor")
        colourOf(m_colCaption);
    else if (name == "caption.Opacity")
        m_nCaptionOpacity = static_cast<int>(std::clamp<long>(number, 0, 100));
    else if (name == "caption.Description.Bold")
        m_bDescriptionBold = number != 0;
    else if (name == "caption.Title.Bold")
        m_bTitleBold = number != 0;
    else if (name == "caption.Description.Italic")
        m_bDescriptionItalic = number != 0;
    else if (name == "caption.Title.Italic")
        m_bTitleItalic = number != 0;
    else if (name == "caption.Description.FontFamily" || name == "caption.Title.FontFamily")
    {
        // The row's number is only a position in a list made anew for each page, so the face is
        // taken from its text. The conditional below yields the member itself, which makes it
        // possible to assign to it.
        const wxString face = property->GetValueAsString();
        (name == "caption.Title.FontFamily" ? m_strTitleFontName : m_strDescriptionFontName) = face;
    }
    else if (name == "caption.Description.FontSize" || name == "caption.Title.FontSize")
    {
        // Here too the text counts: choosing 18 gives number 11, its position in kFontSizes, but
        // the text "18". A text that is no number, or not above 0, leaves the stored size alone.
        long size = 0;
        if (property->GetValueAsString().ToLong(&size) && size > 0)
            (name == "caption.Title.FontSize" ? m_nTitleFontSize : m_nDescriptionFontSize) = static_cast<int>(size);
    }
    else if (name == "caption.Description.TextColor")
        colourOf(m_colDescription);
    else if (name == "caption.Title.TextColor")
        colourOf(m_colTitle);
    else if (name == "caption.UnderlineMode")
        m_nUnderlineMode = static_cast<int>(std::clamp<long>(number, 0, 2));
    else if (name == "caption.LinkColor")
        colourOf(m_colLink);
    else if (name == "caption.URL")
        m_strLinkURL = value.GetString();
    else if (name == "caption.Padding")
        m_nCaptionPadding = static_cast<int>(std::clamp<long>(number, 0, 99));
    else if (name == "caption.Spacing")
        m_nCaptionSpacing = static_cast<int>(std::clamp<long>(number, 0, 99));
    else if (name == "caption.Alignment")
        m_nHorizontalAlign = static_cast<int>(std::clamp<long>(number, 0, 2));
    return true;
}

// Chooses another picture for the caption image in a dialog that opens in the present file's
// folder. Unlike the Filename row, it also reloads when the same file is picked.
void CWebRollOverText::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    wxFileDialog dialog(nullptr, _("Select an image"), wxPathOnly(m_strImageFileName),
                        wxFileNameFromPath(m_strImageFileName), CWebRollOver::GetImageWildcard(), wxFD_OPEN | wxFD_PREVIEW);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    const wxString chosen = dialog.GetPath();
    // An empty path ends here, before a change is opened, just as a cancelled dialog does.
    if (chosen.empty())
        return;
    // The change must exist before the first member is altered and is committed after the last, so
    // that the whole replacement lies within it.
    CPageChange change(m_pDoc, m_pPageItem);
    m_strImageFileName = chosen;
    LoadImageFile();
    ResizeRectTracker();
    m_bAssetsModified = true;
    Invalidate();
    // Geometry goes with Refresh because the tracker has been resized.
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    // The inspector is filled again so that the Filename row shows the new path; without a user
    // interface there is nothing to update.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}

bool CWebRollOverText::FinishInsertion(CKindInsertion& insertion)
{
    // The picture is chosen once the drag has ended; without one nothing
    // is inserted.
    const wxString path = CInsertedPictures::ChooseOne(insertion);
    if (path.empty())
        return false;
    // Initialize gets the path only when there is one, and the insertion then goes ahead.
    Initialize(path);
    return true;
}
