// CWebCarousel: what the carousel contributes to a published page: one
// element holding a frame per panel with that panel's children, the back and
// next buttons, its style rules, the document-ready script that starts one
// of the two carousel scripts with its options and runs the panel events,
// the script files it needs, the pictures it writes and its rules at each
// breakpoint.
#include "objects/carousel/WebCarousel.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "imaging/ImageEx.h"
#include "model/BriselDoc.h"
#include "model/ContainerLayout.h"
#include "model/EventEx.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>

namespace
{
const wxString kLineEnd = wxS("\r\n");

// The panel number an event such as "activate [03]" belongs to: the two
// characters after the first "[" read as a whole number (leading blanks and
// a sign allowed); 0 for none.
int PanelOfEvent(const wxString& name)
{
    // Only two characters are read, so the number cannot overflow, and reading stops at the first
    // non-digit: "[3]" gives "3]" and then 3, "[03]" gives 3, "[12]" gives 12. Panels count from 1
    // in these names, so the 0 for a name without a bracket matches no panel in
    // GetDocumentReadyScript.
    const int open = name.Find('[');
    if (open == wxNOT_FOUND)
        return 0;
    const wxString two = name.Mid(static_cast<size_t>(open) + 1, 2);
    size_t i = 0;
    while (i < two.length() && (two[i] == ' ' || two[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < two.length() && (two[i] == '-' || two[i] == '+'))
        negative = two[i++] == '-';
    int number = 0;
    for (; i < two.length() && two[i] >= '0' && two[i] <= '9'; ++i)
        number = number * 10 + static_cast<int>(two[i].GetValue() - '0');
    return negative ? -number : number;
}

// "RRGGBB" of a colour.
wxString Hex(const wxColour& colour)
{
    // An invalid colour is written as black, "000000", so an icon name built from it stays well
    // formed.
    const wxColour c = colour.IsOk() ? colour : *wxBLACK;
    return wxString::Format(wxS("%02X%02X%02X"), c.Red(), c.Green(), c.Blue());
}

// The publish sub-folder of a file with "/", or nothing.
wxString SubFolderOf(const wxString& file)
{
    const wxString sub = CBriselApp::GetPublishSubFolder(file);
    return sub.empty() ? wxString() : sub + wxS("/");
}

// The size of a picture file, or false when it does not load.
bool PictureSize(const wxString& file, wxSize& size)
{
    // On every false return the caller's size is left as it was. GetButtonHTML relies on this: it
    // presets the built-in button size and ignores the result.
    if (file.empty() || !wxFileExists(file))
        return false;
    // Keeps wxWidgets from showing its own message when the picture does not load; the false
    // result is the only sign.
    wxLogNull quiet;
    CImageEx image;
    if (!image.Load(file) || !image.IsValid())
        return false;
    size = wxSize(image.m_Image.GetWidth(), image.m_Image.GetHeight());
    return true;
}

// A whole number of a division truncated toward zero, as the layout asks.
long long Percent(long long value, long long whole)
{
    // The multiplication comes first to keep the precision: 390 of 800 is 39000 / 800 = 48. Small
    // negatives end at 0, as -5 of 800 does. A zero whole returns the value itself rather than
    // dividing by zero.
    return whole == 0 ? value : value * 100 / whole;
}
} // namespace

// ---- Names ------------------------------------------------------------------------------

wxString CWebCarousel::GetDefaultIconName() const
{
    // The plain name stands for exactly one look: size 12, white icon, black border. Any other
    // look puts its size and both colours in the name, so carousels with different icons do not
    // overwrite each other's files. Size 16, red with a black border, gives
    // "page_default_16_FF0000_000000.png". The script and CopyObjectSpecificFiles both take the
    // name from here, so the page asks for the file that was written.
    if (m_nIconSize == 12 && m_colIcon == wxColour(255, 255, 255) && m_colIconBorder == wxColour(0, 0, 0))
        return wxS("page_default.png");
    return wxString::Format(wxS("page_default_%d_"), m_nIconSize) + Hex(m_colIcon) + wxS("_") + Hex(m_colIconBorder) +
           wxS(".png");
}

wxString CWebCarousel::GetActiveIconName() const
{
    // The longer name leaves out the icon colour because the active icon is painted in the border
    // colour alone, inside and out (see CopyObjectSpecificFiles). Size 16 with a black border
    // gives "page_active_16_000000.png".
    if (m_nIconSize == 12 && m_colIconBorder == wxColour(0, 0, 0) && m_colIcon == wxColour(255, 255, 255))
        return wxS("page_active.png");
    return wxString::Format(wxS("page_active_%d_"), m_nIconSize) + Hex(m_colIconBorder) + wxS(".png");
}

wxString CWebCarousel::GetImageURL(const wxString& file, const wxString& fallback) const
{
    // The fallback is one of the carousel's own file names and goes in without URL encoding; a
    // user's file name is encoded. With neither, the result is empty, which is how an unset custom
    // pagination picture reaches the script.
    if (file.empty())
        return fallback.empty() ? wxString() : SubFolderOf(fallback) + fallback;
    const wxString name = StripFileName(file);
    return SubFolderOf(name) + URLEncode(name);
}

// ---- Script ----------------------------------------------------------------------------

wxString CWebCarousel::GetDocumentReadyScript()
{
    // The escaping is done from the inside out: first as a CSS identifier, then as a script
    // string. The browser undoes the string first and hands the selector to jQuery, so swapping
    // the two would break ids with special characters.
    const wxString element = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID));
    // The id may hold characters a variable name cannot, so the options variable gets a name of
    // its own built from it.
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    // The effect modes run the effects script, whose method is named apart.
    const wxString method = IsEffectMode() ? wxS("carouseleffects") : wxS("carousel");
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kLineEnd << wxS("   {") << kLineEnd;
    script << wxS("      delay: ") << m_nPauseTime << wxS(",") << kLineEnd;
    script << wxS("      duration: ") << m_nAnimationDuration << wxS(",") << kLineEnd;
    script << wxS("      easing: '") << EscapeJSString(GetPublishedEasing(m_nCarouselEasing)) << wxS("',") << kLineEnd;
    script << wxS("      mode: '") << GetModeName(m_nSlideMode) << wxS("',") << kLineEnd;
    script << wxS("      direction: '") << GetModeDirection(m_nSlideMode) << wxS("',") << kLineEnd;
    // Scale mode wins over breakpoints; with neither, the option is left out. Lines like this can
    // come and go because every option before the width ends in a comma and the width, written
    // last and always, does not.
    if (m_bScaleMode)
        script << wxS("      scalemode: 1,") << kLineEnd;
    else if (HasBreakpoints())
        script << wxS("      scalemode: 2,") << kLineEnd;
    script << wxS("      pagination: ") << (m_nPaginationMode != 0 ? wxS("true") : wxS("false")) << wxS(",") << kLineEnd;
    if (m_nPaginationMode != 0)
    {
        wxString normal, active;
        if (m_nPaginationMode == 1)
        {
            // An empty file makes GetImageURL take the built-in name, so the address follows the
            // size and colours set now.
            normal = GetImageURL(wxString(), GetDefaultIconName());
            active = GetImageURL(wxString(), GetActiveIconName());
        }
        else
        {
            normal = GetImageURL(m_strImageDefault, wxString());
            active = GetImageURL(m_strImageActive, wxString());
        }
        script << wxS("      pagination_img_default: '") << EscapeJSString(normal) << wxS("',") << kLineEnd;
        script << wxS("      pagination_img_active: '") << EscapeJSString(active) << wxS("',") << kLineEnd;
    }
    // A negative start page is written as 0.
    script << wxS("      start: ") << std::max(m_nStartPage, 0) << wxS(",") << kLineEnd;
    script << wxS("      width: ") << m_rect.width << kLineEnd;
    script << wxS("   };") << kLineEnd;
    script << wxS("   $(\"") << element << wxS("\").") << method << wxS("(") << options << wxS(");") << kLineEnd;
    if (m_bEnableNavigation)
    {
        const wxChar* commands[] = {wxS("prev"), wxS("next")};
        const wxChar* suffixes[] = {wxS("_back"), wxS("_next")};
        for (int k = 0; k < 2; ++k)
        {
            // The selector reaches the link inside the button element, so the "_back" and "_next"
            // suffixes and the link itself must stay as GetButtonHTML writes them. The click goes
            // to the same method that started the carousel, with a command in place of the
            // options.
            const wxString button = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID + suffixes[k]) + wxS(" a"));
            script << wxS("   $(\"") << button << wxS("\").click(function()") << kLineEnd << wxS("   {") << kLineEnd
                   << wxS("      $('") << element << wxS("').") << method << wxS("('") << commands[k] << wxS("');")
                   << kLineEnd << wxS("   });") << kLineEnd;
        }
    }
    if (m_arrEvents.GetCount() > 0)
    {
        // One handler serves all panels: it switches on the index the carousel script passes with
        // its "activate" event.
        script << wxS("   $(\"") << element << wxS("\").on('activate', function(event, index)") << kLineEnd
               << wxS("   {") << kLineEnd << wxS("      switch(index)") << kLineEnd << wxS("      {") << kLineEnd;
        for (int k = 0; k < MaxPanels; ++k)
        {
            wxString body;
            // Several events may belong to one panel; their actions are gathered in list order
            // under a single case, since a switch cannot usefully repeat a label.
            for (size_t e = 0; e < m_arrEvents.GetCount(); ++e)
            {
                CEventEx& event = m_arrEvents[e];
                // Event names count panels from 1 and the script counts from 0, so the action of
                // "activate [03]" lands in case 2.
                if (PanelOfEvent(event.m_strEvent) == k + 1)
                    body << wxS("            ") << GetEventValue(event) << wxS(";") << kLineEnd;
            }
            // A panel without events gets no case.
            if (!body.empty())
                script << wxS("         case ") << k << wxS(":") << kLineEnd << body << wxS("            break;")
                       << kLineEnd;
        }
        script << wxS("      }") << kLineEnd << wxS("   });") << kLineEnd;
    }
    return script;
}

void CWebCarousel::IncludeResource(wxArrayString& files)
{
    // The order of the list matters: jQuery comes first, then the effects library, then the single
    // effect's file, and last the carousel script that uses them. AddIfUnique keeps a file from
    // being listed twice, for instance when both the easing and the mode ask for the effects
    // library.
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
    // Easing numbers 0 and 1 ask for no extra file here; the rest need the effects library even
    // when the mode is a plain slide.
    if (m_nCarouselEasing >= 2)
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
    if (!IsEffectMode())
    {
        AddIfUnique(files, wxS("bz.carousel.min.js"));
        return;
    }
    AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
    const wxString effect = GetModeEffectFile(m_nSlideMode);
    if (!effect.empty())
        AddIfUnique(files, effect);
    AddIfUnique(files, wxS("bz.carousel.effects.min.js"));
}

// ---- Style rules ---------------------------------------------------------------------------

wxString CWebCarousel::GetCSS()
{
    // The layer's rules select the wrapper.
    const wxString id = m_strID;
    // Layer rules go to the wrapper, "bz_" and the id, while the frame rule below uses the plain
    // id of the inner element written by WriteHTMLCode. CopyObjectSpecificFiles passes the same
    // "bz_" name, so the two must change together.
    wxString css = GetLayerCSS(wxS("bz_") + id);

    const wxString name = EscapeCSSIdentifier(id);
    css << wxS("#") << name << wxS(" .frame") << kLineEnd << wxS("{") << kLineEnd;
    // Each frame is exactly as large as the carousel and floats left, so the frames line up in a
    // row. WriteHTMLCode counts on this width when it places a panel's children.
    css << wxS("   width: ") << m_rect.width << wxS("px;") << kLineEnd;
    css << wxS("   display: inline-block;") << kLineEnd << wxS("   float: left;") << kLineEnd;
    css << wxS("   height: ") << m_rect.height << wxS("px;") << kLineEnd << wxS("}") << kLineEnd;
    if (m_nPaginationMode == 0)
        return css;
    const wxString wrapper = EscapeCSSIdentifier(wxS("bz_") + id);
    css << wxS("#") << wrapper << wxS(" .pagination") << kLineEnd << wxS("{") << kLineEnd;
    // Middle alignment also starts from the top; the margin below then moves the row down.
    css << (m_nIconVerticalAlign == 0 || m_nIconVerticalAlign == 1 ? wxS("   top: 0;") : wxS("   bottom: 0;"))
        << kLineEnd;
    css << wxS("   left: 0;") << kLineEnd << wxS("   position: absolute;") << kLineEnd;
    css << wxS("   text-align: ")
        << (m_nIconHorizontalAlign == 0 ? wxS("left") : m_nIconHorizontalAlign == 1 ? wxS("center") : wxS("right"))
        << wxS(";") << kLineEnd;
    css << wxS("   vertical-align: middle;") << kLineEnd << wxS("   width: 100%;") << kLineEnd
        << wxS("   z-index: 999;") << kLineEnd;
    if (m_nIconVerticalAlign == 1)
    {
        int iconHeight = m_nIconSize;
        wxSize size;
        // Custom pictures are measured so that the row is centred by their real height. If the
        // default picture cannot be read, the icon size stands in.
        if (m_nPaginationMode == 2 && PictureSize(m_strImageDefault, size))
            iconHeight = size.GetHeight();
        // The padding is taken off because it surrounds the icon: at height 300, icon 12 and
        // padding 4 the margin is 288 / 2 - 4 = 140, and the 20 pixel row runs from 140 to 160,
        // around the middle at 150. A row taller than the carousel gives a negative margin, which
        // is valid CSS.
        const long long margin = (static_cast<long long>(m_rect.height) - iconHeight) / 2 - m_nIconPadding;
        css << wxS("   margin-top: ") << margin << wxS("px;") << kLineEnd;
    }
    css << wxS("}") << kLineEnd;
    css << wxS("#") << wrapper << wxS(" .pagination img") << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   border-style: none;") << kLineEnd;
    css << wxString::Format(wxS("   padding: %dpx %dpx %dpx %dpx;"), m_nIconPadding, m_nIconPadding, m_nIconPadding,
                            m_nIconPadding)
        << kLineEnd;
    // At the top of their line, not on its text's baseline: the row's
    // bottom padding is the icons' own, as the canvas shows it.
    css << wxS("   vertical-align: top;") << kLineEnd << wxS("}") << kLineEnd;
    return css;
}

wxString CWebCarousel::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    // As wide as the window, the script sizes the frames.
    if (m_bScaleMode)
        return wxString();
    // A size set inline on an element beats a plain style rule, so when the document keeps inline
    // styles the breakpoint needs "!important" to take effect. Without a document the plain form
    // is used.
    const wxString suffix = m_pDoc && m_pDoc->m_bKeepInlineStyles ? wxS("px !important;") : wxS("px;");
    wxString css;
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << wxS(" .frame") << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   width: ") << width << suffix << kLineEnd;
    css << wxS("   height: ") << height << suffix << kLineEnd;
    css << wxS("}") << kLineEnd;
    return css;
}

// ---- Body ------------------------------------------------------------------------------------

wxString CWebCarousel::GetButtonHTML(bool next)
{
    const wxString& file = next ? m_strNextImage : m_strPreviousImage;
    // The built-in size holds both for the built-in picture and for a user's picture that cannot
    // be read, so the button always gets a width and a height.
    wxSize size(BuiltInButtonSize, BuiltInButtonSize);
    if (!file.empty())
        PictureSize(file, size);
    const int iw = size.GetWidth(), ih = size.GetHeight();
    const int border = GetBorderWidth();
    const int hAlign = next ? m_nNextHorizontalAlign : m_nPreviousHorizontalAlign;
    const int vAlign = next ? m_nNextVerticalAlign : m_nPreviousVerticalAlign;
    const long long ox = next ? m_nNextOffsetX : m_nPreviousOffsetX;
    const long long oy = next ? m_nNextOffsetY : m_nPreviousOffsetY;
    wxString html;
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID + (next ? wxS("_next") : wxS("_back")))
         << wxS("\" style=\"position:absolute;");
    // At an edge the offset is a distance inward from that edge and its sign is dropped: -10 and
    // 10 both give 10px. Only the centred case below keeps the sign, so there a negative offset
    // moves the button left.
    if (hAlign == 0)
        html << wxS("left:") << std::llabs(ox) << wxS("px");
    else if (hAlign == 1)
        html << wxS("left:")
             << Percent(ox + (static_cast<long long>(m_rect.width) - iw - 2LL * border) / 2, m_rect.width) << wxS("%");
    else
        html << wxS("right:") << std::llabs(ox) << wxS("px");
    html << wxS(";");
    if (vAlign == 0)
        html << wxS("top:") << std::llabs(oy) << wxS("px");
    else if (vAlign == 1)
        html << wxS("top:")
             << Percent(oy + (static_cast<long long>(m_rect.height) - ih - 2LL * border) / 2, m_rect.height) << wxS("%");
    else
        html << wxS("bottom:") << std::llabs(oy) << wxS("px");
    html << wxS(";width:") << iw << wxS("px;height:") << ih
         << wxS("px;z-index:999\"><a style=\"cursor:pointer\"><img alt=\"") << (next ? wxS("Next") : wxS("Back"))
         << wxS("\" style=\"border-width:0\" src=\"")
         << ToSafeAttribute(GetImageURL(file, next ? wxS("carousel_next.png") : wxS("carousel_back.png")))
         << wxS("\"></a></div>") << kLineEnd;
    return html;
}

void CWebCarousel::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    // Bare output leaves out the user's markup before and after the object, and nothing else.
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute\">") << kLineEnd;
    // At least one frame is written, even when the stored count is 0 or less.
    const int count = std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels));
    const int inset = m_nBorderWidth;
    for (int i = 0; i < count; ++i)
    {
        html << wxS("<div class=\"frame\"");
        // Effect modes show one panel at a time, so all but the first start hidden; otherwise they
        // would all be visible until the script runs.
        if (i > 0 && IsEffectMode())
            html << wxS(" style =\"display:none\"");
        html << wxS(">") << kLineEnd;
        const std::vector<int> ids = GetPanelChildren(i);
        if (!ids.empty())
        {
            std::vector<int> all;
            // CollectChildren works from m_arrChildIDs, so the panel's own ids take its place for
            // this one call and the full list is swapped back straight after. Leaving between the
            // two swaps would lose the children of the other panels.
            all.swap(m_arrChildIDs);
            m_arrChildIDs = ids;
            std::vector<CBriselObject*> children = CollectChildren();
            m_arrChildIDs.swap(all);
            // The origin takes the carousel's place on the page and its border off the children's
            // page coordinates. Sliding frames stand side by side, so panel i also moves i widths
            // to the right: with x 100, border 1 and width 800, panel index 2 gives -101 + 1600 =
            // 1499. In effect modes the panels share one spot and nothing is added.
            long long x = -(static_cast<long long>(m_rect.x) + inset);
            if (!IsEffectMode())
                x += static_cast<long long>(i) * m_rect.width;
            // The sum is made in 64 bits and limited here, so the cast to int cannot overflow.
            const wxPoint origin(static_cast<int>(std::clamp<long long>(x, -1000000000LL, 1000000000LL)),
                                 -(m_rect.y + inset));
            if (!children.empty())
                html << GetChildrenLayoutHTML(m_pPageItem, children, origin);
        }
        html << wxS("</div>") << kLineEnd;
    }
    html << wxS("</div>") << kLineEnd;
    // The buttons follow the closed carousel element as its siblings, so they are not frames and
    // do not slide with them.
    if (m_bEnableNavigation)
        html << GetButtonHTML(false) << GetButtonHTML(true);
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

// ---- Files ----------------------------------------------------------------------------------

bool CWebCarousel::PublishUserFile(wxString& folder, const wxString& file)
{
    // No picture, or one given as a web address, needs no copy and counts as success.
    if (file.empty() || file.Contains(wxS("://")))
        return true;
    if (!wxFileExists(file))
    {
        m_strPublishError = wxString::Format(_("The picture \"%s\" is missing."), file);
        return false;
    }
    if (!PublishFile(folder, file))
    {
        m_strPublishError = wxString::Format(_("The picture \"%s\" could not be copied."), file);
        return false;
    }
    return true;
}

bool CWebCarousel::PublishButton(wxString& folder, const wxString& file, bool next)
{
    if (!file.empty())
        return PublishUserFile(folder, file);
    // These names must match the fallbacks in GetButtonHTML, or the page would point to a file
    // that was not written.
    const wxString name = next ? wxS("carousel_next.png") : wxS("carousel_back.png");
    const wxString sub = PrepareImagesFolder(folder, name);
    wxFileName target(folder, wxString());
    if (!sub.empty())
        target.AppendDir(sub);
    target.SetFullName(name);
    wxLogNull quiet;
    // A ready-made button file is copied over whatever is in the target; if there is none, the
    // built-in bitmap is saved as a PNG instead. wxWidgets' own messages are silenced, so a
    // failure is told only through m_strPublishError and the result.
    const wxString source = GetBuiltInButtonPath(next);
    const bool written = wxFileExists(source) ? wxCopyFile(source, target.GetFullPath(), true)
                                              : GetBuiltInButton(next).SaveFile(target.GetFullPath(), wxBITMAP_TYPE_PNG);
    if (!written)
        m_strPublishError = wxString::Format(_("The picture \"%s\" could not be written."), target.GetFullPath());
    return written;
}

bool CWebCarousel::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    m_strPublishError.clear();
    if (force && !m_bAssetsModified)
        return true;
    // The layer's background picture is named after the wrapper, as its rules are.
    bool copied = CopyLayerFiles(folder, force, wxS("bz_") + m_strID);
    if (m_bEnableNavigation)
    {
        // The call stands left of "&& copied" so that it runs even after an earlier failure: every
        // picture is tried, and m_strPublishError ends up with the last message set.
        copied = PublishButton(folder, m_strPreviousImage, false) && copied;
        copied = PublishButton(folder, m_strNextImage, true) && copied;
    }
    if (m_nPaginationMode == 1)
    {
        // No "x.png" is written; the name only serves to get the sub-folder both icons go to.
        const wxString sub = PrepareImagesFolder(folder, wxS("x.png"));
        wxFileName target(folder, wxString());
        if (!sub.empty())
            target.AppendDir(sub);
        target.SetFullName(GetDefaultIconName());
        const wxString normal = target.GetFullPath();
        target.SetFullName(GetActiveIconName());
        const wxString active = target.GetFullPath();
        const int size = std::clamp(m_nIconSize, 0, 999);
        for (const wxString& path : {normal, active})
        {
            // The two paths differ by their file names, "page_default" against "page_active". The
            // active icon is filled with the border colour, which is why its name carries no icon
            // colour.
            const bool isActive = &path == &active || path == active;
            if (!CreatePaginationImage(path, size, m_colIconBorder, isActive ? m_colIconBorder : m_colIcon))
            {
                m_strPublishError = wxString::Format(_("The picture \"%s\" could not be written."), path);
                copied = false;
            }
        }
    }
    else if (m_nPaginationMode == 2)
    {
        copied = PublishUserFile(folder, m_strImageDefault) && copied;
        copied = PublishUserFile(folder, m_strImageActive) && copied;
    }
    return copied;
}
