// CWebFlash: a Flash movie on a page, the user's own movie file or the
// address of one, published through SWFObject or as an object element
// with an embed element inside (FlashMarkup.h). The YouTube video builds on
// it. No Flash player ships: the page only names the movie.
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class CPageBuffer;
struct SFlashMovie;

class CWebFlash : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebFlash);

public:
    CWebFlash();
    explicit CWebFlash(const wxRect& rect);
    ~CWebFlash() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool IncludeSwfObject() override;
    bool Serialize(wxSerialize& ar) override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool noCustom) override;
    wxString GetCSS() override;

    // The movie's markup, the movie's address given (publish sub-folder and
    // file name, or the web address as it is).
    wxString GetFlashHtml(const wxString& movieAddress, bool noCustom);
    // The published address of a file field.
    static wxString PublishedAddress(const wxString& file);

    // Fields, named by their rows.
    bool m_bAutoStart;
    bool m_bLoop;
    bool m_bDisplayMenu;
    wxString m_strFileName;
    wxString m_strQuality;
    wxString m_strScale;
    wxString m_strVersion;
    wxString m_strWindowMode;
    bool m_bAllowFullscreen;
    wxString m_strScriptAccess;
    bool m_bUseSwfObject;
    wxArrayString m_arrFlashVars; // "name|value" entries
    wxString m_strAltImage;

protected:
    void CopyFlashFields(CWebFlash* target) const;
};
