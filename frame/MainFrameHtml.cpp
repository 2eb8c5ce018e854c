// The main window's custom HTML editors: the "Object HTML" dialog of one
// object and the "Page HTML" dialog of a page, both parented to the window.
#include "frame/MainFrame.h"

#include "core/ModalDialog.h"
#include "dialogs/ObjectHtmlDlg.h"
#include "dialogs/PageHtmlDlg.h"

// The separate strings are packed into one SObjectHtml for the overload below. They are written
// back only after OK, so a cancelled dialog leaves the caller's four texts untouched; html goes in
// but never comes back.
bool CMainFrame::EditObjectHtml(const wxString& html, wxString& beforeTag, wxString& insideTag, wxString& afterTag,
                                wxString& customStyle, bool restricted)
{
    CHtmlPreview::SObjectHtml texts;
    texts.m_strObjectHtml = html;
    texts.m_strBeforeTag = beforeTag;
    texts.m_strInsideTag = insideTag;
    texts.m_strAfterTag = afterTag;
    texts.m_strCustomStyle = customStyle;
    texts.m_bBeforeAfterOnly = restricted;
    if (!EditObjectHtml(texts))
        return false;
    beforeTag = texts.m_strBeforeTag;
    insideTag = texts.m_strInsideTag;
    afterTag = texts.m_strAfterTag;
    customStyle = texts.m_strCustomStyle;
    return true;
}

bool CMainFrame::EditObjectHtml(CHtmlPreview::SObjectHtml& html)
{
    CObjectHtmlDlg dialog(this, html, 10145, _("Object HTML"));
    dialog.UpdateHtml();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // The controls' contents are moved into m_Html first; copied before this, html would miss what
    // was last typed.
    dialog.TransferDataFromWindow();
    html = dialog.m_Html;
    return true;
}

bool CMainFrame::EditPageHtml(const wxString& generated, wxArrayString& texts, int initialInsertionPoint)
{
    CPageHtmlDlg dialog(this, 10145, _("Page HTML"));
    dialog.m_strPageHtml = generated;
    dialog.m_arrTexts = texts;
    dialog.m_nSelectedTab = initialInsertionPoint;
    // The fields are filled before this call, which is made by hand ahead of the modal loop. The
    // generated page is passed in only; texts alone is returned, and only after OK.
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.TransferDataFromWindow();
    texts = dialog.m_arrTexts;
    return true;
}
