#include "dialogs/ExtensionManager.h"

#include "app/AppSettings.h"
#include "controls/ToolBoxExtensions.h"
#include "core/ExtensionPackage.h"
#include "core/HtmlTextHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"

#include <wx/bookctrl.h>
#include <wx/busyinfo.h>
#include <wx/checkbox.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/htmllbox.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/button.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
wxString s_caFile;

// An HTML list that opens nothing of its own: no picture, frame or style
// sheet an entry names is ever loaded.
class CClosedHtmlList : public wxSimpleHtmlListBox
{
public:
    CClosedHtmlList(wxWindow* parent, wxWindowID id, const wxSize& size)
        : wxSimpleHtmlListBox(parent, id, wxDefaultPosition, size, 0, nullptr, wxBORDER_SIMPLE | wxHLB_DEFAULT_STYLE)
    {
    }
    wxHtmlOpeningStatus OnHTMLOpeningURL(wxHtmlURLType /*type*/, const wxString& /*url*/,
                                         wxString* /*redirect*/) const override
    {
        return wxHTML_BLOCK;
    }
};

wxString Escaped(const wxString& text)
{
    return HtmlEncodeTextEx(text, true);
}

wxString Entry(const wxString& title, const wxString& description, const wxString& link, const wxString& label)
{
    return wxString::Format(wxS("<font size=\"3\"><b>%s</b><br>%s<br><div align=\"right\"><a href=\"%s\">%s</a>"
                                "&nbsp;&nbsp;</div></font>"),
                            title, description, link, Escaped(label));
}

// The index named by a link the dialog wrote ("<kind>:<index>"), or -1.
long LinkIndex(const wxString& href, const wxString& kind, size_t count)
{
    wxString rest;
    long index = -1;
    if (!href.StartsWith(kind + wxS(":"), &rest) || rest.empty() || !rest.IsNumber() || !rest.ToLong(&index) ||
        index < 0 || size_t(index) >= count)
        return -1;
    return index;
}

void Fill(wxSimpleHtmlListBox* list, const wxArrayString& entries)
{
    list->Freeze();
    list->Clear();
    list->Append(entries);
    list->Thaw();
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CExtensionManager, wxPropertySheetDialog);

wxBEGIN_EVENT_TABLE(CExtensionManager, wxPropertySheetDialog)
    EVT_HTML_LINK_CLICKED(ID_INSTALLED_LIST, CExtensionManager::OnInstalledLinkClicked)
    EVT_HTML_LINK_CLICKED(ID_GALLERY_LIST, CExtensionManager::OnOnlineGalleryLinkClicked)
    EVT_BUTTON(ID_INSTALL, CExtensionManager::OnInstallClick)
    EVT_BOOKCTRL_PAGE_CHANGED(wxID_ANY, CExtensionManager::OnPageChanged)
    EVT_CHECKBOX(ID_UPDATES_ONLY, CExtensionManager::OnCheckboxClick)
wxEND_EVENT_TABLE()

CExtensionManager::CExtensionManager(wxWindow* parent, CToolBoxExtensions* toolbox, const wxString& folder,
                                     wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                                     long style)
    : m_toolbox(toolbox), m_folder(folder)
{
    Create(parent, id, caption, pos, size, style);
}

bool CExtensionManager::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS);
    SetSheetStyle(wxPROPSHEET_DEFAULT);
    if (!wxPropertySheetDialog::Create(parent, id, caption, pos, size, style, wxS("dialog")))
        return false;
    CreateButtons(wxOK);
    CreateControls();
    LayoutDialog();
    Centre(wxBOTH);
    return true;
}

void CExtensionManager::CreateControls()
{
    wxBookCtrlBase* book = GetBookCtrl();
    const wxSize listSize = ConvertDialogToPixels(wxSize(400, 250));

    wxPanel* installed = new wxPanel(book, ID_INSTALLED_PAGE, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* installedColumn = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* installedRow = new wxBoxSizer(wxHORIZONTAL);
    installedColumn->Add(installedRow, 1, wxEXPAND | wxALL, 5);
    m_installedList = new CClosedHtmlList(installed, ID_INSTALLED_LIST, listSize);
    installedRow->Add(m_installedList, 1, wxEXPAND | wxALL, 5);
    installed->SetSizer(installedColumn);
    book->AddPage(installed, _("Installed"), false);

    wxPanel* gallery = new wxPanel(book, ID_GALLERY_PAGE, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* galleryOuter = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* galleryColumn = new wxBoxSizer(wxVERTICAL);
    galleryOuter->Add(galleryColumn, 1, wxEXPAND | wxALL, 5);
    m_noServer = new wxStaticText(gallery, wxID_ANY,
                                  _("No extension server is set, so no catalogue of extensions can be fetched. "
                                    "Extensions can still be installed from a file on the \"Manual Install\" page."));
    m_noServer->Wrap(listSize.GetWidth());
    galleryColumn->Add(m_noServer, 0, wxEXPAND | wxALL, 5);
    m_galleryList = new CClosedHtmlList(gallery, ID_GALLERY_LIST, listSize);
    galleryColumn->Add(m_galleryList, 1, wxEXPAND | wxALL, 5);
    m_updatesOnlyBox = new wxCheckBox(gallery, ID_UPDATES_ONLY, _("Display updates only"));
    m_updatesOnlyBox->SetValue(false);
    galleryColumn->Add(m_updatesOnlyBox, 0, wxEXPAND | wxALL, 5);
    gallery->SetSizer(galleryOuter);
    const bool serverSet = IsServerSet();
    m_noServer->Show(!serverSet);
    m_updatesOnlyBox->Enable(serverSet);
    book->AddPage(gallery, _("Online Gallery"), false);

    wxPanel* manual = new wxPanel(book, ID_MANUAL_PAGE, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* manualOuter = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* manualColumn = new wxBoxSizer(wxVERTICAL);
    manualOuter->Add(manualColumn, 1, wxEXPAND | wxALL, 5);
    manualColumn->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    manualColumn->Add(new wxStaticText(manual, wxID_STATIC,
                                       _("Click the 'Install' button to manually install a new extension."),
                                       wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
                      0, wxEXPAND | wxALL, 5);
    manualColumn->Add(new wxButton(manual, ID_INSTALL, _("&Install...")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    manual->SetSizer(manualOuter);
    book->AddPage(manual, _("Manual Install"), false);
}

CExtensionServer CExtensionManager::Server()
{
    CExtensionServer server;
    server.host = GetAppSettings().m_strExtensionServer;
    server.caFile = s_caFile;
    return server;
}

void CExtensionManager::SetCertificateAuthority(const wxString& caFile)
{
    s_caFile = caFile;
}

bool CExtensionManager::IsServerSet() const
{
    return !ExtensionInstall::CatalogueUrl(Server()).empty();
}

wxString CExtensionManager::InstalledHint()
{
    return _("Its tool is in the toolbox's Extensions group: drag it onto the page, or choose it and draw its box.");
}

void CExtensionManager::Message(const wxString& text, const wxString& caption, long style, const wxString& more)
{
    wxMessageDialog box(this, text, caption, wxOK | style | wxCENTRE);
    // A box of a few words is too narrow for its title, which the window
    // manager would cut: the second line says what comes next and widens it.
    if (!more.empty())
        box.SetExtendedMessage(more);
    ShowModalDialog(box);
}

void CExtensionManager::ShowInstalledExtensions()
{
    m_installedFiles.clear();
    wxArrayString names;
    if (wxDir::Exists(m_folder))
    {
        wxLogNull quiet;
        wxDir dir(m_folder);
        wxString name;
        if (dir.IsOpened() && dir.GetFirst(&name, wxS("*.xmz"), wxDIR_FILES))
            do
                names.Add(name);
            while (dir.GetNext(&name));
    }
    names.Sort();
    wxArrayString entries;
    for (const wxString& name : names)
    {
        const wxString path = wxFileName(m_folder, name).GetFullPath();
        CExtensionPackage::Contents contents;
        if (!wxFileName::FileExists(path))
            continue;
        CExtensionPackage::ReadContents(path, contents);
        const wxString title = contents.hasManifest ? contents.title : name;
        entries.Add(Entry(Escaped(title + wxS(" ") + contents.version.Left(5)), Escaped(contents.description),
                          wxString::Format(wxS("uninstall:%zu"), m_installedFiles.size()), _("Uninstall")));
        m_installedFiles.push_back(name);
    }
    Fill(m_installedList, entries);
}

void CExtensionManager::ShowAvailableExtensions()
{
    m_galleryOffers.clear();
    wxArrayString entries;
    const std::vector<CExtensionOffer> offers =
        ExtensionInstall::ReadCatalogue(wxFileName(m_folder, ExtensionInstall::CatalogueName).GetFullPath());
    for (const CExtensionOffer& offer : offers)
    {
        const wxString name = ExtensionInstall::InstalledName(offer);
        if (name.empty())
            continue;
        const wxString installedPath = wxFileName(m_folder, name).GetFullPath();
        wxString label;
        if (wxFileName::FileExists(installedPath) || m_updatesOnly)
        {
            if (!ExtensionInstall::IsUpdate(ExtensionInstall::GetVersion(installedPath), offer.version))
                continue;
            label = _("Update");
        }
        else
            label = _("Install");
        entries.Add(Entry(Escaped(offer.title), Escaped(offer.description),
                          wxString::Format(wxS("offer:%zu"), m_galleryOffers.size()), label));
        m_galleryOffers.push_back(offer);
    }
    Fill(m_galleryList, entries);
}

bool CExtensionManager::DownloadXml()
{
    wxString error;
    bool ok;
    {
        wxBusyCursor cursor;
        wxBusyInfo busy(_("Downloading most recent list of extensions..."), this);
        ok = ExtensionInstall::DownloadCatalogue(Server(), m_folder, &error);
    }
    if (!ok)
        Message(wxS("Error: Extensions server returned no data.\n\n") + error, wxS("Message"), 0);
    return ok;
}

void CExtensionManager::Installed(const std::vector<wxString>& paths)
{
    if (!m_toolbox)
        return;
    for (const wxString& path : paths)
        m_toolbox->Install(path, this);
}

void CExtensionManager::InstallExtension(const wxString& path)
{
    std::vector<wxString> installed;
    wxString error;
    ExtensionInstall::Outcome outcome;
    {
        wxBusyCursor cursor;
        outcome = ExtensionInstall::InstallFile(path, m_folder, installed, &error);
    }
    switch (outcome)
    {
    case ExtensionInstall::Outcome::Installed:
        Installed(installed);
        ShowInstalledExtensions();
        ShowAvailableExtensions();
        Message(_("Succesfully installed"), _("Install Extension"), wxICON_INFORMATION, InstalledHint());
        break;
    case ExtensionInstall::Outcome::NoPackage:
        Message(_("Failed to unzip extension!"), _("Install Extension"), wxICON_INFORMATION);
        break;
    case ExtensionInstall::Outcome::UnknownType:
        Message(_("Unknown file type"), _("Install Extension"), wxICON_INFORMATION);
        break;
    case ExtensionInstall::Outcome::Failed:
        Message(_("Failed to install extension!") + wxS("\n\n") + error, _("Install Extension"), wxICON_INFORMATION);
        break;
    }
}

void CExtensionManager::OnOnlineGalleryLinkClicked(wxHtmlLinkEvent& event)
{
    const long index = LinkIndex(event.GetLinkInfo().GetHref(), wxS("offer"), m_galleryOffers.size());
    if (index < 0)
        return;
    const CExtensionOffer offer = m_galleryOffers[size_t(index)];
    std::vector<wxString> installed;
    wxString error;
    ExtensionInstall::Outcome outcome;
    {
        wxBusyCursor cursor;
        wxBusyInfo busy(_("Installing extension..."), this);
        outcome = ExtensionInstall::InstallOffer(Server(), offer, m_folder, installed, &error);
    }
    if (outcome == ExtensionInstall::Outcome::Installed)
    {
        Installed(installed);
        ShowInstalledExtensions();
        ShowAvailableExtensions();
        Message(_("Succesfully installed"), _("Install Extension"), wxICON_INFORMATION, InstalledHint());
    }
    else
        Message(_("Failed to install extension!") + wxS("\n\n") + error, _("Install Extension"), wxICON_INFORMATION);
}

void CExtensionManager::OnInstalledLinkClicked(wxHtmlLinkEvent& event)
{
    const long index = LinkIndex(event.GetLinkInfo().GetHref(), wxS("uninstall"), m_installedFiles.size());
    if (index < 0)
        return;
    wxMessageDialog ask(this, _("Are you sure you want to uninstall this extension?"), _("Uninstall Extension"),
                        wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (ShowModalDialog(ask) == wxID_NO)
        return;
    wxString removed;
    if (!ExtensionInstall::Uninstall(m_folder, m_installedFiles[size_t(index)], removed))
    {
        Message(_("Failed to uninstall extension, the file may be in use!"), _("Warning"), wxICON_INFORMATION);
        return;
    }
    if (m_toolbox)
        m_toolbox->Remove(removed);
    ShowInstalledExtensions();
    ShowAvailableExtensions();
}

void CExtensionManager::OnInstallClick(wxCommandEvent& /*event*/)
{
    CFileChooserDlg chooser(this, _("Select an extension"), wxEmptyString, wxEmptyString,
                            wxS("Brisel") + _(" Extensions (*.xmz)|*.xmz;|Zip Files (*.zip)|*.zip;|All Files (*.*)|*.*"),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    chooser.Centre();
    if (ShowModalDialog(chooser) != wxID_OK)
        return;
    const wxString path = chooser.GetPath();
    if (!path.empty())
        InstallExtension(path);
}

void CExtensionManager::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != GetBookCtrl() || event.GetSelection() != 1)
        return;
    if (!m_firstTime)
        return;
    m_firstTime = false;
    if (!IsServerSet())
        return;
    wxMessageDialog ask(this, _("Do you want to retrieve the most recent list of extensions from the website?"),
                        _("Extension Manager"), wxYES_NO | wxICON_QUESTION);
    if (ShowModalDialog(ask) != wxID_YES)
        return;
    if (!DownloadXml())
        Message(_("Failed to connect to the Brisel website, please make sure your firewall is not blocking the "
                  "Internet connection"),
                _("Extension Manager"), wxICON_WARNING);
    ShowAvailableExtensions();
}

void CExtensionManager::OnCheckboxClick(wxCommandEvent& /*event*/)
{
    m_updatesOnly = !m_updatesOnly;
    ShowAvailableExtensions();
}
