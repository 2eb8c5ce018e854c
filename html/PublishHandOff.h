// CPublishHandOff: where the publish command meets the publishing dialogs.
// The command asks the installed hand-off where and what to publish, then
// generates the chosen pages into a private folder and hands the folder over
// to be copied or uploaded. Without an installed hand-off (no publishing
// dialogs in this build) the publish command does nothing.
#pragma once

#include <wx/string.h>

#include <set>
#include <vector>

class CBriselDoc;
class CBriselPageItem;

// What the user chose to publish.
struct CPublishChoice
{
    wxString m_strLocationName;        // the publish location's name
    int m_nScope = 0;                  // 0 entire web site, 1 selected page only, 2 selected page and sub pages
    CBriselPageItem* m_pPage = nullptr; // the selected page (scopes 1 and 2)
    int m_nFilesToPublish = 0;         // 0 all files, 1 HTML files only, 2 files of modified objects only
};

class CPublishHandOff
{
public:
    virtual ~CPublishHandOff() = default;

    // Shows the publish dialog filled from choice; false when the user
    // cancels, otherwise choice holds the user's answers.
    virtual bool ChoosePublishTarget(CBriselDoc& doc, CPublishChoice& choice) = 0;
    // Copies or uploads the generated site in folder to the chosen location,
    // reporting progress and errors itself. pageAddress is the chosen page's
    // address below the site root ("/" first, percent-encoded), empty for the
    // whole site.
    // doc.m_arrMissingFiles lists the files the pages use that were not
    // found: the run lists them and ends "finished with errors".
    // True only when publishing ran to its end. The folder is removed after
    // the call.
    virtual bool PublishFolder(CBriselDoc& doc, const CPublishChoice& choice, const wxString& folder,
                               const wxString& pageAddress) = 0;
    // Publishing the files of modified objects only: adds to unchanged the
    // pages, of those about to be generated, whose inputs are those of their
    // last publish at the chosen location (they keep the files they have
    // there and are not generated). Adds none by default.
    virtual void FindUnchangedPages(CBriselDoc& /*doc*/, const CPublishChoice& /*choice*/,
                                    const std::vector<CBriselPageItem*>& /*pages*/,
                                    std::set<const CBriselPageItem*>& /*unchanged*/)
    {
    }
    // After a run that reached the chosen location with its files (mode as
    // CPublishChoice::m_nFilesToPublish): the location now holds the pages
    // generated, as made from their present inputs.
    virtual void KeepPublishedPages(CBriselDoc& /*doc*/, const CPublishChoice& /*choice*/,
                                    const std::vector<CBriselPageItem*>& /*pages*/,
                                    const std::set<const CBriselPageItem*>& /*unchanged*/, int /*mode*/)
    {
    }

    // The installed hand-off, or null.
    static CPublishHandOff* Get();
    // Installs handOff (null: none); the caller keeps it.
    static void Install(CPublishHandOff* handOff);
};
