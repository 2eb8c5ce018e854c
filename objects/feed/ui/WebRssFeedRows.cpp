// CWebRssFeed: the property inspector (its rows, the "Logo Image" row that
// shows only for a custom icon, how a changed row reaches the object) and
// the headlines dialog from the canvas. Rows keep their translated labels;
// their names are fixed ("rss.Title"), so that they are found in every
// interface language and never clash with the common rows.
#include "objects/feed/WebRssFeed.h"

#include "controls/FilePropertyEx.h"
#include "core/CharsetTables.h"
#include "core/DialogHelpers.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/feed/FeedWriter.h"
#include "objects/feed/ui/RssFeedItemsDlg.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// The "Size" row after the icon changed the object's size.
void ShowSize(wxPGProperty* property, const wxSize& size)
{
    wxPropertyGrid* grid = property ? property->GetGrid() : nullptr;
    if (wxPGProperty* row = grid ? grid->GetPropertyByName(ObjectRows::Size) : nullptr)
        grid->SetPropertyValue(row, WXVARIANT(size));
}

long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}
} // namespace

void CWebRssFeed::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    wxPropertyGridInterface::RegisterAdditionalEditors();
    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto text = [&](const wxString& label, const char* name, const wxString& value, const wxString& helpText) {
        return help(page->Append(new wxStringProperty(label, name, value)), helpText);
    };

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "rss.Miscellaneous"));
    text(_("Description"), "rss.Description", m_strDescription, _("Phrase or sentence describing the channel."));
    text(_("Filename"), "rss.FileName", m_strFileName, _("Specifies the filename."));
    auto* headlines = new wxRssFeedItemsProperty(_("Head Lines"), "rss.HeadLines");
    headlines->m_pDoc = m_pDoc;
    headlines->m_pPageItem = m_pPageItem;
    page->Append(headlines);
    help(headlines, _("The head lines in the RSS Feed."));
    page->SetPropertyAttribute(headlines, wxPG_ATTR_HINT, _("Click the button to edit head lines"));
    headlines->m_arrHeadlines = m_arrHeadlines;
    help(page->Append(new wxBoolProperty(_("Include Date"), "rss.IncludeDate", m_bIncludeDate)),
         _("Specifies whether to include the publication date for headlines."));
    {
        wxPGChoices logos;
        logos.Add(_("Default"));
        logos.Add(wxS("16 x 16"));
        logos.Add(wxS("24 x 24"));
        logos.Add(wxS("32 x 32"));
        logos.Add(_("Custom Image"));
        help(page->Append(new wxEnumProperty(_("Logo"), "rss.Logo", logos, std::clamp(m_nLogo, 0, 4))),
             _("Specifies which logo will be displayed on the webpage."));
    }
    {
        wxPGProperty* row = page->Append(new wxFilePropertyEx(_("Logo Image"), "rss.LogoImage", m_strLogoImage));
        help(row, _("Specifies the filename of the image."));
        row->SetAttribute(wxPG_FILE_WILDCARD,
                          _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|"
                            "JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
        row->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);
    }
    text(_("Title"), "rss.Title", m_strTitle, _("Specifies the name of the RSS channel."));
    text(_("URL"), "rss.URL", m_strLink, _("Specifies the URL."));

    page->Append(new wxPropertyCategory(_("Optional Information"), "rss.Optional"));
    text(_("Category"), "rss.Category", m_strCategory, _("Specifies one or more categories that the channel belongs to."));
    {
        CCharacterSet sets;
        wxPGChoices list;
        list.Add(_("None"));
        int selected = 0;
        for (int i = 0; i < sets.GetItemCount(); ++i)
        {
            list.Add(sets.GetDescription(i));
            if (sets.GetValue(i).IsSameAs(m_strEncoding, false))
                selected = i + 1;
        }
        help(page->Append(new wxEnumProperty(_("Character Set"), "rss.CharacterSet", list, selected)),
             _("Specifies the character set of the RSS Feed."));
    }
    text(_("Copyright"), "rss.Copyright", m_strCopyright, _("Copyright notice for content in the channel."));
    text(_("Editor Email"), "rss.EditorEmail", m_strManagingEditor,
         _("Email address of the person responsible for editorial content."));
    help(page->Append(new wxFileProperty(_("Image"), "rss.Image", m_strImage)), _("Specifies the filename of the image."));
    {
        CLanguageID languages;
        wxPGChoices list;
        list.Add(_("None"));
        int selected = 0;
        for (int i = 0; i < languages.GetItemCount(); ++i)
        {
            list.Add(languages.GetLanguageName(i));
            if (languages.GetLanguageCode(i).IsSameAs(m_strLanguage, false))
                selected = i + 1;
        }
        help(page->Append(new wxEnumProperty(_("Language"), "rss.Language", list, selected)),
             _("Specifies the language the channel is written in."));
    }
    {
        wxPGProperty* row = page->Append(new wxIntProperty(_("Refresh Time"), "rss.RefreshTime", m_nTtl));
        help(row, _("Specifies the number of minutes that indicates how long a channel can be cached before "
                    "refreshing from the source."));
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, 0);
        row->SetAttribute(wxPG_ATTR_MAX, 9999);
    }
    text(_("Webmaster Email"), "rss.WebmasterEmail", m_strWebMaster,
         _("Email address of the person responsible for technical issues relating to channel."));
    PropertyGridCleanup(page->GetGrid());
}

void CWebRssFeed::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    if (wxPGProperty* row = grid->GetProperty("rss.LogoImage"))
        row->Hide(m_nLogo != LogoCustom, wxPG_RECURSE);
}

bool CWebRssFeed::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    const wxString shown = property->GetValueAsString(0);
    const wxString textValue = value.GetType() == "string" ? value.GetString() : shown;
    const long number = ReadInt(value);
    SetModifiedAssets(true);

    if (name == "rss.HeadLines")
    {
        if (auto* row = dynamic_cast<wxRssFeedItemsProperty*>(property))
            m_arrHeadlines = row->m_arrHeadlines;
    }
    else if (name == "rss.Description")
        m_strDescription = textValue;
    else if (name == "rss.FileName")
        m_strFileName = textValue;
    else if (name == "rss.Title")
        m_strTitle = textValue;
    else if (name == "rss.URL")
    {
        // The channel link is the site's address: it ends in "/".
        m_strLink = NormalizeChannelLink(textValue);
        property->SetValueFromString(m_strLink);
    }
    else if (name == "rss.Logo")
    {
        m_nLogo = static_cast<int>(std::clamp<long>(number, 0, 4));
        PropertyGridCleanup(property->GetGrid());
        LoadLogos();
        ShowSize(property, m_rect.GetSize());
        wxPGPropertyFixFocus(property);
    }
    else if (name == "rss.LogoImage")
    {
        m_strLogoImage = textValue;
        m_imgCustomLogo.Destroy();
        LoadLogos();
        ShowSize(property, m_rect.GetSize());
    }
    else if (name == "rss.IncludeDate")
        m_bIncludeDate = number != 0;
    else if (name == "rss.Category")
        m_strCategory = textValue;
    else if (name == "rss.CharacterSet")
    {
        CCharacterSet sets;
        m_strEncoding = number <= 0 ? wxString() : sets.GetValue(static_cast<int>(number) - 1);
    }
    else if (name == "rss.Copyright")
        m_strCopyright = textValue;
    else if (name == "rss.EditorEmail")
        m_strManagingEditor = textValue;
    else if (name == "rss.Image")
        m_strImage = textValue;
    else if (name == "rss.Language")
    {
        CLanguageID languages;
        m_strLanguage = number <= 0 ? wxString() : languages.GetLanguageCode(static_cast<int>(number) - 1);
    }
    else if (name == "rss.RefreshTime")
        m_nTtl = static_cast<int>(std::clamp<long>(number, 0, 9999));
    else if (name == "rss.WebmasterEmail")
        m_strWebMaster = textValue;
    return true;
}

void CWebRssFeed::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    CArrayHeadLine edited = m_arrHeadlines;
    if (!CRssFeedItemsDlg::EditHeadlines(ui ? ui->GetMainWindow() : nullptr, edited, m_pDoc, m_pPageItem))
        return;
    CPageChange change(m_pDoc, m_pPageItem);
    m_arrHeadlines = edited;
    SetModifiedAssets(true);
    Invalidate();
    change.Commit(CPageChange::Refresh | CPageChange::Accepted);
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
