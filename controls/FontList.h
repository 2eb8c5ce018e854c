// CFontList: the format toolbar's font choice leaving the list of web-safe
// fonts for every installed face, after the user agreed.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

class wxChoice;
class wxWindow;

class CFontList
{
public:
    // The last entry of the web-safe list, translated.
    static wxString MoreFontsEntry();

    // Whether the choice's selected entry is the one above: the last entry
    // while the web-safe list is shown (its text is that of the language the
    // toolbar was built in).
    static bool IsMoreFontsSelected(const wxChoice* choice, bool webSafeList);

    // Fills the choice with every face, sorted case-sensitively, without the
    // entry above, and selects Arial (in any case) when it is listed, else
    // the first face.
    static void FillWithAllFaces(wxChoice* choice, wxArrayString faces);

    // Asks whether the web-safe list is to be left; on Yes calls
    // turnOffWebSafe (which clears and stores the setting), refills the
    // choice with faces and returns true. On No nothing changes.
    static bool SwitchToAllFonts(wxWindow* parent, wxChoice* choice, const wxArrayString& faces,
                                 const std::function<void()>& turnOffWebSafe);
};
