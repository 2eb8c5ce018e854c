// CPublishDialogsHandOff: the publish command's way to the publishing
// dialogs: the publish dialog chooses where and what, the publish run sends
// the generated site. Installed for the program when it starts.
#pragma once

#include "html/PublishHandOff.h"
#include "publish/PublishLocation.h"

#include <wx/weakref.h>

class wxWindow;
class CBriselDoc;
class CPublishDlg;
class CPublishWebsiteDlg;

// The publish log's note that the web server must be able to write to
// where (a folder the page's objects name, as the log names it): how the
// owner makes it, and the server rules of the owner's own it holds.
wxString ServerWrittenFolderNote(const wxString& page, const wxString& where);

// The path of the site's address ("/" where the project names none, or
// one at the server's root) as a server matches requests against it,
// which a folder's address on the server begins with.
wxString SiteAddressPath(const CBriselDoc& doc);

// The publish log's note on folder (below the site's root folder, by its
// path from there), where no visitor's request needs a file: the blocks
// of nginx's and Apache's own configuration that have the server answer
// none there. sitePath: the path of the site's address ("/" at the
// server's root).
wxString ServerClosedFolderNote(const wxString& page, const wxString& folder, const wxString& sitePath);

class CPublishDialogsHandOff : public CPublishHandOff
{
public:
    CPublishDialogsHandOff() = default;
    ~CPublishDialogsHandOff() override;
    CPublishDialogsHandOff(const CPublishDialogsHandOff&) = delete;
    CPublishDialogsHandOff& operator=(const CPublishDialogsHandOff&) = delete;

    bool ChoosePublishTarget(CBriselDoc& doc, CPublishChoice& choice) override;
    bool PublishFolder(CBriselDoc& doc, const CPublishChoice& choice, const wxString& folder,
                       const wxString& pageAddress) override;
    void FindUnchangedPages(CBriselDoc& doc, const CPublishChoice& choice, const std::vector<CBriselPageItem*>& pages,
                            std::set<const CBriselPageItem*>& unchanged) override;
    void KeepPublishedPages(CBriselDoc& doc, const CPublishChoice& choice, const std::vector<CBriselPageItem*>& pages,
                            const std::set<const CBriselPageItem*>& unchanged, int mode) override;

private:
    wxWindow* Parent() const;
    // The file that keeps, for the chosen location, the digest of the
    // inputs of each page at its last publish there.
    wxString PageRecordFile() const;

    // The location chosen in the publish dialog, for the run that follows.
    CPublishLocation m_Location;
    // The publish dialog, kept hidden between publishes (made anew for
    // another main window): a second publish shows it without building
    // its controls again.
    wxWeakRef<CPublishDlg> m_pDialog;
    // The run's dialog, kept the same way.
    wxWeakRef<CPublishWebsiteDlg> m_pRun;
};
