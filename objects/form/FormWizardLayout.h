// CFormWizardLayout: lays the form wizard's chosen controls out inside the new
// form. Every control gets its label as a text in a left column and stands
// to the right of it; rows follow each other downwards 5 px apart; label-only
// rows become a text of their own; hidden fields become entries of the form's
// hidden-field list; the form grows (never shrinks) until 20 px remain right
// of and below every control. Processing code of a template becomes an HTML
// object at the start of the page, beside the form.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class CBriselObject;
class CBriselView;
class CWebForm;
class CWebHtml;

class CFormWizardLayout
{
public:
    struct SRow
    {
        CBriselObject* m_pObject = nullptr; // owned by the row until Build
        wxString m_strLabel;
    };
    // The extent of a label text.
    using Measure = std::function<wxSize(const wxString& text)>;

    // Measures with the page's default font face and size (scaled for the
    // screen) in a memory device context; no window is needed.
    static Measure PageFontMeasure(const wxString& face, int size);

    // Puts every row's object on the form's page (or deletes it when it
    // stands for a hidden field or a label alone) and grows the form. The
    // rows' objects belong to the page or are gone afterwards. Returns the
    // processing-code object, or null when code is empty.
    static CWebHtml* Build(CWebForm* form, std::vector<SRow>& rows, const wxString& processingCode,
                           const Measure& measure, CBriselView* view);
};
