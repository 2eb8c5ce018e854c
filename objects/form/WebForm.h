// CWebForm: The form container and the base of every container kind (layers, tab
// panels, carousels ...). A child stays in the page's flat object list and
// names its container through its container id; the container keeps the ids
// of its children.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

#include <vector>

class CWebForm : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebForm);

public:
    CWebForm() = default;

    wxString GetName() override;

    // ---- Container operations, after those of CBriselObject ----
    // Forgets the child with that object id.
    virtual void RemoveObject(int id);
    // The offset of a child inside the container of the given size.
    virtual wxPoint GetObjectOffset(int id, int width, int height);

    std::vector<int> m_arrChildIDs; // object ids of the children
    // The objects of the page being generated, set by the generator while it
    // asks the container for its HTML; null otherwise.
    std::vector<CBriselObject*>* m_pGenerationList = nullptr;
};
