// The logo on the published page: as a picture (an img element showing the
// PNG drawn as on the canvas) or as text (a positioned element whose line of
// text the page's style rules place and decorate); either inside the
// logo's link. Also its style rules, its fonts, its files and the
// site-wide text replacement.
#include "objects/drawing/WebLogo.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "objects/drawing/DrawnAnchor.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
const wxString kLineEnd = "\r\n";

// Takes long long because the sizes and margins below are summed in that type; callers also pass
// plain int values, which widen without loss.
wxString Int(long long value)
{
    return wxString::Format("%lld", value);
}

// The leading integer digits of a pixel size ("9.3" gives 9).
long long LeadingInteger(const wxString& pixels)
{
    // An empty string, or one that starts with anything but a digit, gives 0. A minus sign also
    // ends the scan, so the result is never negative.
    long long value = 0;
    for (const wxUniChar c : pixels)
    {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c.GetValue() - '0');
        // Stopping just past one billion bounds the result at 10,000,000,009, so a very long run
        // of digits cannot overflow value or the margin arithmetic in SpanRule.
        if (value > 1000000000LL)
            break;
    }
    return value;
}

// The generated forms of a published picture's name: "img", four or more
// digits, ".png", or "img", the page's ID, "_", its number, ".png".
bool IsGeneratedImageName(const wxString& name)
{
    if (!name.StartsWith("img") || !name.EndsWith(".png") || !IsPlainFileName(name))
        return false;
    // The 7 is the three letters of "img" plus the four characters of ".png". "img0012.png" has 11
    // characters, so Mid(3, 4) gives "0012". The prefix and the ending cannot overlap, so the
    // length is at least 7 here and the subtraction cannot wrap.
    const wxString digits = name.Mid(3, name.length() - 7);
    const auto allDigits = [](const wxString& text) {
        // An empty part has to fail, or "img_3.png" and "img12_.png" would pass as page ID and
        // number.
        if (text.empty())
            return false;
        for (const wxUniChar c : text)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    // The split is at the first underscore, so a second one stays in the right-hand part and fails
    // the digit test: "img12_3_4.png" is refused. The four-digit minimum holds for the form
    // without an underscore alone; "img1_2.png" passes.
    if (digits.Contains("_"))
        return allDigits(digits.BeforeFirst('_')) && allDigits(digits.AfterFirst('_'));
    return digits.length() >= 4 && allDigits(digits);
}

// The base fill fields the background mapping writes, kept and put back, so
// that publishing leaves the project as it was (its record and its undo
// snapshots unchanged).
class CKeptFill
{
public:
    // Takes its copies at construction, so it must be created before ApplyBackgroundMapping runs.
    // It must also stay in scope until the last call that reads the mapped fill has returned.
    explicit CKeptFill(CWebLogo& logo)
        : m_logo(logo), m_nFillType(logo.m_nFillType), m_strImage(logo.m_strBackgroundImage),
          m_nPattern(logo.m_nPatternStyle), m_nRepeat(logo.m_nImageRepeat),
          m_nHorizontal(logo.m_nImageHorizontalPos), m_nVertical(logo.m_nImageVerticalPos)
    {
    }
    // Restoring in the destructor covers the early error returns in CopyObjectSpecificFiles as
    // well as the normal way out.
    ~CKeptFill()
    {
        m_logo.m_nFillType = m_nFillType;
        m_logo.m_strBackgroundImage = m_strImage;
        m_logo.m_nPatternStyle = m_nPattern;
        m_logo.m_nImageRepeat = m_nRepeat;
        m_logo.m_nImageHorizontalPos = m_nHorizontal;
        m_logo.m_nImageVerticalPos = m_nVertical;
    }
    // A copy would write the saved values back a second time when it ended, perhaps over a later
    // change, so there is one guard for each mapping.
    CKeptFill(const CKeptFill&) = delete;
    CKeptFill& operator=(const CKeptFill&) = delete;

private:
    // Held by reference: the logo has to outlive the guard.
    CWebLogo& m_logo;
    int m_nFillType;
    wxString m_strImage;
    int m_nPattern;
    int m_nRepeat;
    int m_nHorizontal;
    int m_nVertical;
};
} // namespace

// ---- Names and the background --------------------------------------------------------------------

void CWebLogo::VerifyImageName()
{
    // A name from a damaged or foreign project never names a folder or
    // another file of the site.
    if (IsGeneratedImageName(m_strImageFileName))
        return;
    // The new name is stored in the member, so a later call that finds a generated name there
    // keeps it. This lets the page and the file copy, which both call this method, work from the
    // same name. The fixed name used without a document also passes the check.
    if (m_pDoc)
        m_strImageFileName = m_pDoc->GetImageName(m_pPageItem, L"png");
    else
        m_strImageFileName = "img0000.png";
}

// Changes the logo itself, so callers create a CKeptFill first. GetBackgroundHTML and
// GenerateBackgroundImage are called after it, while the mapped values are in place.
void CWebLogo::ApplyBackgroundMapping()
{
    switch (m_nBackgroundMode)
    {
    case 0: m_nFillType = FillSolid; break;
    case 1: m_nFillType = FillGradient; break;
    case 2:
        m_nFillType = FillImage;
        m_strBackgroundImage = m_strLogoImage;
        break;
    case 3:
        m_nFillType = FillPattern;
        // Brings a stored number outside the hatch patterns to the nearest end: 60 becomes 47 and
        // -3 becomes 0.
        m_nPatternStyle = std::clamp(m_nLogoPatternStyle, 0, 47);
        break;
    case 4: m_nFillType = FillMulticolorGradient; break;
    case 5: m_nFillType = FillTransparent; break;
    // Any other mode leaves the base fill as it already was.
    default: break;
    }
}

// ---- Page ---------------------------------------------------------------------------------------------

void CWebLogo::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // The parts are gathered in order: before tag, link opening, element, link closing, after tag.
    // They reach the page buffer in one append at the end. In bare form the before and after tags
    // are left out.
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html += m_strBeforeTag;
    // Has to come before the img element is built, which puts m_strImageFileName into its src.
    VerifyImageName();
    // The logo's events are written on its own element.
    const wxString anchor = OpenDrawnAnchor(*this, m_strLink, m_strLinkTarget, m_strLinkTitle, wxString(), bare, false);
    html += anchor;
    const wxString events = GetEventsHTML();
    const wxString id = ToSafeAttribute(m_strID);
    if (m_nOutputFormat == 1)
    {
        wxRect r = m_rect;
        NormalizeRect(r);
        // CSS adds border and margins outside a box's width and height, so both are taken off to
        // keep the outer size equal to the rectangle. With a width of 468, a border of 1 and side
        // margins of 5 each, the div is 468 - 2 - 10 = 456 pixels wide. A negative border counts
        // as none, as in PaintBorder.
        const long long border = std::max(0, m_nLogoBorderWidth);
        // A box that the border and margins leave no room has no size.
        const long long width =
            std::max(0LL, static_cast<long long>(r.width) - 2 * border - m_nMarginLeft - m_nMarginRight);
        const long long height =
            std::max(0LL, static_cast<long long>(r.height) - 2 * border - m_nMarginTop - m_nMarginBottom);
        html += "<div id=\"" + id + "\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:" + Int(width) +
                "px;height:" + Int(height) + "px;";
        if (!m_bVisible)
            html += "visibility:hidden;";
        html += "z-index:$Z_INDEX$\"";
        if (!events.empty())
            html += " " + events;
        html += "><span>" + ToSafeAttribute(m_strText) + "</span></div>";
    }
    else
    {
        wxString none;
        // The subfolder and file name are worked out with the same calls as in
        // CopyObjectSpecificFiles. Change both places together, or the src will point to a file
        // that was saved elsewhere.
        const wxString subFolder = PrepareImagesFolder(none, "x.png");
        const wxString file =
            m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strImageFileName) : m_strImageFileName;
        html += "<img src=\"" + (subFolder.empty() ? wxString() : ToSafeAttribute(subFolder) + "/") +
                ToSafeAttribute(EncodeURLPath(file)) + "\" id=\"" + id + "\" alt=\"" + ToSafeAttribute(m_strText) +
                "\"";
        // A bare img has no inline position, size, visibility, custom style or inside tag.
        if (!bare)
        {
            html += " style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;";
            if (!m_bVisible)
                html += "visibility:hidden;";
            html += "border-width:0;z-index:$Z_INDEX$;" + m_strCustomStyle + "\"";
            if (!m_strInsideTag.empty())
                html += " " + m_strInsideTag;
        }
        if (!events.empty())
            html += " " + events;
        html += ">";
    }
    // Tests the opening text as well as the link, so no closing tag is written when nothing was
    // opened.
    if (!m_strLink.empty() && !anchor.empty())
        html += "</a>";
    if (!bare && !m_strAfterTag.empty())
        html += m_strAfterTag;
    out += html;
}

// ---- Style rules -----------------------------------------------------------------------------------

namespace
{
// The span's margins that place the line of text in a box of the given height.
wxString SpanRule(const wxString& selector, const CWebLogo& logo, long long boxHeight, bool block)
{
    // For a box 60 high with border 1, no margins and a 16 pixel font, room is 58. Centred text
    // gets 29 - 8 = 21 above and below. Bottom alignment with no offset gives 58 - 16 - 1 = 41
    // above. Top alignment with offset 5 gives 5 above and 37 below, which with the 16 pixel line
    // fills the 58. A font taller than the room makes margins negative, which CSS allows.
    const wxString pixels = PointToPixel(logo.m_nFontSize);
    const long long font = LeadingInteger(pixels);
    // For the full rectangle height this is the height WriteHTMLCode gives the div, except that it
    // is not held at 0 here.
    const long long room = boxHeight - logo.m_nMarginTop - logo.m_nMarginBottom -
                           2LL * std::max(0, logo.m_nLogoBorderWidth);
    const long long offsetV = logo.m_nTextOffsetV, offsetH = logo.m_nTextOffsetH;
    long long top = 0, bottom = 0;
    if (logo.m_nTextAlignV == 1)
        top = bottom = room / 2 - font / 2;
    else if (logo.m_nTextAlignV == 2)
        top = room - font - offsetV - 1;
    else
    {
        top = offsetV;
        bottom = room - font - offsetV;
    }
    // The horizontal offset pushes from the right edge for right-aligned text and from the left
    // edge otherwise, as Paint does.
    const long long right = logo.m_nTextAlignH == 2 ? offsetH : 0;
    const long long left = logo.m_nTextAlignH == 2 ? 0 : offsetH;
    wxString css = selector + " span" + kLineEnd + "{" + kLineEnd;
    // Vertical margins and height have no effect on an inline span, so the base rule must make it
    // a block.
    if (block)
        css += "   display:block;" + kLineEnd;
    css += "   height: " + pixels + "px;" + kLineEnd;
    css += "   margin: " + Int(top) + "px " + Int(right) + "px " + Int(bottom) + "px " + Int(left) + "px;" + kLineEnd;
    css += "}" + kLineEnd;
    return css;
}
} // namespace

wxString CWebLogo::GetCSS()
{
    const wxString selector = "#" + EscapeCSSIdentifier(m_strID);
    wxString css;
    if (m_nOutputFormat == 1)
    {
        css += selector + kLineEnd + "{" + kLineEnd;
        // Must precede the mapping on the next line and live past GetBackgroundHTML; it puts the
        // fill back when this branch ends.
        const CKeptFill kept(*this);
        ApplyBackgroundMapping();
        css += GetBackgroundHTML();
        const wxColour border = m_colLogoBorder.IsOk() ? m_colLogoBorder : wxColour(192, 192, 192);
        // Circle, disc and square share one style name and dash has its own; every other number,
        // solid included, uses index 3.
        int styleIndex = 3;
        if (m_nLogoBorderStyle >= 1 && m_nLogoBorderStyle <= 3)
            styleIndex = 1;
        else if (m_nLogoBorderStyle == 4)
            styleIndex = 2;
        css += wxString::Format("   border: %dpx #%02X%02X%02X %s;", std::max(0, m_nLogoBorderWidth), border.Red(),
                                border.Green(), border.Blue(), CBorder::GetStyleName(styleIndex)) +
               kLineEnd;
        css += "   color: " + RGB2String(m_colLogoText) + ";" + kLineEnd;
        css += "   font-family: " + GetFontFamilyStack(m_strFontFamily, true) + ";" + kLineEnd;
        css += GetFontWeightCSS(m_bBold, false);
        if (m_bItalic)
            css += "   font-style: italic;" + kLineEnd;
        css += "   font-size: " + PointToPixel(m_nFontSize) + "px;" + kLineEnd;
        css += wxString("   text-align: ") + (m_nTextAlignH == 1 ? "center" : m_nTextAlignH == 2 ? "right" : "left") +
               ";" + kLineEnd;
        if (m_nOpacity != 100)
            css += GetOpacityCSS(m_nOpacity, false);
        if (m_bShadowEnabled)
        {
            // Opacity is read as a percentage here: 50 gives 127.5, cut to 127, and values above
            // 100 are held at 255.
            const int alpha = std::clamp(static_cast<int>(static_cast<float>(m_nShadowOpacity) / 100.0f * 255.0f), 0, 255);
            // CSS drops a text-shadow with a negative blur altogether, so blur is held at 0 or
            // more; the offsets may be negative.
            css += "   text-shadow: " + Int(m_nLogoShadowOffsetX) + "px " + Int(m_nLogoShadowOffsetY) + "px " +
                   Int(std::max(0, m_nLogoShadowBlur)) + "px " + RGBA2String(m_colShadow, alpha) + ";" + kLineEnd;
        }
        css += GetMarginCSS();
        css += "}" + kLineEnd;
        wxRect r = m_rect;
        NormalizeRect(r);
        css += SpanRule(selector, *this, r.height, true);
    }
    else if (m_nOpacity != 100)
    {
        // The picture already holds background, border, text and effects, but Paint does not apply
        // m_nOpacity, so the style rule has to.
        css += selector + kLineEnd + "{" + kLineEnd + GetOpacityCSS(m_nOpacity, false) + "}" + kLineEnd;
    }
    const bool margins = m_nMarginLeft != 0 || m_nMarginTop != 0 || m_nMarginRight != 0 || m_nMarginBottom != 0;
    // Written for margins even without animations, because the picture form's rule above holds
    // nothing but opacity.
    if (!m_arrAnimations.empty() || margins)
        css += selector + kLineEnd + "{" + kLineEnd + GetMarginCSS() + GetAnimationCSS() + "}" + kLineEnd;
    css += GetTransitionCSS(false);
    return css;
}

wxString CWebLogo::GetBreakPointCSS(int /*width*/, int height, int /*maxWidth*/, int /*orientation*/)
{
    if (m_nOutputFormat != 1)
        return wxString();
    // Gives the span new margins for this breakpoint's height. The display:block from GetCSS is
    // not repeated, since the same selector already sets it.
    return SpanRule("#" + EscapeCSSIdentifier(m_strID), *this, height, false);
}

void CWebLogo::IncludeFonts(wxArrayString& fonts)
{
    // In picture form the glyphs are drawn into the PNG, so the page does not need the font.
    if (m_nOutputFormat == 1)
        AddIfUnique(fonts, m_strFontFamily);
}

void CWebLogo::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The next paint finds the new text and renders its effects again.
    if (ReplaceWithOptions(m_strText, find, replace, wholeWord, matchCase) > 0)
        m_bAssetsModified = true;
}

// ---- Files ----------------------------------------------------------------------------------------------

bool CWebLogo::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Clears the message of an earlier run, so that GetPublishError speaks for this one.
    m_strPublishError.clear();
    if (modifiedOnly)
    {
        // Event files have their own modified flag and are copied even when the logo's assets are
        // unchanged. In that case the method then ends successfully without rendering the picture.
        if (m_bFilesModified)
            CopyObjectSpecificEventFiles(folder);
        if (!m_bAssetsModified)
            return true;
    }
    else
    {
        CopyObjectSpecificEventFiles(folder);
    }
    CopyLinkedFile(folder, m_strLink);
    if (m_nOutputFormat == 1)
    {
        // The guard lasts to the end of this branch, so GenerateBackgroundImage sees the mapped
        // fill and each return below restores the original.
        const CKeptFill kept(*this);
        ApplyBackgroundMapping();
        if (!GenerateBackgroundImage(folder))
        {
            m_strPublishError = wxString::Format(_("Unable to write the background picture of %s."), m_strID);
            return false;
        }
        // A picture that is not there is left out, as the designer leaves it
        // out; one that is there and cannot be copied is reported.
        if (m_nBackgroundMode == 2 && !m_strLogoImage.empty() && !PublishFile(folder, m_strLogoImage))
        {
            m_strPublishError =
                wxString::Format(_("Unable to copy the background picture of %s: %s"), m_strID, m_strLogoImage);
            return false;
        }
        return true;
    }
    // Needed here too, so that the path below is built from a checked name even if WriteHTMLCode
    // has not run.
    VerifyImageName();
    const wxString subFolder = PrepareImagesFolder(folder, "x.png");
    const wxString file =
        m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strImageFileName) : m_strImageFileName;
    wxString path = folder;
    if (!path.EndsWith("/"))
        path += "/";
    if (!subFolder.empty())
        path += subFolder + "/";
    path += file;
    // Margins that leave no room do not fail here, since Save then writes a single transparent
    // pixel. A size above the picture limit or a file that cannot be written does.
    if (!Save(path))
    {
        // The page would show a broken picture: the publisher says so.
        m_strPublishError = wxString::Format(_("Unable to write the picture of %s: %s"), m_strID, path);
        return false;
    }
    return true;
}
