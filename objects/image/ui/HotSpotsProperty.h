// wxHotSpotsProperty: the "Hot Spots" row of an image map. It reads
// "(Collection)" and its button opens the hot spots dialog on the map's
// current hot spots (so that edits made on the canvas since the row was
// filled are never overwritten); after OK the edited list is the row's
// working copy and the grid reports the row as changed. A map that has left
// the page opens nothing.
#pragma once

#include "controls/ObjectRowTarget.h"
#include "model/HotSpot.h"

#include <wx/propgrid/property.h>

class wxHotSpotsProperty : public wxPGProperty, public CObjectItemsTarget<CArrayHotSpot>
{
    wxDECLARE_DYNAMIC_CLASS(wxHotSpotsProperty);

public:
    // Window id of the hot spots dialog.
    static constexpr int DialogId = 11191;

    wxHotSpotsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxHotSpotsProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // Opens the dialog on the map's current hot spots (the row's copy for a
    // row without a map); true after OK, when m_arrHotSpots holds the
    // edited list. The map is set with SetObjectItems.
    bool EditHotSpots(wxWindow* parent);

    CArrayHotSpot m_arrHotSpots; // the working copy
};
