// CValidatedField: the mix-in of the form fields whose validation settings
// the inspector's validation row edits (edit box, text area, check box,
// combo box, file upload). The row copies the settings into the kind's
// validation dialog and, after OK, back into the field.
#pragma once

class CFieldValidation;

class CValidatedField
{
public:
    virtual ~CValidatedField() = default;

    // Copies the field's settings into settings (the others keep theirs).
    virtual void GetValidation(CFieldValidation& settings) = 0;
    // Takes over the settings the kind uses.
    virtual void SetValidation(const CFieldValidation& settings) = 0;
};
