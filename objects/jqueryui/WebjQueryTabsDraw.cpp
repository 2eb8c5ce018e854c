// CWebjQueryTabs: the colours of the page's jQuery UI theme and the canvas
// preview of the tabs widget drawn in them.
#include "objects/jqueryui/WebjQueryTabs.h"
#include "objects/jqueryui/ContainerHelpers.h"

#include "app/AppSettings.h"
#include "core/ClipScope.h"
#include "core/CssParser.h"
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "model/Border.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/translation.h>

#include <algorithm>
#include <map>

namespace
{
// A picture the theme names, only when it lies inside the theme folder.
wxString InsideFolder(const wxString& folder, const wxString& file)
{
    // A picture given as a web address or as inline data has no file to compare with the folder,
    // so it ends here and counts as no picture.
    if (file.empty() || file.Contains(wxS("://")) || file.StartsWith(wxS("data:")))
        return wxString();
    wxFileName name(file);
    // Both paths are made absolute and lose their ".." steps before they are compared; otherwise
    // "theme/../other/a.png" would pass as a file below "theme".
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxFileName root = wxFileName::DirName(folder);
    root.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    // The closing separator belongs to the comparison: with a base of "/site/theme/", the file
    // "/site/theme2/a.png" does not match, which it would against "/site/theme".
    const wxString base = root.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    const wxString full = name.GetFullPath();
    // The length test turns down the folder itself, which starts with the base but names no file.
    return full.StartsWith(base) && full.length() > base.length() ? full : wxString();
}

// Lays what the sheets say about one selector over the values already in part, so part must hold
// its start values beforehand. Colours are replaced only when found, while border width, border
// style and picture are overwritten either way.
void ReadPart(const CCssParser& css, const wxString& folder, const wxString& selector,
              CjQueryUiThemeColours::SPart& part, bool positions)
{
    part.borderWidth = std::clamp(css.GetBorderWidth(selector), 0, 99);
    part.borderStyle = css.GetBorderStyle(selector);
    // Style 0 forces the width to 0, so the drawing code can ask for a width above 0 and need not
    // look at the style as well.
    if (part.borderStyle == 0)
        part.borderWidth = 0;
    // A colour the theme lacks keeps the colour the widget starts with.
    const wxColour border = css.GetBorderColor(selector);
    if (border.IsOk())
        part.border = border;
    const wxColour background = css.GetBackgroundColor(selector);
    if (background.IsOk())
        part.background = background;
    const wxColour text = css.GetColor(selector);
    if (text.IsOk())
        part.text = text;
    // Unlike the colours, the picture has no start value to fall back on: it becomes empty when
    // InsideFolder turns the file down, and the part is then painted in its background colour.
    part.image = InsideFolder(folder, css.GetBackgroundImage(selector));
    if (positions)
    {
        part.positionX = css.GetBackgroundPosition(selector, true);
        part.positionY = css.GetBackgroundPosition(selector, false);
        part.repeat = css.GetValue(selector, wxS("background-repeat"));
    }
}

// Paints a solid rectangle, or nothing for a colour that is not given.
using jqueryui::Fill;
} // namespace

void CjQueryUiThemeColours::SetStartValues()
{
    // Assigning a fresh SPart also clears the picture, position and repeat and puts the border
    // back to width 1, solid, so nothing of an earlier theme remains in an object that is read
    // again.
    content = SPart();
    content.border = wxColour(221, 221, 221);
    content.background = wxColour(242, 245, 247);
    content.text = wxColour(54, 46, 43);
    header = SPart();
    header.background = wxColour(222, 237, 247);
    header.border = wxColour(174, 208, 234);
    header.text = wxColour(34, 34, 34);
    normal = SPart();
    normal.text = wxColour(39, 121, 170);
    normal.border = wxColour(174, 208, 234);
    normal.background = wxColour(215, 235, 249);
    active = SPart();
    active.text = wxColour(255, 255, 255);
    active.border = wxColour(38, 148, 232);
    active.background = wxColour(59, 170, 227);
}

// Looks both files up on disk at each call and parses only when their size or time differs from
// the cached entry. The parse is handed out shared, so a caller can go on using it after the cache
// has dropped it.
std::shared_ptr<const CCssParser> GetThemeSheets(const wxString& folder, const wxString& sheet)
{
    struct SEntry
    {
        // Index 0 is the theme sheet and index 1 the widget's. Without a widget sheet, index 1
        // keeps its zeros on both sides of the comparison and so counts as unchanged.
        wxULongLong sizes[2];
        time_t times[2] = {0, 0};
        std::shared_ptr<const CCssParser> parser;
    };
    // One map serves every caller and has no lock, so calls must come from one thread.
    static std::map<wxString, SEntry> cache;
    // Going through DirName gives the base exactly one closing separator, whether or not the
    // folder came with one, so both spellings share a cache entry.
    const wxString base = wxFileName::DirName(folder).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    const wxString files[2] = {base + wxS("jquery.ui.theme.css"), sheet.empty() ? wxString() : base + sheet};
    SEntry now;
    for (int i = 0; i < 2; ++i)
    {
        if (files[i].empty())
            continue;
        if (!wxFileExists(files[i]))
            return nullptr;
        now.sizes[i] = wxFileName::GetSize(files[i]);
        now.times[i] = wxFileName(files[i]).GetModificationTime().GetTicks();
    }
    // The line break keeps the two paths apart within the key; with no widget sheet the key simply
    // ends in it.
    const wxString key = files[0] + wxS("\n") + files[1];
    auto found = cache.find(key);
    if (found != cache.end() && found->second.sizes[0] == now.sizes[0] && found->second.sizes[1] == now.sizes[1] &&
        found->second.times[0] == now.times[0] && found->second.times[1] == now.times[1])
        return found->second.parser;
    auto parser = std::make_shared<CCssParser>();
    // Both sheets go into the same parser, the theme first and the widget's sheet after it.
    if (!parser->Load(files[0]) || (!files[1].empty() && !parser->Load(files[1])))
    {
        // The entry under this key, if there is one, describes files that have since changed, so
        // it goes instead of waiting for a later match.
        cache.erase(key);
        return nullptr;
    }
    // A few themes and widgets at a time; a long session of theme edits
    // does not keep every old parse.
    if (cache.size() > 64)
        cache.clear();
    now.parser = parser;
    // The size test runs before this insertion, so the map holds 65 entries at most; the next
    // parse after that empties it and leaves one.
    cache[key] = now;
    return parser;
}

// Fills the four parts from the parsed sheets, or copies them from an earlier read of the same
// parse. The file check in GetThemeSheets still runs each time, which is how an edited theme is
// noticed.
bool CjQueryUiThemeColours::Read(const wxString& folder, const wxString& sheet)
{
    // This has to come first: the early return below relies on it for a usable set of colours, and
    // ReadPart relies on it for the colours a theme leaves out.
    SetStartValues();
    const std::shared_ptr<const CCssParser> sheets = GetThemeSheets(folder, sheet);
    if (!sheets)
        return false;
    // The colours read from the same parse are the same: read once.
    struct SRead
    {
        // A weak pointer, so that these colours do not keep a parse alive that the sheet cache has
        // dropped. Once the parse is gone, lock() gives null, which never equals the non-null
        // sheets, and the colours are read anew.
        std::weak_ptr<const CCssParser> from;
        CjQueryUiThemeColours colours;
    };
    static std::map<wxString, SRead> read;
    const wxString key = folder + wxS("\n") + sheet;
    auto known = read.find(key);
    if (known != read.end() && known->second.from.lock() == sheets)
    {
        *this = known->second.colours;
        return true;
    }
    const CCssParser& css = *sheets;
    ReadPart(css, folder, wxS(".ui-widget-content"), content, true);
    ReadPart(css, folder, wxS(".ui-widget-header"), header, true);
    ReadPart(css, folder, wxS(".ui-state-default"), normal, true);
    ReadPart(css, folder, wxS(".ui-state-active"), active, true);
    if (read.size() > 64)
        read.clear();
    // Stored only after all four parts are read, since the copy is handed out whole to the next
    // object with this folder and sheet.
    read[key] = SRead{sheets, *this};
    return true;
}

// Brings the theme colours up to date for this object. Kinds built on the tabs leave at the first
// test with the layer's behaviour.
void CWebjQueryTabs::UpdateFromStyle()
{
    if (!IsTabsKind())
        return CWebLayer::UpdateFromStyle();
    // The old pictures have to go before the theme is read: Draw loads a picture only while its
    // pointer is null, and would otherwise go on showing the one from the earlier theme.
    FreeMemory();
    // Set before the page item is tested, so an object that is on no page yet still has colours to
    // draw with.
    m_Theme.SetStartValues();
    if (!m_pPageItem)
        return;
    // The result can be ignored, because a failed Read leaves the start values in place.
    m_Theme.Read(m_pPageItem->m_Page.GetThemePath(), wxS("jquery.ui.tabs.css"));
}

// Paints from back to front: content box, header strip, tabs, panel body, and last the outer
// border. The tab positions are worked out along the way from the theme's border widths and the
// padding and margin fields.
void CWebjQueryTabs::Draw(wxDC* dc)
{
    if (!IsTabsKind())
        return CWebLayer::Draw(dc);
    if (!dc)
        return;
    const CjQueryUiThemeColours& theme = m_Theme;
    const wxRect content = GetContentBox();
    // Only the outer sizes are tested here. Large paddings can still leave the header, a tab or
    // the body without any area, so the steps below test their own rectangles.
    if (content.width <= 0 || content.height <= 0 || m_rect.width > 32767 || m_rect.height > 32767)
        return;

    // Content box.
    Fill(dc, content, theme.content.background);
    if (!theme.content.image.empty())
    {
        // The pointer is set even when loading fails, so a broken picture is tried once and not
        // again at every repaint; IsLoaded then keeps it from being drawn.
        if (!m_pContentImage)
        {
            m_pContentImage = std::make_unique<CBriselSimpleImage>();
            m_pContentImage->LoadImage(theme.content.image);
        }
        if (m_pContentImage->IsLoaded())
            m_pContentImage->Draw(dc, content, theme.content.positionX, theme.content.positionY, theme.content.repeat,
                                  theme.content.background);
    }

    // Header box.
    wxRect inner = content;
    inner.x += m_nWidgetPaddingLeft;
    inner.y += m_nWidgetPaddingTop;
    inner.width -= m_nWidgetPaddingLeft + m_nWidgetPaddingRight;
    inner.height -= m_nWidgetPaddingTop + m_nWidgetPaddingBottom;
    // With the default fields and borders of 1 this is 4 + 35 + 0 + 0 - 1 + 2 * (1 + 1) = 42
    // pixels.
    const int stripHeight = m_nHeaderPaddingTop + m_nTabHeight + m_nHeaderPaddingBottom + m_nHeaderMarginTop +
                            m_nHeaderMarginBottom + 2 * (theme.header.borderWidth + theme.normal.borderWidth);
    wxRect header(inner.x, inner.y, inner.width, stripHeight);
    // A strip at the bottom ends one pixel above the lower edge of the inner box: with inner.y 4,
    // height 292 and a strip of 42 it starts at 253 and covers rows up to 294.
    if (m_bTabsAtBottom)
        header.y = inner.y + inner.height - 1 - stripHeight;
    if (!theme.header.image.empty())
    {
        if (!m_pHeaderImage)
        {
            m_pHeaderImage = std::make_unique<CBriselImage>();
            m_pHeaderImage->LoadImage(theme.header.image);
        }
        if (m_pHeaderImage->IsLoaded() && header.width > 0 && header.height > 0)
            m_pHeaderImage->Draw(dc, header);
    }
    else
        Fill(dc, header, theme.header.background);
    if (theme.header.borderWidth > 0 && theme.header.border.IsOk() && header.width > 0 && header.height > 0)
    {
        CBorder border;
        border.SetWidth(theme.header.borderWidth);
        border.SetColor(theme.header.border);
        border.SetStyle(theme.header.borderStyle);
        border.Draw(dc, header);
    }

    // Tabs.
    wxRect row = header;
    row.x += m_nHeaderPaddingLeft;
    row.width -= m_nHeaderPaddingLeft + m_nHeaderPaddingRight;
    // At the bottom the strip is turned over, so the bottom padding lies on its upper side, next
    // to the panel. The height loses both paddings either way.
    row.y += m_bTabsAtBottom ? m_nHeaderPaddingBottom : m_nHeaderPaddingTop;
    row.height -= m_nHeaderPaddingTop + m_nHeaderPaddingBottom;
    row.Deflate(theme.header.borderWidth);
    const wxFont font = GetLabelFont();
    dc->SetFont(font);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int b = theme.normal.borderWidth;
    int running = row.x + m_nHeaderMarginLeft;
    // Limited by the labels as well as by the 25 slots, so a page count larger than the label list
    // cannot index past its end.
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    for (int i = 0; i < count; ++i)
    {
        const wxString& label = m_arrPanelLabels[static_cast<size_t>(i)];
        const int w = GetLabelWidth(label, font) + m_nItemPaddingLeft + m_nItemPaddingRight;
        // Drawing changes this stored field: after the loop it holds the width of the last tab,
        // paddings included and borders not.
        m_nTabWidth = w;
        const int left = running + b + m_nHeaderMarginLeft;
        // The height takes in one border only, because the edge facing the panel has none.
        wxRect tab(left, row.y + m_nHeaderMarginTop, w + 2 * b, m_nTabHeight + b);
        CBorder border;
        // The edge towards the panel gets width 0 so that the tab opens into it: the first width
        // for a strip at the bottom, the third for one at the top.
        if (m_bTabsAtBottom)
            border.SetWidth(0, b, b, b);
        else
            border.SetWidth(b, b, 0, b);
        if (i == m_nSelectedPanel)
        {
            // The side borders of the shown tab run one pixel further towards the panel than those
            // of the other tabs.
            wxRect reach = tab;
            if (m_bTabsAtBottom)
                reach.y -= 1;
            else
                reach.height += 1;
            if (b > 0 && theme.active.border.IsOk())
            {
                // The shown tab's border keeps the normal state's width, so selecting a tab does
                // not shift its neighbours. The active state's own width only insets the fill
                // below.
                border.SetColor(theme.active.border);
                border.SetStyle(CBorder::StyleSolid);
                border.Draw(dc, reach);
            }
            const int ab = theme.active.borderWidth;
            wxRect fill = tab;
            fill.x += ab;
            fill.width -= 2 * ab;
            if (m_bTabsAtBottom)
            {
                // The fill grows by the header's border on the panel side, to cover the header's
                // line there. For a tab at y 10, height 36, with borders of 1, it covers 9 to 44
                // here and 11 to 46 for a strip at the top.
                fill.height -= ab;
                fill.y -= theme.header.borderWidth;
                fill.height += theme.header.borderWidth;
            }
            else
            {
                fill.y += ab;
                fill.height += theme.header.borderWidth - ab;
            }
            if (!theme.active.image.empty())
            {
                if (!m_pActiveTabImage)
                {
                    m_pActiveTabImage = std::make_unique<CBriselSimpleImage>();
                    m_pActiveTabImage->LoadImage(theme.active.image);
                }
                if (m_pActiveTabImage->IsLoaded() && fill.width > 0 && fill.height > 0)
                    m_pActiveTabImage->Draw(dc, fill, wxS("left"), wxS("top"), wxString(), wxNullColour);
            }
            else
                Fill(dc, fill, theme.active.background);
            if (theme.active.text.IsOk())
                dc->SetTextForeground(theme.active.text);
        }
        else
        {
            if (!theme.normal.image.empty())
            {
                if (!m_pDefaultTabImage)
                {
                    m_pDefaultTabImage = std::make_unique<CBriselSimpleImage>();
                    m_pDefaultTabImage->LoadImage(theme.normal.image);
                }
                if (m_pDefaultTabImage->IsLoaded() && tab.width > 0 && tab.height > 0)
                    m_pDefaultTabImage->Draw(dc, tab, wxS("left"), wxS("top"), wxString(), wxNullColour);
            }
            else
                Fill(dc, tab, theme.normal.background);
            // The border comes after the background here, because that background covers the whole
            // tab rectangle and would paint over it.
            if (b > 0 && theme.normal.border.IsOk())
            {
                border.SetColor(theme.normal.border);
                border.SetStyle(theme.normal.borderStyle);
                border.Draw(dc, tab);
            }
            if (theme.normal.text.IsOk())
                dc->SetTextForeground(theme.normal.text);
        }
        wxRect text = tab;
        text.x += m_nItemPaddingLeft;
        text.y += m_nItemPaddingTop;
        text.width -= m_nItemPaddingLeft;
        text.height -= m_nItemPaddingTop;
        if (text.width > 0 && text.height > 0)
            dc->DrawLabel(label, text, wxALIGN_LEFT | wxALIGN_TOP);
        // With a border of 1, margins 0 and 2 and w = 60, the tab covers 62 pixels and the next
        // starts 64 after it, so the gap is the left and right margins together.
        running = left + w + b + m_nHeaderMarginRight;
    }

    // Panel body: the hint on an empty panel, else the shown panel's children.
    const wxRect body = GetPanelBody();
    const std::vector<int>* shown = GetPanel(m_nSelectedPanel);
    if (body.width > 0 && body.height > 0)
    {
        // With no panel shown GetPanel gives null, so the hint is left out; it belongs to a panel
        // that is shown and has no children.
        if (shown && shown->empty())
        {
            wxRect hint = body;
            hint.Deflate(10, 0);
            if (hint.width > 0)
            {
                // The text is not wrapped to the width, so the clip keeps it from running out of a
                // narrow panel.
                CClipScope clip(*dc, hint);
                dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
                dc->SetTextForeground(wxColour(170, 170, 170));
                dc->DrawLabel(_("Drag & drop objects to this area to make them part of the tab panel"), hint,
                              wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
            }
        }
        else if (!m_arrChildIDs.empty())
        {
            // The layer draws the children into the panel body, on the
            // content's colour.
            const wxRect saved = m_rect;
            const int fillType = m_nFillType;
            const wxColour fill = m_colFill;
            const int borderWidth = m_nBorderWidth;
            // The layer's Draw works from the object's own fields, so they are lent to it for this
            // one call. Keep any new return out of this stretch, or the container would stay
            // shrunk to its panel body.
            m_rect = body;
            m_nFillType = FillSolid;
            m_colFill = theme.content.background.IsOk() ? theme.content.background : wxColour(242, 245, 247);
            // The container's border is painted at the end around the whole object, so the layer
            // must not put one around the panel body.
            m_nBorderWidth = 0;
            CWebLayer::Draw(dc);
            // Has to be back before the outer border is drawn, which uses m_rect.
            m_rect = saved;
            m_nFillType = fillType;
            m_colFill = fill;
            m_nBorderWidth = borderWidth;
        }
    }

    // Drawn last so that fills, pictures and children cannot cover it.
    if (theme.content.borderWidth > 0 && theme.content.border.IsOk())
    {
        CBorder border;
        border.SetWidth(theme.content.borderWidth);
        border.SetColor(theme.content.border);
        border.SetStyle(theme.content.borderStyle);
        border.Draw(dc, m_rect);
    }
}
