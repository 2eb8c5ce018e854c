#include "dialogs/StyleManagerNames.h"

#include <wx/intl.h>

namespace stylenames
{
wxString ProposeStyleName(const wxArrayString& names)
{
    for (size_t number = 1;; ++number)
    {
        const wxString name = wxString::Format("style%zu", number);
        bool taken = false;
        for (const wxString& existing : names)
        {
            if (existing.IsSameAs(name, false))
            {
                taken = true;
                break;
            }
        }
        if (!taken)
            return name;
    }
}

wxString CopyStyleName(const wxString& name)
{
    return name + "_copy";
}

wxString NewGradientName()
{
    return _("New Style");
}

wxString CopyGradientName(const wxString& name)
{
    return _("Copy of ") + name;
}
} // namespace stylenames
