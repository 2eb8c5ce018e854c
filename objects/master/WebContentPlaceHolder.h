// CWebContentPlaceHolder: Where a page's content goes inside its master page.
// On the canvas a captioned box with its own background, border and shadow;
// in the published site it writes nothing itself: the master-page merge
// places the content of each page that uses its master page in its
// rectangle, inside a div built from its look when it shows or clips.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

#include <wx/image.h>

class wxPropertyGrid;

class CWebContentPlaceHolder : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebContentPlaceHolder);

public:
    CWebContentPlaceHolder();
    explicit CWebContentPlaceHolder(const wxRect& rect);

    CWebContentPlaceHolder* GetContentPlaceHolder() override { return this; }
    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    bool HasAnimations() override;
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    // The placeholder has no element of its own: when it shows or clips, the
    // master-page merge writes a div with the placeholder's id around the
    // page's content, and the breakpoint rules of the placeholder place that
    // div. The div's border is the placeholder's own.
    bool UseDIV() override;
    int GetBoxBorderWidth() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // The background picture travels with the merge.
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void FreeMemory() override;
    // Shows the rows of the chosen background mode only.
    void PropertyGridCleanup(wxPropertyGrid* grid);

    // The border styles as stored: 0 dotted ... 7 outset, one less than the
    // style the border is drawn and published with.
    int GetCssBorderStyle() const;

    int m_nOverflowMode = 0; // 0 expand, 1 hidden, 2 scroll
    wxImage m_imgBackground; // the background picture on the canvas; never stored

private:
    void SetUp();
};
