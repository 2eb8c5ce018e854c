// CWebMergedObject: Several objects merged into one image.
// Registered under its class name, which the project file stores.
//
// The merged objects live only in its own list (owned, in drawing order),
// not in the page's object list; each keeps its kind, settings and place.
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/image.h>

#include <vector>

class wxPropertyGrid;

class CWebMergedObject : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebMergedObject);

public:
    CWebMergedObject();
    ~CWebMergedObject() override;

    CWebMergedObject(const CWebMergedObject&) = delete;
    CWebMergedObject& operator=(const CWebMergedObject&) = delete;

    const std::vector<CBriselObject*>* GetMergedMembers() const override { return &m_lstObjects; }
    wxString GetName() override { return "MergedObject"; }
    int GetImageIndex() override { return 63; }
    // The files of the merged objects, in their order.
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    // Draws the merged objects that are visible, on the object's own
    // background when it is solid.
    void Draw(wxDC* dc) override;
    void OnEditProperties() override {}
    bool IncludePopupScript(const wxString& text) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // Shows the background colour only for a solid background.
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // The merged objects answer for the object's page and view where they
    // have none of their own.
    void InitializePointers();
    // Whether every merged object is a shape or a picture (true with none).
    bool HasImagesOnly();
    // Moves the merged object and the objects it holds by the same amount.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void TakeLayoutRect(const wxRect& rect, bool /*isDefault*/) override { MoveTo(rect, m_pView); }
    // A paste moves it as a move on the canvas does, its objects with it.
    void MoveByOffset(int dx, int dy, CBriselView* view) override;
    std::vector<CBriselObject*>* GetMergedObjects() override { return &m_lstObjects; }
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;

    // ---- Publishing: one picture of the merged objects, inside its link ----
    // The generator writes no wrapper: the picture carries its own place.
    bool UseDIV() override { return false; }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    void ResetUniqueName() override
    {
        m_strImageName.clear();
        m_strUniqueName.clear();
    }
    // The stored name (in use before the first generation too) and the one
    // this run's generation chose.
    void GetGeneratedImageNames(wxArrayString& names) override
    {
        names.Add(m_strImageName);
        if (m_strUniqueName != m_strImageName)
            names.Add(m_strUniqueName);
    }
    int GetURLCount() override { return 1; }
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    // The picture of the merged objects at the object's size: a PNG of
    // pictures and shapes only is transparent where none of them covers it;
    // any other has the page's background behind them (or the object's own
    // colour when it is solid).
    wxImage RenderImage();

    // The most objects one merged object reads from a file.
    static constexpr int MaxObjects = 10000;

private:
    wxImage RenderTransparentImage();

public:

    std::vector<CBriselObject*> m_lstObjects; // owned
    wxString m_strUniqueName;
    wxString m_strImageName;
    int m_nImageFormat = 0; // 0 PNG, 1 JPG
    wxString m_strAlt;
    wxString m_strTitle;
    wxString m_strLink;
    wxString m_strTarget;
    wxString m_strLinkTitle;

private:
    // Gives the picture a file name of its own, of the chosen format.
    void VerifyImageName();
    wxString m_strPublishError;
};
