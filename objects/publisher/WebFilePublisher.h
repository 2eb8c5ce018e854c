// CWebFilePublisher: a page object that puts nothing into the page. It holds
// a tree of the user's files and folders, copied beside the page at every
// generation of it (also when only modified objects are published), and its
// files take part in the asset tools. On the canvas it is a light grey box
// titled "File Publisher" with its description. Registered under its class
// name, which the project file stores.
//
//   WebFilePublisher.cpp              fields, record, copying, canvas, files, assets
//   ui/WebFilePublisherRows.cpp       inspector rows, the items dialog from the canvas
//   ui/FilePublisherItemsDlg.cpp      the items dialog
//   ui/FilePublisherProperty.cpp      the "Files" row
#pragma once

#include "model/FileItem.h"
#include "objects/BriselObject.h"

class CWebFilePublisher : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebFilePublisher);

public:
    CWebFilePublisher();
    explicit CWebFilePublisher(const wxRect& rect);
    ~CWebFilePublisher() override;

    // It publishes files beside the page and takes no events.
    wxString GetName() override;
    int GetImageIndex() override;
    void SetModifiedAssets(bool modified) override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    bool HasAnimations() override { return false; }
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    void OnEditHTML() override {}
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // Copies the whole tree every time, whatever the flag; false when a file
    // could not be copied (GetPublishError tells which).
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    // Each file whose path lies outside projectFolder, with the name it is
    // published under.
    void ListOutsideContent(const wxString& projectFolder, wxArrayString& lines) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;

    // Copies one item and its descendants into folder. A folder whose name
    // is no single plain name is not written, nor anything below it; a file
    // is copied under the last part of its path. Failures are added to
    // failed.
    static void CopyFiles(const wxString& folder, const CFileItem& item, wxArrayString& failed);
    // The file item of that index, depth first (an item before its
    // children); null when there is none.
    CFileItem* GetAsset(int index);

    wxString m_strDescription;
    CArrayFileItem m_arrFileItems;
    bool m_bNoAssets = false;

private:
    void CommonConstruct();
    wxString m_strPublishError;
};
