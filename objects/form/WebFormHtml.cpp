// CWebForm: the published form. A positioned wrapper holds the form element
// with its hidden inputs and the children's HTML; the page head gets the
// form's validation function, the document-ready script its real-time
// validation hook and the web storage of its fields.
#include "objects/form/WebForm.h"
#include "objects/form/FormProcessor.h"

#include "core/LinkHelpers.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/Resources.h"
#include "core/StringHelpers.h"
#include "model/SiteAddresses.h"
#include "model/Border.h"
#include "model/ContainerLayout.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageObjectIndex.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/form/MailerLibrary.h"
#include "objects/form/WebButton.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <optional>

namespace
{
const wxString kLineEnd = wxS("\r\n");

bool IsKindOfName(CBriselObject* object, const wxChar* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}

// A field whose value must never be kept in the visitor's browser: a
// password box or a hidden input.
bool IsSecretField(CBriselObject* child)
{
    const wxString html = child->GetHTMLCode(true).Lower();
    return html.Contains(wxS("type=\"password\"")) || html.Contains(wxS("type=\"hidden\""));
}

// The kind of a CWebButton child (2: a push button, which has no value
// worth keeping).
int ButtonKind(CBriselObject* child)
{
    const CWebButton* button = wxDynamicCast(child, CWebButton);
    return button ? button->m_buttonKind : 0;
}
} // namespace

wxString CWebForm::GetFormName()
{
    wxString id = m_strID;
    FixID(id);
    return id.Lower();
}

// The children of form in child order, for output: each id looked up on
// the page, else every match among the objects being generated (master
// copies carry the id plus 25000), else on the master page being merged.
// While a page is generated its objects are found through the page's index,
// so a page of many forms stays quick.
static std::vector<CBriselObject*> GetChildObjects(CWebForm& form)
{
    const std::vector<int>& ids = form.m_arrChildIDs;
    CWebForm* const self = &form;
    std::vector<CBriselObject*> children;
    if (ids.empty())
        return children;
    children.reserve(ids.size());
    // Outside a generation the page is indexed for this question only.
    std::optional<CPageObjectIndex> index;
    if (!CPageObjectIndex::IsActive())
        index.emplace();
    for (int id : ids)
    {
        CBriselObject* child = form.m_pPageItem ? CPageObjectIndex::FindOnPage(form.m_pPageItem->m_Page, id) : nullptr;
        if (child)
        {
            if (child != self)
                children.push_back(child);
            continue;
        }
        bool found = false;
        if (form.m_pGenerationList)
        {
            const long long raised = static_cast<long long>(id) + CBriselDoc::MasterObjectIDBase;
            for (CBriselObject* object : *form.m_pGenerationList)
                if (object && object != self &&
                    (object->m_nObjectID == id ||
                     (object->m_nObjectID > CBriselDoc::MasterObjectIDBase && object->m_nObjectID == raised)))
                {
                    children.push_back(object);
                    found = true;
                }
        }
        if (!found && form.m_pDoc && form.m_pDoc->m_pMasterPageItem)
            if (CBriselObject* master = form.m_pDoc->GetObjectFromID(form.m_pDoc->m_pMasterPageItem, id))
                if (master != self)
                    children.push_back(master);
    }
    return children;
}

wxString CWebForm::GetChildrenValidation()
{
    wxString validation;
    for (CBriselObject* child : GetChildObjects(*this))
        validation += child->GetValidateHTML();
    return validation;
}

void CWebForm::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    if (!IsPlainForm())
        return CBriselObject::WriteHTMLCode(out, bare);
    if (m_strFormName.empty())
        m_strFormName = m_strID;
    m_strFormName = MakeSafeFormName(m_strFormName);
    if (m_bFormProcessor)
        m_strAction = ProcessorAction;

    // The processor's own action is PHP that must reach the server as written.
    const wxString action = m_strAction == ProcessorAction ? m_strAction : ToSafeAttribute(EncodeURL(m_strAction));
    const wxString nameText = wxString::Format(wxS("name=\"%s\""), ToSafeAttribute(m_strFormName));
    // Off a PHP page the processor is left out, and its action would reach
    // the browser as PHP source: the form posts to its own page instead.
    const bool lostProcessor = m_strAction == ProcessorAction && !IsOnPhpPage();
    const wxString actionText = lostProcessor ? wxString() : wxString::Format(wxS(" action=\"%s\""), action);
    const wxString methodText = wxString::Format(wxS(" method=\"%s\""), m_nMethod == 0 ? wxS("post") : wxS("get"));
    const wxString enctypeText =
        m_strEncodingType.empty() ? wxString()
                                  : wxString::Format(wxS(" enctype=\"%s\""), ToSafeAttribute(m_strEncodingType));

    const int border = m_nBorderWidth;
    wxString html;
    html << wxS("<div id=\"") << wxS("bz_") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute;");
    if (!m_bVisible)
        html << wxS("visibility:hidden;");
    html << wxS("left:$LEFT$px;") << wxS("top:$TOP$px;");
    html << wxS("width:") << (m_rect.width - 2 * border) << wxS("px;");
    html << wxS("height:") << (m_rect.height - 2 * border) << wxS("px;z-index:$Z_INDEX$;");
    if (!bare)
        html << m_strCustomStyle;
    html << wxS("\">") << kLineEnd;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<form ") << nameText << methodText << actionText << enctypeText;
    if (!m_strAcceptCharset.empty())
        html << wxS(" accept-charset=\"") << ToSafeAttribute(m_strAcceptCharset) << wxS("\"");
    if (!m_strTarget.empty())
        html << wxS(" target=\"") << ToSafeAttribute(m_strTarget) << wxS("\"");
    html << wxS(" id=\"") << ToSafeAttribute(m_strID) << wxS("\"");

    const wxString validation = GetChildrenValidation();
    wxString events = GetEventsHTML();
    if (!validation.empty())
    {
        const wxString call = wxS(" onsubmit=\"return Validate") + m_strFormName + wxS("(this)\"");
        if (events.empty())
            html << call;
        else if (!events.Contains(wxS("onsubmit")))
            html << call << wxS(" ") << events;
        else
        {
            events.Replace(wxS("onsubmit=\""),
                           wxS("onsubmit=\"if(!Validate") + m_strFormName + wxS("(this)) return false;"));
            html << wxS(" ") << events;
        }
    }
    else if (!events.empty())
        html << wxS(" ") << events;
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kLineEnd;

    if (m_bFormProcessor)
        html << wxS("<input type=\"hidden\" name=\"formid\" value=\"") << ToSafeAttribute(GetFormName()) << wxS("\">")
             << kLineEnd;
    if (!m_strUploadMaxSize.empty())
        html << wxS("<input type=\"hidden\" name=\"filesize\" value=\"") << ToSafeAttribute(m_strUploadMaxSize)
             << wxS("\">") << kLineEnd;
    // The visitor's token, which the processor asks for with every post (a
    // page without the processor's code still runs).
    if (m_bFormProcessor && IsOnPhpPage())
        html << wxS("<input type=\"hidden\" name=\"csrf_token\" value=\"<?php echo function_exists('FormToken') ? "
                    "FormToken() : ''; ?>\">")
             << kLineEnd;
    for (const wxString& field : m_arrHiddenFields)
    {
        wxString name, value;
        if (CHiddenFieldCodec::Split(field, name, value))
            html << wxString::Format(wxS("<input type=\"hidden\" name=\"%s\" value=\"%s\">"), ToSafeAttribute(name),
                                     ToSafeAttribute(value))
                 << kLineEnd;
    }

    // The children, positioned inside the border.
    std::vector<CBriselObject*> children = GetChildObjects(*this);
    if (!children.empty())
    {
        const wxPoint origin(-(m_rect.x + border), -(m_rect.y + border));
        html << GetChildrenLayoutHTML(m_pPageItem, children, origin);
    }

    html << wxS("</form>") << kLineEnd;
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    html << wxS("</div>");
    out += html;
}

wxString CWebForm::GetCSS()
{
    if (!IsPlainForm())
        return CBriselObject::GetCSS();
    wxString css;
    css << wxS("#") << EscapeCSSIdentifier(wxS("bz_") + m_strID) << kLineEnd << wxS("{") << kLineEnd;
    css << GetBackgroundHTML();
    css << wxString::Format(wxS("   border: %dpx #%02X%02X%02X %s;"), m_nBorderWidth,
                            m_colBorder.IsOk() ? m_colBorder.Red() : 0, m_colBorder.IsOk() ? m_colBorder.Green() : 0,
                            m_colBorder.IsOk() ? m_colBorder.Blue() : 0, CBorder::GetStyleName(GetBorderStyleIndex()))
        << kLineEnd;
    if (m_nBorderRadius != 0)
    {
        css << wxString::Format(wxS("   -moz-border-radius: %dpx;"), m_nBorderRadius) << kLineEnd;
        css << wxString::Format(wxS("   -webkit-border-radius: %dpx;"), m_nBorderRadius) << kLineEnd;
        css << wxString::Format(wxS("   border-radius: %dpx;"), m_nBorderRadius) << kLineEnd;
    }
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
    css << GetAnimationCSS();
    css << wxS("}") << kLineEnd;
    css << GetTransitionCSS(true);
    return css;
}

wxString CWebForm::GetHeaderHTML()
{
    const wxString validation = GetChildrenValidation();
    // The name the form is published with; the kinds built on the form
    // (layers, tabs) are not changed by publishing.
    const wxString formName = MakeSafeFormName(m_strFormName.empty() ? m_strID : m_strFormName);
    if (IsPlainForm())
        m_strFormName = formName;
    if (validation.empty())
        return wxString();
    wxString html;
    html << wxS("<script type=\"text/javascript\">") << kLineEnd << wxS("<!--") << kLineEnd;
    html << wxS("function Validate") << formName << wxS("(theForm)") << kLineEnd << wxS("{") << kLineEnd;
    html << validation;
    html << wxS("   return true;") << kLineEnd << wxS("}") << kLineEnd << wxS("//-->") << kLineEnd
         << wxS("</script>") << kLineEnd;
    return html;
}

wxString CWebForm::GetDocumentReadyScript()
{
    if (!IsPlainForm())
        return CBriselObject::GetDocumentReadyScript();
    const wxString selector = EscapeJSString(m_strID);
    auto handler = [&](const wxString& body, const wxString& closing) {
        wxString text;
        text << wxS("   $(\"#") << selector << wxS("\").submit(function(event)") << kLineEnd;
        text << wxS("   {") << kLineEnd << body << closing << kLineEnd << wxS("   });") << kLineEnd;
        return text;
    };

    const std::vector<CBriselObject*> children = GetChildObjects(*this);
    wxString script;
    for (CBriselObject* child : children)
    {
        if (child->UseRealTimeValidation())
        {
            script << handler(wxS("      var isValid = $.validate.form(this);") + kLineEnd, wxS("      return isValid;"));
            break;
        }
    }

    if (m_bWebStorage)
    {
        wxString stores;
        for (CBriselObject* child : children)
        {
            const bool button = IsKindOfName(child, wxS("CWebButton"));
            const bool combo = IsKindOfName(child, wxS("CWebCombobox"));
            const bool field = button || combo || IsKindOfName(child, wxS("CWebEditbox")) ||
                               IsKindOfName(child, wxS("CWebTextArea"));
            if (!field || (button && ButtonKind(child) == 2))
                continue;
            // Passwords and hidden values never go into the visitor's storage.
            if (IsSecretField(child))
                continue;
            wxString load;
            load << wxS("   LoadValue('") << EscapeJSString(child->m_strID) << wxS("', '");
            if (m_nWebStorageType == 0)
                load << wxS("local");
            else if (m_nWebStorageType == 1)
                load << wxS("session");
            load << wxS("', ") << (button ? wxS("1") : combo ? wxS("2") : wxS("0")) << wxS(");");
            script << load << kLineEnd;
            wxString store = load;
            store.Replace(wxS("LoadValue("), wxS("   StoreValue("));
            stores << store << kLineEnd;
        }
        script << handler(stores, wxS("      return true;"));
    }
    return script;
}

bool CWebForm::IsOnPhpPage() const
{
    // Web servers hand only ".php" to PHP: a page written as ".PHP" is
    // served as text.
    return !m_pPageItem || GetWrittenExtension(m_pPageItem->m_Page) == wxS("php");
}

wxArrayString CWebForm::GetMailAddresses() const
{
    if (!IsPlainForm())
        return CBriselObject::GetMailAddresses();
    // The processor mails its recipients; a form without it hands its
    // mailto: action to the visitor's mail program.
    if (m_bFormProcessor)
        return MailAddressesIn(m_strMailTo);
    if (m_strAction.Lower().StartsWith(wxS("mailto:")))
        return MailAddressesIn(m_strAction.Mid(7).BeforeFirst('?'));
    return wxArrayString();
}

wxString CWebForm::GetPublishWarning() const
{
    if (!IsPlainForm() || !m_bFormProcessor || IsOnPhpPage())
        return CBriselObject::GetPublishWarning();
    return wxString::Format(_("The form '%s' needs a PHP page for its form processor, so it was published without "
                              "it and what visitors send through it is lost: with nothing selected on the page, "
                              "choose php in the File Extension row of the Property Inspector and publish again."),
                            m_strID);
}

wxArrayString CWebForm::GetServerWrittenFolders() const
{
    wxArrayString folders;
    if (!IsPlainForm() || !m_bFormProcessor || !IsOnPhpPage() || !m_pDoc || !m_pPageItem)
        return folders;
    const wxString page = GetSiteFolder(*m_pDoc, m_pPageItem);
    if (m_bUploadToFolder)
        folders.Add(wxString::Format(_("'%s' (the files visitors send with the form '%s')"),
                                     page + CFormProcessor::SafeFolder(m_strUploadFolder), m_strID));
    if (m_bCSV || m_nRateLimit > 0)
        folders.Add(wxString::Format(_("the folder beside the site's root folder named after it with '-form-data' "
                                       "(for 'www', 'www-form-data'), or else '%s' (what visitors send with the "
                                       "form '%s')"),
                                     page + wxS("form-data"), m_strID));
    return folders;
}

wxString CWebForm::GetMailedLinks() const
{
    if (!IsPlainForm() || !m_bFormProcessor || !m_bUploadToFolder || !IsOnPhpPage())
        return wxString();
    return _("the link of each file visitors upload");
}

bool CWebForm::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    if (!IsPlainForm())
        return CBriselObject::CopyObjectSpecificFiles(folder, force);
    // Said at every publish of the page, changed or not: the page on the
    // server has no processor until its extension changes.
    // Off a PHP page the form goes out without its processor (a warning).
    const bool phpMissing = m_bFormProcessor && !IsOnPhpPage();
    if (force && !m_bAssetsModified)
        return true;
    CopyObjectSpecificEventFiles(folder);
    GenerateBackgroundImage(folder);
    if (m_nFillType == FillImage && !m_strBackgroundImage.empty())
        PublishFile(folder, m_strBackgroundImage);
    if (m_bFormProcessor && m_nMailEngine != 0 && !phpMissing)
    {
        // The mailer library the processor loads.
        if (!CopyMailerLibrary(folder))
            wxLogWarning(_("The form '%s' sends mail, but the mailer library could not be copied beside its page: "
                           "the published form cannot send mail."),
                         m_strID);
    }
    return true;
}
