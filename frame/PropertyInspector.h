// CPropertyInspector: the property inspector of the main window. Its one
// page, "Properties", shows the rows of the first selected object, or the
// current page's own rows while nothing is selected. An edited row goes to
// the object (or the page) it belongs to, which applies it; the inspector
// then redraws and, when the row changed the page, takes one undo step and
// marks the page and the project modified.
//
// A typed ID or page file extension that cannot be taken is refused in the
// row itself, with the reason, before it reaches the object or the page.
#pragma once

#include <wx/propgrid/manager.h>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

class CPropertyInspector : public wxPropertyGridManager
{
public:
    CPropertyInspector(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize);
    ~CPropertyInspector() override;

    // The narrowest width the inspector takes.
    static int MinimumWidth();

    // Shows the rows for the selection on item's page: with no selected
    // object the page's own rows, filled anew; otherwise the rows of the
    // selected object, unless they are the ones shown. The editor's pending
    // text is committed first, to the rows it was typed into.
    void UpdateSelection(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* selected);
    // Forgets the object shown (it is going away, or its rows must be
    // built again); the page stays as it is until the next UpdateSelection.
    void ForgetShownObject();
    // The object is leaving its page (deleted, cut, its insertion cancelled
    // or undone). When its rows, or those of an object it holds, are shown,
    // the page's rows take their place now, while the object still exists,
    // so that no row outlives it. Text pending in their editor is dropped.
    void ObjectLeaving(const CBriselObject* object);
    CBriselObject* GetShownObject() const { return m_pShownObject; }
    wxPropertyGridPage* GetPropertiesPage() const { return m_pPropertiesPage; }

    // Tells the user why a typed value was refused: in a message box,
    // parented to the inspector's window and shown through the one seam of
    // modal dialogs (ShowModalDialog).
    virtual void ShowPropertyError(wxPGProperty* property, const wxString& message);

    // The width of the label column the user chose by dragging the
    // splitter; -1 while the column fits the labels shown.
    int GetLabelWidth() const { return m_nLabelWidth; }
    void SetLabelWidth(int width);
    // The width at which the rows shown fit whole: their labels beside their
    // values, the inspector's frame and scroll bar included.
    int GetWidthForRows() const { return m_nWidthForRows; }
    // The room a row's value takes in its cell: its text (or, while it has
    // none, its hint), the cell's margins, a picture before the text and,
    // for a row with a button, the button shown while it is edited.
    static int ValueWidth(wxPropertyGrid* grid, wxPGProperty* property);

    // The help box's title and text, as shown.
    wxString GetHelpTitle() const;
    wxString GetHelpText() const;

protected:
    wxPropertyGrid* CreatePropertyGrid() const override;
    // Keeps the inspector wide enough for its description box (see the source).
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    void OnPropertyGridChanging(wxPropertyGridEvent& event);
    void OnPropertyGridChange(wxPropertyGridEvent& event);
    // Shows value in the row of that name without a change event.
    void ShowGeometry(const char* name, const wxVariant& value);
    void OnSplitterDragged(wxPropertyGridEvent& event);
    void OnSize(wxSizeEvent& event);
    void PlaceSplitter();
    // Places the splitter once the events under way are handled.
    void QueueSplitter();

    wxPropertyGridPage* m_pPropertiesPage = nullptr;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    CBriselObject* m_pShownObject = nullptr; // whose rows are shown; null: the page's
    bool m_bUpdating = false;
    int m_nLabelWidth = -1;
    int m_nWidthForRows = 0;
    // A splitter placement is queued for the size events received so far.
    bool m_bSplitterQueued = false;
    // The row whose change is under way: a row composed of its children
    // ("Margin") reports a child's change once more as its own.
    wxPGProperty* m_pChangingProperty = nullptr;
};
