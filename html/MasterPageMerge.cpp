// The merge of a page into its master page while the page is generated: the
// master page's objects are written around the page, whose own objects take
// the place of the master page's content placeholder. The live objects of
// both pages are changed for the duration of the write (ids, positions, page
// item) and put back exactly as they were before the merge returns.
#include "model/BriselDoc.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/Border.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/PageHelpers.h"
#include "objects/BriselObject.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/script/WebHtml.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <vector>

namespace
{
constexpr int kMasterOffset = CBriselDoc::MasterObjectIDBase;
const wxString kPageLinkPrefix = wxS("smartlink://page");

enum
{
    OverflowExpand = 0,
    OverflowHidden = 1,
    OverflowScroll = 2
};

enum
{
    AlignLeft = 0,
    AlignCenter = 1,
    AlignRight = 2
};

int ClampToInt(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The page id a master-page reference names, or -1. The reference holds
// the link prefix and five digits after it.
int MasterPageID(const wxString& reference)
{
    if (!reference.Contains(kPageLinkPrefix) || reference.length() < kPageLinkPrefix.length() + 5)
        return -1;
    const wxString digits = reference.Mid(kPageLinkPrefix.length(), 5);
    for (wxUniChar c : digits)
    {
        if (c < '0' || c > '9')
            return -1;
    }
    long id = -1;
    return digits.ToLong(&id) ? static_cast<int>(id) : -1;
}

// The master page item's page settings name, without any check of its use.
CBriselPageItem* NamedMasterPage(CBriselDoc& doc, CBriselPageItem* item)
{
    if (!item || !item->m_Page.m_bMasterPage || item->m_Page.m_strMasterPage.empty())
        return nullptr;
    const int id = MasterPageID(item->m_Page.m_strMasterPage);
    return id < 0 ? nullptr : doc.FindPageID(id);
}

// The placeholder needs a div of its own around the content when anything
// of it shows or clips; breakpoint layouts place the content by the same rule.
bool NeedsWrapper(const CWebContentPlaceHolder& placeholder)
{
    return PlaceholderHasOwnBox(placeholder);
}

// Where the content goes inside a placeholder at rect: its offset and how
// much the placeholder must grow to hold it. right and bottom are the
// content's last pixel column and row.
struct SContentFit
{
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_nExtraWidth = 0;
    int m_nExtraHeight = 0;
};

SContentFit FitContent(const CWebContentPlaceHolder& placeholder, bool wrapper, const wxRect& rect, long long right,
                       long long bottom)
{
    SContentFit fit;
    // Inside a wrapper div the content keeps its own coordinates.
    long long dx = 0;
    long long dy = 0;
    if (!wrapper)
    {
        dx = rect.x;
        dy = rect.y;
    }
    const long long border = placeholder.m_nBorderWidth;
    const long long innerWidth = rect.width - 2 * border;
    const long long innerHeight = rect.height - 2 * border;
    if (right > innerWidth)
        fit.m_nExtraWidth = ClampToInt(right - innerWidth);
    else if (placeholder.m_nHorizontalAlign == AlignRight)
        dx += innerWidth - right;
    else if (placeholder.m_nHorizontalAlign == AlignCenter)
        dx += innerWidth / 2 - right / 2;
    if (bottom > innerHeight)
        fit.m_nExtraHeight = ClampToInt(bottom - innerHeight);
    fit.m_nOffsetX = ClampToInt(dx);
    fit.m_nOffsetY = ClampToInt(dy);
    return fit;
}

// A master object below the placeholder that overlaps it horizontally makes
// room for the extra height; one to its right for the extra width.
wxPoint MasterObjectShift(const wxRect& object, const wxRect& placeholder, const SContentFit& fit)
{
    const long long placeholderRight = static_cast<long long>(placeholder.x) + placeholder.width - 1;
    const long long placeholderBottom = static_cast<long long>(placeholder.y) + placeholder.height - 1;
    long long y = object.y;
    wxPoint shift(0, 0);
    if (y >= placeholderBottom && static_cast<long long>(object.x) + object.width - 1 >= placeholder.x &&
        placeholderRight >= object.x)
    {
        shift.y = fit.m_nExtraHeight;
        y += fit.m_nExtraHeight;
    }
    if (object.x >= placeholderRight && y >= placeholder.y)
        shift.x = fit.m_nExtraWidth;
    return shift;
}

void Shift(wxRect& rect, const wxPoint& by)
{
    rect.x = ClampToInt(static_cast<long long>(rect.x) + by.x);
    rect.y = ClampToInt(static_cast<long long>(rect.y) + by.y);
}

// Every id an object carries: its own, its container's list of children
// and, for tab panels, each panel's list.
void RaiseIds(CBriselObject* object, int by)
{
    object->m_nObjectID += by;
    object->ShiftHeldIDs(by);
}

// A value for a double-quoted style attribute: a double quote would end it.
wxString QuoteSafe(const wxString& text)
{
    wxString safe = text;
    safe.Replace(wxS("\""), wxS("&quot;"));
    return safe;
}

// Whether a background image is an address rather than a local file.
bool IsAddress(const wxString& image)
{
    return IsURL(image) || image.Left(5).IsSameAs(wxS("data:"), false);
}

// The opening tag of the div that stands for the placeholder around the
// content. The fixed page layout fills the position and z-index
// placeholders from the wrapper's rectangle. Where the page shows its own
// background (pageBackground), the page's style sheet gives the div that
// background instead of the placeholder's.
wxString WrapperOpening(const CWebContentPlaceHolder& placeholder, bool pageBackground)
{
    wxString html = placeholder.m_strBeforeTag;
    html += wxS("<div id=\"") + ToSafeAttribute(placeholder.m_strID) + wxS("\"");
    if (!placeholder.m_strInsideTag.empty())
        html += wxS(" ") + placeholder.m_strInsideTag;
    html += wxS(" style=\"position:absolute;");
    if (placeholder.m_nOverflowMode == OverflowScroll)
        html += wxS("overflow:auto;");
    else if (placeholder.m_nOverflowMode == OverflowHidden)
        html += wxS("overflow:hidden;");
    html += wxS("left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
    if (!placeholder.m_bVisible)
        html += wxS("visibility:hidden;");
    if (placeholder.m_nBorderWidth != 0)
    {
        html += wxS("border-style:") + CBorder::GetStyleName(placeholder.GetCssBorderStyle()) + wxS(";border-width:") +
                ToString(placeholder.m_nBorderWidth) + wxS("px;border-color:") +
                RGB2String(placeholder.m_colBorder) + wxS(";");
        if (placeholder.m_nBorderRadius != 0)
        {
            const wxString radius = ToString(placeholder.m_nBorderRadius);
            html += wxS("-moz-border-radius:") + radius + wxS("px;-webkit-border-radius:") + radius +
                    wxS("px;border-radius:") + radius + wxS("px;");
        }
    }
    if (placeholder.m_nFillType != FillTransparent && !pageBackground)
        html += wxS("background-color:") + RGB2String(placeholder.m_colFill) + wxS(";");
    const wxString& image = placeholder.m_strBackgroundImage;
    if (!image.empty() && !pageBackground)
    {
        html += wxS("background-image:url(");
        if (IsAddress(image))
            html += CssUrlSafe(image);
        else
        {
            const wxString subFolder = CBriselApp::GetPublishSubFolder(image);
            if (!subFolder.empty())
                html += subFolder + wxS("/");
            html += URLEncode(StripFileName(image));
        }
        html += wxS(");background-repeat:");
        static const char* const repeats[] = {"repeat", "repeat-x", "repeat-y", "no-repeat"};
        if (placeholder.m_nImageRepeat >= 0 && placeholder.m_nImageRepeat < 4)
            html += repeats[placeholder.m_nImageRepeat];
        html += wxS(";background-position:");
        static const char* const horizontal[] = {"left ", "center ", "right "};
        static const char* const vertical[] = {"top", "center", "bottom"};
        if (placeholder.m_nImageHorizontalPos >= 0 && placeholder.m_nImageHorizontalPos < 3)
            html += horizontal[placeholder.m_nImageHorizontalPos];
        if (placeholder.m_nImageVerticalPos >= 0 && placeholder.m_nImageVerticalPos < 3)
            html += vertical[placeholder.m_nImageVerticalPos];
        html += wxS(";");
        if (!placeholder.m_strBackgroundSize.empty())
            html += wxS("   background-size: ") + QuoteSafe(placeholder.m_strBackgroundSize) + wxS(";\r\n");
    }
    wxString shadow = GetBoxShadowCSS(placeholder.m_nShadowOffsetX, placeholder.m_nShadowOffsetY,
                                      placeholder.m_nShadowBlur, placeholder.m_colShadow, 255);
    shadow.Replace(wxS("\n"), wxEmptyString);
    shadow.Replace(wxS("\r"), wxEmptyString);
    shadow.Replace(wxS("   "), wxEmptyString);
    html += shadow;
    if (!placeholder.m_strCustomStyle.empty())
        html += QuoteSafe(placeholder.m_strCustomStyle);
    html += wxS("z-index:$Z_INDEX$\">");
    return html;
}

// An HTML text written where it stands in the list, without a positioned
// div of its own: the opening and the closing of the wrapper div.
class CMergeHtml : public CWebHtml
{
public:
    CMergeHtml(const wxRect& rect, const wxString& html)
    {
        m_rect = rect;
        m_nType = TypeNoDiv;
        m_strHtml = html;
    }
    void WriteHTMLCode(CPageBuffer& out, bool /*publish*/) override { out += m_strHtml; }
    bool UseDIV() override { return false; }
};

// Publishes the placeholder's background picture with the page, into the
// sub-folder of its file type, like the objects' own pictures.
class CMergeBackgroundFile : public CBriselObject
{
public:
    CMergeBackgroundFile(const wxString& file, bool modified) : CBriselObject(wxRect(0, 0, 1, 1)), m_strFile(file)
    {
        m_bAssetsModified = modified;
    }
    bool UseDIV() override { return false; }
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override
    {
        if (folder.empty() || (modifiedOnly && !m_bAssetsModified))
            return true;
        const wxString name = StripFileName(m_strFile);
        if (!IsPlainFileName(name) || !wxFileExists(m_strFile))
            return false;
        wxFileName target = wxFileName::DirName(folder);
        for (const wxString& part : wxSplit(CHtmlGenerator::PrepareImagesFolder(folder, m_strFile), '/', '\0'))
        {
            if (!part.empty())
                target.AppendDir(part);
        }
        target.SetFullName(name);
        return CopyRegularFile(m_strFile, target.GetFullPath());
    }

private:
    wxString m_strFile;
};

// What the merge changed on one object, to be put back.
struct SSavedObject
{
    CBriselObject* m_pObject;
    wxRect m_rect;
    CBriselPageItem* m_pPageItem;
};

// The merge of one page into its master page. Everything it changes on the
// objects of both pages is recorded as it is changed and put back by the
// destructor, whatever happens in between.
class CMasterMerge
{
public:
    CMasterMerge(CBriselDoc& doc, CBriselPageItem* item, CBriselPageItem* master)
        : m_doc(doc), m_item(item), m_master(master), m_nShownBreakpoint(master->m_Page.m_nCurrentBreakpoint)
    {
        // Every master object is merged at its default position.
        m_master->m_Page.SelectBreakpoint(-1);
    }

    ~CMasterMerge()
    {
        for (const SSavedObject& saved : m_arrContent)
        {
            saved.m_pObject->m_rect = saved.m_rect;
            saved.m_pObject->m_ptMergeOffset = wxPoint(0, 0);
        }
        for (auto saved = m_arrMembers.rbegin(); saved != m_arrMembers.rend(); ++saved)
        {
            saved->m_pObject->m_rect = saved->m_rect;
            saved->m_pObject->m_pPageItem = saved->m_pPageItem;
        }
        for (const SSavedObject& saved : m_arrMaster)
        {
            saved.m_pObject->m_rect = saved.m_rect;
            saved.m_pObject->m_pPageItem = saved.m_pPageItem;
            RaiseIds(saved.m_pObject, -kMasterOffset);
        }
        m_master->m_Page.SelectBreakpoint(m_nShownBreakpoint);
        m_doc.m_pMasterPageItem = nullptr;
    }

    CMasterMerge(const CMasterMerge&) = delete;
    CMasterMerge& operator=(const CMasterMerge&) = delete;

    // Builds the merged list with placeholder as the place of the content,
    // written as a box of its own around the content with wrapper; where the
    // page shows its own background (pageBackground), the box shows it.
    void BuildList(CWebContentPlaceHolder* placeholder, bool wrapper, bool pageBackground)
    {
        CBriselPage& page = m_item->m_Page;

        // The content's extent: its visible top-level objects.
        long long right = 0;
        long long bottom = 0;
        for (CBriselObject* object : page.m_arrObjects)
        {
            if (!object || object->m_nContainerID != -1 || !object->IsVisible())
                continue;
            right = std::max(right, static_cast<long long>(object->m_rect.x) + object->m_rect.width - 1);
            bottom = std::max(bottom, static_cast<long long>(object->m_rect.y) + object->m_rect.height - 1);
        }
        const wxRect placeholderRect = placeholder->m_rect;
        m_fit = FitContent(*placeholder, wrapper, placeholderRect, right, bottom);
        const SContentFit& fit = m_fit;
        const bool expand = placeholder->m_nOverflowMode == OverflowExpand;

        m_doc.m_pMasterPageItem = m_master;
        std::set<CBriselObject*> seen;
        for (CBriselObject* object : m_master->m_Page.m_arrObjects)
        {
            // A damaged list that names an object twice must not raise its
            // ids twice.
            if (!object || !seen.insert(object).second)
                continue;
            m_arrMaster.push_back({object, object->m_rect, object->m_pPageItem});
            object->m_pPageItem = m_item;
            RaiseIds(object, kMasterOffset);

            if (object == placeholder)
            {
                AddContent(*placeholder, fit, expand, wrapper, pageBackground, seen);
                continue;
            }
            if (expand)
                Move(object, MasterObjectShift(object->m_rect, placeholderRect, fit));
            m_arrMerged.push_back(object);
        }
    }

    std::vector<CBriselObject*>& Merged() { return m_arrMerged; }
    // Where the page's content stands in the placeholder, as BuildList placed it.
    const SContentFit& Fit() const { return m_fit; }

private:
    // Moves an object; a merged object's members, which its picture draws at
    // their own places, move with it (and are put back by the destructor).
    void Move(CBriselObject* object, const wxPoint& by)
    {
        Shift(object->m_rect, by);
        const std::vector<CBriselObject*>* members = object->GetMergedMembers();
        if (!members || by == wxPoint(0, 0))
            return;
        for (CBriselObject* member : *members)
        {
            if (!member)
                continue;
            m_arrMembers.push_back({member, member->m_rect, member->m_pPageItem});
            Shift(member->m_rect, by);
        }
    }

    void AddContent(CWebContentPlaceHolder& placeholder, const SContentFit& fit, bool expand, bool wrapper,
                    bool pageBackground, std::set<CBriselObject*>& seen)
    {
        if (wrapper)
        {
            wxRect rect = placeholder.m_rect;
            if (expand)
            {
                rect.width = ClampToInt(static_cast<long long>(rect.width) + fit.m_nExtraWidth);
                rect.height = ClampToInt(static_cast<long long>(rect.height) + fit.m_nExtraHeight);
            }
            // The wrapper stands for the placeholder: the breakpoint rules
            // size it by the same rule from the placeholder's states.
            rect.SetSize(placeholder.GetContentSize(rect));
            m_arrTemporary.emplace_back(new CMergeHtml(rect, WrapperOpening(placeholder, pageBackground)));
            m_arrMerged.push_back(m_arrTemporary.back().get());
        }

        m_arrMerged.push_back(&placeholder);

        const wxPoint offset(fit.m_nOffsetX, fit.m_nOffsetY);
        for (CBriselObject* object : m_item->m_Page.m_arrObjects)
        {
            if (!object || !seen.insert(object).second)
                continue;
            m_arrContent.push_back({object, object->m_rect, object->m_pPageItem});
            Move(object, offset);
            object->m_ptMergeOffset = offset;
            m_arrMerged.push_back(object);
        }

        if (wrapper)
        {
            m_arrTemporary.emplace_back(new CMergeHtml(wxRect(0, 0, 1, 1), wxS("</div>") + placeholder.m_strAfterTag));
            m_arrMerged.push_back(m_arrTemporary.back().get());
            const wxString& image = placeholder.m_strBackgroundImage;
            if (!image.empty() && !IsAddress(image) && !pageBackground)
            {
                m_arrTemporary.emplace_back(new CMergeBackgroundFile(image, placeholder.m_bAssetsModified));
                m_arrMerged.push_back(m_arrTemporary.back().get());
            }
        }
    }

    CBriselDoc& m_doc;
    CBriselPageItem* m_item;
    CBriselPageItem* m_master;
    const int m_nShownBreakpoint;
    std::vector<SSavedObject> m_arrContent;
    std::vector<SSavedObject> m_arrMaster;
    std::vector<SSavedObject> m_arrMembers; // of merged objects that moved
    std::vector<CBriselObject*> m_arrMerged;                 // owns nothing
    SContentFit m_fit;
    std::vector<std::unique_ptr<CBriselObject>> m_arrTemporary; // wrapper and background file
};

// The master page's object states join the page's breakpoints of the same
// width and orientation, and the master page's size at that width replaces
// the page's, as its default size does.
void JoinMasterBreakpoints(CBriselPage& master, CArrayBreakPoint& breakpoints)
{
    for (size_t i = 0; i < master.m_arrBreakPoints.GetCount(); ++i)
    {
        const CBreakPoint& masterBreakpoint = master.m_arrBreakPoints[i];
        for (size_t k = 0; k < breakpoints.GetCount(); ++k)
        {
            CBreakPoint& breakpoint = breakpoints[k];
            if (breakpoint.m_nMaxWidth != masterBreakpoint.m_nMaxWidth ||
                breakpoint.m_nOrientation != masterBreakpoint.m_nOrientation)
                continue;
            for (size_t s = 0; s < masterBreakpoint.m_arrStates.GetCount(); ++s)
            {
                CBreakPointState state = masterBreakpoint.m_arrStates[s];
                state.m_nID = ClampToInt(static_cast<long long>(state.m_nID) + kMasterOffset);
                breakpoint.m_arrStates.Add(state);
            }
            if (masterBreakpoint.m_nPageWidth != 0)
                breakpoint.m_nPageWidth = masterBreakpoint.m_nPageWidth;
            if (masterBreakpoint.m_nPageHeight != 0)
                breakpoint.m_nPageHeight = masterBreakpoint.m_nPageHeight;
            break;
        }
    }
}

// The generator's page-level values that the master page decides. Where the
// page shows a background of its own in the placeholder (pageBackground),
// the page around it shows the master page's background as a whole: the
// master page's colours in the page's background mode made a background
// neither page has (the page's gradient drawn in the master page's colours).
void TakeMasterPageValues(CBriselPage& master, CHtmlGenerator& generator, bool pageBackground)
{
    const int TransparentBackground = 3;
    if (master.m_nBackgroundMode != TransparentBackground)
    {
        if (pageBackground)
            generator.m_nBackgroundMode = master.m_nBackgroundMode;
        generator.m_clrBackground = master.m_colBackground;
        generator.m_strBackgroundImage = master.m_strBackgroundImage;
        generator.m_strBackgroundSize = master.m_strBackgroundSize;
        generator.m_nBackgroundRepeat = master.m_nBackgroundRepeat;
        generator.m_nBackgroundHAlign = master.m_nBackgroundHorizontalAlign;
        generator.m_nBackgroundVAlign = master.m_nBackgroundVerticalAlign;
        generator.m_clrGradient = master.m_colGradient;
        generator.m_nGradientStyle = master.m_nGradientStyle;
    }
    generator.m_nDocType = master.m_nDocType;
    generator.m_clrLink = master.m_colLink;
    generator.m_clrLinkVisited = master.m_colVisitedLink;
    generator.m_clrLinkActive = master.m_colActiveLink;
    generator.m_clrLinkHover = master.m_colHoverLink;
    generator.m_clrText = master.m_colText;
    generator.m_bCenterInBrowser = master.m_bCenterInBrowser;
    generator.m_bCenterVertically = master.m_bLayoutFlag2;
    generator.m_bUseContainer = master.m_bLayoutFlag3;
    generator.m_strCharset = master.m_strCharset;
    generator.m_nIECompatibility = master.m_nIECompatibility;
    generator.m_strLanguage = master.m_strLanguage;
    generator.m_nDirection = master.m_nTextDirection;
    generator.m_bNoImageToolbar = master.m_bImageToolbarOff;
    generator.m_strFavIcon = master.m_strFavIcon;
    generator.m_bByteOrderMark = master.m_bByteOrderMark;
    generator.m_strHeadHTML += master.m_strHeadHtml;
    generator.m_strBodyTagHTML += master.m_strBodyTagHtml;
    generator.m_strAfterBodyHTML += master.m_strAfterBodyHtml;
    generator.m_strBeforeBodyEndHTML += master.m_strBeforeBodyEndHtml;
    generator.m_strStartOfPageHTML += master.m_strStartOfPageHtml;
    generator.m_strEndOfPageHTML += master.m_strEndOfPageHtml;
    generator.m_nRobots = master.m_nRobots;
    generator.m_nRevisitAfter = master.m_nRevisitAfter;
    generator.m_strExpires = master.m_strExpires;
    generator.m_nOverflowX = master.m_nOverflowX;
    generator.m_nOverflowY = master.m_nOverflowY;
    for (size_t i = 0; i < master.m_arrEvents.GetCount(); ++i)
        generator.m_Events.Add(master.m_arrEvents[i]);
}

// The scripts the master page's objects need, added to the page's.
void TakeMasterPageScripts(CBriselPage& master, CHtmlGenerator& generator)
{
    auto add = [](bool& flag, bool master) { flag = flag || master; };
    add(generator.m_bMenuBar, master.HoldsPageRole(CBriselObject::RoleMenuBar));
    add(generator.m_bGoMenu, master.HoldsPageRole(CBriselObject::RoleGoMenu));
    add(generator.m_bPopupWindow, master.IncludePopupScript("javascript:popupwnd("));
    add(generator.m_bLightBox, master.IncludePopupScript("javascript:displaylightbox("));
    const uint64_t actions = master.GetEventActions();
    auto has = [actions](int action) { return ((actions >> action) & 1) != 0; };
    add(generator.m_bShowHide, has(CEventEx::ActionShow) || has(CEventEx::ActionHide));
    add(generator.m_bMove, has(CEventEx::ActionMove));
    add(generator.m_bSetImage, has(CEventEx::ActionSetImage));
    add(generator.m_bMediaPlay, has(CEventEx::ActionMediaPlay));
    add(generator.m_bMediaPause, has(CEventEx::ActionMediaPause));
    add(generator.m_bMediaStop, has(CEventEx::ActionMediaStop));
    add(generator.m_bSetStyle, has(CEventEx::ActionSetStyle));
    add(generator.m_bAnimate, has(CEventEx::ActionAnimate));
    add(generator.m_bRotate, has(CEventEx::ActionRotate));
    add(generator.m_bToggle, has(CEventEx::ActionToggle));
    add(generator.m_bToggleStyle, has(CEventEx::ActionToggleStyle));
    add(generator.m_bEffect, has(CEventEx::ActionShowWithEffect) || has(CEventEx::ActionHideWithEffect));
    add(generator.m_bSwfObject, master.IncludeSwfObject());
}

// The page's own background, shown in the placeholder's box from where the
// page's content starts in it (fit), in the default layout and in each of
// the generator's breakpoints (offsets: the content's place in each, as
// MoveObjectsInBreakPoints gave it).
void SetContentBackground(CBriselPage& page, CWebContentPlaceHolder& placeholder, const SContentFit& fit,
                          const std::vector<wxPoint>& offsets, CHtmlGenerator& generator)
{
    CHtmlGenerator::SContentBackground& content = generator.m_ContentBackground;
    content.m_strBoxID = placeholder.m_strID;
    // Named as an object's background picture of the page (the placeholder
    // belongs to the page while it is merged).
    content.m_strStripFile = placeholder.GetBackgroundFileName();
    CHtmlGenerator::SBackground& background = content.m_Background;
    // A picture mode without a picture shows the page colour alone.
    const int ImageBackground = 1;
    background.m_nMode = page.m_nBackgroundMode == ImageBackground && page.m_strBackgroundImage.empty()
                             ? 0
                             : page.m_nBackgroundMode;
    background.m_clrBackground = page.m_colBackground;
    background.m_clrGradient = page.m_colGradient;
    background.m_nGradientStyle = page.m_nGradientStyle;
    background.m_strImage = page.m_strBackgroundImage;
    background.m_strSize = page.m_strBackgroundSize;
    background.m_nRepeat = page.m_nBackgroundRepeat;
    background.m_nHAlign = page.m_nBackgroundHorizontalAlign;
    background.m_nVAlign = page.m_nBackgroundVerticalAlign;
    background.m_szPage = page.m_bAutoPageSize ? page.CalculatePageSize() : page.m_sizePage;
    content.m_ptOrigin = wxPoint(fit.m_nOffsetX, fit.m_nOffsetY);
    content.m_arrLayouts.clear();
    for (size_t b = 0; b < generator.m_BreakPoints.GetCount(); ++b)
    {
        // The page's own size in this layout, as the canvas shows the page
        // there (the merge gave the breakpoint the master page's).
        const CBreakPoint& layout = generator.m_BreakPoints[b];
        wxSize size = background.m_szPage;
        const int own = page.BreakpointAvailable(layout.m_nMaxWidth, layout.m_nOrientation);
        if (own >= 0)
        {
            const CBreakPoint& stored = page.m_arrBreakPoints[static_cast<size_t>(own)];
            if (stored.m_nPageWidth != 0)
                size.x = stored.m_nPageWidth;
            if (stored.m_nPageHeight != 0)
                size.y = stored.m_nPageHeight;
        }
        content.m_arrLayouts.emplace_back(size, b < offsets.size() ? offsets[b] : wxPoint(0, 0));
    }
}
} // namespace

CBriselPageItem* CBriselDoc::GetMasterPageItem(CBriselPageItem* item, wxString& error)
{
    error.clear();
    CBriselPageItem* master = NamedMasterPage(*this, item);
    if (!master)
        return nullptr;
    if (master == item)
    {
        error = wxString::Format(_("The page '%s' cannot be its own master page."), item->m_strName);
        return nullptr;
    }
    // A master page's own master page is not merged, but a chain of master
    // pages that comes round again is refused as a whole.
    std::set<CBriselPageItem*> chain = {item};
    for (CBriselPageItem* next = master; next; next = NamedMasterPage(*this, next))
    {
        if (!chain.insert(next).second)
        {
            error = wxString::Format(_("The master pages of '%s' name each other in a circle ('%s')."),
                                     item->m_strName, next->m_strName);
            return nullptr;
        }
    }
    return master;
}

bool CBriselDoc::ProcessMasterFrame(CBriselPageItem* item, CHtmlGenerator& generator, const wxString& path,
                                    int mode)
{
    wxString error;
    CBriselPageItem* master = GetMasterPageItem(item, error);
    if (!error.empty())
    {
        // The page is written without the master page.
        wxLogWarning("%s", error);
        return false;
    }
    if (!master || master->m_Page.m_arrObjects.empty())
        return false;
    CWebContentPlaceHolder* placeholder = nullptr;
    for (CBriselObject* object : master->m_Page.m_arrObjects)
    {
        placeholder = object ? object->GetContentPlaceHolder() : nullptr;
        if (placeholder)
            break;
    }
    if (!placeholder)
        return false;

    CBriselPage& page = item->m_Page;
    CBriselPage& masterPage = master->m_Page;
    // A page with a background of its own shows it in a box of the
    // placeholder, as the canvas shows it under the page's objects.
    const bool pageBackground = ShowsOwnBackground(page, masterPage, *placeholder);
    {
        CMasterMerge merge(*this, item, master);

        JoinMasterBreakpoints(masterPage, generator.m_BreakPoints);
        merge.BuildList(placeholder, NeedsWrapper(*placeholder) || pageBackground, pageBackground);
        std::vector<wxPoint> offsets;
        MoveObjectsInBreakPoints(placeholder, generator.m_BreakPoints, &offsets);
        if (pageBackground)
            SetContentBackground(page, *placeholder, merge.Fit(), offsets, generator);

        TakeMasterPageScripts(masterPage, generator);
        // Forms of the master page that keep their fields in browser storage
        // need the site script as much as the page's own.
        UseFormProcessorCheck(&masterPage, generator);
        generator.m_szPage = masterPage.m_sizePage;
        if (generator.m_strTheme.empty())
            generator.m_strTheme = masterPage.GetTheme();
        FilterGeneratorStyles(&page, generator, &masterPage);
        page.IncludeResource(generator.m_Resources);
        masterPage.IncludeResource(generator.m_Resources);
        TakeMasterPageValues(masterPage, generator, pageBackground);

        generator.SaveHTML(item, merge.Merged(), path, mode);
    }
    return true;
}
