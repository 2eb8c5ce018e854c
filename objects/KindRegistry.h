// CKindRegistry: every page-object kind's descriptor, gathered from the
// families (KindFamilies.h), and the questions the program asks about kinds
// by tool id or by class name: which class a tool makes, whether a kind is
// offered, pasted or dropped, where the toolbox and the Insert menu show it.
// A project names each object by its class name, registered by the kind's
// class (wxIMPLEMENT_DYNAMIC_CLASS); every such class has a descriptor.
#pragma once

#include "objects/KindDescriptor.h"

#include <wx/string.h>

#include <vector>

class CBriselObject;
class wxClassInfo;
class wxObject;

class CKindRegistry
{
public:
    // Every descriptor, family by family.
    static const std::vector<const CKindDescriptor*>& All();
    // The descriptor of a tool id, or null.
    static const CKindDescriptor* FindByToolId(int toolId);
    // The first descriptor naming the class, or null.
    static const CKindDescriptor* FindByClassName(const wxString& className);
    // The descriptor of the object's class, or of the nearest class above
    // it that has one; null for none.
    static const CKindDescriptor* FindForObject(const wxObject& object);
    // The same for a class: looked up once for every class of the program,
    // so that it may be asked for each object at each paint.
    static const CKindDescriptor* FindForClass(const wxClassInfo* info);
    // The kind the extension slots' tools insert, or null.
    static const CKindDescriptor* FindExtensionKind();
    // The registered page-object class of a descriptor, or null when the
    // class is not part of the program (or is not a page object).
    static const wxClassInfo* GetClass(const CKindDescriptor& kind);
    // The class of a kind with a descriptor named className, when it is
    // part of the program; else null.
    static const wxClassInfo* FindKindClass(const wxString& className);
    // Whether a tool id inserts something: a built kind whose class is part
    // of the program.
    static bool IsOffered(int toolId);
    // Whether objects of the class may be pasted: any kind but those with a
    // tool that are not built.
    static bool IsPastable(const wxString& className);
    // Whether a toolbox item of that id may be dropped on the canvas as a
    // whole: an offered kind dragged out as a rectangle.
    static bool IsDroppable(int toolId);

    // The toolbox groups in order, and each group's untranslated label.
    static const std::vector<EKindGroup>& ToolBoxGroups();
    static const char* GroupLabel(EKindGroup group);
    // The kinds of a group in toolbox order, and in the order of the
    // group's Insert submenu.
    static std::vector<const CKindDescriptor*> InToolBox(EKindGroup group);
    static std::vector<const CKindDescriptor*> InMenu(EKindGroup group);
};

// Whether object's kind works only on a page published as PHP and its page
// is published under another extension.
bool NeedsPhpPageItLacks(const CBriselObject& object);
