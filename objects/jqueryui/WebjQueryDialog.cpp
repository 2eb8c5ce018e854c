// CWebjQueryDialog: fields, the record, copying, the open dialog drawn on the
// canvas in the page theme's colours, the drop area, the theme's close icon,
// and what it publishes: its element with the children, the rules of the
// page's dialogs, the script that makes it a dialog, and its script files.
#include "objects/jqueryui/WebjQueryDialog.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"
#include "objects/jqueryui/ContainerHelpers.h"

#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/ContainerLayout.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/translation.h>

#include <algorithm>

// Turns one set of dialog settings into two matching results: a picture in the editor and the
// markup, rules and script of a jQuery UI dialog. UpdateFromStyle must run on a page before the
// theme's colours, borders and icon position are known; drawing, drop testing and the offset of
// published children all read that state. Pictures are loaded on the first Draw and kept until
// FreeMemory. The height worked out by RecomputeTabHeight serves as the title's height, so code
// that changes the font size calls it again. Children, layer drawing and part of the record come
// from the base classes, which this code calls first or borrows from.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDialog, CWebjQueryTabs);

namespace
{
// Published text gets the same CR LF line ends on every platform.
const wxString kLineEnd = wxS("\r\n");

using jqueryui::Fill;

using jqueryui::LeadingNumber;

// Gives the picture's absolute path if it lies inside the theme folder, otherwise an empty string.
// With folder /t/a, /t/a/images/i.png is returned, while /t/a/../b/i.png becomes /t/b/i.png and is
// dropped.
wxString ThemePicture(const wxString& folder, const wxString& file)
{
    // A web address is no local file, and normalising it as a path would only yield a meaningless
    // name.
    if (file.empty() || file.Contains(wxS("://")))
        return wxString();
    wxFileName name(file);
    // Dots must be resolved before the prefix test, or a path with ".." could start with the
    // folder's name and still lead out of it.
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxFileName root = wxFileName::DirName(folder);
    root.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    // The trailing separator matters: without it, /t/ab/i.png would pass as lying inside /t/a.
    const wxString base = root.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    return name.GetFullPath().StartsWith(base) ? name.GetFullPath() : wxString();
}

// Takes the sides in CSS order, clockwise from the top, and closes the declaration itself, so
// callers write only the property name. Box(10, 10, 10, 30) gives "10px 10px 10px 30px;" and a
// line end.
wxString Box(int top, int right, int bottom, int left)
{
    return wxString::Format(wxS("%dpx %dpx %dpx %dpx;"), top, right, bottom, left) + kLineEnd;
}

// A button's function: its script (given as a string, so that no text of a
// project file can end the page's script element) or closing the dialog.
wxString ButtonFunction(const wxString& text, const wxString& script, bool last)
{
    wxString out;
    out << wxS("         \"") << EscapeJSString(text) << wxS("\": function()") << kLineEnd << wxS("         {")
        << kLineEnd;
    // Both branches rely on "this" being the dialog's element. A function made with new Function
    // would not get it by itself, hence the call(this).
    if (script.empty())
        out << wxS("            $(this).dialog(\"close\");") << kLineEnd;
    else
        out << wxS("            (new Function(\"") << EscapeJSString(script) << wxS("\")).call(this);") << kLineEnd;
    // The entries sit in one object literal, so each but the last needs a comma after its brace.
    out << (last ? wxS("         }") : wxS("         },")) << kLineEnd;
    return out;
}
} // namespace

CWebjQueryDialog::CWebjQueryDialog()
{
    CommonConstructDialog();
}

CWebjQueryDialog::CWebjQueryDialog(const wxRect& rect) : CWebjQueryTabs(rect)
{
    CommonConstructDialog();
}

CWebjQueryDialog::~CWebjQueryDialog() = default;

// Runs after the base constructor and replaces the defaults it set for the shared fields. The
// height is recomputed at the end, once font and paddings have their values; Serialize and
// ClampStoredNumbers finish the same way.
void CWebjQueryDialog::CommonConstructDialog()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_strTheme = wxS("cupertino");
    m_strDialogTitle = wxS("This is the title");
    m_nFontSize = 10;
    m_strFontFamily = wxS("Arial");
    m_nItemPaddingLeft = 30;
    m_nItemPaddingTop = 10;
    m_nItemPaddingRight = 10;
    m_nItemPaddingBottom = 10;
    RecomputeTabHeight();
}

wxString CWebjQueryDialog::GetName()
{
    return wxS("jQueryDialog");
}

int CWebjQueryDialog::GetImageIndex()
{
    return 53;
}

void CWebjQueryDialog::OnEditProperties()
{
}

// The empty body replaces the inherited click handling, as the dialog has no tabs to switch
// between.
void CWebjQueryDialog::OnLButtonDown(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
}

void CWebjQueryDialog::SerializeFileContents(wxSerialize& /*ar*/)
{
}

// Searches the title only. The inherited version is not called, so the button texts, the scripts
// and whatever the base classes hold are left alone here.
void CWebjQueryDialog::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    ReplaceWithOptions(m_strDialogTitle, find, replace, wholeWord, matchCase);
}

// The border counts twice, above and below the title: a text height of 34 with a border of 1 gives
// 36. WriteHTMLCode adds up the same terms for its offset, so a change here has to be made there
// too.
int CWebjQueryDialog::GetTitleBarHeight() const
{
    return 2 * m_Theme.header.borderWidth + m_nTabHeight;
}

// Takes the theme's border off all sides, then the top padding and the title bar off the top. A
// dialog at 100,50 sized 400 by 300, with border 1, top padding 3 and bar 36, gives 101,90 sized
// 398 by 259. The height can drop below zero in a very low dialog, so callers test the size before
// use.
wxRect CWebjQueryDialog::GetContentArea() const
{
    wxRect inner = m_rect;
    if (m_Theme.content.borderWidth > 0)
        inner.Deflate(m_Theme.content.borderWidth);
    const int bar = GetTitleBarHeight();
    return wxRect(inner.x, inner.y + m_nWidgetPaddingTop + bar, inner.width,
                  inner.height - m_nWidgetPaddingTop - bar);
}

// True only if the object lies strictly inside the area below the title bar; touching an edge is
// not enough. If the area starts at x 100 and is 400 wide, its last column is 499, so an object
// may span 101 to 498. The caller's rect is itself normalised on the way.
bool CWebjQueryDialog::InDropArea(wxRect& rect)
{
    wxRect area = m_rect;
    if (m_nBorderWidth > 0)
        area.Deflate(m_nBorderWidth);
    const int down = GetTitleBarHeight() + m_nWidgetPaddingTop;
    area.y += down;
    area.height -= down;
    NormalizeRect(area);
    NormalizeRect(rect);
    return rect.x > area.x && rect.y > area.y && rect.x + rect.width - 1 < area.x + area.width - 1 &&
           rect.y + rect.height - 1 < area.y + area.height - 1;
}

// ---- Canvas ---------------------------------------------------------------------------

void CWebjQueryDialog::Draw(wxDC* dc)
{
    // Without a device context, or with a side below 1 or above 32767, nothing is drawn and no
    // picture is loaded.
    if (!dc || m_rect.width < 1 || m_rect.height < 1 || m_rect.width > 32767 || m_rect.height > 32767)
        return;
    const CjQueryUiThemeColours& theme = m_Theme;
    wxRect inner = m_rect;
    if (theme.content.borderWidth > 0)
        inner.Deflate(theme.content.borderWidth);
    Fill(dc, inner, theme.content.background);
    if (!theme.content.image.empty())
    {
        // The pointer stays set even when loading fails, so a missing picture is not looked for
        // again on each repaint; IsLoaded decides whether it is used.
        if (!m_pContentImage)
        {
            m_pContentImage = std::make_unique<CBriselSimpleImage>();
            m_pContentImage->LoadImage(theme.content.image);
        }
        if (m_pContentImage->IsLoaded() && inner.width > 0 && inner.height > 0)
            m_pContentImage->Draw(dc, inner, theme.content.positionX, theme.content.positionY, theme.content.repeat,
                                  theme.content.background);
    }
    // The widget padding insets the title bar on both sides, as the padding of the .ui-dialog rule
    // does on the page. GetContentArea leaves out the side padding, so the content can be wider
    // than the bar.
    wxRect padded(inner.x + m_nWidgetPaddingLeft, inner.y + m_nWidgetPaddingTop,
                  inner.width - m_nWidgetPaddingLeft - m_nWidgetPaddingRight,
                  inner.height - m_nWidgetPaddingTop - m_nWidgetPaddingBottom);
    const wxRect bar(padded.x, padded.y, padded.width, GetTitleBarHeight());
    if (bar.width > 0 && bar.height > 0)
    {
        if (!theme.header.image.empty())
        {
            if (!m_pHeaderImage)
            {
                m_pHeaderImage = std::make_unique<CBriselImage>();
                m_pHeaderImage->LoadImage(theme.header.image);
            }
            if (m_pHeaderImage->IsLoaded())
                m_pHeaderImage->Draw(dc, bar);
        }
        else
            Fill(dc, bar, theme.header.background);
        if (theme.header.borderWidth > 0 && theme.header.border.IsOk())
        {
            CBorder border;
            border.SetWidth(theme.header.borderWidth);
            border.SetColor(theme.header.border);
            border.SetStyle(theme.header.borderStyle);
            border.Draw(dc, bar);
        }
        if (!m_bIconLoaded)
        {
            // Set before the attempt, so a missing or unreadable file is tried once and not on
            // every repaint. FreeMemory clears the flag.
            m_bIconLoaded = true;
            m_CloseIcon = wxImage();
            wxImage sprite;
            if (!m_strIconImagePath.empty() && wxFileExists(m_strIconImagePath) && sprite.LoadFile(m_strIconImagePath))
            {
                // GetSubImage needs a rectangle within the picture, and the cell comes from the
                // theme's style sheet, so it is cut to the sprite's bounds first. If nothing is
                // left, no icon is drawn.
                const wxRect cell = m_rectCloseIcon.Intersect(wxRect(0, 0, sprite.GetWidth(), sprite.GetHeight()));
                if (cell.width > 0 && cell.height > 0)
                    m_CloseIcon = sprite.GetSubImage(cell);
            }
        }
        // Placed from the bar's right edge and centred in its height. For a bar at x 100, 398 wide
        // and 36 high, a 16 pixel icon with offset 10 lands at x 471, 10 pixels below the bar's
        // top.
        if (m_CloseIcon.IsOk())
            dc->DrawBitmap(wxBitmap(m_CloseIcon), bar.x + bar.width - 1 - m_CloseIcon.GetWidth() - m_nIconOffset,
                           bar.y + (bar.height - m_CloseIcon.GetHeight()) / 2, true);
        // The same four paddings go into the .ui-dialog-titlebar rule of GetCSS, which keeps the
        // title's place on the canvas in step with the page.
        wxRect text(bar.x + m_nItemPaddingLeft, bar.y + m_nItemPaddingTop,
                    bar.width - m_nItemPaddingLeft - m_nItemPaddingRight,
                    bar.height - m_nItemPaddingTop - m_nItemPaddingBottom);
        text.Deflate(theme.header.borderWidth);
        dc->SetFont(GetLabelFont());
        dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        if (theme.normal.text.IsOk())
            dc->SetTextForeground(theme.normal.text);
        if (text.width > 0 && text.height > 0)
            dc->DrawLabel(m_strDialogTitle, text, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }

    const wxRect content = GetContentArea();
    if (content.width > 0 && content.height > 0)
    {
        // CWebLayer::Draw works on the object's own fields, so the content area's geometry and
        // fill are put into them for the call. All four must be restored afterwards, or the dialog
        // would shrink with every repaint; do not return between the two halves.
        if (!m_arrChildIDs.empty())
        {
            const wxRect saved = m_rect;
            const int fillType = m_nFillType;
            const wxColour fill = m_colFill;
            const int borderWidth = m_nBorderWidth;
            m_rect = content;
            m_nFillType = FillSolid;
            // The fixed colour stands in when the theme gives no content background.
            m_colFill = theme.content.background.IsOk() ? theme.content.background : wxColour(242, 245, 247);
            m_nBorderWidth = 0;
            // Names the layer class explicitly to go past the tabs' drawing straight to that of a
            // plain container.
            CWebLayer::Draw(dc);
            m_rect = saved;
            m_nFillType = fillType;
            m_colFill = fill;
            m_nBorderWidth = borderWidth;
        }
        else
        {
            wxRect hint = content;
            hint.Deflate(10, 0);
            if (hint.width > 0)
            {
                // The hint can be wider than a narrow dialog, so it is clipped to the area, which
                // is inset by 10 pixels left and right.
                CClipScope clip(*dc, hint);
                dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
                dc->SetTextForeground(wxColour(170, 170, 170));
                dc->DrawLabel(_("Drag & drop objects to this area to make them part of the dialog"), hint,
                              wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
            }
        }
    }
    // The frame comes last and goes around the whole rectangle, so that neither the fill nor the
    // children cover it.
    if (theme.content.borderWidth > 0 && theme.content.border.IsOk())
    {
        CBorder border;
        border.SetWidth(theme.content.borderWidth);
        border.SetColor(theme.content.border);
        border.SetStyle(theme.content.borderStyle);
        border.Draw(dc, m_rect);
    }
}

// Drops the cached pictures and sets start values before reading, so each early return leaves
// usable colours in m_Theme. An object that is not on a page yet has no theme folder and stops
// there.
void CWebjQueryDialog::UpdateFromStyle()
{
    FreeMemory();
    m_Theme.SetStartValues();
    if (!m_pPageItem)
        return;
    const wxString folder = m_pPageItem->m_Page.GetThemePath();
    if (!m_Theme.Read(folder, wxS("jquery.ui.dialog.css")))
        return;
    const std::shared_ptr<const CCssParser> sheets = GetThemeSheets(folder, wxS("jquery.ui.dialog.css"));
    if (!sheets)
        return;
    const CCssParser& css = *sheets;
    // Three rules together locate the close icon: one names the sprite, .ui-icon gives the cell's
    // size and .ui-icon-closethick its position. Draw cuts the cell out later.
    m_strIconImagePath = ThemePicture(folder, css.GetBackgroundImage(wxS(".ui-state-default .ui-icon")));
    const int width = static_cast<int>(LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("width"))));
    const int height = static_cast<int>(LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("height"))));
    const int x = static_cast<int>(LeadingNumber(css.GetBackgroundPosition(wxS(".ui-icon-closethick"), true)));
    const int y = static_cast<int>(LeadingNumber(css.GetBackgroundPosition(wxS(".ui-icon-closethick"), false)));
    m_rectCloseIcon = wxRect(x, y, width, height);
}

// The flag must be cleared together with the image; with the image alone gone, Draw would take the
// icon as loaded and show none.
void CWebjQueryDialog::FreeMemory()
{
    m_CloseIcon = wxImage();
    m_bIconLoaded = false;
    CWebjQueryTabs::FreeMemory();
}

// ---- Record and copies -----------------------------------------------------------------

bool CWebjQueryDialog::Serialize(wxSerialize& ar)
{
    // The inherited part comes first in the record, and a failure there ends the work before any
    // dialog field is touched.
    if (!CWebjQueryTabs::Serialize(ar))
        return false;
    // With this flag set the dialog's own fields are neither written nor read, so on loading they
    // keep the values they had.
    if (m_bWithoutTabsRecord)
        return ar.IsOk();
    if (ar.IsStoring())
    {
        // The order and the types here are the file format. The reading half below must match it
        // item by item, since one field added or moved on one side shifts everything after it.
        ar << m_nDialogVerticalAlignment << m_nDialogHorizontalAlignment << m_nShowAnimation << m_nHideAnimation;
        ar << m_bDraggable << m_bResizable << m_bModal << m_bShowAutomatically << m_bCloseOnEscape;
        ar << m_strDialogTitle << m_strTheme << m_nFontSize << m_strFontFamily << m_nIconOffset;
        ar << m_strButton1Text << m_strButton2Text << m_strButton1Script << m_strButton2Script;
        ar << m_nButtonPaddingLeft << m_nButtonPaddingTop << m_nButtonPaddingRight << m_nButtonPaddingBottom;
        return ar.IsOk();
    }
    ar >> m_nDialogVerticalAlignment >> m_nDialogHorizontalAlignment >> m_nShowAnimation >> m_nHideAnimation;
    ar >> m_bDraggable >> m_bResizable >> m_bModal >> m_bShowAutomatically >> m_bCloseOnEscape;
    ar >> m_strDialogTitle >> m_strTheme >> m_nFontSize >> m_strFontFamily >> m_nIconOffset;
    ar >> m_strButton1Text >> m_strButton2Text >> m_strButton1Script >> m_strButton2Script;
    ar >> m_nButtonPaddingLeft >> m_nButtonPaddingTop >> m_nButtonPaddingRight >> m_nButtonPaddingBottom;
    // The stored font size may differ from the constructor's 10, so the height made from the
    // defaults no longer holds.
    RecomputeTabHeight();
    return ar.IsOk();
}

void CWebjQueryDialog::ClampStoredNumbers()
{
    CWebjQueryTabs::ClampStoredNumbers();
    // The upper bound for effects is 17, the last index of the table in GetEffectOption, so a
    // stored 25 ends as 17. The alignments run to 3, the absolute placement.
    storedgeometry::ClampEach({{m_nDialogVerticalAlignment, 0, 3},
                               {m_nDialogHorizontalAlignment, 0, 3},
                               {m_nShowAnimation, 0, EffectCount - 1},
                               {m_nHideAnimation, 0, EffectCount - 1},
                               {m_nFontSize, 1, 999},
                               {m_nIconOffset, 0, 999},
                               {m_nButtonPaddingLeft, 0, 99},
                               {m_nButtonPaddingTop, 0, 99},
                               {m_nButtonPaddingRight, 0, 99},
                               {m_nButtonPaddingBottom, 0, 99}});
    RecomputeTabHeight();
}

// Covers the stored fields this class declares; theme, font and other inherited fields are not
// handled here. A new stored field belongs here and in both halves of Serialize.
void CWebjQueryDialog::CopyDialogTo(CWebjQueryDialog* target) const
{
    target->m_nShowAnimation = m_nShowAnimation;
    target->m_bDraggable = m_bDraggable;
    target->m_bResizable = m_bResizable;
    target->m_bShowAutomatically = m_bShowAutomatically;
    target->m_bCloseOnEscape = m_bCloseOnEscape;
    target->m_bModal = m_bModal;
    target->m_nHideAnimation = m_nHideAnimation;
    target->m_nDialogVerticalAlignment = m_nDialogVerticalAlignment;
    target->m_nDialogHorizontalAlignment = m_nDialogHorizontalAlignment;
    target->m_strDialogTitle = m_strDialogTitle;
    target->m_nIconOffset = m_nIconOffset;
    target->m_strButton1Text = m_strButton1Text;
    target->m_strButton2Text = m_strButton2Text;
    target->m_strButton1Script = m_strButton1Script;
    target->m_strButton2Script = m_strButton2Script;
    target->m_nButtonPaddingLeft = m_nButtonPaddingLeft;
    target->m_nButtonPaddingTop = m_nButtonPaddingTop;
    target->m_nButtonPaddingRight = m_nButtonPaddingRight;
    target->m_nButtonPaddingBottom = m_nButtonPaddingBottom;
}

// The base class makes the copy, and the cast yields null for an object of another class, which is
// then returned as it is. The icon's path and cell are not copied, so the theme is read again for
// the new object, after its fields are set.
CBriselObject* CWebjQueryDialog::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CBriselObject* copy = CWebjQueryTabs::Clone(doc, item);
    if (CWebjQueryDialog* dialog = wxDynamicCast(copy, CWebjQueryDialog))
    {
        CopyDialogTo(dialog);
        dialog->UpdateFromStyle();
    }
    return copy;
}

// ---- Output ------------------------------------------------------------------------------

void CWebjQueryDialog::WriteHTMLCode(CPageBuffer& out, bool /*bare*/)
{
    wxString html;
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID);
    // The id's quote is still open here. For a dialog that is not modal this closes it and opens a
    // style attribute, and the title line below closes whichever one is open.
    if (!m_bModal)
        html << wxS("\" style=\"z-index:$Z_INDEX$;");
    html << wxS("\" title=\"") << ToSafeAttribute(m_strDialogTitle) << wxS("\">") << kLineEnd;
    std::vector<CBriselObject*> children = CollectChildren();
    if (!children.empty())
    {
        // Children hold page coordinates, so the offset moves them to the content's corner. With
        // the dialog at 100,50, border 1, left and top padding 3, title height 34 and header
        // border 1, it is -104,-90: a child at 120,110 comes to 16,20. The vertical part is the
        // negative of GetContentArea's top.
        const int border = std::max(m_Theme.content.borderWidth, 0);
        const wxPoint origin(-(border + m_rect.x + m_nWidgetPaddingLeft),
                             -(m_nWidgetPaddingTop + m_rect.y + m_nTabHeight + 2 * m_Theme.header.borderWidth + border));
        html << GetChildrenLayoutHTML(m_pPageItem, children, origin);
    }
    html << wxS("</div>") << kLineEnd;
    out += html;
}

// The selectors name the widget's classes and not this object's id, so the rules reach all dialogs
// on the page. Where two dialogs publish different values, the later rule wins.
wxString CWebjQueryDialog::GetCSS()
{
    const wxString font = GetFontFamilyStack(m_strFontFamily, false);
    const wxString colour = m_Theme.normal.text.IsOk() ? RGB2String(m_Theme.normal.text) : wxString();
    wxString css;
    // The !important lets this win over an ordinary font size that the theme sets for the same
    // class.
    css << wxS(".ui-widget") << kLineEnd << wxS("{") << kLineEnd << wxS("   font-size: 1em !important;") << kLineEnd
        << wxS("}") << kLineEnd;
    css << wxS(".ui-dialog") << kLineEnd << wxS("{") << kLineEnd << wxS("   padding: ")
        << Box(m_nWidgetPaddingTop, m_nWidgetPaddingRight, m_nWidgetPaddingBottom, m_nWidgetPaddingLeft);
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << wxS("}") << kLineEnd;
    css << wxS(".ui-dialog .ui-dialog-title") << kLineEnd << wxS("{") << kLineEnd << wxS("   font-family: ") << font
        << wxS(";") << kLineEnd << GetFontWeightCSS(m_bFontBold, false) << wxS("   font-size: ")
        << PointToPixel(m_nFontSize) << wxS("px;") << kLineEnd
        << (m_bFontItalic ? wxS("   font-style: italic;") : wxS("   font-style: normal;")) << kLineEnd;
    // Without a colour from the theme file the line is left out, and the page's own styles decide.
    if (!colour.empty())
        css << wxS("   color: ") << colour << wxS(";") << kLineEnd;
    css << wxS("}") << kLineEnd;
    css << wxS(".ui-dialog .ui-dialog-titlebar") << kLineEnd << wxS("{") << kLineEnd << wxS("   padding: ")
        << Box(m_nItemPaddingTop, m_nItemPaddingRight, m_nItemPaddingBottom, m_nItemPaddingLeft) << wxS("}")
        << kLineEnd;
    css << wxS(".ui-dialog .ui-dialog-titlebar-close") << kLineEnd << wxS("{") << kLineEnd << wxS("   right: ")
        << m_nIconOffset << wxS("px;") << kLineEnd << wxS("}") << kLineEnd;
    // The first button's text switches the whole button pane. A second button without a first
    // publishes nothing, here and in the script alike.
    if (!m_strButton1Text.empty())
    {
        css << wxS(".ui-dialog .ui-dialog-buttonpane") << kLineEnd << wxS("{") << kLineEnd << wxS("   padding: 0;")
            << kLineEnd << wxS("   margin: 0;") << kLineEnd << wxS("}") << kLineEnd;
        css << wxS(".ui-dialog .ui-dialog-buttonpane BUTTON") << kLineEnd << wxS("{") << kLineEnd << wxS("   padding: ")
            << Box(m_nButtonPaddingTop, m_nButtonPaddingRight, m_nButtonPaddingBottom, m_nButtonPaddingLeft)
            << wxS("}") << kLineEnd;
        css << wxS(".ui-button-text-only .ui-button-text") << kLineEnd << wxS("{") << kLineEnd << wxS("   padding: 0;")
            << kLineEnd << wxS("   margin: 0;") << kLineEnd << wxS("   font-family: ") << font << wxS(";") << kLineEnd
            << GetFontWeightCSS(false, false) << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;")
            << kLineEnd;
        if (!colour.empty())
            css << wxS("   color: ") << colour << wxS(";") << kLineEnd;
        css << wxS("}") << kLineEnd;
    }
    return css;
}

// Entries are script text, complete with quotes or braces, and are inserted unchanged, because the
// directed slides need an object and not a name. Zero and numbers out of range give an empty
// string. The indexes are stored in projects and repeated in IncludeResource, so new effects can
// only go at the end.
wxString CWebjQueryDialog::GetEffectOption(int effect)
{
    static const wxChar* const effects[] = {
        wxS(""),        wxS("'blind'"),   wxS("'bounce'"), wxS("'clip'"),   wxS("'drop'"),  wxS("'explode'"),
        wxS("'fold'"),  wxS("'highlight'"), wxS("'puff'"), wxS("'pulsate'"), wxS("'scale'"), wxS("'shake'"),
        wxS("'slide'"), wxS("{effect: 'slide', direction: 'left'}"), wxS("{effect: 'slide', direction: 'right'}"),
        wxS("{effect: 'slide', direction: 'up'}"), wxS("{effect: 'slide', direction: 'down'}"), wxS("'fade'")};
    return effect > 0 && effect < EffectCount ? wxString(effects[effect]) : wxString();
}

wxString CWebjQueryDialog::GetPositionOption() const
{
    static const wxChar* const across[] = {wxS("left"), wxS("center"), wxS("right")};
    static const wxChar* const down[] = {wxS("top"), wxS("center"), wxS("bottom")};
    // The clamp keeps the lookups below within bounds. The value 3 passes it but never reaches the
    // three-entry tables, as the absolute case is handled first.
    const int h = std::clamp(m_nDialogHorizontalAlignment, 0, 3);
    const int v = std::clamp(m_nDialogVerticalAlignment, 0, 3);
    // Needs its own branch: the choice of "my" further down would give 'center top' and hang the
    // dialog by its top edge from the window's middle.
    if (h == AlignCenter && v == AlignCenter)
        return wxS("      position: { my: 'center', at: 'center', of: window },") + kLineEnd;
    // Absolute placement counts from the window's left and top edges. With both directions
    // absolute and the dialog at 120,80, the result is my 'left top', at 'left+120 top+80'.
    const wxString hw = h == AlignAbsolute ? wxString::Format(wxS("left+%d"), m_rect.x) : wxString(across[h]);
    const wxString vw = v == AlignAbsolute ? wxString::Format(wxS("top+%d"), m_rect.y) : wxString(down[v]);
    const wxString my = h == AlignCenter ? wxS("center top") : v == AlignCenter ? wxS("left center") : wxS("left top");
    return wxS("      position: { my: '") + my + wxS("', at: '") + hw + wxS(" ") + vw + wxS("', of: window },") +
           kLineEnd;
}

wxString CWebjQueryDialog::GetDocumentReadyScript()
{
    // The order of escaping matters: first the id for use in a selector, then the whole selector
    // for use in a script string. The other way round, the script would undo the wrong layer.
    const wxString element = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID));
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kLineEnd << wxS("   {") << kLineEnd;
    if (m_bModal)
        script << wxS("      modal: true,") << kLineEnd;
    // Takes off the paddings that GetCSS gives to .ui-dialog, along with the object's border: 400
    // wide with paddings of 3 and no border gives 394.
    script << wxS("      width: ") << (m_rect.width - m_nWidgetPaddingLeft - m_nWidgetPaddingRight - 2 * m_nBorderWidth)
           << wxS(",") << kLineEnd;
    script << wxS("      height: ")
           << (m_rect.height - m_nWidgetPaddingTop - m_nWidgetPaddingBottom - 2 * m_nBorderWidth) << wxS(",")
           << kLineEnd;
    script << GetPositionOption();
    if (!m_strButton1Text.empty())
    {
        script << wxS("      buttons:") << kLineEnd << wxS("      {") << kLineEnd;
        // The texts are keys of one object literal, so with two equal texts the second entry
        // replaces the first.
        script << ButtonFunction(m_strButton1Text, m_strButton1Script, m_strButton2Text.empty());
        if (!m_strButton2Text.empty())
            script << ButtonFunction(m_strButton2Text, m_strButton2Script, true);
        script << wxS("      },") << kLineEnd;
    }
    script << (m_bResizable ? wxS("      resizable: true,") : wxS("      resizable: false,")) << kLineEnd;
    script << (m_bDraggable ? wxS("      draggable: true,") : wxS("      draggable: false,")) << kLineEnd;
    script << (m_bCloseOnEscape ? wxS("      closeOnEscape: true,") : wxS("      closeOnEscape: false,")) << kLineEnd;
    // With no effect chosen the option is omitted, since an empty value would break the literal.
    if (!GetEffectOption(m_nShowAnimation).empty())
        script << wxS("      show: ") << GetEffectOption(m_nShowAnimation) << wxS(",") << kLineEnd;
    if (!GetEffectOption(m_nHideAnimation).empty())
        script << wxS("      hide: ") << GetEffectOption(m_nHideAnimation) << wxS(",") << kLineEnd;
    // This option is written in every case and stands last without a comma, while each one before
    // it ends in a comma. Insert new options above it.
    script << (m_bShowAutomatically ? wxS("      autoOpen: true") : wxS("      autoOpen: false")) << kLineEnd;
    script << wxS("   };") << kLineEnd;
    script << wxS("   $(\"") << element << wxS("\").dialog(") << options << wxS(");") << kLineEnd;
    return script;
}

void CWebjQueryDialog::IncludeResource(wxArrayString& files)
{
    // The order is the loading order: the core, widget and mouse files come before the parts built
    // on them, and the dialog's own file follows the draggable, position, resizable and button
    // files it uses. Names already in the list, perhaps from another object, are not added again.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.mouse.min.js")})
        AddIfUnique(files, file);
    if (!m_strButton1Text.empty())
        AddIfUnique(files, wxS("jquery.ui.button.min.js"));
    for (const wxChar* file : {wxS("jquery.ui.draggable.min.js"), wxS("jquery.ui.position.min.js"),
                               wxS("jquery.ui.resizable.min.js"), wxS("jquery.ui.button.min.js"),
                               wxS("jquery.ui.dialog.min.js")})
        AddIfUnique(files, file);
    const int show = m_nShowAnimation, hide = m_nHideAnimation;
    // The shared effect file has to precede the single effects added below.
    if (show > 0 || hide > 0)
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
    auto uses = [&](std::initializer_list<int> effects) {
        for (int effect : effects)
            if (show == effect || hide == effect)
                return true;
        return false;
    };
    // The numbers are indexes into the table of GetEffectOption and must change with it; 12 to 16
    // are the slide variants, which share a file. Showing with 14 and hiding with 17 adds the fade
    // file and then the slide file, in the order of the rows.
    const struct
    {
        const wxChar* file;
        std::initializer_list<int> effects;
    } table[] = {
        {wxS("jquery.ui.effect-blind.min.js"), {1}},     {wxS("jquery.ui.effect-bounce.min.js"), {2}},
        {wxS("jquery.ui.effect-clip.min.js"), {3}},      {wxS("jquery.ui.effect-drop.min.js"), {4}},
        {wxS("jquery.ui.effect-explode.min.js"), {5}},   {wxS("jquery.ui.effect-fade.min.js"), {17}},
        {wxS("jquery.ui.effect-fold.min.js"), {6}},      {wxS("jquery.ui.effect-highlight.min.js"), {7}},
        {wxS("jquery.ui.effect-pulsate.min.js"), {9}},   {wxS("jquery.ui.effect-scale.min.js"), {8, 10}},
        {wxS("jquery.ui.effect-shake.min.js"), {11}},    {wxS("jquery.ui.effect-slide.min.js"), {12, 13, 14, 15, 16}},
    };
    for (const auto& row : table)
        if (uses(row.effects))
            AddIfUnique(files, row.file);
}
