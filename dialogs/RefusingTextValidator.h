// CRefusingTextValidator: the validator of a text-entry box (a Rename box)
// that checks what was typed whenever the box is accepted (Enter, its OK
// button, or any other way the dialog takes its answer), before it ends. A
// text that cannot be taken is told over the box, titled as the box, and the
// box stays on screen with the typed text selected, to be typed over.
#pragma once

#include <wx/valtext.h>

#include <functional>

class CRefusingTextValidator : public wxTextValidator
{
public:
    // refusalOf: why a text typed cannot be taken; "" when it can. An empty
    // text is left to the box's owner.
    explicit CRefusingTextValidator(std::function<wxString(const wxString&)> refusalOf);
    CRefusingTextValidator(const CRefusingTextValidator&) = default;
    wxObject* Clone() const override { return new CRefusingTextValidator(*this); }

    bool Validate(wxWindow* parent) override;

    // Tells a refusal over box, titled as it, through ShowModalDialog.
    static void Refuse(wxWindow* box, const wxString& refusal);

private:
    std::function<wxString(const wxString&)> m_refusalOf;
};
