// CWebMergedObject: Several objects merged into one image.
// Registered under its class name, which the project file stores.
//
// The merged objects live only in its own list (owned, in drawing order),
// not in the page's object list; each keeps its kind, settings and place.
#pragma once

#include "objects/BriselObject.h"

#include <vector>

class CWebMergedObject : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebMergedObject);

public:
    CWebMergedObject() = default;
    ~CWebMergedObject() override;

    CWebMergedObject(const CWebMergedObject&) = delete;
    CWebMergedObject& operator=(const CWebMergedObject&) = delete;

    wxString GetName() override { return "MergedObject"; }
    int GetImageIndex() override { return 63; }
    void Draw(wxDC* dc) override;
    // Moves the merged object and the objects it holds by the same amount.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool Serialize(wxSerialize& ar) override;

    // The most objects one merged object reads from a file.
    static constexpr int MaxObjects = 10000;

    std::vector<CBriselObject*> m_lstObjects; // owned
    wxString m_strUniqueName;
    wxString m_strImageName;
    int m_nImageFormat = 0; // 0 PNG, 1 JPG
    wxString m_strAlt;
    wxString m_strTitle;
    wxString m_strLink;
    wxString m_strTarget;
    wxString m_strLinkTitle;
};
