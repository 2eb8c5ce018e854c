// CHtmlGenerator: the object pass, the breakpoint media queries, the fixed
// page layout and the child objects of containers.
#include "html/HtmlGenerator.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LongTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/NumberFormat.h"
#include "core/StringHelpers.h"
#include "html/HtmlObject.h"
#include "model/BriselDoc.h"
#include "objects/BriselObject.h"
#include "objects/MediaQuery.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace
{
// The wrapper texts of an object that has none of its own.
const CHtmlObject::SOwnTexts kNoOwnTexts;

const wxString kWrapperPrefix = wxS("bz_");

// Appends ToSafeAttribute(name): a name of plain characters (as nearly all
// are) goes in as it is, without a copy of its own.
void AppendSafeName(CPageBuffer& out, std::wstring_view name)
{
    for (const wchar_t c : name)
    {
        if (static_cast<std::uint32_t>(c) >= 0x80 || c == '"' || c == '&' || c == '<' || c == '>')
        {
            out += ToSafeAttribute(wxString(name.data(), name.size()));
            return;
        }
    }
    for (const wchar_t c : name)
        out.Bytes().push_back(static_cast<char>(c));
}
const wxString kLightBoxPrefix = wxS("javascript:displaylightbox(");

// The objects whose GetHTMLCode is running, innermost last. A container asks
// its children for their HTML while it is being asked for its own, so this
// is the chain of containers above the object being written. Generation runs
// on the user-interface thread, one page at a time.
std::vector<CBriselObject*> s_objectsBeingWritten;

// The objects asked for their HTML while the objects of one page are
// collected, their containers' children included; null outside.
std::unordered_set<const CBriselObject*>* s_pObjectsAsked = nullptr;

// Asks an object for its page HTML. A container sees the list being written
// for the duration of the call only. With out, the HTML is appended to it as
// the page's bytes instead of being answered as characters.
class CAskForHtml
{
public:
    CAskForHtml(CBriselObject* object, std::vector<CBriselObject*>& objects, CPageBuffer* out = nullptr)
        : m_pObject(object), m_bLent(object->IsContainer())
    {
        s_objectsBeingWritten.push_back(object);
        // Only objects inside a container are looked up in the asked set:
        // one outside any container is always asked.
        if (s_pObjectsAsked && object->m_nContainerID != -1)
            s_pObjectsAsked->insert(object);
        if (m_bLent)
            object->LendGenerationList(&objects);
        if (out)
            object->WriteHTMLCode(*out, false);
        else
            m_strHtml = object->GetHTMLCode(false);
    }
    ~CAskForHtml()
    {
        if (m_bLent)
            m_pObject->LendGenerationList(nullptr);
        s_objectsBeingWritten.pop_back();
    }
    CAskForHtml(const CAskForHtml&) = delete;
    CAskForHtml& operator=(const CAskForHtml&) = delete;

    wxString m_strHtml;

private:
    CBriselObject* m_pObject;
    bool m_bLent;
};

bool IsBeingWritten(const CBriselObject* object)
{
    return std::find(s_objectsBeingWritten.begin(), s_objectsBeingWritten.end(), object) !=
           s_objectsBeingWritten.end();
}

// Whether object is a child of container. While a master page is merged its
// objects and its containers' child lists carry raised ids, but the
// children's container ids keep their own values.
bool IsChildOf(const CBriselObject* object, const CBriselObject* container)
{
    long long parent = object->m_nContainerID;
    if (parent != -1 && object->m_nObjectID >= CBriselDoc::MasterObjectIDBase &&
        parent < CBriselDoc::MasterObjectIDBase)
        parent += CBriselDoc::MasterObjectIDBase;
    return parent == container->m_nObjectID;
}

int ClampToInt(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// Server-side code that checks a captcha runs before every other object's.
bool IsCaptchaCheck(const wxString& code)
{
    return code.Contains(wxS("recaptchalib.php")) || code.Contains(wxS("'g-recaptcha-response'")) ||
           code.Contains(wxS("captcha_answer"));
}

// Head HTML is written once: a piece already contained in the collected text
// (also as part of a longer piece) is left out.
void AppendOnce(wxString& collected, const wxString& piece)
{
    if (piece.empty())
        return;
    // A page of many forms collects long validation scripts: a long piece is
    // looked for with skips instead of at every character.
    const std::wstring& text = collected.ToStdWstring();
    const std::wstring& wanted = piece.ToStdWstring();
    bool found;
    if (wanted.size() < 16 || text.size() < wanted.size())
        found = text.find(wanted) != std::wstring::npos;
    else
        found = std::search(text.begin(), text.end(),
                            std::boyer_moore_horspool_searcher(wanted.begin(), wanted.end())) != text.end();
    if (!found)
        collected += piece;
}

// A value for a double-quoted attribute: a double quote would end it.
wxString QuoteSafe(const wxString& text)
{
    if (text.find('"') == wxString::npos)
        return text;
    wxString safe = text;
    safe.Replace(wxS("\""), wxS("&quot;"));
    return safe;
}

// Whether a background image is an address rather than a local file.
bool IsAddress(const wxString& image)
{
    return IsURL(image) || image.Left(5).IsSameAs(wxS("data:"), false);
}

// The alignment declaration of a wrapper.
std::string_view AlignmentBytes(int align)
{
    switch (align)
    {
    case -1:
        return std::string_view();
    case 1:
        return "text-align:center;";
    case 2:
        return "text-align:right;";
    case 3:
        return "text-align:justify;";
    default:
        return "text-align:left;";
    }
}

wxString OpacityPiece(int opacity)
{
    if (opacity == 100)
        return wxString();
    const wxString fraction = FormatFixed(opacity / 100.0, 2);
    return wxS("opacity:") + fraction + wxS(";-moz-opacity:") + fraction + wxS(";-khtml-opacity:") + fraction +
           wxS(";filter:alpha(opacity=") + ToString(opacity) + wxS(");");
}

// "position:absolute;left:Xpx;top:Ypx;width:Wpx;height:Hpx;"
wxString PositionPiece(const wxRect& rect)
{
    return wxS("position:absolute;left:") + ToString(rect.x) + wxS("px;top:") + ToString(rect.y) +
           wxS("px;width:") + ToString(rect.width) + wxS("px;height:") + ToString(rect.height) + wxS("px;");
}

// ---- Inline-style extraction ----------------------------------------------

bool IsSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\f';
}

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

std::wstring AsciiLower(std::wstring text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

// Position of the first case-insensitive occurrence of the lower-case
// needle in text from start, or npos.
size_t FindNoCase(const std::wstring& text, const std::wstring& needle, size_t start)
{
    if (needle.empty() || text.size() < needle.size())
        return std::wstring::npos;
    for (size_t i = start; i + needle.size() <= text.size(); ++i)
    {
        size_t k = 0;
        while (k < needle.size())
        {
            wchar_t c = text[i + k];
            if (c >= L'A' && c <= L'Z')
                c = static_cast<wchar_t>(c - L'A' + L'a');
            if (c != needle[k])
                break;
            ++k;
        }
        if (k == needle.size())
            return i;
    }
    return std::wstring::npos;
}

// One attribute of a start tag, as offsets into the text.
struct SAttribute
{
    size_t m_nStart = 0;      // the white space in front of it, or its name
    size_t m_nNameStart = 0;
    size_t m_nNameEnd = 0;
    bool m_bHasValue = false;
    size_t m_nValueStart = 0; // inside the quotes
    size_t m_nValueEnd = 0;
    size_t m_nEnd = 0;        // just after the value (and its closing quote)
};

// Elements whose content is text, not markup: a "style" or "<" there is
// not an attribute or a tag.
bool HasTextContent(const std::wstring& tagName)
{
    return tagName == L"script" || tagName == L"style" || tagName == L"textarea" || tagName == L"title";
}
} // namespace

// ---- Object pass ------------------------------------------------------------

wxRect CHtmlGenerator::GetContentRect(CBriselObject* object)
{
    wxRect rect = object->GetRealRect();
    NormalizeRect(rect);
    rect.SetSize(object->GetLayoutElementSize(rect));
    return rect;
}

void CHtmlGenerator::FillSlideShowPlaceholders(wxString& html, const wxRect& rect, int fullScreenMode)
{
    if (fullScreenMode < 1 || fullScreenMode > 4)
        return;
    html.Replace(wxS("$LEFT$px"), wxS("0"));
    html.Replace(wxS("$WIDTH$px"), wxS("100%"));
    if (fullScreenMode == 4)
    {
        // Full width at its own top and height.
        html.Replace(wxS("$TOP$"), ToString(rect.y));
        html.Replace(wxS("$HEIGHT$"), ToString(rect.height));
    }
    else
    {
        html.Replace(wxS("$TOP$px"), wxS("0"));
        html.Replace(wxS("$HEIGHT$px"), wxS("100%"));
    }
}

void CHtmlGenerator::FillLayerPlaceholders(wxString& html, const wxRect& rect)
{
    html.Replace(wxS("$WIDTH$"), ToString(rect.width));
    html.Replace(wxS("$HEIGHT$"), ToString(rect.height));
    html.Replace(wxS("$LEFT$"), ToString(rect.x));
    html.Replace(wxS("$TOP$"), ToString(rect.y));
}

void CHtmlGenerator::ObjectPass(CBriselPageItem* /*item*/, std::vector<CBriselObject*>& objects,
                                const wxString& folder, CPageTexts& texts)
{
    // The sub-folders are needed by the links of the page even when it has
    // no objects (its own events load the site script).
    texts.m_strCssSubFolder = CBriselApp::GetPublishSubFolder(wxS("x.css"));
    texts.m_strJsSubFolder = CBriselApp::GetPublishSubFolder(wxS("x.js"));

    // A raised kind's wrapper stands above the page's other objects.
    auto isMenuBar = [](CBriselObject* object) { return (object->GetPageRoles() & CBriselObject::RoleRaised) != 0; };

    // A container writes its children itself: when a child's turn comes
    // after its container's, it has been asked for its HTML already, and
    // the page does not ask again (it places only objects outside any
    // container). A container inside a container is asked again: its
    // children's layout takes z-index numbers, which the page keeps as they
    // are.
    // Room for the objects' rules, so that a large page's style text is not
    // moved as it grows.
    texts.m_strObjectCss.reserve(texts.m_strObjectCss.size() + objects.size() * 256);

    std::unordered_set<const CBriselObject*> asked;
    std::unordered_set<const CBriselObject*>* const outerAsked = s_pObjectsAsked;
    if (!outerAsked)
        s_pObjectsAsked = &asked;
    struct SRestore
    {
        std::unordered_set<const CBriselObject*>* m_pOuter;
        ~SRestore() { s_pObjectsAsked = m_pOuter; }
    } restore{outerAsked};

    const size_t objectCount = objects.size();
    for (size_t at = 0; at < objectCount; ++at)
    {
        CBriselObject* object = objects[at];
        if (!object)
            continue;

        const wxRect content = GetContentRect(object);

        // An object outside any container that is of none of the kinds
        // that may be placed apart is placed by the layout: its HTML goes
        // straight into the layout's texts as bytes.
        const bool ordinary =
            object->m_nContainerID == -1 && object->m_nReserved == -1 && !object->MayBePlacedApart();
        wxString html;
        std::string_view bytes;
        if (ordinary)
        {
            CPageBuffer& block = ObjectTextBlock();
            const size_t start = block.size();
            {
                CAskForHtml ask(object, objects, &block);
            }
            bytes = std::string_view(block.Bytes().data() + start, block.size() - start);
        }
        else if (object->m_nContainerID == -1 || !s_pObjectsAsked->count(object) || object->IsContainer())
        {
            CAskForHtml ask(object, objects, nullptr);
            html.swap(ask.m_strHtml);
        }

        AppendOnce(texts.m_strHeaderHtml, object->GetHeaderHTML());
        const bool lightBox = m_pLightBoxObjectsOf == &objects
                                  ? std::binary_search(m_LightBoxObjects.begin(), m_LightBoxObjects.end(), object,
                                                       std::less<const CBriselObject*>())
                                  : object->IncludePopupScript(kLightBoxPrefix);
        if (lightBox)
            AppendOnce(texts.m_strHeaderHtml, GetLightBoxHeaderHTML(wxS("fancybox")));

        const wxString startOfPage = object->GetStartofPageHTML();
        if (startOfPage.empty())
        {
            // Nearly every object has none: nothing to look into.
        }
        else if (IsCaptchaCheck(startOfPage))
            texts.m_strStartOfPageCode.insert(0, startOfPage);
        else
            texts.m_strStartOfPageCode += startOfPage;

        // Nearly every object has none of these: nothing is appended then.
        auto append = [](wxString& collected, const wxString& piece) {
            if (!piece.empty())
                collected += piece;
        };
        append(texts.m_strEndOfPageScript, object->GetEndofPageHTML());
        append(texts.m_strBeforeStylesHtml, object->GetBeforeStylesHTML());
        append(texts.m_strDocumentReadyScript, object->GetDocumentReadyScript());
        object->AppendCSS(texts.m_strObjectCss);

        wxString colour = object->GetBkColor();
        wxString image = object->GetBkImage();

        // Placement. An object inside a container is written by its container
        // only; of the checks for objects outside the page container the first
        // that matches places the object, once.
        bool placed = false;
        if (ordinary)
        {
            // The record is filled in from the object's answers as they
            // come; the object's name lasts until the layout is written.
            CHtmlObject* laid = NewHTMLObject();
            laid->m_Rect = content;
            laid->m_bUseDIV = object->UseDIV();
            wxString customStyle = object->GetCustomStyle();
            laid->m_bVisible = object->IsVisible();
            wxString insideTag = object->GetInsideTag();
            laid->m_nHorizontalAlign = object->GetHorizontalAlign();
            laid->m_nVerticalAlign = object->GetVerticalAlign();
            laid->m_nOpacity = object->GetOpacity();
            laid->m_bIsMenuBar = isMenuBar(object);
            laid->LendName(object->m_strID);
            // Nearly every object has no colour, image, style or attributes.
            if (!colour.empty() || !image.empty() || !customStyle.empty() || !insideTag.empty())
            {
                CHtmlObject::SOwnTexts& own = OwnTextsOf(*laid);
                own.m_strBkColor.swap(colour);
                own.m_strBkImage = image;
                own.m_strCustomStyle.swap(customStyle);
                own.m_strInsideTag.swap(insideTag);
            }
            laid->m_strHTML = bytes;
            m_nRecordedLayoutBytes += LayoutBytesOf(*laid);
        }
        else if (object->m_nContainerID == -1)
        {
            switch (object->MayBePlacedApart() ? object->GetPagePlacement(m_bCenterInBrowser)
                                               : CBriselObject::PlacedByLayout)
            {
            case CBriselObject::PlacedByLayout:
                break;
            case CBriselObject::PlacedBeforeAsWritten:
                m_strOutsideHTML += html;
                placed = true;
                break;
            case CBriselObject::PlacedInOwnWrapper:
            {
                // Outside the centred page container, at the object's own
                // rectangle.
                const wxRect& own = object->m_rect;
                const wxString customStyle = object->GetCustomStyle();
                const wxString insideTag = object->GetInsideTag();
                m_strOutsideHTML += wxS("<div id=\"") + kWrapperPrefix + ToSafeAttribute(object->m_strID) +
                                    wxS("\" style=\"") + PositionPiece(own) + wxS("z-index:$Z_INDEX$;") +
                                    (object->m_bVisible ? wxString() : wxS("visibility:hidden;")) +
                                    QuoteSafe(customStyle) + wxS("\"") +
                                    (insideTag.empty() ? wxString() : wxS(" ") + insideTag) + wxS(">\r\n") + html +
                                    wxS("</div>\r\n");
                placed = true;
                break;
            }
            case CBriselObject::PlacedBeforeAtOwnRect:
                FillLayerPlaceholders(html, object->m_rect);
                m_strOutsideHTML += html + wxS("\r\n");
                placed = true;
                break;
            case CBriselObject::PlacedAfterAtOwnRect:
                FillLayerPlaceholders(html, object->m_rect);
                m_strOutsideHTML2 += html + wxS("\r\n");
                placed = true;
                break;
            }

            if (!placed && object->m_nReserved == -1)
            {
                const bool useDiv = object->UseDIV();
                const wxString customStyle = object->GetCustomStyle();
                const bool visible = object->IsVisible();
                const wxString insideTag = object->GetInsideTag();
                const int horizontalAlign = object->GetHorizontalAlign();
                const int verticalAlign = object->GetVerticalAlign();
                const int opacity = object->GetOpacity();
                AddHTMLObject(std::move(html), content, colour, image, horizontalAlign, verticalAlign, useDiv,
                              isMenuBar(object), object->m_strID, opacity, visible, customStyle,
                              insideTag);
            }
        }

        if (!folder.empty())
            CopyObjectFiles(object, folder, image);
    }
}

// ---- Breakpoint media queries ---------------------------------------------

void CHtmlGenerator::AddMediaQueries(std::vector<CBriselObject*>& objects, CPageTexts& texts)
{
    const size_t count = m_BreakPoints.GetCount();
    if (count == 0)
        return;

    // Widest first; for equal widths portrait, then landscape, then no
    // orientation. Each block is built from its own breakpoint, so two
    // breakpoints of the same width and orientation both keep their states.
    auto rank = [](int orientation) { return orientation == 0 ? 0 : orientation == 1 ? 1 : 2; };
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const CBreakPoint& first = m_BreakPoints[a];
        const CBreakPoint& second = m_BreakPoints[b];
        if (first.m_nMaxWidth != second.m_nMaxWidth)
            return first.m_nMaxWidth > second.m_nMaxWidth;
        return rank(first.m_nOrientation) > rank(second.m_nOrientation);
    });

    const int pageWidth = m_szPage.GetWidth();
    wxString& css = texts.m_strMediaQueryCss;
    for (size_t k = 0; k < count; ++k)
    {
        CBreakPoint& current = m_BreakPoints[order[k]];
        css += wxS("@media only screen");
        if (m_bBreakpointFlag)
        {
            if (k != count - 1)
                css += wxS(" and (min-width: ") + ToString(current.m_nMaxWidth) + wxS("px)");
            if (k > 0)
            {
                const CBreakPoint& previous = m_BreakPoints[order[k - 1]];
                css += wxS(" and (max-width: ") + ToString(ClampToInt(previous.m_nMaxWidth - 1LL)) + wxS("px)");
            }
            else if (pageWidth > current.m_nMaxWidth)
                css += wxS(" and (max-width: ") + ToString(pageWidth - 1) + wxS("px)");
        }
        else
            css += wxS(" and (max-width: ") + ToString(current.m_nMaxWidth) + wxS("px)");

        if (current.m_nOrientation == CBreakPoint::OrientationPortrait)
            css += wxS(" and (orientation: portrait)");
        else if (current.m_nOrientation == CBreakPoint::OrientationLandscape)
            css += wxS(" and (orientation: landscape)");
        css += wxS("\r\n{\r\n");

        // A breakpoint without a size of its own keeps the page's.
        const int width = current.m_nPageWidth != 0 ? current.m_nPageWidth : pageWidth;
        const int height = current.m_nPageHeight != 0 ? current.m_nPageHeight : m_szPage.GetHeight();
        if (m_bCenterInBrowser || m_bCenterVertically || m_bUseContainer)
        {
            css += wxS("div#container\r\n{\r\n   width: ") + ToString(width) + wxS("px;\r\n");
            if (m_bCenterVertically || m_bUseContainer)
                css += wxS("   height: ") + ToString(height) + wxS("px;\r\n");
            css += wxS("}\r\n");
        }
        // The page's gradient runs over the layout's own width (or height),
        // as the canvas draws it in that layout.
        const bool across = m_nGradientStyle == 0;
        if (HasGradientBackground() && (across ? width != pageWidth : height != m_szPage.GetHeight()))
        {
            const int length = std::max(1, across ? width : height);
            css += wxS("body\r\n{\r\n   background-size: ") +
                   (across ? ToString(length) + wxS("px 1px") : wxS("1px ") + ToString(length) + wxS("px")) +
                   wxS(";\r\n}\r\n");
        }
        css += ContentBackgroundInLayout(order[k]);

        for (CBriselObject* object : objects)
            if (object)
                AddObjectToMediaQuery(object, current, css);

        css += wxS("}\r\n");
    }
}

wxString CHtmlGenerator::ContentBackgroundInLayout(size_t index) const
{
    // The page's own background in its master page's content placeholder
    // runs over the page's size in this layout and starts where the page's
    // content does there, as the canvas draws the page in that layout.
    const SContentBackground& content = m_ContentBackground;
    if (content.m_strBoxID.empty() || index >= content.m_arrLayouts.size())
        return wxString();
    const SBackground& background = content.m_Background;
    const bool gradient = background.HasGradient();
    const bool across = background.m_nGradientStyle == 0;
    // A picture placed otherwise than from the left and top keeps its place.
    const bool placed = gradient || (background.m_nMode == 1 && background.m_nHAlign == 0 &&
                                     background.m_nVAlign == 0 && background.m_strSize != wxS("cover") &&
                                     background.m_strSize != wxS("contain"));
    auto length = [&](const wxSize& size) { return std::max(1, across ? size.x : size.y); };
    // Every layout states its own values once any differs from the default
    // layout's: ranges without a lower bound overlap, and the last that
    // applies wins.
    bool sized = false;
    bool moved = false;
    for (const auto& layout : content.m_arrLayouts)
    {
        sized = sized || (gradient && length(layout.first) != length(background.m_szPage));
        moved = moved || (placed && layout.second != content.m_ptOrigin);
    }
    const wxSize& size = content.m_arrLayouts[index].first;
    const wxPoint& origin = content.m_arrLayouts[index].second;
    wxString lines;
    if (sized)
        lines += wxS("   background-size: ") +
                 (across ? ToString(length(size)) + wxS("px 1px") : wxS("1px ") + ToString(length(size)) + wxS("px")) +
                 wxS(";\r\n");
    if (moved)
        lines += wxS("   background-position: ") + ToString(origin.x) + wxS("px ") + ToString(origin.y) +
                 wxS("px;\r\n");
    if (lines.empty())
        return lines;
    return wxS("#") + EscapeCSSIdentifier(content.m_strBoxID) + wxS("\r\n{\r\n") + lines + wxS("}\r\n");
}

// ---- Fixed page layout ------------------------------------------------------

CPageBuffer& CHtmlGenerator::ObjectTextBlock(size_t room)
{
    // The text goes into the generator's current block when it fits, so
    // that no block moves once an object's bytes stand in it; else into a
    // new, larger block.
    if (m_HtmlObjectTexts.empty() ||
        m_HtmlObjectTexts.back().Bytes().capacity() - m_HtmlObjectTexts.back().size() < room)
    {
        const size_t previous = m_HtmlObjectTexts.empty() ? 0 : m_HtmlObjectTexts.back().Bytes().capacity();
        const size_t block = std::min<size_t>(std::max<size_t>(previous * 2, 64 * 1024), 4 * 1024 * 1024);
        m_HtmlObjectTexts.emplace_back();
        m_HtmlObjectTexts.back().reserve(std::max(block, room));
        m_nFirstObjectOfBlock = m_HtmlObjects.size();
    }
    return m_HtmlObjectTexts.back();
}

void CHtmlGenerator::AddHTMLObject(wxString html, const wxRect& rect, const wxString& bkColor,
                                   const wxString& bkImage, int horizontalAlign, int verticalAlign, bool useDiv,
                                   bool isMenuBar, const wxString& name, int opacity, bool visible,
                                   const wxString& customStyle, const wxString& insideTag)
{
    // No character takes more than four bytes.
    CPageBuffer& texts = ObjectTextBlock(html.length() * 4);
    const size_t start = texts.size();
    texts += html;
    const std::string_view bytes(texts.Bytes().data() + start, texts.size() - start);
    wxString colour = bkColor;
    wxString style = customStyle;
    wxString attributes = insideTag;
    CHtmlObject* laid = RecordHTMLObject(rect, colour, bkImage, horizontalAlign, verticalAlign, useDiv, isMenuBar,
                                         name, opacity, visible, style, attributes);
    laid->m_strHTML = bytes;
    m_nRecordedLayoutBytes += LayoutBytesOf(*laid);
}

CHtmlObject* CHtmlGenerator::NewHTMLObject()
{
    // An object that wrote more than its block had room for moved the
    // block: the texts of the objects before it in the block move along.
    if (!m_HtmlObjectTexts.empty())
    {
        const std::string& block = m_HtmlObjectTexts.back().Bytes();
        const std::uintptr_t now = reinterpret_cast<std::uintptr_t>(block.data());
        if (m_nBlockAddress != 0 && m_nBlockAddress != now && m_nBlockAddressFor == m_HtmlObjectTexts.size())
        {
            for (size_t i = m_nFirstObjectOfBlock; i < m_HtmlObjects.size(); ++i)
            {
                std::string_view& text = m_HtmlObjects[i]->m_strHTML;
                const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(text.data()) - m_nBlockAddress;
                text = std::string_view(block.data() + offset, text.size());
            }
        }
        m_nBlockAddress = now;
        m_nBlockAddressFor = m_HtmlObjectTexts.size();
    }
    if (m_nRecordsFree == 0)
    {
        m_nRecordBlockSize = m_nRecordBlockSize == 0 ? 16 : std::min<size_t>(m_nRecordBlockSize * 2, 1024);
        m_HtmlObjectRecords.emplace_back(new CHtmlObject[m_nRecordBlockSize]);
        m_nRecordsFree = m_nRecordBlockSize;
    }
    CHtmlObject* object = &m_HtmlObjectRecords.back()[m_nRecordBlockSize - m_nRecordsFree--];
    m_HtmlObjects.push_back(object);
    return object;
}

CHtmlObject::SOwnTexts& CHtmlGenerator::OwnTextsOf(CHtmlObject& object)
{
    if (!object.m_pOwnTexts)
    {
        m_HtmlObjectOwnTexts.push_back(std::make_unique<CHtmlObject::SOwnTexts>());
        object.m_pOwnTexts = m_HtmlObjectOwnTexts.back().get();
    }
    return *object.m_pOwnTexts;
}

CHtmlObject* CHtmlGenerator::RecordHTMLObject(const wxRect& rect, wxString& bkColor, const wxString& bkImage,
                                              int horizontalAlign, int verticalAlign, bool useDiv, bool isMenuBar,
                                              const wxString& name, int opacity, bool visible, wxString& customStyle,
                                              wxString& insideTag)
{
    CHtmlObject* object = NewHTMLObject();
    object->m_Rect = rect;
    CHtmlObject::SOwnTexts& own = OwnTextsOf(*object);
    own.m_strBkColor.swap(bkColor);
    own.m_strBkImage = bkImage;
    own.m_strCustomStyle.swap(customStyle);
    own.m_strInsideTag.swap(insideTag);
    own.m_strName = name;
    object->m_nHorizontalAlign = horizontalAlign;
    object->m_nVerticalAlign = verticalAlign;
    object->m_bUseDIV = useDiv;
    object->m_bIsMenuBar = isMenuBar;
    object->m_nOpacity = opacity;
    object->m_bVisible = visible;
    return object;
}

wxString CHtmlGenerator::RenderFixedPageLayout()
{
    AppendFixedPageLayout();
    return m_strFixedLayout;
}

void CHtmlGenerator::AppendFixedPageLayout()
{
    // What the layout already holds stays as it is; the objects are added.
    wxString layout;
    layout.swap(m_strFixedLayout);
    CPageBuffer objects;
    WriteFixedPageLayout(objects, nullptr);
    if (layout.empty())
        layout = objects.ToString();
    else
        layout += objects.ToString();
    m_strFixedLayout.swap(layout);
}

namespace
{
// Resolves the page markers in the text written to out from byte from on.
// The markers are ASCII and rare: the text is searched first and only
// rewritten where one stands.
constexpr std::string_view kZIndexMarker = "z-index:7777";
constexpr std::string_view kStyleSpacing = "style =";

// HoldsLayoutMarker for a text of 64 bytes or more: one look through the
// bytes for both markers.
bool HoldsLayoutMarkerInLongText(const char* text, size_t size, bool styleSpacing)
{
    static constexpr std::string_view kMarkers[] = {kZIndexMarker, kStyleSpacing};
    static const CBytesFinder s_both(kMarkers, 2);
    static const CBytesFinder s_zIndex(kMarkers, 1);
    return (styleSpacing ? s_both : s_zIndex).Find(text, size) != nullptr;
}

// Whether the size bytes at text may hold a page marker; also
// true for one that stands across two of the pieces an object is written in,
// which the pieces' own resolution then leaves.
inline bool HoldsLayoutMarker(const char* text, size_t size, bool styleSpacing)
{
    if (size >= 64)
        return HoldsLayoutMarkerInLongText(text, size, styleSpacing);
    // A short text (a wrapper's name, colour or style) is looked at a byte
    // at a time: setting up the look for all the markers costs more
    // than the look. Either marker holds a ":" or a " " at its sixth byte or
    // later, which a name nearly never holds: without one, there is none.
    const char* const end = text + size;
    if (size <= 5 || std::find_if(text + 5, end, [](char c) { return c == ':' || c == ' '; }) == end)
        return false;
    for (size_t at = 0; at + kStyleSpacing.size() <= size; ++at)
    {
        if (text[at] == 'z' && size - at >= kZIndexMarker.size() &&
            std::memcmp(text + at, kZIndexMarker.data(), kZIndexMarker.size()) == 0)
            return true;
        if (styleSpacing && text[at] == 's' && std::memcmp(text + at, kStyleSpacing.data(), kStyleSpacing.size()) == 0)
            return true;
    }
    return false;
}

// The first place in the size bytes at text where a placeholder ("$") or,
// with markers, a page marker (the style spacing too with styleSpacing)
// starts, or nullptr: one look for all of them, which nearly every text of
// a page answers with none.
const char* FindPlaceholderOrMarker(const char* text, size_t size, bool markers, bool styleSpacing)
{
    static constexpr std::string_view kLooks[] = {"$", kZIndexMarker, kStyleSpacing};
    static const CBytesFinder s_all(kLooks, 3);
    static const CBytesFinder s_zIndex(kLooks, 2);
    if (!markers)
        return static_cast<const char*>(std::memchr(text, '$', size));
    return (styleSpacing ? s_all : s_zIndex).Find(text, size);
}

// Whether the objects' texts may hold a placeholder or a page marker, told
// from one look through each of the generator's blocks of texts (which hold
// every object's text one after another) instead of one per object: the
// places where one starts are kept, and a text holds one when one starts
// inside it (one that starts there and runs on into the next text makes it
// look again, on its own). A text outside the blocks is looked through on
// its own.
class CObjectTextLooks
{
public:
    // No blocks: every text is looked through on its own.
    CObjectTextLooks(const std::vector<CPageBuffer>* blocks, bool markers, bool styleSpacing)
        : m_bMarkers(markers), m_bStyleSpacing(styleSpacing)
    {
        if (!blocks)
            return;
        m_Blocks.reserve(blocks->size());
        for (const CPageBuffer& block : *blocks)
        {
            const char* data = block.Bytes().data();
            const size_t size = block.size();
            SBlock looked{Address(data), Address(data) + size, m_Starts.size(), 0};
            for (const char* from = data;;)
            {
                const char* hit =
                    FindPlaceholderOrMarker(from, size - static_cast<size_t>(from - data), markers, styleSpacing);
                if (!hit)
                    break;
                m_Starts.push_back(Address(hit));
                from = hit + 1;
            }
            looked.m_nStartsEnd = m_Starts.size();
            m_Blocks.push_back(looked);
        }
    }

    bool MayHold(std::string_view text)
    {
        if (text.empty())
            return false;
        const std::uintptr_t begin = Address(text.data());
        const std::uintptr_t end = begin + text.size();
        // Objects come in the order their texts were written: the block of
        // the last one is tried first.
        if (m_nLast >= m_Blocks.size() || !m_Blocks[m_nLast].Holds(begin, end))
        {
            m_nLast = 0;
            while (m_nLast < m_Blocks.size() && !m_Blocks[m_nLast].Holds(begin, end))
                ++m_nLast;
            if (m_nLast == m_Blocks.size())
                return FindPlaceholderOrMarker(text.data(), text.size(), m_bMarkers, m_bStyleSpacing) != nullptr;
        }
        const SBlock& block = m_Blocks[m_nLast];
        if (block.m_nStartsBegin == block.m_nStartsEnd)
            return false;
        const auto first = m_Starts.begin() + static_cast<std::ptrdiff_t>(block.m_nStartsBegin);
        const auto last = m_Starts.begin() + static_cast<std::ptrdiff_t>(block.m_nStartsEnd);
        const auto start = std::lower_bound(first, last, begin);
        return start != last && *start < end;
    }

private:
    static std::uintptr_t Address(const char* at) { return reinterpret_cast<std::uintptr_t>(at); }

    struct SBlock
    {
        std::uintptr_t m_nBegin;
        std::uintptr_t m_nEnd;
        size_t m_nStartsBegin;
        size_t m_nStartsEnd;
        bool Holds(std::uintptr_t begin, std::uintptr_t end) const { return begin >= m_nBegin && end <= m_nEnd; }
    };
    bool m_bMarkers;
    bool m_bStyleSpacing;
    std::vector<SBlock> m_Blocks;
    std::vector<std::uintptr_t> m_Starts; // in each block's bytes, in order
    size_t m_nLast = 0;
};

// Resolves the page markers in the bytes of out from from to to; the bytes
// after them move along. Answers the number of bytes the piece now has.
size_t ResolveLayoutMarkers(std::string& out, size_t from, size_t to, const std::string& zIndex, bool styleSpacing)
{
    auto holds = [&out, from, to](std::string_view marker) {
        return to - from >= marker.size() && FindBytes(out.data() + from, to - from, marker) != nullptr;
    };
    const bool zIndexMarkers = holds(kZIndexMarker);
    const bool spacing = styleSpacing && holds(kStyleSpacing);
    if (!zIndexMarkers && !spacing)
        return to - from;
    CPageBuffer piece;
    piece.Append(std::string_view(out).substr(from, to - from));
    if (zIndexMarkers)
        piece.Replace(kZIndexMarker, zIndex);
    if (spacing)
        piece.Replace(kStyleSpacing, std::string_view("style="));
    out.replace(from, to - from, piece.Bytes());
    return piece.size();
}

// A wrapper's start tag as it is put together: short texts gather in a
// buffer on the stack and reach the page's bytes in one append, and Size
// answers where the next byte will stand in them.
//
// The tag's own texts between two of the object's texts (and before the
// first and after the last) are short and of a known most length: an
// object's text is put only where room for kReserve more bytes is left
// after it, so that the tag's own texts and numbers go in without a look at
// the room left.
class CWrapperBytes
{
public:
    // More than the tag's own texts and numbers between two of the
    // object's texts.
    static constexpr size_t kReserve = 192;

    explicit CWrapperBytes(std::string& bytes) : m_Bytes(bytes) {}
    ~CWrapperBytes() { Flush(); }

    size_t Size() const { return m_Bytes.size() + static_cast<size_t>(m_pEnd - m_Buffer); }
    void Flush()
    {
        if (m_pEnd != m_Buffer)
            m_Bytes.append(m_Buffer, static_cast<size_t>(m_pEnd - m_Buffer));
        m_pEnd = m_Buffer;
    }
    // A literal of the tag's own, copied by its size known when compiled.
    template <size_t size>
    void Put(const char (&text)[size])
    {
        constexpr size_t length = size - 1;
        static_assert(length <= kReserve, "a text of the tag's own");
        std::memcpy(m_pEnd, text, length);
        m_pEnd += length;
    }
    // A short text of the tag's own.
    void PutOwn(std::string_view text)
    {
        if (!text.empty())
            std::memcpy(m_pEnd, text.data(), text.size());
        m_pEnd += text.size();
    }
    // (Room for eleven characters is within the reserve.)
    void Number(int value) { m_pEnd = std::to_chars(m_pEnd, m_pEnd + 11, value).ptr; }
    // Puts text when it is ASCII and fits (for a name, without the
    // characters ToSafeAttribute changes); false, with nothing put, else.
    bool PutPlain(const wxString& text, bool name) { return PutPlain(std::wstring_view(text.ToStdWstring()), name); }
    bool PutPlain(std::wstring_view characters, bool name)
    {
        if (characters.size() > Room())
        {
            Flush();
            if (characters.size() > Room())
                return false;
        }
        if (name)
        {
            // The characters ToSafeAttribute keeps are the plain ones of a
            // name, narrowed as they are.
            if (NarrowPlainInAttribute(characters.data(), characters.size(), m_pEnd) != characters.size())
                return false;
            m_pEnd += characters.size();
            return true;
        }
        char* out = m_pEnd;
        for (const wchar_t c : characters)
        {
            if (static_cast<std::uint32_t>(c) >= 0x80)
                return false;
            *out++ = static_cast<char>(c);
        }
        m_pEnd = out;
        return true;
    }

private:
    // The room for an object's text, less the reserve.
    size_t Room() const { return sizeof(m_Buffer) - kReserve - static_cast<size_t>(m_pEnd - m_Buffer); }

    std::string& m_Bytes;
    char m_Buffer[512];
    char* m_pEnd = m_Buffer;
};

// The placeholders an object's text may hold, filled in this order from the
// numbers FillPlaceholders is given.
constexpr std::string_view kPlaceholders[] = {"$Z_INDEX$", "$LEFT$", "$TOP$", "$WIDTH$", "$HEIGHT$"};

// Fills the first count placeholders in the text from byte from on with
// values. The result is that of replacing every placeholder in turn, each
// over the whole text; where two placeholders share a "$" the order decides,
// and the text is replaced in turn.
void FillPlaceholders(std::string& out, size_t from, const long long* values, size_t count)
{
    struct SHit
    {
        size_t at;
        size_t which;
    };
    std::vector<SHit> hits;
    bool overlap = false;
    size_t lastEnd = 0;
    const char* data = out.data();
    const size_t size = out.size();
    for (const char* dollar = static_cast<const char*>(std::memchr(data + from, '$', size - from)); dollar;
         dollar = static_cast<const char*>(std::memchr(dollar + 1, '$', size - (dollar + 1 - data))))
    {
        const size_t at = static_cast<size_t>(dollar - data);
        for (size_t k = 0; k < count; ++k)
        {
            const std::string_view placeholder = kPlaceholders[k];
            if (size - at >= placeholder.size() && std::memcmp(dollar, placeholder.data(), placeholder.size()) == 0)
            {
                if (!hits.empty() && at < lastEnd)
                    overlap = true;
                hits.push_back({at, k});
                lastEnd = at + placeholder.size();
                break;
            }
        }
    }
    if (hits.empty())
        return;

    std::string numbers[5];
    for (size_t k = 0; k < count; ++k)
    {
        CPageBuffer number;
        number.AppendNumber(values[k]);
        numbers[k] = number.Bytes();
    }
    CPageBuffer piece;
    piece.Append(std::string_view(out).substr(from));
    out.resize(from);
    if (overlap)
    {
        for (size_t k = 0; k < count; ++k)
            piece.Replace(kPlaceholders[k], numbers[k]);
        out += piece.Bytes();
        return;
    }
    const std::string& text = piece.Bytes();
    size_t copied = 0;
    for (const SHit& hit : hits)
    {
        const size_t at = hit.at - from;
        out.append(text, copied, at - copied);
        out += numbers[hit.which];
        copied = at + kPlaceholders[hit.which].size();
    }
    out.append(text, copied, std::string::npos);
}
} // namespace

size_t CHtmlGenerator::LayoutBytesOf(const CHtmlObject& object)
{
    size_t expected = object.m_strHTML.length() + object.GetName().length() + 192;
    if (const CHtmlObject::SOwnTexts* own = object.m_pOwnTexts)
        expected += own->m_strCustomStyle.length() + own->m_strInsideTag.length() + own->m_strBkColor.length() +
                    own->m_strBkImage.length() * 3;
    return expected;
}

size_t CHtmlGenerator::EstimateFixedLayoutBytes() const
{
    // The records' part was summed as they were made: no second walk over
    // every record and name.
    return m_strFixedLayout.length() + m_nRecordedLayoutBytes;
}

void CHtmlGenerator::WriteFixedPageLayout(CPageBuffer& out, const SLayoutMarkers* markers,
                                          std::vector<CPageTexts::SLayoutPiece>* pieces)
{
    using namespace std::string_view_literals;
    std::string& bytes = out.Bytes();

    const bool stylesExtracted = (m_BreakPoints.GetCount() > 0 && !m_bKeepInlineStyles) || m_bOptimizeInlineStyles;
    wxString styleSheetToPage;
    if (m_bExternalStyleSheet && stylesExtracted)
    {
        const wxString cssSubFolder = CBriselApp::GetPublishSubFolder(wxS("x.css"));
        wxArrayString parts = wxSplit(cssSubFolder, '/', 0);
        for (const wxString& part : parts)
            if (!part.empty() && part != wxS("."))
                styleSheetToPage += wxS("../");
    }

    // The page document has made the estimate already when it writes the
    // layout; it only sizes the buffer.
    const size_t estimate = m_nFixedLayoutEstimate ? m_nFixedLayoutEstimate : EstimateFixedLayoutBytes();
    const size_t expected = bytes.size() + estimate;
    m_nFixedLayoutEstimate = 0;
    bytes.reserve(expected + expected / 8);

    if (pieces)
    {
        // An object is one or two pieces, and the bytes after the last one.
        pieces->clear();
        pieces->reserve(2 * m_HtmlObjects.size() + 2);
    }
    // The bytes of out from here on that the pieces do not list yet.
    size_t unlisted = bytes.size();
    const size_t layoutStart = bytes.size();
    out += m_strFixedLayout;
    m_strFixedLayout.clear();
    if (markers)
        ResolveLayoutMarkers(bytes, layoutStart, bytes.size(), markers->m_ZIndex, markers->m_bStyleSpacing);

    // What ends an object is written with what starts the next one (in the
    // same append when that is a wrapper's start tag).
    auto objectEnd = [this](const CHtmlObject& object) {
        if (object.m_bUseDIV)
            return m_bFormatHTML ? "\r\n</div>\r\n"sv : "</div>\r\n"sv;
        return "\r\n"sv;
    };
    std::string_view closing;
    // The length from which an object's text that needs no change stays
    // where it is.
    constexpr size_t kCopiedText = 512;
    // Only an object whose text stays where it is (for the final
    // conversions to join in) needs to know it before its text is copied.
    CObjectTextLooks looks(pieces ? &m_HtmlObjectTexts : nullptr, markers != nullptr,
                           markers && markers->m_bStyleSpacing);
    const size_t recordCount = m_HtmlObjects.size();
    for (size_t at = 0; at < recordCount; ++at)
    {
        CHtmlObject* const object = m_HtmlObjects[at];
        const wxRect& rect = object->m_Rect;
        // An object is written in up to three pieces, each of which has its
        // markers resolved on its own: the wrapper up to its z-index, the
        // rest of the wrapper and the object's text. The numbers written
        // here are never taken for a marker.
        size_t start = bytes.size();
        size_t prefixEnd = start;
        size_t restStart = start;
        // Where the wrapper holds the object's own texts (its name, colours,
        // style and attributes): a marker of the wrapper stands inside one of
        // them, as none can reach across the wrapper's own text around them
        // (none holds a quote, a semicolon or a bracket, and none starts
        // with the end of "bz_", of "color:" or of a quote and a blank).
        std::pair<size_t, size_t> fields[5];
        size_t fieldCount = 0;
        auto field = [&fields, &fieldCount](size_t from, size_t to) {
            if (to > from)
                fields[fieldCount++] = {from, to};
        };
        if (object->m_bUseDIV)
        {
            // The start tag is put together on the stack and written at
            // once: it is the same text for every wrapper but the numbers
            // and the object's own texts, which go in as they are where they
            // are plain ASCII (as nearly all are).
            CWrapperBytes tag(bytes);
            tag.PutOwn(closing);
            closing = std::string_view();
            start = tag.Size();
            tag.Put("<div id=\"bz_");
            const size_t nameStart = tag.Size();
            const std::wstring_view name = object->GetName();
            if (!tag.PutPlain(name, true))
            {
                tag.Flush();
                AppendSafeName(out, name);
            }
            field(nameStart, tag.Size());
            const CHtmlObject::SOwnTexts& own = object->m_pOwnTexts ? *object->m_pOwnTexts : kNoOwnTexts;
            tag.Put("\" style=\"position:absolute;left:");
            tag.Number(rect.x);
            tag.Put("px;top:");
            tag.Number(rect.y);
            tag.Put("px;width:");
            tag.Number(rect.width);
            tag.Put("px;height:");
            tag.Number(rect.height);
            tag.Put("px;");
            if (!own.m_strBkColor.empty())
            {
                tag.Put("background-color:");
                const size_t colourStart = tag.Size();
                if (!tag.PutPlain(own.m_strBkColor, false))
                {
                    tag.Flush();
                    out += own.m_strBkColor;
                }
                field(colourStart, tag.Size());
                tag.Put(";");
            }
            if (!own.m_strBkImage.empty())
            {
                tag.Put("background-image:url(");
                tag.Flush();
                const size_t imageStart = bytes.size();
                if (IsAddress(own.m_strBkImage))
                    out += CssUrlSafe(own.m_strBkImage);
                else
                {
                    const wxString subFolder = CBriselApp::GetPublishSubFolder(own.m_strBkImage);
                    out += styleSheetToPage;
                    if (!subFolder.empty())
                    {
                        out += subFolder;
                        out.Append("/"sv);
                    }
                    out += URLEncode(StripFileName(own.m_strBkImage));
                }
                field(imageStart, bytes.size());
                tag.Put(");");
            }
            if (object->m_nOpacity != 100)
            {
                tag.Flush();
                out += OpacityPiece(object->m_nOpacity);
            }
            if (!object->m_bVisible)
                tag.Put("visibility:hidden;");
            tag.PutOwn(AlignmentBytes(object->m_nHorizontalAlign));
            tag.Put("z-index:");
            prefixEnd = tag.Size();
            const long long zIndex = object->m_bIsMenuBar ? s_ZIndex + 1000LL : s_ZIndex;
            tag.Number(ClampToInt(zIndex));
            restStart = tag.Size();
            tag.Put(";");
            // A style without a double quote (nearly every one) goes in as
            // it is, without a safe copy.
            const size_t styleStart = tag.Size();
            if (own.m_strCustomStyle.empty())
            {
            }
            else if (own.m_strCustomStyle.find('"') != wxString::npos)
            {
                tag.Flush();
                out += QuoteSafe(own.m_strCustomStyle);
            }
            else if (!tag.PutPlain(own.m_strCustomStyle, false))
            {
                tag.Flush();
                out += own.m_strCustomStyle;
            }
            field(styleStart, tag.Size());
            tag.Put("\"");
            if (!own.m_strInsideTag.empty())
            {
                tag.Put(" ");
                const size_t attributesStart = tag.Size();
                if (!tag.PutPlain(own.m_strInsideTag, false))
                {
                    tag.Flush();
                    out += own.m_strInsideTag;
                }
                field(attributesStart, tag.Size());
            }
            tag.Put(">\r\n");
            tag.Flush();
        }
        else if (!closing.empty())
        {
            out.Append(closing);
            closing = std::string_view();
            start = bytes.size();
            prefixEnd = start;
            restStart = start;
        }
        const std::string_view text = object->m_strHTML;
        const bool plainText = pieces && !looks.MayHold(text);
        if (pieces && plainText)
        {
            // The object's text stays where it is; only its wrapper's own
            // texts may hold markers.
            bool wrapperMarkers = false;
            for (size_t k = 0; markers && k < fieldCount && !wrapperMarkers; ++k)
                wrapperMarkers = HoldsLayoutMarker(bytes.data() + fields[k].first, fields[k].second - fields[k].first,
                                                   markers->m_bStyleSpacing);
            if (wrapperMarkers)
            {
                const size_t restEnd = bytes.size();
                ResolveLayoutMarkers(bytes, restStart, restEnd, markers->m_ZIndex, markers->m_bStyleSpacing);
                ResolveLayoutMarkers(bytes, start, prefixEnd, markers->m_ZIndex, markers->m_bStyleSpacing);
            }
            if (text.size() < kCopiedText)
            {
                // A short text (a picture's) costs the final conversions
                // less as part of the bytes around it than as a text of
                // its own to join in.
                out.Append(text);
            }
            else
            {
                if (bytes.size() > unlisted)
                    pieces->push_back({nullptr, unlisted, bytes.size() - unlisted});
                pieces->push_back({text.data(), 0, text.size()});
                unlisted = bytes.size();
            }
            closing = objectEnd(*object);
            ++s_ZIndex;
            continue;
        }

        size_t bodyStart = bytes.size();
        out.Append(text);

        // The markers of the page first, then the numbers of this object.
        // Most objects hold no marker at all: one look through all of the
        // object's bytes tells.
        if (markers && HoldsLayoutMarker(bytes.data() + start, bytes.size() - start, markers->m_bStyleSpacing))
        {
            // From the last piece to the first, so that the earlier ones
            // stay where they are.
            ResolveLayoutMarkers(bytes, bodyStart, bytes.size(), markers->m_ZIndex, markers->m_bStyleSpacing);
            if (object->m_bUseDIV)
            {
                const size_t rest =
                    ResolveLayoutMarkers(bytes, restStart, bodyStart, markers->m_ZIndex, markers->m_bStyleSpacing);
                const size_t prefix =
                    ResolveLayoutMarkers(bytes, start, prefixEnd, markers->m_ZIndex, markers->m_bStyleSpacing);
                bodyStart = start + prefix + (restStart - prefixEnd) + rest;
            }
        }
        if (object->m_strHTML.find('$') != std::string_view::npos)
        {
            const long long values[] = {s_ZIndex, rect.x, rect.y, rect.width, rect.height};
            FillPlaceholders(bytes, bodyStart, values, object->m_bUseDIV ? 1 : 5);
        }

        closing = objectEnd(*object);
        ++s_ZIndex;
    }
    out.Append(closing);
    if (pieces && bytes.size() > unlisted)
        pieces->push_back({nullptr, unlisted, bytes.size() - unlisted});
}

// ---- Child objects of containers ------------------------------------------

wxString CHtmlGenerator::GetHTML(CBriselPageItem* /*item*/, std::vector<CBriselObject*>& objects,
                                 const wxPoint& origin, bool allObjects)
{
    // The container whose children these are, when a generator asked it for
    // its HTML; an object that belongs to another container is written by
    // that one only.
    CBriselObject* caller = s_objectsBeingWritten.empty() ? nullptr : s_objectsBeingWritten.back();
    CBriselObject* container = caller && caller->IsContainer() ? caller : nullptr;

    std::set<CBriselObject*> written;
    for (CBriselObject* object : objects)
    {
        if (!object)
            continue;
        // A container that names itself (or a container around it) as its
        // child, or names a child twice, would write it without end or twice.
        if (IsBeingWritten(object) || !written.insert(object).second)
            continue;
        if (allObjects && container && !IsChildOf(object, container))
            continue;

        wxRect rect = GetContentRect(object);
        rect.x = ClampToInt(static_cast<long long>(rect.x) + origin.x);
        rect.y = ClampToInt(static_cast<long long>(rect.y) + origin.y);

        wxString html;
        {
            CAskForHtml ask(object, objects);
            html.swap(ask.m_strHtml);
        }
        wxString colour = object->GetBkColor();
        const wxString image = object->GetBkImage();
        const bool isMenuBar = (object->GetPageRoles() & CBriselObject::RoleRaised) != 0;

        if (allObjects || (object->m_nContainerID == -1 && object->m_nReserved == -1))
        {
            const bool useDiv = object->UseDIV();
            const wxString customStyle = object->GetCustomStyle();
            const wxString insideTag = object->GetInsideTag();
            const int horizontalAlign = object->GetHorizontalAlign();
            const int verticalAlign = object->GetVerticalAlign();
            const int opacity = object->GetOpacity();
            AddHTMLObject(std::move(html), rect, colour, image, horizontalAlign, verticalAlign, useDiv, isMenuBar,
                          object->m_strID, opacity, object->m_bVisible, customStyle, insideTag);
        }
    }
    // The container's generator is used for its children only: the layout is
    // handed over, not copied.
    AppendFixedPageLayout();
    wxString layout;
    layout.swap(m_strFixedLayout);
    return layout;
}

// ---- Inline styles ------------------------------------------------------------

wxString ExtractInlineStyles(const wxString& html, std::map<wxString, wxString>& styles, int& counter)
{
    const std::wstring& text = html.ToStdWstring();
    const size_t n = text.size();
    std::wstring out;
    out.reserve(n);

    // Copies the rest of the text unchanged.
    auto rest = [&](size_t from) { out.append(text, from, std::wstring::npos); };

    size_t i = 0;
    while (i < n)
    {
        const size_t open = text.find(L'<', i);
        if (open == std::wstring::npos)
        {
            rest(i);
            break;
        }
        out.append(text, i, open - i);
        i = open;

        const wchar_t next = i + 1 < n ? text[i + 1] : L'\0';
        if (next == L'!' || next == L'?' || next == L'/')
        {
            // Comments, declarations, server-side code and end tags pass as
            // they stand.
            std::wstring close = L">";
            if (text.compare(i, 4, L"<!--") == 0)
                close = L"-->";
            else if (next == L'?')
                close = L"?>";
            const size_t end = text.find(close, i + 2);
            if (end == std::wstring::npos)
            {
                rest(i);
                break;
            }
            out.append(text, i, end + close.size() - i);
            i = end + close.size();
            continue;
        }
        if (!IsAsciiLetter(next))
        {
            // A "<" in text.
            out += L'<';
            ++i;
            continue;
        }

        // A start tag: its name, then its attributes; quoted values may hold
        // ">" and anything else.
        size_t p = i + 1;
        while (p < n && !IsSpace(text[p]) && text[p] != L'>' && text[p] != L'/')
            ++p;
        const std::wstring tagName = AsciiLower(text.substr(i + 1, p - i - 1));

        std::vector<SAttribute> attributes;
        bool closed = false;
        bool selfClosing = false;
        while (p < n)
        {
            const size_t start = p;
            while (p < n && IsSpace(text[p]))
                ++p;
            if (p >= n)
                break;
            if (text[p] == L'>')
            {
                closed = true;
                break;
            }
            if (text[p] == L'/')
            {
                selfClosing = p + 1 < n && text[p + 1] == L'>';
                ++p;
                continue;
            }
            SAttribute attribute;
            attribute.m_nStart = start;
            attribute.m_nNameStart = p;
            while (p < n && !IsSpace(text[p]) && text[p] != L'=' && text[p] != L'>' && text[p] != L'/')
                ++p;
            // A name is at least one character, even a stray "=".
            if (p == attribute.m_nNameStart)
                ++p;
            attribute.m_nNameEnd = p;
            size_t q = p;
            while (q < n && IsSpace(text[q]))
                ++q;
            if (q < n && text[q] == L'=' && p > attribute.m_nNameStart && text[attribute.m_nNameStart] != L'=')
            {
                ++q;
                while (q < n && IsSpace(text[q]))
                    ++q;
                if (q < n && (text[q] == L'"' || text[q] == L'\''))
                {
                    const size_t end = text.find(text[q], q + 1);
                    if (end == std::wstring::npos)
                    {
                        p = n;
                        break;
                    }
                    attribute.m_nValueStart = q + 1;
                    attribute.m_nValueEnd = end;
                    p = end + 1;
                }
                else
                {
                    attribute.m_nValueStart = q;
                    while (q < n && !IsSpace(text[q]) && text[q] != L'>')
                        ++q;
                    attribute.m_nValueEnd = q;
                    p = q;
                }
                attribute.m_bHasValue = true;
            }
            attribute.m_nEnd = p;
            attributes.push_back(attribute);
        }
        if (!closed)
        {
            // A tag that never closes stays as it is.
            rest(i);
            break;
        }
        const size_t tagEnd = p; // the ">"

        const SAttribute* id = nullptr;
        const SAttribute* style = nullptr;
        for (const SAttribute& attribute : attributes)
        {
            const std::wstring name =
                AsciiLower(text.substr(attribute.m_nNameStart, attribute.m_nNameEnd - attribute.m_nNameStart));
            if (!id && name == L"id")
                id = &attribute;
            else if (!style && name == L"style" && attribute.m_bHasValue)
                style = &attribute;
        }
        auto value = [&](const SAttribute* attribute) {
            return FromSafeAttribute(wxString(text.substr(attribute->m_nValueStart,
                                                          attribute->m_nValueEnd - attribute->m_nValueStart)));
        };

        const wxString idValue = id && id->m_bHasValue ? value(id) : wxString();
        if (style && (!id || !idValue.empty()))
        {
            wxString key;
            std::wstring inserted;
            if (id)
                key = idValue;
            else
            {
                key = kWrapperPrefix + wxS("uid") + ToString(counter);
                inserted = (wxS(" id=\"") + key + wxS("\"")).ToStdWstring();
                if (counter < INT_MAX)
                    ++counter;
            }
            styles[key] = value(style);
            out.append(text, i, style->m_nStart - i);
            out += inserted;
            // An attribute that followed the value directly keeps a blank
            // before it, so that it does not join the tag's name.
            const wchar_t following = text[style->m_nEnd];
            if (!IsSpace(following) && following != L'>' && following != L'/')
                out += L' ';
            out.append(text, style->m_nEnd, tagEnd + 1 - style->m_nEnd);
        }
        else
            out.append(text, i, tagEnd + 1 - i);
        i = tagEnd + 1;

        if (!selfClosing && HasTextContent(tagName))
        {
            const size_t end = FindNoCase(text, L"</" + tagName, i);
            if (end == std::wstring::npos)
            {
                rest(i);
                break;
            }
            out.append(text, i, end - i);
            i = end;
        }
    }
    wxString result;
    StringStorage(result).swap(out);
    return result;
}
