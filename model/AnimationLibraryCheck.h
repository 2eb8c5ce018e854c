// Objects and styles refer to the application's animation library by name
// only: a project opened by another user, or after an entry was renamed or
// removed, names animations the library no longer holds. The published CSS
// leaves such names out (there are no key frames to write), so the object
// stands still; publishing tells the user which names are missing and where.
#pragma once

#include <wx/string.h>

#include <vector>

class CArrayAnimationKeyFrames;
class CBriselDoc;
class CBriselPageItem;

class CAnimationLibraryCheck
{
public:
    // One animation name the library lacks and where it is used: an object
    // of a page (page and object names) or a site style (style name, no
    // page).
    struct CMissing
    {
        wxString m_strName;
        wxString m_strPage;
        wxString m_strUser; // the object's or the style's name
    };

    // The names used by the objects of pages (pages that are not published,
    // folders and external files are left out; the master page of a page
    // counts as well) and by the document's styles that library lacks, in
    // page and object order, each name and user once. Names are compared as
    // the CSS writer compares them: exactly.
    static std::vector<CMissing> FindMissing(CBriselDoc& doc, const std::vector<CBriselPageItem*>& pages,
                                             const CArrayAnimationKeyFrames& library);

    // The most uses the message lists; it counts the rest.
    static constexpr size_t MaxListed = 20;

    // The message that lists missing (empty when nothing is missing).
    static wxString Describe(const std::vector<CMissing>& missing);
};
