/*
 * Looks up each child id, first in the page's list and then among the objects being generated, and
 * puts the HTML that a second generator makes of them inside its own div. Each call also records
 * that it happened and whether the generation list was set.
 */
#include "TestContainerObject.h"
#include "core/PageBuffer.h"

#include "html/HtmlGenerator.h"

CTestContainerObject::CTestContainerObject(const wxString& name, int objectId, const wxRect& rect,
                                           std::vector<int> children)
{
    m_rect = rect;
    m_strID = name;
    m_nObjectID = objectId;
    m_arrChildIDs = std::move(children);
}

void CTestContainerObject::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    ++m_nAsked;
    m_bSawList = m_pGenerationList != nullptr;
    auto find = [](std::vector<CBriselObject*>* list, int id) -> CBriselObject* {
        if (list)
            for (CBriselObject* object : *list)
                if (object && object->m_nObjectID == id)
                    return object;
        return nullptr;
    };
    std::vector<CBriselObject*> children;
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = find(m_pPageObjects, id);
        if (!child)
            child = find(m_pGenerationList, id);
        // An id found in neither list is left out.
        if (child)
            children.push_back(child);
    }
    CHtmlGenerator generator;
    const int border = GetBorderWidth();
    // The negated inner corner: a container at (100, 50) with a border of 2 gives (-102, -52).
    const wxPoint origin(-(m_rect.x + border), -(m_rect.y + border));
    out += "<div id=\"" + m_strID + "\" style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;\">\r\n" +
           generator.GetHTML(nullptr, children, origin, true) + "</div>";
}
