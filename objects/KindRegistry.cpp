/*
 * Joins the families' descriptor tables into one list of pointers, built at the first call of All,
 * and answers questions by tool id or class name by walking that list from the front. Questions
 * about a live object go through a second table, keyed by wxWidgets class information, which is
 * also built once and itself uses the name lookup. The offer, paste and drop rules combine a found
 * descriptor with a check that its class is registered, where that matters. Group order and labels
 * come from a small table of their own, and the toolbox and menu lists are filtered and sorted at
 * each call.
 */
#include "objects/KindRegistry.h"

#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/BriselObject.h"
#include "objects/KindFamilies.h"

#include <wx/object.h>
#include <wx/translation.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace
{
// The plain page object: no tool makes it; projects of older versions hold
// it where a copy lost its kind.
const CKindDescriptor kPlainObject[] = {
    {"CBriselObject", 0, EKindGroup::None, 0, 0, "Object", nullptr, "", 100, 100, nullptr, false,
     EKindInsertion::None},
};

CKindFamily PlainObject()
{
    return {kPlainObject, std::size(kPlainObject)};
}

// The order counts: where two rows share a class name or tool id, the lookups return the one from
// the family listed earlier.
CKindFamily (*const kFamilies[])() = {
    PlainObject,  TextKinds,   ShapeKinds,     ImageKinds,    GalleryKinds,   FormKinds,    MediaKinds,
    MenuKinds,    DrawingKinds, LayerKinds,    MasterKinds,   CarouselKinds,  JQueryUiKinds, MembershipKindFamily,
    ScriptKinds,  FeedKinds,    CommerceKinds, SiteKinds,     TableKinds,     AddonKinds,
};

struct SGroup
{
    EKindGroup group;
    const char* label;
};
// The order here is the order ToolBoxGroups returns. EKindGroup::None has no row, so it is no
// toolbox group and its label is empty.
const SGroup kGroups[] = {
    {EKindGroup::Standard, wxTRANSLATE("Standard")},
    {EKindGroup::Images, wxTRANSLATE("Images")},
    {EKindGroup::Form, wxTRANSLATE("Form")},
    {EKindGroup::Media, wxTRANSLATE("Media")},
    {EKindGroup::Navigation, wxTRANSLATE("Navigation")},
    {EKindGroup::Drawing, wxTRANSLATE("Drawing Tools")},
    {EKindGroup::Advanced, wxTRANSLATE("Advanced")},
    {EKindGroup::JQueryUi, wxTRANSLATE("jQuery UI")},
    {EKindGroup::Login, wxTRANSLATE("Login Tools")},
};

// The member pointer selects which place to filter and sort by, so one function serves both
// toolbox and menu. Rows with places 2, 0 and 1 come out as 1, 2; equal places keep their family
// order.
std::vector<const CKindDescriptor*> Sorted(EKindGroup group, int CKindDescriptor::*place)
{
    std::vector<const CKindDescriptor*> kinds;
    for (const CKindDescriptor* kind : CKindRegistry::All())
        if (kind->group == group && kind->*place > 0)
            kinds.push_back(kind);
    std::stable_sort(kinds.begin(), kinds.end(),
                     [place](const CKindDescriptor* a, const CKindDescriptor* b) { return a->*place < b->*place; });
    return kinds;
}
} // namespace

const std::vector<const CKindDescriptor*>& CKindRegistry::All()
{
    static const std::vector<const CKindDescriptor*> all = [] {
        std::vector<const CKindDescriptor*> list;
        for (CKindFamily (*family)() : kFamilies)
        {
            // The pointers kept below lead into the family's own table, so that table must live as
            // long as the program.
            const CKindFamily kinds = family();
            for (size_t i = 0; i < kinds.count; ++i)
                list.push_back(&kinds.kinds[i]);
        }
        return list;
    }();
    return all;
}

const CKindDescriptor* CKindRegistry::FindByToolId(int toolId)
{
    // Zero marks a row without a tool; unchecked, it would match the plain object, the first row
    // of the list.
    if (toolId == 0)
        return nullptr;
    for (const CKindDescriptor* kind : All())
        if (kind->toolId == toolId)
            return kind;
    return nullptr;
}

const CKindDescriptor* CKindRegistry::FindByClassName(const wxString& className)
{
    for (const CKindDescriptor* kind : All())
        if (className == kind->className)
            return kind;
    return nullptr;
}

const CKindDescriptor* CKindRegistry::FindForObject(const wxObject& object)
{
    return FindForClass(object.GetClassInfo());
}

const CKindDescriptor* CKindRegistry::FindForClass(const wxClassInfo* info)
{
    // Every class is registered before main runs: the table is made once,
    // at the first question, and only read after.
    static const std::unordered_map<const wxClassInfo*, const CKindDescriptor*> kinds = [] {
        std::unordered_map<const wxClassInfo*, const CKindDescriptor*> table;
        for (const wxClassInfo* each = wxClassInfo::GetFirst(); each; each = each->GetNext())
        {
            if (!each->IsKindOf(wxCLASSINFO(CBriselObject)))
                continue;
            // Climbs from the class itself to the nearest ancestor with a descriptor, along first
            // bases only. It stops before CBriselObject, so a class without a described ancestor
            // gets no entry instead of the plain object's row.
            for (const wxClassInfo* up = each; up && up != wxCLASSINFO(CBriselObject); up = up->GetBaseClass1())
                if (const CKindDescriptor* kind = FindByClassName(up->GetClassName()))
                {
                    table.emplace(each, kind);
                    break;
                }
        }
        return table;
    }();
    // A null or unlisted class is simply not found and gives null.
    const auto found = kinds.find(info);
    return found == kinds.end() ? nullptr : found->second;
}

const CKindDescriptor* CKindRegistry::FindExtensionKind()
{
    for (const CKindDescriptor* kind : All())
        if (kind->insertedByExtensions)
            return kind;
    return nullptr;
}

const wxClassInfo* CKindRegistry::GetClass(const CKindDescriptor& kind)
{
    const wxClassInfo* info = wxClassInfo::FindClass(kind.className);
    // A class that is not dynamic has no constructor to create it by, so it is refused like an
    // unregistered one.
    if (!info || !info->IsDynamic() || !info->IsKindOf(wxCLASSINFO(CBriselObject)))
        return nullptr;
    return info;
}

const wxClassInfo* CKindRegistry::FindKindClass(const wxString& className)
{
    const CKindDescriptor* kind = className.empty() ? nullptr : FindByClassName(className);
    return kind ? GetClass(*kind) : nullptr;
}

bool CKindRegistry::IsOffered(int toolId)
{
    const CKindDescriptor* kind = FindByToolId(toolId);
    // Tool id 0 finds no kind and so is never offered.
    return kind && kind->built && kind->insertion != EKindInsertion::None && GetClass(*kind);
}

bool CKindRegistry::IsPastable(const wxString& className)
{
    const CKindDescriptor* kind = FindByClassName(className);
    // A class name without a descriptor passes, as does a kind without a tool even when its built
    // flag is false, such as the plain object.
    return !kind || kind->insertion == EKindInsertion::None || kind->built;
}

bool CKindRegistry::IsDroppable(int toolId)
{
    const CKindDescriptor* kind = FindByToolId(toolId);
    return kind && kind->insertion == EKindInsertion::Box && IsOffered(toolId);
}

const std::vector<EKindGroup>& CKindRegistry::ToolBoxGroups()
{
    static const std::vector<EKindGroup> groups = [] {
        std::vector<EKindGroup> list;
        for (const SGroup& group : kGroups)
            list.push_back(group.group);
        return list;
    }();
    return groups;
}

const char* CKindRegistry::GroupLabel(EKindGroup group)
{
    for (const SGroup& entry : kGroups)
        if (entry.group == group)
            return entry.label;
    return "";
}

std::vector<const CKindDescriptor*> CKindRegistry::InToolBox(EKindGroup group)
{
    return Sorted(group, &CKindDescriptor::toolboxPlace);
}

std::vector<const CKindDescriptor*> CKindRegistry::InMenu(EKindGroup group)
{
    return Sorted(group, &CKindDescriptor::menuPlace);
}

bool NeedsPhpPageItLacks(const CBriselObject& object)
{
    const CKindDescriptor* kind = CKindRegistry::FindForObject(object);
    CBriselPageItem* item = object.m_pPageItem;
    // The order of the tests matters: the item may be null and must be a page before its page data
    // is read.
    return kind && kind->needsPhpPage && item && item->IsPage() && GetWrittenExtension(item->m_Page) != wxS("php");
}
