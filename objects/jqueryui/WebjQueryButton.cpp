// CWebjQueryButton: fields and defaults, the record, copying, links and
// files, the colours of the page's jQuery UI theme and the canvas preview.
#include "objects/jqueryui/WebjQueryButton.h"
#include "core/StoredGeometry.h"
#include "objects/jqueryui/ContainerHelpers.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/form/FieldSupport.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <algorithm>
#include <cstdlib>

// Keeps a themed button's stored settings apart from the look it takes from the page's theme.
// UpdateFromStyle reads colours, border and icon places from the theme's style sheets into fields,
// and Draw paints from those fields, loading pictures when first needed. FreeMemory drops the
// loaded pictures, so a change of theme or file shows at the next Draw. The type in m_stateOrType
// steers much of this, and a change to it calls for UpdateFromStyle again. Menu items are single
// strings whose parts are split by "|", with the address as the second part.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryButton, CWebButton);

using FieldSupport::Item;

namespace
{
// A colour the sheet lacks or that cannot be read leaves the default already in the field.
void TakeColour(wxColour& field, const wxColour& read)
{
    if (read.IsOk())
        field = read;
}

// The icon's place in the theme's sheet.
wxRect IconPlace(const CCssParser& css, const wxString& iconClass, int width, int height)
{
    const wxString selector = wxS(".") + iconClass;
    // A sheet of icons is shifted by negative offsets, so the absolute value is the icon's place
    // in the picture: "-64px -16px" gives x 64 and y 16.
    const int x = std::abs(static_cast<int>(jqueryui::LeadingNumber(css.GetBackgroundPosition(selector, true))));
    const int y = std::abs(static_cast<int>(jqueryui::LeadingNumber(css.GetBackgroundPosition(selector, false))));
    return wxRect(x, y, width, height);
}

void LoadIcon(std::unique_ptr<CBriselImage>& icon, const wxString& sheet, const wxRect& place)
{
    // The pointer is set even when loading fails, so a missing sheet is not tried again at each
    // Draw; callers must check IsLoaded before drawing. Only FreeMemory clears it for another
    // attempt.
    if (icon)
        return;
    icon = std::make_unique<CBriselImage>();
    // An icon size of zero leaves the sheet uncut, and Draw then skips the icon by the same test
    // on its size.
    if (icon->LoadImage(sheet) && place.width > 0 && place.height > 0)
        icon->m_Image.Crop(place.x, place.y, place.x + place.width, place.y + place.height);
}
} // namespace

CWebjQueryButton::CWebjQueryButton()
{
    CommonConstruct();
}

// The form button is made a check box first, as a new jQuery button starts
// from the type 0 ("Normal Button") and not from a push button's submit.
CWebjQueryButton::CWebjQueryButton(const wxRect& rect) : CWebButton(rect, Checkbox)
{
    CommonConstruct();
}

CWebjQueryButton::~CWebjQueryButton() = default;

void CWebjQueryButton::CommonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nFontSize = 10;
    m_strFontFamily = wxS("Arial");
    m_bold = m_italic = m_underline = false;
    m_buttonKind = PushButton;
    m_caption.clear();
    m_value = wxS("Button");
    m_checked = 0;
    m_primaryIcon = 0;
    m_primaryIconLeft = 10;
    m_secondaryIcon = 0;
    m_secondaryIconRight = 10;
    m_themeBorderWidth = 1;
    m_themeBorderStyle = 3;
    m_themeBorderColor = wxColour(170, 170, 170);
    m_themeBackgroundColor = wxColour(255, 255, 255);
    // Runs after the icon numbers are set, as it looks up their places, and replaces the theme
    // values above with its own defaults or the theme's.
    UpdateFromStyle();
    m_bHideMarginRows = false;
}

wxString CWebjQueryButton::IconClass(int number)
{
    // Stored numbers are one higher than the icon table's index, so that 0 can mean no icon: 15
    // asks for entry 14.
    return number > 0 ? GetIconName(number - 1) : wxString();
}

wxString CWebjQueryButton::GetName()
{
    return wxS("jQueryButton");
}

int CWebjQueryButton::GetImageIndex()
{
    return 51;
}

bool CWebjQueryButton::IncludeTheme()
{
    return true;
}

bool CWebjQueryButton::HasEvents()
{
    return true;
}

void CWebjQueryButton::OnEditProperties()
{
}

void CWebjQueryButton::MoveTo(const wxRect& rect, CBriselView* view)
{
    CWebButton::MoveTo(rect, view);
}

bool CWebjQueryButton::UseDIV()
{
    // True for types 3 to 7. The unsigned cast covers both ends in one test: type 2 gives -1,
    // which becomes a huge number and fails.
    return static_cast<unsigned>(m_stateOrType - 3) < 5u;
}

int CWebjQueryButton::GetBorderWidth()
{
    // Types 0 to 2, the normal, submit and reset buttons, report no border although Draw paints
    // the theme's; the others report the theme's width.
    return static_cast<unsigned>(m_stateOrType) < 3u ? 0 : m_themeBorderWidth;
}

bool CWebjQueryButton::CopyObjectSpecificFiles(wxString& /*folder*/, bool /*onlyModified*/)
{
    // Reports success without copying anything.
    return true;
}

void CWebjQueryButton::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The visible text and the title are searched, not the menu items. The helper is given
    // wholeWord before matchCase, the reverse of this method's own order.
    ReplaceWithOptions(m_value, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_title, find, replace, wholeWord, matchCase);
}

// ---- Links and files ----------------------------------------------------------

wxString CWebjQueryButton::TypeLabel() const
{
    // The Type row's entries; the split button and the button set have none.
    static const char* const labels[] = {wxTRANSLATE("Normal Button"), wxTRANSLATE("Submit Button"),
                                         wxTRANSLATE("Reset Button"),  wxTRANSLATE("Link Button"),
                                         wxTRANSLATE("Checkbox"),      wxTRANSLATE("Radio Button"),
                                         wxTRANSLATE("Split Button"),  wxTRANSLATE("Button Set")};
    if (m_stateOrType < 0 || m_stateOrType >= static_cast<int>(WXSIZEOF(labels)))
        return wxString();
    // wxTRANSLATE only marks the texts for translation, so the lookup happens here, in the
    // language in use at the call. A type outside the table gives empty text.
    return wxGetTranslation(labels[m_stateOrType]);
}

void CWebjQueryButton::MakeLinkButton()
{
    m_stateOrType = Link;
    // The type chooses the border the theme gives, as the Type row's edit.
    UpdateFromStyle();
}

int CWebjQueryButton::GetAssetCount()
{
    return m_linkURL.Contains(wxS("file://")) ? 1 : 0;
}

wxString CWebjQueryButton::GetAssetFileName(int /*index*/)
{
    return GetLinkedFile(m_linkURL);
}

void CWebjQueryButton::SetAssetFileName(int /*index*/, wxString& file)
{
    // The link is rewritten to the new file, then the object is marked as changed and its loaded
    // pictures are dropped.
    UpdateLinkedFile(m_linkURL, file);
    m_bAssetsModified = true;
    FreeMemory();
}

// The button's own link (set with Insert > Link), then the menu items'
// addresses: the tools that follow a site's links (find and replace, a page
// taken from elsewhere, the check for links to missing pages) reach both.
int CWebjQueryButton::GetURLCount()
{
    // Index 0 is the button's own link and index n is menu item n - 1, so two menu items give
    // three addresses. The methods below share this numbering.
    return static_cast<int>(m_menuItems.GetCount()) + 1;
}

wxString CWebjQueryButton::GetURL(int index)
{
    if (index == 0)
        return m_linkURL;
    if (index < 0 || index >= GetURLCount())
        return wxString();
    // For the item "Home|a.htm|x" this gives "a.htm". An index out of range gives empty text
    // instead of reaching past the list.
    return SplitText(m_menuItems[static_cast<size_t>(index - 1)], 1, '|');
}

void CWebjQueryButton::SetURL(int index, wxString& url)
{
    if (index == 0)
    {
        // GetURL and SetURL both work by reference or value of the same link, so a caller may hand
        // in m_linkURL itself; it is then already up to date.
        if (&url != &m_linkURL)
            m_linkURL = url;
        return;
    }
    if (index < 0 || index >= GetURLCount())
        return;
    wxString& item = m_menuItems[static_cast<size_t>(index - 1)];
    // The item is put together again around the new address: "Home|a.htm|x" with "b.htm" becomes
    // "Home|b.htm|x". The separators are written even when a part is empty, so the places of the
    // parts stay fixed.
    item = SplitText(item, 0, '|') + wxS("|") + url + wxS("|") + SplitText(item, 2, '|');
}

wxString CWebjQueryButton::GetURLItemName(int index)
{
    // The button's own link at index 0 has no item name and gives empty text, as does an index
    // past the end.
    if (index < 1 || index >= GetURLCount())
        return wxString();
    return SplitText(m_menuItems[static_cast<size_t>(index - 1)], 0, '|');
}

bool CWebjQueryButton::IncludePopupScript(const wxString& text)
{
    // One address holding the text is enough, either the button's link or a menu item's second
    // part. Labels are not searched, so the same text in a label does not count.
    if (m_linkURL.Contains(text))
        return true;
    for (const wxString& item : m_menuItems)
        if (SplitText(item, 1, '|').Contains(text))
            return true;
    return false;
}

// ---- Record -------------------------------------------------------------------

bool CWebjQueryButton::Serialize(wxSerialize& ar)
{
    // The form button's record comes first, and the fields after it are read in the order they are
    // stored. Moving or inserting one would shift all that follow in existing records.
    if (!CWebButton::Serialize(ar))
        return false;
    // The form button's background picture is no part of this button: it
    // is never drawn, copied or published.
    if (!ar.IsStoring())
        m_strBackgroundImage.clear();
    Item(ar, m_strFontFamily);
    Item(ar, m_nFontSize);
    Item(ar, m_bold);
    Item(ar, m_italic);
    Item(ar, m_underline);
    Item(ar, m_linkURL);
    Item(ar, m_linkTarget);
    Item(ar, m_linkTitle);
    Item(ar, m_checked);
    Item(ar, m_primaryIcon);
    Item(ar, m_primaryIconLeft);
    Item(ar, m_secondaryIcon);
    Item(ar, m_secondaryIconRight);
    SerializeStringArray(ar, m_menuItems);
    return ar.IsOk();
}

void CWebjQueryButton::ClampStoredNumbers()
{
    // The type is noted before the base class limits it, as the split button and button set are
    // this class's own types. Only these two are put back; other values keep the base's result.
    const int type = m_stateOrType;
    CWebButton::ClampStoredNumbers();
    if (type == Split || type == ButtonSet)
        m_stateOrType = type;
    // The two icon distances may be negative, which moves an icon past the button's edge.
    storedgeometry::ClampEach({{m_nFontSize, 1, 999},
                               {m_checked, 0, 1},
                               {m_primaryIcon, 0, kIconNameCount - 1},
                               {m_primaryIconLeft, -999, 999},
                               {m_secondaryIcon, 0, kIconNameCount - 1},
                               {m_secondaryIconRight, -999, 999}});
}

CBriselObject* CWebjQueryButton::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The copy starts as a new button with the constructor's defaults, so a field left out below
    // would fall back to them without notice.
    CWebjQueryButton* clone = new CWebjQueryButton(m_rect);
    CloneBaseMembers(clone);
    clone->m_caption = m_caption;
    clone->m_value = m_value;
    clone->m_stateOrType = m_stateOrType;
    clone->m_buttonKind = m_buttonKind;
    clone->m_disabled = m_disabled;
    clone->m_accessKey = m_accessKey;
    clone->m_title = m_title;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bold = m_bold;
    clone->m_italic = m_italic;
    clone->m_underline = m_underline;
    clone->m_strFontFamily = m_strFontFamily;
    // The name goes with the copy too: a copied field posts as its source.
    clone->m_fieldName = m_fieldName;
    clone->m_strTabIndex = m_strTabIndex;
    clone->m_required = m_required;
    clone->m_validationMessage = m_validationMessage;
    clone->m_validationMode = m_validationMode;
    clone->m_bubbleStyle = m_bubbleStyle;
    clone->m_checked = m_checked;
    clone->m_primaryIcon = m_primaryIcon;
    clone->m_primaryIconLeft = m_primaryIconLeft;
    clone->m_secondaryIcon = m_secondaryIcon;
    clone->m_secondaryIconRight = m_secondaryIconRight;
    clone->m_linkURL = m_linkURL;
    clone->m_linkTarget = m_linkTarget;
    clone->m_linkTitle = m_linkTitle;
    clone->m_menuItems = m_menuItems;
    if (doc)
    {
        doc->Add(item, clone);
        // The theme is read after Add, as it is found through the page item, and after the type
        // and icon numbers are copied, as they choose the icon places. The copy so takes the look
        // of the page it lands on.
        clone->UpdateFromStyle();
    }
    else
    {
        // A copy on no page cannot read a theme: it keeps this button's look,
        // and so its record (the theme's text colour among it).
        clone->m_colText = m_colText;
        clone->m_themeBorderColor = m_themeBorderColor;
        clone->m_themeBorderWidth = m_themeBorderWidth;
        clone->m_themeBorderStyle = m_themeBorderStyle;
        clone->m_themeBackgroundImage = m_themeBackgroundImage;
        clone->m_themeBackgroundColor = m_themeBackgroundColor;
        clone->m_themeBackgroundPosX = m_themeBackgroundPosX;
        clone->m_themeBackgroundPosY = m_themeBackgroundPosY;
        clone->m_themeBackgroundRepeat = m_themeBackgroundRepeat;
        clone->m_themeIconSheet = m_themeIconSheet;
        clone->m_primaryIconRect = m_primaryIconRect;
        clone->m_secondaryIconRect = m_secondaryIconRect;
    }
    CopyIdentityTo(clone);
    return clone;
}

// ---- Theme and canvas -------------------------------------------------------------

void CWebjQueryButton::FreeMemory()
{
    // Only the loaded pictures go; the paths and icon places stay, so Draw can load them again.
    m_pThemeBackgroundPainter.reset();
    m_pPrimaryIconImage.reset();
    m_pSecondaryIconImage.reset();
    CWebButton::FreeMemory();
}

void CWebjQueryButton::UpdateFromStyle()
{
    // Pictures loaded from the former theme must go first, as Draw would otherwise keep using
    // them. The plain defaults follow, so a button without a page or style sheet still has colours
    // and a border to draw.
    FreeMemory();
    m_themeBorderWidth = 1;
    m_themeBorderStyle = 3;
    m_themeBorderColor = wxColour(221, 221, 221);
    m_themeBackgroundColor = wxColour(242, 245, 247);
    m_colText = wxColour(221, 221, 221);
    if (!m_pPageItem)
        return;
    const wxString folder = m_pPageItem->m_Page.GetThemePath();
    const std::shared_ptr<const CCssParser> sheets = GetThemeSheets(folder, wxS("jquery.ui.button.css"));
    if (!sheets)
        return;
    const CCssParser& css = *sheets;
    const wxString normal = wxS(".ui-state-default");
    // The width comes from a style sheet and is held to 0 to 99 before it is used for drawing.
    m_themeBorderWidth = std::clamp(css.GetBorderWidth(normal), 0, 99);
    m_themeBorderStyle = css.GetBorderStyle(normal);
    // Style 0 draws no line, so its width is taken as 0 as well, and both Draw and GetBorderWidth
    // see no border.
    if (m_themeBorderStyle == 0)
        m_themeBorderWidth = 0;
    TakeColour(m_themeBorderColor, css.GetBorderColor(normal));
    // The path goes through InsideThemeFolder together with the theme's folder before it is kept,
    // as does the icon sheet's below.
    m_themeBackgroundImage = jqueryui::InsideThemeFolder(folder, css.GetBackgroundImage(normal));
    TakeColour(m_themeBackgroundColor, css.GetBackgroundColor(normal));
    TakeColour(m_colText, css.GetColor(normal));
    m_themeBackgroundPosX = css.GetBackgroundPosition(normal, true);
    m_themeBackgroundPosY = css.GetBackgroundPosition(normal, false);
    m_themeBackgroundRepeat = css.GetValue(normal, wxS("background-repeat"));
    m_themeIconSheet = jqueryui::InsideThemeFolder(folder, css.GetBackgroundImage(wxS(".ui-state-default .ui-icon")));
    // All icons share one size, so it is read once from the general icon rule: "16px" gives 16. A
    // value that yields 0 makes Draw leave the icons out.
    const int width = static_cast<int>(jqueryui::LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("width"))));
    const int height = static_cast<int>(jqueryui::LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("height"))));
    const wxString primary = IconClass(m_primaryIcon);
    if (!primary.empty())
        m_primaryIconRect = IconPlace(css, primary, width, height);
    // The split button's menu part always shows the down triangle.
    const wxString secondary = IconClass(m_stateOrType == Split ? 15 : m_secondaryIcon);
    // Without an icon the old rectangle stays in the field. That does no harm, as Draw decides by
    // the icon number and not by the rectangle.
    if (!secondary.empty())
        m_secondaryIconRect = IconPlace(css, secondary, width, height);
}

void CWebjQueryButton::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Works on a copy, so turning a rectangle drawn backwards the right way round and taking off
    // the padding do not change the stored place. Nothing is drawn when the padding leaves no
    // room.
    wxRect r = m_rect;
    NormalizeRect(r);
    DeflateRect(r, GetPaddingLeft(), GetPaddingTop(), GetPaddingRight(), GetPaddingBottom());
    r = FieldSupport::Clamped(r);
    if (r.width <= 0 || r.height <= 0)
        return;
    // The colour goes on first and shows wherever the theme's picture is missing, does not load or
    // leaves gaps.
    jqueryui::Fill(dc, r, m_themeBackgroundColor);
    if (!m_themeBackgroundImage.empty())
    {
        // Loaded once and kept until FreeMemory, even if loading fails; IsLoaded below keeps a
        // failed picture from being drawn.
        if (!m_pThemeBackgroundPainter)
        {
            m_pThemeBackgroundPainter = std::make_unique<CBriselSimpleImage>();
            m_pThemeBackgroundPainter->LoadImage(m_themeBackgroundImage);
        }
        if (m_pThemeBackgroundPainter->IsLoaded())
            m_pThemeBackgroundPainter->Draw(dc, r, m_themeBackgroundPosX, m_themeBackgroundPosY,
                                            m_themeBackgroundRepeat, m_themeBackgroundColor);
    }

    int menuWidth = 0;
    int rightDistance = m_secondaryIconRight;
    bool secondaryShown = !IconClass(m_secondaryIcon).empty();
    if (m_stateOrType == Split)
    {
        menuWidth = ConvEm2Px(static_cast<double>(2.4f), PointToPixelValue(m_nFontSize));
        jqueryui::Fill(dc, wxRect(r.x + r.width - menuWidth - 3, r.y, 2, r.height), m_themeBorderColor);
        // Centred in the menu part.
        rightDistance = (menuWidth - m_secondaryIconRect.width) / 2 + 1;
        secondaryShown = true;
    }
    const bool primaryShown = !IconClass(m_primaryIcon).empty();
    // Without a sheet both icon pointers stay as they are, and the tests before drawing skip an
    // icon that has no picture.
    if (!m_themeIconSheet.empty())
    {
        if (primaryShown)
            LoadIcon(m_pPrimaryIconImage, m_themeIconSheet, m_primaryIconRect);
        if (secondaryShown)
            LoadIcon(m_pSecondaryIconImage, m_themeIconSheet, m_secondaryIconRect);
    }

    // The size is limited after scaling, as scaling can take a stored size beyond what is sensible
    // for a font.
    wxFontInfo info(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 400));
    info.Family(wxFONTFAMILY_DEFAULT).Italic(m_italic).Bold(m_bold).Underlined(m_underline);
    if (!m_strFontFamily.empty())
        info.FaceName(m_strFontFamily);
    dc->SetFont(wxFont(info));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxColour text = GetTextColor();
    if (text.IsOk())
        dc->SetTextForeground(text);
    wxRect label = r;
    // The text is centred in what the menu part leaves: a width of 120 less 32 gives 88. For the
    // other types menuWidth is 0 and the whole button is used.
    label.width -= menuWidth;
    if (label.width > 0)
        dc->DrawLabel(m_value, label, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);

    // The border comes after background and label, so neither can cover it. The icons follow and
    // lie on top of it.
    if (m_themeBorderWidth > 0 && m_themeBorderColor.IsOk())
    {
        CBorder border;
        border.SetWidth(m_themeBorderWidth);
        border.SetColor(m_themeBorderColor);
        border.SetStyle(m_themeBorderStyle);
        border.Draw(dc, r);
    }

    // The distance counts from the left edge and the height is centred: a 16 pixel icon on a
    // button 30 high sits 7 pixels down.
    if (primaryShown && m_pPrimaryIconImage && m_pPrimaryIconImage->IsLoaded() && m_primaryIconRect.width > 0 &&
        m_primaryIconRect.height > 0)
        m_pPrimaryIconImage->Draw(dc, wxRect(r.x + m_primaryIconLeft, r.y + (r.height - m_primaryIconRect.height) / 2,
                                             m_primaryIconRect.width, m_primaryIconRect.height));
    // Measured from the right edge: with a width of 120, an icon of 16 and a distance of 10, the
    // icon starts at 120 - 1 - 16 - 10 = 93.
    if (secondaryShown && m_pSecondaryIconImage && m_pSecondaryIconImage->IsLoaded() &&
        m_secondaryIconRect.width > 0 && m_secondaryIconRect.height > 0)
        m_pSecondaryIconImage->Draw(dc, wxRect(r.x + r.width - 1 - m_secondaryIconRect.width - rightDistance,
                                               r.y + (r.height - m_secondaryIconRect.height) / 2,
                                               m_secondaryIconRect.width, m_secondaryIconRect.height));
}
