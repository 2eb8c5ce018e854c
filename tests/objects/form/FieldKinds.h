// The form fields as the tests build them: each kind with every stored
// field set away from its default, and a page of a document to put them on.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebTextArea.h"

#include <functional>
#include <memory>
#include <vector>

namespace fieldtest
{
// A page of a document to put fields on.
struct CFieldPage
{
    // Document, page and item are linked by address, so a CFieldPage must stay where it was built:
    // a copy would still point into the first one.
    CFieldPage()
    {
        item.m_strName = "index";
        item.m_Page.m_pDoc = &doc;
        item.m_Page.m_pPageItem = &item;
    }
    // Takes a new object, gives it its document, item, id and name, and puts it on the page. It
    // returns the same pointer with its own type, so a test can go on setting fields. Ids are not
    // checked for duplicates; a container of -1 means none.
    template <class T>
    T* Add(T* object, int id, const wxString& name, int container = -1)
    {
        object->m_pDoc = &doc;
        object->m_pPageItem = &item;
        object->m_nObjectID = id;
        object->m_strID = name;
        object->m_nContainerID = container;
        item.m_Page.m_arrObjects.push_back(object);
        // Containment is kept on both sides: the child holds its container's id and the form lists
        // its children. Add the form before its fields, since it is looked up here by id. With
        // Form1 as 1, adding 2 with container 1 puts 2 into Form1's list. If the id gives no
        // CWebForm, the cast is null and only the child's side is set.
        if (container != -1)
            if (CWebForm* form = wxDynamicCast(doc.GetObjectFromID(&item, container), CWebForm))
                form->m_arrChildIDs.push_back(id);
        return object;
    }
    // Declared before the item, so it is destroyed after it, and the item's pointer to the
    // document stays valid while the item goes.
    CBriselDoc doc;
    CBriselPageItem item;
};

// Sets every stored field of the base a field stores itself away from its
// default.
inline void SetLook(CBriselObject& o)
{
    o.m_strFontFamily = "Times New Roman";
    o.m_nFontSize = 14;
    // The colours count up from 1 to 9 here and from 10 to 21 in SetBubble, so no two colour
    // fields share a value and a swapped pair shows up in a comparison.
    o.m_colText = wxColour(1, 2, 3);
    o.m_colFill = wxColour(4, 5, 6);
    o.m_nBorderWidth = 3;
    o.m_colBorder = wxColour(7, 8, 9);
    o.m_strTabIndex = "4";
    o.m_strBackgroundImage = "/tmp/back ground.png";
    o.m_nImageRepeat = 2;
    o.m_nImageHorizontalPos = 1;
    o.m_nImageVerticalPos = 2;
}

inline void SetBubble(CBubbleStyle& b)
{
    b.m_NoHint = true;
    b.m_BorderColor = wxColour(10, 11, 12);
    b.m_ErrorColor = wxColour(13, 14, 15);
    b.m_HintColor = wxColour(16, 17, 18);
    b.m_TextColor = wxColour(19, 20, 21);
    b.m_Effect = 2;
    b.m_BubbleType = 1;
    b.m_FontSize = 12;
    b.m_FontStyle = 3;
    // One offset is negative and the other positive, so a lost sign or swapped axes can be seen.
    b.m_OffsetX = -4;
    b.m_OffsetY = 5;
    b.m_Position = 2;
    b.m_FontName = "Verdana";
}

inline CWebEditbox* FullEditbox()
{
    CWebEditbox* e = new CWebEditbox(wxRect(10, 20, 200, 24));
    SetLook(*e);
    e->m_name = "user";
    // Quotes and an angle bracket in the value have to be escaped when it is written into an
    // attribute.
    e->m_value = "Ann \"A\" <b>";
    e->m_reserved1 = 7;
    e->m_reserved2 = 8;
    e->m_bold = e->m_italic = e->m_underline = true;
    e->m_maxLength = 40;
    e->m_dataType = 1;
    e->m_allowLetters = e->m_allowDigits = e->m_allowWhitespace = e->m_allowOther = true;
    e->m_otherChars = ".,";
    e->m_reserved3 = 9;
    e->m_maxChars = "30";
    e->m_minChars = "2";
    e->m_compareOp1 = 4;
    e->m_compareOp2 = 1;
    e->m_compareValue1 = "1";
    e->m_compareValue2 = "99";
    e->m_required = true;
    e->m_errorMessage = "Bad";
    e->m_readOnly = e->m_disabled = true;
    e->m_accessKey = "u";
    e->m_title = "Your name";
    // The quotes belong to the stored text; the ready script drops them and writes its own around
    // the address.
    e->m_ajaxUrl = "'check.php'";
    e->m_customRegex = "/^a/";
    e->m_matchId = 3;
    e->m_matchMessage = "Same!";
    e->m_inputType = 6;
    e->m_placeholder = "Name";
    e->m_autoComplete = false;
    e->m_validationMode = 1;
    SetBubble(e->m_bubbleStyle);
    return e;
}

inline CWebTextArea* FullTextArea()
{
    CWebTextArea* t = new CWebTextArea(wxRect(10, 20, 200, 80));
    SetLook(*t);
    t->m_fieldName = "comment";
    t->m_value = "line 1\nline 2";
    t->m_rows = 4;
    t->m_cols = 30;
    t->m_bold = t->m_italic = t->m_underline = true;
    t->m_readOnly = t->m_disabled = true;
    t->m_accessKey = "c";
    t->m_title = "Comment";
    // A number here and the text 400 in m_validationMaxLength below: two separate limits, given
    // different values so that one cannot stand in for the other.
    t->m_maxLength = 500;
    t->m_placeholder = "Say something";
    t->m_validationType = 2;
    t->m_allowLetters = t->m_allowDigits = t->m_allowWhitespace = t->m_allowOtherChars = true;
    t->m_otherChars = "!";
    t->m_validationReserved = 5;
    t->m_validationMaxLength = "400";
    t->m_validationMinLength = "3";
    t->m_minCompare = 2;
    t->m_maxCompare = 3;
    t->m_minValue = "0";
    t->m_maxValue = "10";
    t->m_validationMessage = "No";
    t->m_validationMode = 2;
    t->m_ajaxUrl = "x";
    t->m_regularExpression = "/b/";
    t->m_matchId = 4;
    t->m_matchMessage = "Again";
    t->m_required = true;
    SetBubble(t->m_bubbleStyle);
    return t;
}

// The caller gets a new object and must hand it on, usually to CFieldPage::Add. The kind goes to
// the constructor: 0 is a check box, 1 a radio button and 2 a push button.
inline CWebButton* FullButton(int kind)
{
    CWebButton* b = new CWebButton(wxRect(10, 20, 96, 25), kind);
    SetLook(*b);
    b->m_fieldName = "agree";
    b->m_caption = "Cap";
    b->m_value = "yes";
    // The meaning of this field depends on the kind. For a push button 2 is a reset button; for a
    // check box 1 means checked.
    b->m_stateOrType = kind == CWebButton::PushButton ? 2 : 1;
    b->m_disabled = true;
    b->m_accessKey = "a";
    b->m_title = "Agree";
    b->m_bold = b->m_italic = b->m_underline = true;
    b->m_required = true;
    b->m_validationMessage = "Tick it";
    b->m_validationMode = 1;
    SetBubble(b->m_bubbleStyle);
    return b;
}

inline CWebCombobox* FullCombobox()
{
    CWebCombobox* c = new CWebCombobox(wxRect(10, 20, 200, 80));
    SetLook(*c);
    // The three items differ in shape: complete, with blanks and an apostrophe, and without any
    // separator.
    c->m_items.Add("Red|r|No");
    c->m_items.Add("O'Brien | ob |Yes");
    c->m_items.Add("Only text");
    c->m_fieldName = "colour";
    c->m_listSize = 4;
    c->m_comboType = 1;
    c->m_multiSelect = true;
    c->m_bold = c->m_italic = c->m_underline = true;
    c->m_disallowFirstChoice = c->m_required = true;
    c->m_validationMessage = "Pick";
    c->m_disabled = true;
    c->m_title = "Colour";
    c->m_validationMode = 1;
    SetBubble(c->m_bubbleStyle);
    return c;
}

inline CWebFileUpload* FullFileUpload()
{
    CWebFileUpload* f = new CWebFileUpload(wxRect(10, 20, 250, 25));
    SetLook(*f);
    f->m_fieldName = "cv";
    f->m_value = "v";
    f->m_reserved1 = 3;
    f->m_reserved2 = 4;
    f->m_disabled = true;
    f->m_accessKey = "f";
    f->m_title = "CV";
    f->m_bold = f->m_italic = f->m_underline = true;
    f->m_required = true;
    f->m_errorMessage = "PDF please";
    // One extension is bare and one has a dot and capitals, the two ways a user may type it.
    f->m_extensions.Add("pdf");
    f->m_extensions.Add(".DOC");
    f->m_validationMode = 1;
    SetBubble(f->m_bubbleStyle);
    return f;
}

// Every kind, full, with a name for the trace.
struct SKindMaker
{
    const char* name;
    // Makes a new object at each call, which then belongs to the caller.
    std::function<CBriselObject*()> full;
    std::function<CBriselObject*()> blank; // the default constructor
};

// Loops over this list cover a kind only if it has a row here. The three button rows share one
// blank maker, so a blank button does not know its row's kind and has to get it from elsewhere.
inline std::vector<SKindMaker> AllKinds()
{
    return {
        {"edit box", [] { return FullEditbox(); }, [] { return new CWebEditbox; }},
        {"text area", [] { return FullTextArea(); }, [] { return new CWebTextArea; }},
        {"check box", [] { return FullButton(0); }, [] { return new CWebButton; }},
        {"radio button", [] { return FullButton(1); }, [] { return new CWebButton; }},
        {"push button", [] { return FullButton(2); }, [] { return new CWebButton; }},
        {"combo box", [] { return FullCombobox(); }, [] { return new CWebCombobox; }},
        {"file upload", [] { return FullFileUpload(); }, [] { return new CWebFileUpload; }},
    };
}
} // namespace fieldtest
