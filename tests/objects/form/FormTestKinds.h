// Stand-in children for form tests: a block that draws a solid colour, and
// fields built on the existing button kind that publish an input element
// with a validation piece of their own, as the form's real fields do.
#pragma once

#include "core/PageBuffer.h"
#include "objects/BriselObject.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebForm.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/dc.h>

namespace formtest
{
// A solid block of one colour at its rectangle.
class CColourBlock : public CBriselObject
{
public:
    explicit CColourBlock(const wxRect& rect, const wxColour& colour = *wxRED) : CBriselObject(rect)
    {
        m_colFill = colour;
    }
    void Draw(wxDC* dc) override
    {
        dc->SetBrush(wxBrush(m_colFill));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(m_rect);
    }
    void WriteHTMLCode(CPageBuffer& out, bool /*bare*/) override
    {
        out += "<div id=\"" + m_strID + "\" style=\"width:100%;height:100%;background:#F00\"></div>";
    }
};

// A field on the button kind: an input of the given type whose validation
// piece refuses an empty value (or, for a check box, an unchecked one).
class CStandInField : public CWebButton
{
public:
    CStandInField() = default;
    CStandInField(const wxRect& rect, const wxString& type, bool validate)
        : m_strType(type), m_bValidate(validate)
    {
        m_rect = rect;
        m_buttonKind = CWebButton::Checkbox;
    }
    // A plain block in a positioned wrapper, whatever the button kind does.
    bool UseDIV() override { return true; }
    wxString GetCSS() override { return CBriselObject::GetCSS(); }
    void Draw(wxDC* dc) override { CBriselObject::Draw(dc); }
    void MoveTo(const wxRect& rect, CBriselView* view) override { CBriselObject::MoveTo(rect, view); }
    void WriteHTMLCode(CPageBuffer& out, bool /*bare*/) override
    {
        out += "<input type=\"" + m_strType + "\" id=\"" + m_strID + "\" name=\"" + m_strID +
               "\" style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;box-sizing:border-box;\">";
    }
    wxString GetValidateHTML() override
    {
        if (!m_bValidate)
            return wxString();
        const wxString test = m_strType == "checkbox" ? "!theForm." + m_strID + ".checked"
                                                      : "theForm." + m_strID + ".value == \"\"";
        return "   if (" + test + ")\r\n   {\r\n      theForm." + m_strID +
               ".focus();\r\n      return false;\r\n   }\r\n";
    }
    bool UseRealTimeValidation() override { return m_bRealTime; }

    wxString m_strType = "text";
    bool m_bValidate = false;
    bool m_bRealTime = false;
};

// A page of a document to put forms and children on.
struct CFormPage
{
    CFormPage()
    {
        item.m_strName = "index";
        item.m_Page.m_pDoc = &doc;
        item.m_Page.m_pPageItem = &item;
    }

    // Puts object on the page with the object id and name given; a
    // container id other than -1 also joins that container's child list.
    template <class T>
    T* Add(T* object, int id, const wxString& name, int container = -1)
    {
        object->m_pDoc = &doc;
        object->m_pPageItem = &item;
        object->m_nObjectID = id;
        object->m_strID = name;
        object->m_nContainerID = container;
        item.m_Page.m_arrObjects.push_back(object);
        if (container != -1)
            if (CWebForm* form = wxDynamicCast(doc.GetObjectFromID(&item, container), CWebForm))
                form->m_arrChildIDs.push_back(id);
        return object;
    }

    CBriselObject* Find(int id) { return doc.GetObjectFromID(&item, id); }

    CBriselDoc doc;
    CBriselPageItem item; // its page owns the objects
};
} // namespace formtest
