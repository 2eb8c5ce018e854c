/*
 * Compares the animation names that objects and styles use with those in the library and words the
 * result as a message. FindMissing walks the given pages, each followed by its master page, then
 * the document's styles, and returns one record per missing use. Describe lists these records and
 * tells a style from an object by the empty page name.
 */
#include "model/AnimationLibraryCheck.h"

#include "model/Animation.h"
#include "model/AnimationKeyFrames.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/Style.h"
#include "objects/BriselObject.h"

#include <wx/intl.h>

#include <algorithm>
#include <set>
#include <utility>

namespace
{
bool InLibrary(const CArrayAnimationKeyFrames& library, const wxString& name)
{
    for (size_t i = 0; i < library.GetCount(); ++i)
        if (library[i].m_strName == name)
            return true;
    return false;
}
} // namespace

std::vector<CAnimationLibraryCheck::CMissing>
CAnimationLibraryCheck::FindMissing(CBriselDoc& doc, const std::vector<CBriselPageItem*>& pages,
                                    const CArrayAnimationKeyFrames& library)
{
    std::vector<CMissing> missing;
    std::set<std::pair<CBriselPageItem*, CBriselObject*>> seenObjects;
    std::set<CBriselPageItem*> seenPages;
    auto checkPage = [&](CBriselPageItem* item) {
        // insert reports false for a page already visited, so a master page shared by several
        // pages, or also listed among them, is checked once.
        if (!item || !seenPages.insert(item).second)
            return;
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            if (!object)
                continue;
            // Starts empty for each object: a missing name used twice by one object gives one
            // record, used by two objects it gives two.
            std::set<wxString> names;
            for (size_t i = 0; i < object->m_arrAnimations.GetCount(); ++i)
            {
                const wxString& name = object->m_arrAnimations[i].m_strName;
                if (name.empty() || InLibrary(library, name) || !names.insert(name).second)
                    continue;
                missing.push_back({name, item->m_strName, object->m_strID});
            }
        }
    };
    for (CBriselPageItem* item : pages)
    {
        if (!item || !item->IsPage() || item->m_Page.m_bDoNotPublish)
            continue;
        checkPage(item);
        if (!item->m_Page.m_strMasterPage.empty())
        {
            wxString error;
            // The master page skips the tests above, so it counts even if it is itself marked as
            // not to be published. A null result is dropped by checkPage.
            checkPage(doc.GetMasterPageItem(item, error));
        }
    }
    for (size_t i = 0; i < doc.m_arrStyles.GetCount(); ++i)
    {
        const CStyle& style = doc.m_arrStyles[i];
        // The page stays empty here, which is how Describe recognises a style.
        if (!style.m_strAnimationName.empty() && !InLibrary(library, style.m_strAnimationName))
            missing.push_back({style.m_strAnimationName, wxString(), style.m_strName});
    }
    return missing;
}

wxString CAnimationLibraryCheck::Describe(const std::vector<CMissing>& missing)
{
    if (missing.empty())
        return wxString();
    wxString text = _("These animations are not in the animation library, so the published pages do not run them. "
                      "Add them in the Animation Manager or choose other animations:");
    // A message box of a few lines: a damaged or borrowed project can name
    // hundreds.
    const size_t shown = std::min(missing.size(), MaxListed);
    for (size_t i = 0; i < shown; ++i)
    {
        const CMissing& entry = missing[i];
        text += "\n";
        if (entry.m_strPage.empty())
            text += wxString::Format(_("\"%s\" of the style \"%s\""), entry.m_strName, entry.m_strUser);
        else
            text += wxString::Format(_("\"%s\" of \"%s\" on the page \"%s\""), entry.m_strName, entry.m_strUser,
                                     entry.m_strPage);
    }
    // With 23 records the list holds 20 and this line says "and 3 more"; up to 20 records it is
    // left out.
    if (missing.size() > shown)
        text += "\n" + wxString::Format(_("and %d more"), static_cast<int>(missing.size() - shown));
    return text;
}
