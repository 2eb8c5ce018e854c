// CFieldValidation: the client-side validation settings a form field
// exchanges with its validation dialog in the property inspector. Each kind
// uses the settings its dialog edits and keeps them in fields of its own
// (CValidatedField maps them).
#pragma once

#include "objects/form/BubbleStyle.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class CFieldValidation
{
public:
    CFieldValidation();
    CFieldValidation(const CFieldValidation& other) = default;
    CFieldValidation& operator=(const CFieldValidation& other) = default;
    ~CFieldValidation();

    // Edit boxes and text areas.
    int m_nDataType = 0;
    bool m_bAllowLetters = true;
    bool m_bAllowDigits = true;
    bool m_bAllowWhitespace = true;
    bool m_bAllowOther = true;
    wxString m_strOtherChars;
    wxString m_strMaxLength;
    wxString m_strMinLength;
    int m_nCompare1 = 0;
    int m_nCompare2 = 0;
    wxString m_strCompareValue1;
    wxString m_strCompareValue2;
    wxString m_strAjaxURL;
    wxString m_strRegExp;
    int m_nMatchField = -1;          // object id of the field to match, -1 for none
    wxString m_strMatchErrorMessage;
    // Every field.
    bool m_bRequired = false;        // data required, or a selection required
    wxString m_strErrorMessage;
    int m_nValidationMode = 0;       // 0 classic, 1 info bubble, 2 HTML5
    CBubbleStyle m_bubbleStyle;
    // Combo boxes.
    bool m_bDisallowFirstChoice = false;
    // File uploads.
    wxArrayString m_arrExtensions;
};
