// Placing a label text into the form a membership kind converts into.
#include "objects/membership/MembershipConversion.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"
#include "objects/text/WebText.h"

#include <wx/richtext/richtextbuffer.h>

#include <algorithm>

// Creates a text object on a page, styles it and, when a form is given, makes it the form's child.
// The label is attached to the document or page first, then filled by Initialize while the page's
// defaults are temporarily replaced, and only then aligned, since alignment works on the text in
// its buffer. Nothing happens without a page item, while document and form may be null.
void AddTextObject(CBriselDoc* doc, CBriselView* view, CBriselPageItem* item, CWebForm* form, const wxRect& rect,
                   int alignment, int fontSize, const wxString& fontFace, const wxString& text,
                   const wxColour& textColour, const wxColour& backColour)
{
    if (!item)
        return;
    CWebText* label = new CWebText(rect);
    label->m_pDoc = doc;
    label->m_pPageItem = item;
    // The label is handed over here and not deleted below. Without a document it goes straight
    // into the page's object list.
    if (doc)
        doc->Add(item, label);
    else
        item->m_Page.m_arrObjects.push_back(label);
    const bool transparent = !backColour.IsOk();
    // Without a valid background colour the label keeps its own fill colour and only the fill type
    // becomes transparent.
    label->m_colFill = transparent ? label->m_colFill : backColour;
    label->m_nFillType = transparent ? FillTransparent : FillSolid;
    label->m_nHorizontalAlign = alignment;

    // The text takes the page's default font and colour when it is made:
    // lent for that moment, then given back.
    CBriselPage& page = item->m_Page;
    // The page's values are saved because other objects use the same page; each one replaced for
    // Initialize must also be put back after it.
    const wxString face = page.m_strFontFamily;
    const int size = page.m_nFontSize;
    const wxColour colour = page.m_colText;
    page.m_strFontFamily = fontFace;
    page.m_nFontSize = fontSize;
    page.m_colText = textColour;
    label->Initialize(text, view);
    page.m_strFontFamily = face;
    page.m_nFontSize = size;
    page.m_colText = colour;

    wxRichTextBuffer& buffer = label->GetBuffer();
    wxRichTextAttr paragraphs;
    paragraphs.SetAlignment(alignment == 1   ? wxTEXT_ALIGNMENT_CENTRE
                            : alignment == 2 ? wxTEXT_ALIGNMENT_RIGHT
                                             : wxTEXT_ALIGNMENT_LEFT);
    // The lower bound keeps the range valid if the buffer reports a negative end. Only paragraph
    // attributes are set, so the font and colour given by Initialize stay.
    buffer.SetStyle(wxRichTextRange(0, std::max(0L, buffer.GetOwnRange().GetEnd())), paragraphs,
                    wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    if (form)
    {
        // The link is stored on both sides, as the label's ID in the form and the form's ID in the
        // label, so the two lines belong together.
        form->AddObject(label->m_nObjectID);
        label->m_nContainerID = form->m_nObjectID;
    }
}
