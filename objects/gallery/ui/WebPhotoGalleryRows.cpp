// CWebPhotoGallery: the property inspector (its rows, which of them show
// for the presentation and the target, how a changed row reaches the
// gallery) and the images dialog from the canvas. Rows keep their
// translated labels; their names are fixed ("gallery.Columns"), so that
// they are found in every interface language and never clash with the
// common rows.
#include "objects/gallery/WebPhotoGallery.h"

#include "model/BriselPageItem.h"
#include "model/BriselDoc.h"
#include "objects/ui/InsertedPictures.h"
#include "objects/KindInsertion.h"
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
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};
const char* const kSizes[] = {"90x90", "120x120", "160x160", "180x180", "240x240"};

long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

int Clamp(long value, int low, int high)
{
    return static_cast<int>(std::clamp<long>(value, low, high));
}

// The installed faces the web-safe setting accepts, sorted by character codes.
wxArrayString FontFaces()
{
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    std::sort(faces.begin(), faces.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    wxArrayString kept;
    for (const wxString& face : faces)
        if (CBriselApp::IsWebSafeFont(face))
            kept.Add(face);
    return kept;
}
} // namespace

bool CWebPhotoGallery::ParseThumbnailSize(const wxString& text, int& width, int& height)
{
    const wxString lower = text.Lower();
    const int x = lower.Find('x');
    width = height = -1;
    if (x == wxNOT_FOUND)
        return false;
    auto number = [](const wxString& part) {
        long value = 0;
        size_t i = 0;
        while (i < part.length() && part[i] == ' ')
            ++i;
        size_t end = i;
        while (end < part.length() && part[end] >= '0' && part[end] <= '9' && end - i < 6)
            ++end;
        part.Mid(i, end - i).ToLong(&value);
        return static_cast<int>(value);
    };
    const int w = number(lower.Left(x));
    const int h = number(lower.Mid(x + 1));
    // A side without room means "Variable": the layout divides by both.
    if (w <= 0 || h <= 0 || w > 4000 || h > 4000)
        return false;
    width = w;
    height = h;
    return true;
}

void CWebPhotoGallery::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    wxPropertyGridInterface::RegisterAdditionalEditors();

    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto choice = [&](const wxString& label, const char* name, const wxArrayString& choices, int selected,
                      const wxString& text) {
        wxPGChoices list;
        for (const wxString& item : choices)
            list.Add(item);
        if (selected < 0 || selected >= static_cast<int>(list.GetCount()))
            selected = 0;
        return help(page->Append(new wxEnumProperty(label, name, list, selected)), text);
    };
    auto translated = [](std::initializer_list<const char*> items) {
        wxArrayString list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        return list;
    };
    auto spin = [&](const wxString& label, const char* name, int value, int low, int high, const wxString& text) {
        wxPGProperty* row = help(page->Append(new wxIntProperty(label, name, value)), text);
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, low);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return row;
    };
    auto check = [&](const wxString& label, const char* name, bool value, const wxString& text) {
        return help(page->Append(new wxBoolProperty(label, name, value)), text);
    };
    auto colour = [&](const wxString& label, const char* name, const wxColour& value, const wxString& text) {
        return help(page->Append(new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK)), text);
    };
    const wxArrayString alignments = translated({"Left", "Center", "Right"});

    page->Append(new wxPropertyCategory(_("Options"), "gallery.Options"));
    auto* images = new wxPhotoGalleryImagesProperty(_("Images"), "gallery.Images");
    images->m_Images = m_Images;
    page->Append(images);
    help(images, _("The images in the photo gallery."));
    page->SetPropertyAttribute(images, wxPG_ATTR_HINT, _("Click the button to edit images"));
    spin(_("Cell Padding"), "gallery.CellPadding", m_CellPadding, 0, 99, _("Specifies the cell padding."));
    spin(_("Cell Spacing"), "gallery.CellSpacing", m_CellSpacing, 0, 99, _("Specifies the cell spacing."));
    spin(_("Columns"), "gallery.Columns", m_Columns, 0, 99, _("Specifies the number of columns."));
    check(_("Generate Thumbnail Images"), "gallery.GenerateThumbnails", m_GenerateThumbnails,
          _("Indicates whether to generate thumbnail images."));
    choice(_("Horizontal Alignment"), "gallery.HorizontalAlignment", alignments, m_HorizontalAlign,
           _("Sets the horizontal alignment of the thumbnails."));
    const wxArrayString lightboxes = ListStyleFolders(wxS("lightbox"));
    choice(_("Lightbox Style"), "gallery.LightboxStyle", lightboxes, lightboxes.Index(m_LightboxStyle),
           _("Specifies the lightbox style."));
    {
        wxString escaped;
        wxPropertyGrid::CreateEscapeSequences(escaped, m_LightboxSettings);
        help(page->Append(new wxLongStringProperty(_("Lightbox Settings"), "gallery.LightboxSettings", escaped)),
             _("Optional settings for the lightbox."));
    }
    check(_("Maintain Aspect Ratio"), "gallery.MaintainAspectRatio", m_MaintainAspectRatio,
          _("Indicates whether to maintain the aspect ratio for thumbnail images."));
    choice(_("Target"), "gallery.Target",
           translated({"Open in the same browser window", "Open in a new browser window", "Open in a popup window",
                       "Open in another window of frame", "Open in a lightbox"}),
           std::min(m_Target, 4), _("Specifies the target where the larger version of the image will be displayed."));
    help(page->Append(new wxStringProperty(_("Target Name"), "gallery.TargetName", m_TargetName)),
         _("Specifies the target name."));
    {
        wxPGChoices sizes;
        sizes.Add(_("Variable"));
        for (const char* size : kSizes)
            sizes.Add(size);
        const wxString shown = m_ThumbnailWidth == -1 || m_ThumbnailHeight == -1
                                   ? _("Variable")
                                   : wxString::Format("%dx%d", m_ThumbnailWidth, m_ThumbnailHeight);
        help(page->Append(new wxEditEnumProperty(_("Thumbnail Size"), "gallery.ThumbnailSize", sizes, shown)),
             _("Sets the size of the thumbnails."));
    }
    choice(_("Vertical Alignment"), "gallery.VerticalAlignment", translated({"Top", "Center", "Bottom"}),
           m_nVerticalAlign, _("Sets the vertical alignment of the thumbnails."));

    page->Append(new wxPropertyCategory(_("Text"), "gallery.Text"));
    help(page->GetProperty("gallery.Text"), _("Text Properties."));
    wxPGProperty* font = page->Append(new wxStringProperty(_("Font"), "galleryFont", wxS("<composed>")));
    page->SetPropertyReadOnly(font, true, 0);
    help(font, _("The font used to display text in the object."));
    page->AppendIn(font, new wxBoolProperty(_("Bold"), "Bold", m_FontBold));
    page->AppendIn(font, new wxBoolProperty(_("Italic"), "Italic", m_FontItalic));
    {
        const wxArrayString faces = FontFaces();
        wxPGChoices list;
        for (const wxString& face : faces)
            list.Add(face);
        const int at = faces.Index(m_strFontFamily);
        page->AppendIn(font, new wxEnumProperty(_("Font Family"), "FontFamily", list, at < 0 ? 0 : at));
    }
    {
        wxPGChoices list;
        int selected = 0;
        for (size_t i = 0; i < std::size(kFontSizes); ++i)
        {
            list.Add(wxString::Format("%d", kFontSizes[i]));
            if (kFontSizes[i] == m_nFontSize)
                selected = static_cast<int>(i);
        }
        page->AppendIn(font, new wxEnumProperty(_("Font Size"), "FontSize", list, selected));
    }
    page->AppendIn(font, new wxBoolProperty(_("Underline"), "Underline", m_FontUnderline));
    check(_("Include Title"), "gallery.IncludeTitle", m_IncludeTitle, _("Indicates whether to include titles."));
    choice(_("Text Alignment"), "gallery.TextAlignment", alignments, m_TextAlign,
           _("Sets the horizontal alignment of the text."));
    colour(_("Text Color"), "gallery.TextColor", m_TextColor, _("Color of the text."));

    page->Append(new wxPropertyCategory(_("Frame"), "gallery.Frame"));
    help(page->GetProperty("gallery.Frame"), _("Frame Properties."));
    colour(_("Border Color"), "gallery.BorderColor", m_ImageBorderColor, _("Specifies the color of the border."));
    choice(_("Border Style"), "gallery.BorderStyle",
           translated({"None", "Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset", "Outset"}),
           m_nBorderStyle, _("Specifies the style of the border."));
    spin(_("Border Width"), "gallery.BorderWidth", m_ImageBorderWidth, 0, 99, _("Specifies the width of the border."));
    {
        wxArrayString styles;
        styles.Add(wxGetTranslation(DefaultStyle));
        styles.Add(wxGetTranslation(PolaroidStyle));
        const wxArrayString folders = ListStyleFolders(wxS("gallery"));
        int selected = IsPolaroid() ? 1 : 0;
        for (const wxString& folder : folders)
        {
            if (folder == m_StyleName)
                selected = static_cast<int>(styles.size());
            styles.Add(folder);
        }
        choice(_("Style"), "gallery.Style", styles, selected, _("Specifies the frame style for the images."));
    }
    check(_("Rotate polaroids"), "gallery.RotatePolaroids", m_RotatePolaroids,
          _("Randomly rotate the images to simulate a photo stack."));
    check(_("Variable polaroid sizes"), "gallery.VariablePolaroidSizes", m_VariablePolaroidSizes,
          _("All polaroids will have a different size."));

    ProperyInsertShadow(page);
    PropertyGridCleanup(page);
}

void CWebPhotoGallery::PropertyGridCleanup(wxPropertyGridPage* page)
{
    if (!page)
        return;
    const bool plain = IsPlainStyle();
    const struct
    {
        const char* name;
        bool shown;
    } rules[] = {
        {"gallery.BorderWidth", plain},
        {"gallery.BorderColor", plain},
        {"gallery.BorderStyle", plain},
        {"gallery.LightboxStyle", m_Target == TargetLightbox},
        {"gallery.LightboxSettings", m_Target == TargetLightbox},
        {"gallery.RotatePolaroids", IsPolaroid()},
        {"gallery.VariablePolaroidSizes", IsPolaroid()},
    };
    for (const auto& rule : rules)
    {
        if (wxPGProperty* row = page->GetProperty(rule.name))
            row->Hide(!rule.shown);
    }
}

bool CWebPhotoGallery::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    const wxString shown = property->GetValueAsString(0);
    const long number = ReadInt(value);
    wxColour colourValue;
    if (value.GetType() == "wxColour")
        colourValue << value;
    auto page = [property] { return wxDynamicCast(property->GetParentState(), wxPropertyGridPage); };
    auto relayout = [this] { MoveTo(m_rect, m_pView); };

    if (name == "gallery.Images")
    {
        if (auto* images = dynamic_cast<wxPhotoGalleryImagesProperty*>(property))
            m_Images = images->m_Images;
        LoadImages();
        SetModifiedAssets(true);
        relayout();
        return true;
    }
    if (name == "gallery.Style")
    {
        m_StyleName = StoredStyleName(shown);
        PropertyGridCleanup(page());
        wxPGPropertyFixFocus(property);
        m_FrameStyle.UnloadStyle();
        if (!IsPlainStyle())
            m_FrameStyle.LoadStyle(m_StyleName);
        relayout();
        SetModifiedAssets(true);
        return true;
    }
    if (name == "gallery.ThumbnailSize")
    {
        ParseThumbnailSize(shown, m_ThumbnailWidth, m_ThumbnailHeight);
        relayout();
        SetModifiedAssets(true);
    }
    else if (name == "gallery.TargetName")
        m_TargetName = shown;
    else if (name == "gallery.Target")
    {
        m_Target = Clamp(number, 0, 4);
        PropertyGridCleanup(page());
        wxPGPropertyFixFocus(property);
    }
    else if (name == "gallery.MaintainAspectRatio")
    {
        m_MaintainAspectRatio = number != 0;
        SetModifiedAssets(true);
    }
    else if (name == "gallery.HorizontalAlignment")
        m_HorizontalAlign = Clamp(number, 0, 2);
    else if (name == "gallery.VerticalAlignment")
        m_nVerticalAlign = Clamp(number, 0, 2);
    else if (name == "gallery.GenerateThumbnails")
    {
        m_GenerateThumbnails = number != 0;
        SetModifiedAssets(true);
    }
    else if (name == "gallery.Columns")
        m_Columns = Clamp(number, 0, 99);
    else if (name == "gallery.CellPadding")
        m_CellPadding = Clamp(number, 0, 99);
    else if (name == "gallery.CellSpacing")
        m_CellSpacing = Clamp(number, 0, 99);
    else if (name == "gallery.IncludeTitle")
        m_IncludeTitle = number != 0;
    else if (name == "gallery.TextAlignment")
        m_TextAlign = Clamp(number, 0, 2);
    else if (name == "gallery.TextColor")
    {
        if (colourValue.IsOk())
            m_TextColor = colourValue;
    }
    else if (name == "galleryFont.Bold")
        m_FontBold = number != 0;
    else if (name == "galleryFont.Italic")
        m_FontItalic = number != 0;
    else if (name == "galleryFont.FontFamily")
    {
        if (!shown.empty())
            m_strFontFamily = shown;
    }
    else if (name == "galleryFont.FontSize")
    {
        long size = 0;
        if (shown.ToLong(&size) && size > 0)
            m_nFontSize = static_cast<int>(size);
    }
    else if (name == "galleryFont.Underline")
        m_FontUnderline = number != 0;
    else if (name == "gallery.BorderColor")
    {
        if (colourValue.IsOk())
            m_ImageBorderColor = colourValue;
    }
    else if (name == "gallery.BorderStyle")
        m_nBorderStyle = Clamp(number, 0, 8);
    else if (name == "gallery.BorderWidth")
    {
        m_ImageBorderWidth = Clamp(number, 0, 99);
        relayout();
    }
    else if (name == "gallery.LightboxStyle")
        m_LightboxStyle = shown;
    else if (name == "gallery.LightboxSettings")
    {
        // The row holds the text with its line breaks and backslashes escaped.
        wxString text;
        wxPropertyGrid::ExpandEscapeSequences(text, value.GetType() == "string" ? value.GetString() : shown);
        m_LightboxSettings = text;
    }
    else if (name == "gallery.RotatePolaroids")
        m_RotatePolaroids = number != 0;
    else if (name == "gallery.VariablePolaroidSizes")
        m_VariablePolaroidSizes = number != 0;
    PropertyApplyShadow(property);
    return true;
}

void CWebPhotoGallery::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    CPhotoGalleryImagesDlg dialog(ui ? ui->GetMainWindow() : nullptr, CPhotoGalleryImagesDlg::DialogId, _("Images"),
                                  wxDefaultPosition, wxDefaultSize,
                                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.m_Images = m_Images;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    CPageChange change(m_pDoc, m_pPageItem);
    dialog.OnOK();
    m_Images = dialog.m_Images;
    LoadImages();
    MoveTo(m_rect, m_pView);
    SetModifiedAssets(true);
    change.Commit(CPageChange::Refresh | CPageChange::Geometry | CPageChange::Accepted);
    // The "Images" row holds the entries as they are now.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}

bool CWebPhotoGallery::FinishInsertion(CKindInsertion& insertion)
{
    // The pictures are chosen once the drag has ended; without any the
    // gallery asks for them on the canvas. Those that cannot be read are
    // said so and left out; when none of the chosen can, nothing is inserted.
    const wxArrayString chosen = CInsertedPictures::ChooseSeveral(insertion);
    const wxArrayString readable = CPhotoGalleryImagesDlg::KeepReadable(
        insertion.canvas ? wxGetTopLevelParent(insertion.canvas) : nullptr, chosen);
    if (!chosen.empty() && readable.empty())
        return false;
    for (const wxString& path : readable)
        AddImage(path);
    Initialize(m_pPageItem ? m_pPageItem->m_Page.m_strFontFamily : wxString(wxS("Arial")),
               m_pPageItem ? m_pPageItem->m_Page.m_nFontSize : 10);
    LoadImages();
    MoveTo(m_rect, insertion.view);
    if (m_pDoc)
        m_pDoc->m_bGeometryChanged = true;
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshPropertyGrid(insertion.view);
    return true;
}
