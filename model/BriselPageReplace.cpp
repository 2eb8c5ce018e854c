// Global replace on one page: each operation hands the old and new value to
// the page's objects of the groups the filter includes, then, when the filter
// includes the page's own settings, treats those. Neither takes an undo
// checkpoint nor marks anything modified: the command does both once per page.
#include "model/BriselPage.h"

#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/GlobalReplace.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>

namespace
{
// Colour kinds of the page's own colour settings.
const int kKindBackground = 1;
const int kKindText = 4;

bool IsGroupIncluded(const wxString& filter, int group)
{
    return SplitText(filter, group, '|') == "1";
}

// Every occurrence, left to right, case mattering; what was put in is not
// searched again. True when the text changed.
bool ReplaceAll(wxString& text, const wxString& find, const wxString& replace)
{
    return !find.empty() && find != replace && text.Replace(find, replace, true) > 0;
}
} // namespace

bool CBriselPage::IsPageInFilter(wxString& filter)
{
    return IsGroupIncluded(filter, CGlobalReplace::GroupPageProperties);
}

bool CBriselPage::IsObjectInFilter(CBriselObject* object, wxString& filter)
{
    if (!object)
        return false;
    return IsGroupIncluded(filter, CGlobalReplace::GetObjectGroup(object->GetImageIndex()));
}

void CBriselPage::ReplaceColor(wxColour oldColour, wxColour newColour, int kind, wxString& filter)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (IsObjectInFilter(object, filter))
            object->ReplaceColor(oldColour, newColour, kind);
    }
    if (!IsPageInFilter(filter))
        return;
    ReplaceColorHelper(m_colBackground, oldColour, newColour, kind, kKindBackground);
    ReplaceColorHelper(m_colGradient, oldColour, newColour, kind, kKindBackground);
    ReplaceColorHelper(m_colText, oldColour, newColour, kind, kKindText);
    ReplaceColorHelper(m_colLink, oldColour, newColour, kind, kKindText);
    ReplaceColorHelper(m_colVisitedLink, oldColour, newColour, kind, kKindText);
    ReplaceColorHelper(m_colActiveLink, oldColour, newColour, kind, kKindText);
    ReplaceColorHelper(m_colHoverLink, oldColour, newColour, kind, kKindText);
}

void CBriselPage::ReplaceURL(wxString& oldText, wxString& newText, wxString& filter)
{
    // The page's own links (redirect, master page) are not part of it.
    for (CBriselObject* object : m_arrObjects)
    {
        if (IsObjectInFilter(object, filter))
            object->ReplaceURL(oldText, newText);
    }
}

void CBriselPage::ReplaceFileName(wxString& oldName, wxString& newName, wxString& filter)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (IsObjectInFilter(object, filter))
            object->ReplaceFileName(oldName, newName);
    }
    if (!IsPageInFilter(filter))
        return;
    const int count = GetAssetCount();
    for (int i = 0; i < count; ++i)
    {
        if (GetAssetFileName(i) == oldName)
            SetAssetFileName(i, newName);
    }
}

void CBriselPage::ReplaceFontName(wxString& oldName, wxString& newName, wxString& filter)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (IsObjectInFilter(object, filter))
            object->ReplaceFontName(oldName, newName);
    }
    if (IsPageInFilter(filter) && m_strFontFamily == oldName)
        m_strFontFamily = newName;
}

void CBriselPage::ReplaceFontSize(int oldSize, int newSize, wxString& filter)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (IsObjectInFilter(object, filter))
            object->ReplaceFontSize(oldSize, newSize);
    }
    if (IsPageInFilter(filter) && m_nFontSize == oldSize)
        m_nFontSize = newSize;
}

bool CBriselPage::ReplaceText(wxString& find, wxString& replace, wxString& filter, bool matchCase, bool wholeWord)
{
    bool changed = false;
    for (CBriselObject* object : m_arrObjects)
    {
        if (!IsObjectInFilter(object, filter))
            continue;
        object->ReplaceText(find, replace, matchCase, wholeWord);
        if (object->WordsReplaced())
            changed = true;
    }
    if (!IsPageInFilter(filter))
        return changed;
    // The page's texts are replaced wherever the text occurs, with its case,
    // whatever the two options say.
    for (wxString* text : {&m_strTitle, &m_strAuthor, &m_strDescription, &m_strKeywords, &m_strGenerator})
        if (ReplaceAll(*text, find, replace))
            changed = true;
    return changed;
}

void CBriselPage::ReplaceObjectID(wxString& find, wxString& replace, wxString& filter, bool matchCase, bool wholeWord,
                                  wxArrayString* refused)
{
    bool renamed = false;
    for (CBriselObject* object : m_arrObjects)
    {
        if (!IsObjectInFilter(object, filter))
            continue;
        wxString oldID = object->m_strID;
        wxString newID;
        if (find == "*")
            newID = replace + oldID;
        else
        {
            newID = oldID;
            if (ReplaceWithOptions(newID, find, replace, wholeWord, matchCase) == 0)
                continue;
        }
        // The ID names the element and its CSS rules in the published page:
        // it must be usable there and unique on the page.
        wxString error;
        const bool valid = m_pDoc ? m_pDoc->ValidateObjectID(m_pPageItem, object, newID, error) : !newID.empty();
        if (!valid)
        {
            if (refused)
                refused->Add(newID.empty() ? wxString::Format(_("(empty, was %s)"), oldID) : newID);
            continue;
        }
        if (newID == oldID)
            continue;
        object->m_strID = newID;
        UpdateEventRefferers(oldID, newID);
        renamed = true;
    }
    if (!renamed || !m_pPageItem)
        return;
    if (CBriselUi* ui = (m_pDoc && m_pDoc->m_bOffScreen) ? nullptr : CBriselUi::Get())
    {
        if (ui->GetActivePageItem() == m_pPageItem)
            ui->RefreshObjectManager(true);
    }
}
