// CWebHtml: the inspector rows: the common ones, the code (shown with its
// escape sequences, so that a script's own "\n" and real line breaks both
// come back as they were), the description, the overflow and the place.
#include "objects/script/WebHtml.h"

#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/script/ui/HtmlDlg.h"
#include "objects/script/ui/HtmlProperty.h"
#include "objects/script/ui/ScriptRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

using namespace LayerRowHelpers;

void CWebHtml::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, ScriptRows::Miscellaneous);
    AddRow(page, new wxHtmlProperty(wxGetTranslation(ScriptRows::Html), ScriptRows::Html, m_strHtml),
           _("Enter your HTML code here."));
    AddRow(page,
           new wxStringProperty(wxGetTranslation(ScriptRows::Description), ScriptRows::Description,
                                m_strDescription),
           _("This is used during design time only. It can help you identify the code block you've added."));
    AddChoice(page, ScriptRows::Overflow, wxString(), Choices({wxTRANSLATE("Default"), wxTRANSLATE("Hidden"), wxTRANSLATE("Scroll"), wxTRANSLATE("Auto")}), m_nOverflow,
              _("Specifies the overflow behavior of the HTML object."));
    AddChoice(page, ScriptRows::Type, wxString(),
              Choices({wxTRANSLATE("Do not use <div>"), wxTRANSLATE("Use <div> to set position and size of the HTML"),
                       wxTRANSLATE("Start of Page"), wxTRANSLATE("Between <head></head> tags"),
                       wxTRANSLATE("Inside <body> tag"), wxTRANSLATE("After <body> tag"),
                       wxTRANSLATE("Before </body>"), wxTRANSLATE("End of page")}),
              m_nType, _("Specifies how and where the HTML code will be inserted in the page."));
}

bool CWebHtml::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (name == ScriptRows::Html)
        m_strHtml = wxHtmlProperty::CodeOf(property->GetValueAsString());
    else if (name == ScriptRows::Description)
        m_strDescription = property->GetValueAsString();
    else if (name == ScriptRows::Overflow)
        m_nOverflow = IntValue(property);
    else if (name == ScriptRows::Type)
        m_nType = IntValue(property);
    return true;
}

void CWebHtml::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    wxWindow* parent = ui ? ui->GetMainWindow() : nullptr;
    CPageChange change(m_pDoc, m_pPageItem);
    wxString html = m_strHtml;
    if (!CHtmlDlg::Edit(parent, html))
        return;
    m_strHtml = html;
    // Accepted is one change even when the code reads as before.
    change.Commit(CPageChange::Accepted);
    // The inspector's HTML row shows the new code, so that its button
    // starts from it.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}

void CWebHtml::OnEditHTML()
{
    OnEditProperties();
}
