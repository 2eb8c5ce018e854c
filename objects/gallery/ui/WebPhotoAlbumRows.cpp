// CWebPhotoAlbum: the property inspector (background, border, layout,
// navigation and text rows, the background rows shown for the mode), how a
// changed row reaches the album, and the images dialog from the canvas.
// Rows keep their translated labels; their names are fixed ("album.Rows").
#include "objects/gallery/WebPhotoAlbum.h"
#include "objects/ui/BoxRows.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/gallery/ui/PhotoGalleryImagesDlg.h"
#include "objects/gallery/ui/PhotoGalleryImagesProperty.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// The entry of list a choice row's value names, the first for none.
template <size_t Count> int ChoiceOf(long value, const char* const (&/*list*/)[Count])
{
    // Gives a position in the list, whose length the compiler takes from the array. With three
    // entries, 2 stays 2, while 3 and -1 both become 0.
    return value >= 0 && value < static_cast<long>(Count) ? static_cast<int>(value) : 0;
}

// The font size rows show these as choices, so their grid value is a position here and not a size:
// position 6 stands for 12.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// Reduces a grid value to a number: a choice or spin row gives its long, a check row 1 or 0. Text,
// colours and other types give 0, so the caller can read any row this way before it knows which
// one it has.
long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}
} // namespace

// Builds the album's rows from its fields. Each value row is named "album." plus the key that
// ApplyValue compares, so a new or renamed row has to be changed in both places. The order of the
// calls is the order in the grid, and rows fall under the category appended last.
void CWebPhotoAlbum::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // Registers the spin editor among others; it has to come before the first spin row, which
    // selects wxPGEditor_SpinCtrl.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    // Hands the row back so that appending and setting the help text fit in one expression; an
    // empty text sets none.
    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    // The choices are added without values of their own, so the grid numbers them 0, 1, 2 in
    // order. ApplyValue receives that position, which makes the order of each list part of what
    // the fields mean.
    auto choice = [&](const wxString& label, const char* name, const wxArrayString& choices, int selected,
                      const wxString& text) {
        wxPGChoices list;
        for (const wxString& item : choices)
            list.Add(item);
        // A position outside the list selects the first choice. This also covers the -1 that a
        // search gives when it finds nothing, as with the font family below.
        if (selected < 0 || selected >= static_cast<int>(list.GetCount()))
            selected = 0;
        return help(page->Append(new wxEnumProperty(label, name, list, selected)), text);
    };
    // Only the labels are translated; the position is what gets stored, so the language does not
    // affect the value.
    auto translated = [](std::initializer_list<const char*> items) {
        wxArrayString list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        return list;
    };
    // One of the lists of objects/ui/BoxRows.h, which the reading keeps.
    auto translatedList = [](const auto& items)
    {
        wxArrayString list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        return list;
    };
    auto spin = [&](const wxString& label, const char* name, int value, int low, int high, const wxString& text) {
        wxPGProperty* row = help(page->Append(new wxIntProperty(label, name, value)), text);
        row->SetEditor(wxPGEditor_SpinCtrl);
        // These limits guide the editor, while ApplyValue clamps again with its own numbers (0 to
        // 99, or 1 to 999). A changed range has to be changed in both.
        row->SetAttribute(wxPG_ATTR_MIN, low);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return row;
    };
    auto check = [&](const wxString& label, const char* name, bool value, const wxString& text) {
        return help(page->Append(new wxBoolProperty(label, name, value)), text);
    };
    auto colour = [&](const wxString& label, const char* name, const wxColour& value, const wxString& text) {
        // A colour that is not set is shown as black; the field itself stays unset until the row
        // is changed.
        return help(page->Append(new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK)), text);
    };
    auto text = [&](const wxString& label, const char* name, const wxString& value, const wxString& helpText) {
        return help(page->Append(new wxStringProperty(label, name, value)), helpText);
    };
    wxArrayString sizes;
    // A size that is not in the table, such as 17, leaves the position at 0, so the row shows 6.
    // The field keeps 17 until the user picks another size.
    int titleSize = 0, descriptionSize = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        sizes.Add(wxString::Format("%d", kFontSizes[i]));
        if (kFontSizes[i] == m_TitleFontSize)
            titleSize = static_cast<int>(i);
        if (kFontSizes[i] == m_DescriptionFontSize)
            descriptionSize = static_cast<int>(i);
    }
    wxArrayString counts;
    // The entries run from 1 to 10 while positions start at 0, hence the - 1 where the rows are
    // filled and the + 1 in ApplyValue: 3 columns select position 2, which comes back as 2 + 1 =
    // 3.
    for (int i = 1; i <= 10; ++i)
        counts.Add(wxGetTranslation(wxString::Format("%d", i)));

    page->Append(new wxPropertyCategory(_("Background"), "album.Background"));
    // The position is stored as m_nFillType, so the order of these three names must agree with the
    // fill type constants that PropertyGridCleanup compares.
    choice(_("Background Mode"), "album.BackgroundMode", translated({"Solid", "Image", "Transparent"}),
           std::clamp(m_nFillType, 0, 2), _("Specifies the fill effect."));
    colour(_("Background Color"), "album.BackgroundColor", m_colFill, _("Specifies the background color."));
    help(page->Append(new wxFileProperty(_("Background Image"), "album.BackgroundImage", m_strBackgroundImage)),
         _("Specifies the background image."));
    choice(_("Horizontal Alignment"), "album.HorizontalAlignment", translatedList(BoxRows::HorizontalPositions),
           m_nImageHorizontalPos, wxString());
    choice(_("Repeat"), "album.Repeat", translatedList(BoxRows::Repeats), m_nImageRepeat, wxString());
    choice(_("Vertical Alignment"), "album.VerticalAlignment", translatedList(BoxRows::VerticalPositions),
           m_nImageVerticalPos, wxString());

    page->Append(new wxPropertyCategory(_("Border"), "album.Border"));
    colour(_("Border Color"), "album.BorderColor", m_colBorder, _("Specifies the color of the border."));
    check(_("Show Frame Border"), "album.ShowFrameBorder", m_ShowFrameBorder,
          _("Specifies whether to display the frame border."));

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "album.Miscellaneous"));
    spin(_("Cell Padding"), "album.CellPadding", m_CellPadding, 0, 99, _("Specifies the cell padding."));
    spin(_("Cell Spacing"), "album.CellSpacing", m_CellSpacing, 0, 99, _("Specifies the cell spacing."));
    choice(_("Columns"), "album.Columns", counts, GetColumnCount() - 1, _("Specifies the number of columns."));
    auto* images = new wxPhotoAlbumImagesProperty(_("Images"), "album.Images");
    // The row works on its own copy; the album's list changes only when ApplyValue takes the copy
    // back.
    images->m_Images = m_Images;
    page->Append(images);
    help(images, _("The images in the photo album."));
    page->SetPropertyAttribute(images, wxPG_ATTR_HINT, _("Click the button to edit images"));
    // Position 0 is png and 1 is jpg, the two numbers m_ImageFormat holds.
    choice(_("Image Format"), "album.ImageFormat", translated({"png", "jpg"}), m_ImageFormat,
           _("Specifies the image output format (PNG or JPG)."));
    spin(_("Large Image Height"), "album.LargeImageHeight", m_LargeImageHeight, 1, 999,
         _("Specifies the height of the large image."));
    spin(_("Large Image Width"), "album.LargeImageWidth", m_LargeImageWidth, 1, 999,
         _("Specifies the width of the large image."));
    text(_("Prefix Large Images"), "album.PrefixLargeImages", m_PrefixLargeImages,
         _("Specifies the prefix for large images."));
    text(_("Prefix Thumbnails"), "album.PrefixThumbnails", m_PrefixThumbnails, _("Specifies the prefix for thumbnails."));
    choice(_("Rows"), "album.Rows", counts, GetRowCount() - 1, _("Specifies the number of rows."));
    spin(_("Thumbnail Height"), "album.ThumbnailHeight", m_ThumbnailHeight, 1, 999,
         _("Specifies the height of the thumbnail image."));
    spin(_("Thumbnail Width"), "album.ThumbnailWidth", m_ThumbnailWidth, 1, 999,
         _("Specifies the width of the thumbnail image."));

    page->Append(new wxPropertyCategory(_("Navigation"), "album.Navigation"));
    help(page->GetProperty("album.Navigation"), _("Navigation Properties."));
    text(_("Label Next"), "album.LabelNext", m_LabelNext, _("Specifies the 'Next' label for 'Next'."));
    text(_("Label Next Image"), "album.LabelNextImage", m_LabelNextImage, _("Specifies the 'Next Image' label."));
    text(_("Label Page"), "album.LabelPage", m_LabelPage, _("Specifies the 'Page' label."));
    text(_("Label Previous"), "album.LabelPrevious", m_LabelPrevious, _("Specifies the 'Previous' label."));
    text(_("Label Previous Image"), "album.LabelPreviousImage", m_LabelPreviousImage, wxString());
    text(_("Label ReturnToIndex"), "album.LabelReturnToIndex", m_LabelReturnToIndex,
         _("Specifies the 'Return to Index' label."));
    colour(_("Link Color"), "album.LinkColor", m_LinkColor, _("Specifies the link color."));
    colour(_("Link Hover Color"), "album.LinkHoverColor", m_LinkHoverColor, _("Specifies the link hover color."));
    // The position is the stored navigation type, 0 to 2, so inserting a choice in the middle
    // would change what the existing numbers mean.
    choice(_("Type"), "album.Type",
           translated({"Do not display navigationbar", "Display navigationbar above image",
                       "Display navigationbar below image"}),
           m_NavigationType, _("Specifies the type of navigation."));

    page->Append(new wxPropertyCategory(_("Text"), "album.Text"));
    help(page->GetProperty("album.Text"), _("Text Properties."));
    text(_("Album Title"), "album.AlbumTitle", m_AlbumTitle, _("Specifies the title of the photo album."));
    text(_("Album Description"), "album.AlbumDescription", m_AlbumDescription,
         _("Specifies the description of the photo album."));
    check(_("Description Bold"), "album.DescriptionBold", m_DescriptionBold, wxString());
    check(_("Description Italic"), "album.DescriptionItalic", m_DescriptionItalic, wxString());
    choice(_("Description Font Size"), "album.DescriptionFontSize", sizes, descriptionSize, wxString());
    colour(_("Description Text Color"), "album.DescriptionTextColor", m_DescriptionColor,
           _("Color of the description text."));
    check(_("Description Underline"), "album.DescriptionUnderline", m_DescriptionUnderline, wxString());
    {
        wxArrayString faces = wxFontEnumerator::GetFacenames();
        // Sorted by plain comparison, so capitals come before small letters. Only fonts that are
        // both installed and web safe are offered, which makes the list differ between machines;
        // ApplyValue therefore takes the name shown and not the position.
        std::sort(faces.begin(), faces.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
        wxArrayString kept;
        for (const wxString& face : faces)
            if (CBriselApp::IsWebSafeFont(face))
                kept.Add(face);
        choice(_("Font Family"), "album.FontFamily", kept, kept.Index(m_strFontFamily), wxString());
    }
    check(_("Title Bold"), "album.TitleBold", m_TitleBold, wxString());
    check(_("Title Italic"), "album.TitleItalic", m_TitleItalic, wxString());
    choice(_("Title Font Size"), "album.TitleFontSize", sizes, titleSize, wxString());
    colour(_("Title Text Color"), "album.TitleTextColor", m_TitleColor, _("Color of the title text."));
    check(_("Title Underline"), "album.TitleUnderline", m_TitleUnderline, wxString());
    // Comes last, as the rows to be hidden must already exist.
    PropertyGridCleanup(page);
}

// Shows the background rows that suit the current fill type: the colour for a solid fill, the
// picture and its placement for an image. Any other type hides all of them. It runs after the rows
// are built and again whenever the mode changes.
void CWebPhotoAlbum::PropertyGridCleanup(wxPropertyGridPage* page)
{
    if (!page)
        return;
    const struct
    {
        const char* name;
        bool shown;
    } rules[] = {
        {"album.BackgroundColor", m_nFillType == FillSolid},    {"album.BackgroundImage", m_nFillType == FillImage},
        {"album.HorizontalAlignment", m_nFillType == FillImage}, {"album.Repeat", m_nFillType == FillImage},
        {"album.VerticalAlignment", m_nFillType == FillImage},
    };
    for (const auto& rule : rules)
        if (wxPGProperty* row = page->GetProperty(rule.name))
            row->Hide(!rule.shown);
}

// Carries one changed row into the album. The base class is asked first, and a row it takes goes
// no further. Rows outside "album." are left alone, and every path answers true.
bool CWebPhotoAlbum::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (!name.StartsWith("album."))
        return true;
    // Set before the key is looked at, so every album row marks the assets as modified, even one
    // that changes only a label.
    m_bAssetsModified = true;
    // Drops the six characters of "album.", so "album.Rows" becomes "Rows".
    const wxString key = name.Mid(6);
    const wxVariant value = property->GetValue();
    // The row is read in two forms: number serves choices, spins and checks, shown serves labels,
    // prefixes, font sizes and the font family.
    const wxString shown = property->GetValueAsString(0);
    const long number = ReadInt(value);
    wxColour colourValue;
    // Filled only when the value really holds a wxColour. Otherwise the colour stays invalid, and
    // the helper below leaves the field as it was.
    if (value.GetType() == "wxColour")
        colourValue << value;
    auto colour = [&](wxColour& field) {
        if (colourValue.IsOk())
            field = colourValue;
    };
    // Reads the size from the text and not from the position: choosing the seventh entry gives
    // number 6 but shown "12", and 12 is stored. Text that is no positive number changes nothing.
    auto size = [&](int& field) {
        long points = 0;
        if (shown.ToLong(&points) && points > 0)
            field = static_cast<int>(points);
    };
    if (key == "Images")
    {
        // The grid value of this row is a mere edit counter, so the entries are fetched from the
        // row object. The cast names the gallery row, from which the album's row derives.
        if (auto* images = dynamic_cast<wxPhotoGalleryImagesProperty*>(property))
            m_Images = images->m_Images;
    }
    else if (key == "BorderColor") colour(m_colBorder);
    else if (key == "BackgroundColor") colour(m_colFill);
    else if (key == "BackgroundMode")
    {
        m_nFillType = std::clamp<int>(static_cast<int>(number), 0, 2);
        // Leaving image mode also forgets the picture's name, so returning to it later starts
        // without one.
        if (m_nFillType != FillImage)
            m_strBackgroundImage.clear();
        // The mode decides which background rows apply, so they are shown or hidden at once; this
        // needs m_nFillType to be set already. A null page is ignored there.
        PropertyGridCleanup(wxDynamicCast(property->GetParentState(), wxPropertyGridPage));
        wxPGPropertyFixFocus(property);
    }
    else if (key == "BackgroundImage")
    {
        // The value of a file row is the path itself, whereas its display text can be shortened;
        // the text is used only if the value is no string.
        m_strBackgroundImage = value.GetType() == "string" ? value.GetString() : shown;
        // The cached picture belongs to the previous name and is dropped with it.
        m_BackgroundImageCache.Destroy();
        FreeMemory();
    }
    else if (key == "HorizontalAlignment")
        m_nImageHorizontalPos = ChoiceOf(number, BoxRows::HorizontalPositions);
    else if (key == "Repeat")
        m_nImageRepeat = ChoiceOf(number, BoxRows::Repeats);
    else if (key == "VerticalAlignment")
        m_nImageVerticalPos = ChoiceOf(number, BoxRows::VerticalPositions);
    else if (key == "AlbumTitle") m_AlbumTitle = shown;
    else if (key == "AlbumDescription") m_AlbumDescription = shown;
    else if (key == "LabelNext") m_LabelNext = shown;
    else if (key == "LabelNextImage") m_LabelNextImage = shown;
    else if (key == "LabelPage") m_LabelPage = shown;
    else if (key == "LabelPrevious") m_LabelPrevious = shown;
    else if (key == "LabelPreviousImage") m_LabelPreviousImage = shown;
    else if (key == "LabelReturnToIndex") m_LabelReturnToIndex = shown;
    else if (key == "CellPadding") m_CellPadding = std::clamp<int>(static_cast<int>(number), 0, 99);
    else if (key == "CellSpacing") m_CellSpacing = std::clamp<int>(static_cast<int>(number), 0, 99);
    else if (key == "PrefixLargeImages") m_PrefixLargeImages = shown;
    else if (key == "PrefixThumbnails") m_PrefixThumbnails = shown;
    else if (key == "ImageFormat") m_ImageFormat = number ? 1 : 0;
    else if (key == "Columns") m_Columns = std::clamp<int>(static_cast<int>(number) + 1, 1, 10);
    else if (key == "Rows") m_Rows = std::clamp<int>(static_cast<int>(number) + 1, 1, 10);
    else if (key == "ThumbnailHeight") m_ThumbnailHeight = std::clamp<int>(static_cast<int>(number), 1, 999);
    else if (key == "ThumbnailWidth") m_ThumbnailWidth = std::clamp<int>(static_cast<int>(number), 1, 999);
    else if (key == "LargeImageHeight") m_LargeImageHeight = std::clamp<int>(static_cast<int>(number), 1, 999);
    else if (key == "LargeImageWidth") m_LargeImageWidth = std::clamp<int>(static_cast<int>(number), 1, 999);
    else if (key == "FontFamily")
    {
        // An empty name keeps the family the album already has.
        if (!shown.empty())
            m_strFontFamily = shown;
    }
    else if (key == "DescriptionTextColor") colour(m_DescriptionColor);
    else if (key == "DescriptionBold") m_DescriptionBold = number != 0;
    else if (key == "DescriptionItalic") m_DescriptionItalic = number != 0;
    else if (key == "DescriptionFontSize") size(m_DescriptionFontSize);
    else if (key == "DescriptionUnderline") m_DescriptionUnderline = number != 0;
    else if (key == "TitleTextColor") colour(m_TitleColor);
    else if (key == "TitleBold") m_TitleBold = number != 0;
    else if (key == "TitleItalic") m_TitleItalic = number != 0;
    else if (key == "TitleFontSize") size(m_TitleFontSize);
    else if (key == "TitleUnderline") m_TitleUnderline = number != 0;
    else if (key == "LinkColor") colour(m_LinkColor);
    else if (key == "LinkHoverColor") colour(m_LinkHoverColor);
    else if (key == "Type") m_NavigationType = std::clamp<int>(static_cast<int>(number), 0, 2);
    else if (key == "ShowFrameBorder") m_ShowFrameBorder = number != 0;
    // A key that matched nothing above changes no field but is still answered with true.
    return true;
}

// Opens the same images dialog as the "Images" row, but works on the album directly, without a
// grid row in between.
void CWebPhotoAlbum::OnEditProperties()
{
    // Without a user interface object the dialog is opened with no parent, and the grid refresh at
    // the end is left out.
    CBriselUi* ui = CBriselUi::Get();
    CPhotoGalleryImagesDlg dialog(ui ? ui->GetMainWindow() : nullptr, CPhotoGalleryImagesDlg::DialogId, _("Images"),
                                  wxDefaultPosition, wxDefaultSize,
                                  wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.m_ShowDescriptions = true;
    dialog.m_Images = m_Images;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    // Cancel leaves before the page change object exists, so neither the entries nor the modified
    // mark are touched.
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Created before the first field is altered and committed after the last, so it spans the
    // whole edit.
    CPageChange change(m_pDoc, m_pPageItem);
    dialog.OnOK();
    m_Images = dialog.m_Images;
    m_bAssetsModified = true;
    change.Commit(CPageChange::Refresh | CPageChange::Accepted);
    // The "Images" row holds a copy of the entries made when the grid was filled; without a
    // refresh its button would go on offering the old list.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
