// CZizUvudizaLogout: record, copy, canvas look, fitting, the form and its
// PHP.
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/ui/BoxRows.h"

#include "core/ColorHelpers.h"
#include "core/PageBuffer.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebForm.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/MembershipSettings.h"
#include "objects/membership/MembershipPageRows.h"
#include "objects/script/WebHtml.h"

#include <wx/dc.h>

#include <algorithm>

// Lets a member log out through a small form holding a submit button, a picture button or a text
// link. Serialize, Clone and SetAssetFileName all end in LoadButtonImage, so the decoded picture
// follows the stored file name; ContentSize, Draw, publishing and the markup all depend on it.
// WriteHTMLCode writes the form, and GetStartofPageHTML writes the code that answers its post;
// they meet in the form name "logoutform" and the token. ConvertToForm rebuilds the same form from
// separate objects and reuses that start-of-page code unchanged.
wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaLogout, CBriselObject);

namespace
{
const wxString kLineEnd = wxS("\r\n");
} // namespace

CZizUvudizaLogout::CZizUvudizaLogout()
{
    CommonConstruct();
}

CZizUvudizaLogout::CZizUvudizaLogout(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

void CZizUvudizaLogout::CommonConstruct()
{
    m_colText = wxColour(102, 102, 102);
    m_colFill = wxColour(238, 238, 238);
    m_colBorder = wxColour(135, 135, 135);
    m_nBorderWidth = 1;
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 8;
    m_bHideOpacityRow = true;
}

wxString CZizUvudizaLogout::GetName()
{
    return wxS("Logout");
}

int CZizUvudizaLogout::GetImageIndex()
{
    return 70;
}

int CZizUvudizaLogout::GetURLCount()
{
    return 1;
}

// The logout page is the object's one link, at index 0. Any other index reads as empty here and is
// ignored by SetURL.
wxString CZizUvudizaLogout::GetURL(int index)
{
    return index == 0 ? m_strLogoutPage : wxString();
}

void CZizUvudizaLogout::SetURL(int index, wxString& url)
{
    if (index == 0)
        m_strLogoutPage = url;
}

wxString CZizUvudizaLogout::GetURLRowName(int index)
{
    return index == 0 ? wxString(MembershipPageRows::LogoutPage) : wxString();
}

void CZizUvudizaLogout::OnEditProperties()
{
}

void CZizUvudizaLogout::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // wholeWord goes before matchCase in the helper's arguments, the other way round from this
    // method's own parameters.
    ReplaceWithOptions(m_strLoginText, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_strButton, find, replace, wholeWord, matchCase);
}

// Must run after a change to the button type or the picture's file name. Another button type or an
// empty name unloads the picture, so that an old one does not stay behind and count as loaded.
void CZizUvudizaLogout::LoadButtonImage()
{
    if (m_nButtonType == ButtonImage && !m_strButtonImage.empty())
        m_ButtonImage.LoadImage(m_strButtonImage);
    else
        m_ButtonImage.UnloadImage();
}

// The smallest size MoveTo accepts. A picture button without a loaded picture gives 0 by 0, which
// sets no lower limit; the other types are measured by their text alone, without the border.
wxSize CZizUvudizaLogout::ContentSize()
{
    if (m_nButtonType == ButtonImage)
        return m_ButtonImage.IsLoaded() ? wxSize(m_ButtonImage.m_Image.GetWidth(), m_ButtonImage.m_Image.GetHeight()) : wxSize(0, 0);
    const wxFont font = MembershipKinds::TextFont(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    return MembershipKinds::Measure(m_strButton, font);
}

void CZizUvudizaLogout::MoveTo(const wxRect& rect, CBriselView* view)
{
    const wxSize content = ContentSize();
    wxRect fitted = rect;
    // Width and height are raised separately: a 32 by 32 picture turns a request of 50 by 10 into
    // 50 by 32. A larger request is kept as it is.
    fitted.width = std::max(fitted.width, content.x);
    fitted.height = std::max(fitted.height, content.y);
    CBriselObject::MoveTo(fitted, view);
}

void CZizUvudizaLogout::Draw(wxDC* dc)
{
    if (!dc)
        return;
    dc->SetFont(MembershipKinds::TextFont(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(m_colText.IsOk() ? m_colText : *wxBLACK);
    wxRect rect = m_rect;
    if (m_nButtonType == ButtonImage)
    {
        // Without a loaded picture nothing is drawn on the canvas, although the published page
        // falls back to a submit button.
        if (m_ButtonImage.IsLoaded())
            m_ButtonImage.Draw(dc, rect);
        return;
    }
    if (m_nButtonType == ButtonSubmit)
    {
        dc->SetPen(*wxTRANSPARENT_PEN);
        // The border is made by filling the whole rectangle in the border colour and then painting
        // the inner part over it, so the order of the two fills matters.
        dc->SetBrush(wxBrush(m_colBorder.IsOk() ? m_colBorder : *wxBLACK));
        dc->DrawRectangle(rect);
        // The border is held to half the shorter side, so that the inner rectangle cannot turn
        // inside out. In a 60 by 20 object a width of 15 is cut to 10, while a width of 1 leaves
        // 58 by 18 for the fill.
        const int border = std::clamp(m_nBorderWidth, 0, std::min(rect.width, rect.height) / 2);
        rect.Deflate(border);
        dc->SetBrush(wxBrush(m_colFill.IsOk() ? m_colFill : *wxWHITE));
        dc->DrawRectangle(rect);
        dc->DrawLabel(m_strButton, rect, wxALIGN_CENTER);
        return;
    }
    dc->DrawLabel(m_strButton, rect, wxALIGN_LEFT | wxALIGN_TOP);
}

CBriselObject* CZizUvudizaLogout::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaLogout* clone = new CZizUvudizaLogout(m_rect);
    CloneBaseMembers(clone);
    clone->m_colText = m_colText;
    clone->m_colFill = m_colFill;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_strReservedImage = m_strReservedImage;
    clone->m_nButtonType = m_nButtonType;
    clone->m_strReservedText = m_strReservedText;
    clone->m_strLogoutPage = m_strLogoutPage;
    clone->m_strLoginText = m_strLoginText;
    clone->m_strButton = m_strButton;
    clone->m_strSecondImage = m_strSecondImage;
    clone->m_strButtonImage = m_strButtonImage;
    clone->m_nBorderWidth = m_nBorderWidth;
    clone->m_colBorder = m_colBorder;
    // The copy shows its picture at once.
    clone->LoadButtonImage();
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

void CZizUvudizaLogout::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Brings the border width into the range the property row uses, on top of what the base
    // clamps.
    storedgeometry::ClampEach({{m_nBorderWidth, BoxRows::BorderRange}});
}

// The order of the fields is the file format. The border width and colour come last, after the two
// pictures, and a field moved in one branch but not in the other would shift all that follows.
bool CZizUvudizaLogout::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colFill);
    if (ar.IsStoring())
        ar << m_strFontFamily << m_nFontSize << m_bBold << m_bItalic << m_bUnderline;
    else
        ar >> m_strFontFamily >> m_nFontSize >> m_bBold >> m_bItalic >> m_bUnderline;
    // Kept as stored; no file of the object's.
    if (ar.IsStoring())
        ar << m_strReservedImage;
    else
        ar >> m_strReservedImage;
    if (ar.IsStoring())
        ar << m_nButtonType << m_strReservedText << m_strLogoutPage << m_strLoginText << m_strButton;
    else
        ar >> m_nButtonType >> m_strReservedText >> m_strLogoutPage >> m_strLoginText >> m_strButton;
    // The two picture names go through the document's helper, which handles both directions,
    // instead of the plain stream operators used for the other strings.
    CBriselDoc::SerializeProjectFileName(ar, m_strSecondImage);
    CBriselDoc::SerializeProjectFileName(ar, m_strButtonImage);
    if (ar.IsStoring())
        ar << m_nBorderWidth;
    else
        ar >> m_nBorderWidth;
    SerializeColor(ar, m_colBorder);
    // Waits until the whole record is read, since both the button type and the picture's name are
    // needed.
    if (!ar.IsStoring())
        LoadButtonImage();
    return ar.IsOk();
}

// The object's files: the button picture and the picture shown to a member.
int CZizUvudizaLogout::GetAssetCount()
{
    // The same two fields in the same order are listed here and in the two methods below. An index
    // must mean the same file in all three, so a new file field has to be added to each list at
    // the same place.
    return CountFileFields({&m_strButtonImage, &m_strSecondImage});
}

wxString CZizUvudizaLogout::GetAssetFileName(int index)
{
    // An index that matches no field gives a null pointer, answered with an empty name.
    const wxString* field = FileFieldAt({&m_strButtonImage, &m_strSecondImage}, index);
    return field ? *field : wxString();
}

void CZizUvudizaLogout::SetAssetFileName(int index, wxString& file)
{
    if (wxString* field = FileFieldAt({&m_strButtonImage, &m_strSecondImage}, index))
        *field = file;
    // The name may be that of the button picture, so it is decoded again at once; otherwise the
    // size and the canvas would still follow the previous file.
    LoadButtonImage();
    m_bAssetsModified = true;
}

bool CZizUvudizaLogout::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    // A submit button or a link has no picture in its markup, so nothing is copied for it even
    // when picture names are still stored.
    if (m_nButtonType != ButtonImage)
        return true;
    if (force && !m_bAssetsModified)
        return true;
    if (!m_strSecondImage.empty())
        PublishFile(folder, m_strSecondImage);
    // A picture that does not decode is not published: the page would show
    // a broken image.
    if (!m_strButtonImage.empty() && m_ButtonImage.IsLoaded())
        PublishFile(folder, m_strButtonImage);
    return true;
}

// Off a PHP page there is no processing and the result is empty. Otherwise the block runs before
// any page text, which the redirect needs because PHP must send headers first.
wxString CZizUvudizaLogout::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    line(wxS("FormToken();"));
    // The test uses the form's name, not the button's. A link submits the form without any button
    // value and a picture button sends click coordinates, so the button's own name would not serve
    // all three types.
    line(wxS("if (MemberIsPost('logoutform'))"));
    line(wxS("{"));
    // The token is tested before MemberLogOut, and the redirect comes last, once the session has
    // been dealt with.
    line(wxS("   if (!MemberTokenValid())"));
    line(wxS("   {"));
    line(wxS("      MemberFormExpired();"));
    line(wxS("   }"));
    line(wxS("   MemberLogOut();"));
    line(wxS("   MemberRedirect(") + MembershipPageCode(GetURLFromSmartLink(m_strLogoutPage)) + wxS(");"));
    line(wxS("}"));
    line(wxS("?>"));
    return code;
}

wxString CZizUvudizaLogout::GetCSS()
{
    // The margins are taken off the object's size: a width of 120 with 10 on the left and 10 on
    // the right is written as 100px.
    const wxString width = wxString::Format(wxS("%d"), m_rect.width - m_nMarginLeft - m_nMarginRight);
    const wxString height = wxString::Format(wxS("%d"), m_rect.height - m_nMarginTop - m_nMarginBottom);
    wxString css;
    auto line = [&css](const wxString& text) { css << wxS("   ") << text << kLineEnd; };
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << kLineEnd << wxS("{") << kLineEnd;
    const wxString weight = wxS("font-weight: ") + wxString(m_bBold ? wxS("bold") : wxS("normal")) + wxS(";");
    if (m_nButtonType == ButtonSubmit)
    {
        line(wxS("background-color: ") + RGB2String(m_colFill) + wxS(";"));
        line(wxS("border-color: ") + RGB2String(m_colBorder) + wxS(";"));
        // A negative width would make the declaration invalid and the browser would drop it, so 0
        // is the least written.
        line(wxString::Format(wxS("border-width: %dpx;"), std::max(0, m_nBorderWidth)));
        line(wxS("border-style: solid;"));
        line(wxS("color: ") + RGB2String(m_colText) + wxS(";"));
        line(wxS("font-family: ") + GetFontFamilyStack(m_strFontFamily, false) + wxS(";"));
        line(weight);
        line(wxS("font-size: ") + PointToPixel(m_nFontSize) + wxS("px;"));
        if (m_bItalic)
            line(wxS("font-style: italic;"));
        if (m_bUnderline)
            line(wxS("text-decoration: underline;"));
        line(wxS("width: ") + width + wxS("px;"));
        line(wxS("height: ") + height + wxS("px;"));
    }
    else if (m_nButtonType == ButtonImage)
    {
        // A picture carries its own look, so only its size is set, which scales it to the object.
        line(wxS("width: ") + width + wxS("px;"));
        line(wxS("height: ") + height + wxS("px;"));
    }
    else if (m_nButtonType == ButtonLink)
    {
        // A link flows as text and gets no width or height, nor a fill or border.
        line(wxS("color: ") + RGB2String(m_colText) + wxS(";"));
        line(wxS("font-family: ") + GetFontFamilyStack(m_strFontFamily, true) + wxS(";"));
        line(weight);
        if (m_bItalic)
            line(wxS("font-style: italic;"));
        // Written either way, because browsers underline links unless told not to. The submit
        // button above needs the line only when underlining is wanted.
        line(m_bUnderline ? wxS("text-decoration: underline;") : wxS("text-decoration: none;"));
        line(wxS("font-size: ") + PointToPixel(m_nFontSize) + wxS("px;"));
    }
    css << GetAnimationCSS() << wxS("}") << kLineEnd << GetTransitionCSS(false);
    return css;
}

// Writes the form with the same id on whichever control is chosen, so that the rule from GetCSS
// finds it. The button text serves as the value, the alternative text or the link text, each
// escaped for its place.
void CZizUvudizaLogout::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    const wxString id = ToSafeAttribute(m_strID);
    // Off a PHP page the form is written without its PHP.
    const bool php = MembershipKinds::OnPhpPage(*this);
    wxString html;
    // On a PHP page the action is the page's own file name, worked out when the page runs, so the
    // post comes back to the start-of-page code.
    html << (php ? wxS("<form name=\"logoutform\" method=\"post\" action=\"<?php echo basename(__FILE__); ?>\">")
                 : wxS("<form name=\"logoutform\" method=\"post\">"))
         << kLineEnd;
    html << wxS("<input type=\"hidden\" name=\"form_name\" value=\"logoutform\">") << kLineEnd;
    if (php)
        html << wxS("<?php echo MemberTokenField(); ?>") << kLineEnd;
    // A picture button whose picture is missing or broken falls back to the
    // submit button: the member can still log out.
    const bool picture = m_nButtonType == ButtonImage && (IsURL(m_strButtonImage) || m_ButtonImage.IsLoaded());
    if (m_nButtonType == ButtonSubmit || (m_nButtonType == ButtonImage && !picture))
        html << wxS("<input type=\"submit\" name=\"logout\" value=\"") << ToSafeLineAttribute(m_strButton)
             << wxS("\" id=\"") << id << wxS("\">");
    else if (picture)
        html << wxS("<input type=\"image\" name=\"logout\" id=\"") << id << wxS("\" src=\"")
             << ToSafeAttribute(EncodeURL(MembershipKinds::PublishedImageSource(m_strButtonImage)))
             << wxS("\" alt=\"") << ToSafeLineAttribute(m_strButton) << wxS("\">");
    else
        html << wxS("<a id=\"") << id << wxS("\" href=\"#\" onclick=\"this.parentNode.submit();return false;\">")
             << EscapeText(m_strButton) << wxS("</a>");
    html << kLineEnd << wxS("</form>") << kLineEnd;
    out += html;
}

// Fails only when there is no page item, before anything has been added. The form goes in first
// because the button and the token need its id; the logout object itself is not removed here.
bool CZizUvudizaLogout::ConvertToForm()
{
    CBriselDoc* doc = m_pDoc;
    CBriselPageItem* item = m_pPageItem;
    if (!item)
        return false;
    const bool php = MembershipKinds::OnPhpPage(*this);
    auto add = [doc, item](CBriselObject* object) {
        object->m_pDoc = doc;
        object->m_pPageItem = item;
        if (doc)
            doc->Add(item, object);
        else
            item->m_Page.m_arrObjects.push_back(object);
    };
    wxRect outer = m_rect;
    // The form reaches four pixels past the object on each side: a 100 by 20 button sits in a 108
    // by 28 form.
    outer.Inflate(4);
    CWebForm* form = new CWebForm(outer);
    add(form);
    form->m_nBorderWidth = m_nBorderWidth;
    form->m_colBorder = m_colBorder;
    form->m_colFill = m_colFill;
    form->m_nFillType = FillSolid;
    form->m_strFormName = wxS("logoutform");
    form->m_nMethod = 0;
    form->m_strAction = CWebForm::ProcessorAction;
    form->m_strEncodingType.clear();
    // The same name and value as the hidden input in WriteHTMLCode, joined by a bar, so the reused
    // start-of-page code recognises the post.
    form->m_arrHiddenFields.Add(wxS("form_name|logoutform"));
    if (m_nContainerID >= 0)
        form->m_nContainerID = m_nContainerID;

    // A picture or link button becomes a push button of the object's size.
    CWebButton* button = new CWebButton(m_rect, CWebButton::PushButton);
    add(button);
    button->m_nBorderStyle = 3;
    button->m_nBorderWidth = m_nBorderWidth;
    button->m_colBorder = m_colBorder;
    button->m_colFill = m_colFill;
    button->m_nFillType = FillSolid;
    button->m_value = m_strButton;
    button->m_colText = m_colText;
    button->m_fieldName = wxS("logout");
    button->m_strFontFamily = m_strFontFamily;
    button->m_nFontSize = m_nFontSize;
    // The ids are read only after add has handed both objects over, and the tie is stored on both
    // sides.
    form->AddObject(button->m_nObjectID);
    button->m_nContainerID = form->m_nObjectID;

    // The visitor's token rides inside the form.
    // The objects keep the names the document gave them; the elements'
    // names are the form's.
    CWebHtml* token = new CWebHtml(wxRect(m_rect.x, m_rect.GetBottom() + 1, 1, 1));
    add(token);
    token->m_strDescription = wxS("Logout token");
    token->m_nType = CWebHtml::TypeNoDiv;
    // Off a PHP page the token object is still added, but it stays empty.
    if (php)
        token->m_strHtml = wxS("<?php echo MemberTokenField(); ?>");
    form->AddObject(token->m_nObjectID);
    token->m_nContainerID = form->m_nObjectID;

    // Measured from the form, not the button: the form ends four pixels further right, so 9 leaves
    // a gap of four pixels, and y minus 4 lines the snippet up with the form's top edge.
    MembershipKinds::AddSnippet(*this, wxRect(m_rect.GetRight() + 9, m_rect.y - 4, 100, 100),
                                                  CWebHtml::TypeStartOfPage, wxS("Logout"), GetStartofPageHTML());
    return true;
}
