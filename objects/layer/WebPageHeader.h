// CWebPageHeader: The page header; the page footer builds on it. A layer
// pinned to the page's top edge at full page width, published as a block in
// the flow, docked to the window, or docked and hiding itself until the
// mouse reaches the window edge ("Fullscreen").
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/layer/WebLayer.h"

class CWebPageHeader : public CWebLayer
{
    wxDECLARE_DYNAMIC_CLASS(CWebPageHeader);

public:
    CWebPageHeader();
    explicit CWebPageHeader(const wxRect& rect);

    enum HeaderMode
    {
        HeaderDefault = 0,
        HeaderFixed = 1,
        HeaderFullscreen = 2,
        HeaderFloating = 3
    };
    enum AnimationType
    {
        AnimationNone = 0,
        AnimationFade = 1,
        AnimationSlide = 2
    };

    // ---- Overrides -------------------------------------------------------------
    wxString GetName() override;
    // Moved to its place among the page's objects (a footer too).
    unsigned GetPageRoles() override { return RoleHeaderOrFooter; }
    int GetImageIndex() override;
    bool HasEvents() override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    void OnInsertionBrokenOff(CBriselView* view) override;
    bool JoinsContainers() const override { return false; }
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetDocumentReadyScript() override;
    void IncludeResource(wxArrayString& files) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;

    // ---- Page region -------------------------------------------------------------
    // Whether this object sits on the page's bottom edge (the footer).
    virtual bool IsFooter() const { return false; }
    // Puts the object back on its page edge at full page width; a footer
    // moves its children along. The canvas runs it in its layout pass, never
    // while painting. True when something moved; nothing while the object
    // is being placed or has no page.
    bool PinToPage(CBriselView* view) override;
    // A floating header stands before the floating layers.
    FloatingPlace GetFloatingPlace() const override
    {
        return m_nHeaderMode == HeaderFloating ? FloatsFirst : NotFloating;
    }
    // Sets the layer settings the display mode governs ("Mode", relative
    // horizontal sizing, "Dock Mode").
    void ApplyDisplayMode();

    // ---- Published script ----------------------------------------------------------
    // ", 'name'" for an easing other than the first, else empty.
    static wxString GetEasing(int index);
    // The statements that hide, or show, element id with the given animation.
    wxString GetHideAnimation(const wxString& id, int type, int duration, int easing, bool bottom);
    wxString GetShowAnimation(const wxString& id, int type, int duration, int easing, bool bottom);

    // ---- Inspector -------------------------------------------------------------------
    // Shows the animation rows only in the display mode that animates.
    void PropertyGridCleanupEx(wxPropertyGrid* grid);

    // ---- Members ---------------------------------------------------------------------
    int m_nHeaderMode = HeaderDefault; // its own "Mode"
    int m_nAnimationDelay = 2000;      // milliseconds before the auto-hide
    int m_nAnimationType = AnimationNone;
    int m_nAnimationDuration = 500;    // milliseconds
    int m_nAnimationEasing = 0;        // index into the easing names; slide only
    bool m_bSynchronize = true;        // footer: hides and shows with the page's header
    // Set by the insertion tool while a new header or footer is dragged out,
    // so that it follows the mouse; never stored.
    bool m_bBeingPlaced = false;

protected:
    void CommonConstructHeader();
    // The rows of the header's "Miscellaneous" category.
    void PopulateHeaderRows(wxPropertyGridPage* page);
    // Stores the header's own rows; false for any other.
    bool ApplyHeaderValue(wxPGProperty* property);
    // The partner whose hide and show the script also runs, or null; sets
    // silent when this object writes no script because a header runs it.
    CWebPageHeader* FindPartner(bool& silent);
};

// A number as short decimal text: two decimals at most, trailing zeros and
// a bare point dropped (0.5, 1, 0.25), the same in every locale.
wxString ToStringFromFloat(float value);
