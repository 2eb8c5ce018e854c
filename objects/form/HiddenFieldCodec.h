// CHiddenFieldCodec: one hidden field of a form (or an extra variable of a
// payment button) as the project stores it: the name and the value joined by
// "|", where a "|" or "\" inside either part carries a backslash in front of
// it. The inspector row, the dialogs, the wizard and the published form all
// read and write pairs through it, so a bar in a value survives.
#pragma once

#include <wx/string.h>

class CHiddenFieldCodec
{
public:
    // name and value joined, each with "\" and "|" escaped.
    static wxString Join(const wxString& name, const wxString& value);
    // Splits at every "|" without a backslash in front of it and drops the
    // escaping backslashes. True when the text gives exactly two parts.
    static bool Split(const wxString& text, wxString& name, wxString& value);
    // As Split, for the dialogs: the first part is the name, the second the
    // value, a missing part is empty and further parts are dropped.
    static void SplitLoose(const wxString& text, wxString& name, wxString& value);
};
