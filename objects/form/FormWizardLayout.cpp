/*
 * Turns the wizard's rows into objects on the form's page in two passes. The first measures the
 * labels, because the text column must be as wide as the widest label before anything can be
 * placed. The second walks down the form with a running y, takes each object out of its row and
 * either deletes it or puts it on the page and joins it to the form. The processing code comes
 * last, since its place depends on the form's final width.
 */
#include "objects/form/FormWizardLayout.h"

#include "app/BriselApp.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebHiddenField.h"
#include "objects/form/WebLabel.h"
#include "objects/script/WebHtml.h"
#include "objects/text/WebText.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>

namespace
{
// Adds an object to the form's page, through the document when there is one.
void AddToPage(CWebForm* form, CBriselObject* object)
{
    object->m_pDoc = form->m_pDoc;
    object->m_pPageItem = form->m_pPageItem;
    if (form->m_pDoc && form->m_pPageItem)
        form->m_pDoc->Add(form->m_pPageItem, object);
    else if (form->m_pPageItem)
        form->m_pPageItem->m_Page.m_arrObjects.push_back(object);
}

void Place(CBriselObject* object, const wxRect& rect, CBriselView* view)
{
    if (view)
        object->MoveTo(rect, view);
    else
        object->m_rect = rect;
}

// Links both ways by id, so the object's id must not change after this call.
void Join(CWebForm* form, CBriselObject* object)
{
    form->AddObject(object->m_nObjectID);
    object->m_nContainerID = form->m_nObjectID;
}
} // namespace

CFormWizardLayout::Measure CFormWizardLayout::PageFontMeasure(const wxString& face, int size)
{
    // Face and size are captured by value, so the function can outlive this call. Text can be
    // measured only with a bitmap selected into the memory device context, and one pixel is
    // enough.
    return [face, size](const wxString& text) {
        wxBitmap bitmap(1, 1);
        wxMemoryDC dc(bitmap);
        wxFont font(wxFontInfo(std::max(1, CBriselApp::ScaleFont(size))).FaceName(face));
        if (font.IsOk())
            dc.SetFont(font);
        return dc.GetTextExtent(text);
    };
}

CWebHtml* CFormWizardLayout::Build(CWebForm* form, std::vector<SRow>& rows, const wxString& processingCode,
                                   const Measure& measure, CBriselView* view)
{
    if (!form)
        return nullptr;
    const int x = form->m_rect.x;
    const int top = form->m_rect.y;

    int textHeight = 20, labelWidth = 20, controlLabelWidth = 0;
    for (const SRow& row : rows)
    {
        // Without a measure function the minimum sizes above apply: texts 20 px high and
        // label-only texts based on 20 px.
        const wxSize extent = measure ? measure(row.m_strLabel) : wxSize(0, 0);
        textHeight = std::max(textHeight, extent.y);
        if (wxDynamicCast(row.m_pObject, CWebLabel))
            labelWidth = std::max(labelWidth, extent.x);
        else
            controlLabelWidth = std::max(controlLabelWidth, extent.x);
    }

    int y = top + 15;
    for (SRow& row : rows)
    {
        CBriselObject* object = row.m_pObject;
        // Build owns the object from here on, so each path below must delete it or put it on the
        // page.
        row.m_pObject = nullptr;
        if (!object)
            continue;
        if (CWebHiddenField* hidden = wxDynamicCast(object, CWebHiddenField))
        {
            form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join(hidden->m_name, hidden->m_value));
            delete hidden;
            continue;
        }
        const bool labelOnly = wxDynamicCast(object, CWebLabel) != nullptr;
        if (!row.m_strLabel.empty())
        {
            CWebText* text =
                new CWebText(wxRect(x + 10, y, (labelOnly ? labelWidth : controlLabelWidth) + 10, textHeight));
            AddToPage(form, text);
            text->Initialize(row.m_strLabel, view);
            Join(form, text);
        }
        if (labelOnly)
        {
            delete object;
            y += textHeight + 5;
            if (labelWidth + 20 > form->m_rect.width - 1)
                form->m_rect.width = labelWidth + 25;
            continue;
        }
        const int w = object->m_rect.width, h = object->m_rect.height;
        // With the form at x 100 and a widest label of 60, the text covers 110 to 180 and the
        // control starts at 185.
        const int left = x + controlLabelWidth + 25;
        AddToPage(form, object);
        object->m_pView = view;
        Place(object, wxRect(left, y, w, h), view);
        // A control 150 wide at 185 ends at 335, so a form at x 100 needs a width of 255.
        if (left + w + 19 > x + form->m_rect.width - 1)
            form->m_rect.width = left + w + 20 - x;
        if (y + h + 19 > top + form->m_rect.height - 1)
            form->m_rect.height = y + h + 20 - top;
        Join(form, object);
        // Reads the height back from the object, as MoveTo may have enlarged it.
        y += object->m_rect.height + 5;
    }
    rows.clear();

    if (processingCode.empty())
        return nullptr;
    CWebHtml* html = new CWebHtml(wxRect(x + form->m_rect.width + 4, top, 105, 100));
    AddToPage(form, html);
    html->m_pView = view;
    html->m_strDescription = wxS("Form Processor");
    html->m_nType = CWebHtml::TypeStartOfPage;
    html->m_strHtml = processingCode;
    return html;
}
