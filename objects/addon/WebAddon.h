// CWebAddon: The add-on object, whose code comes from an installed extension.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebAddon : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebAddon);

public:
    CWebAddon() = default;

    // The extension's code for right after the opening body tag and for
    // right before the closing one; empty when the extension defines none.
    virtual wxString GetBeginOfBodyHTML();
    virtual wxString GetEndOfBodyHTML();
    wxString GetPageHtml(int place) override;
};
