// Templates applied by the wizard's control list: the form settings they
// write, the processing code of the template applied last (none when it has
// none), and the snippet that carries that code to the start of the page.
#include "common/TestHelpers.h"
#include "controls/PreviewBox.h"
#include "core/ModalDialog.h"
#include "dialogs/FormWizard.h"
#include "dialogs/FormWizardPage2.h"
#include "dialogs/FormWizardPage3.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"
#include "objects/script/WebHtml.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/base64.h>
#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/listbox.h>
#include <wx/mstream.h>

namespace
{
// Works synchronously: the page change caused by the click is complete when the next statement
// looks at the wizard.
void Press(wxWindow* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Selects like a user would: the selection is set first, then announced with a hand-made event,
// because SetSelection alone triggers no handler.
void Choose(CFormWizard& wizard, int index)
{
    wxListBox* list = wizard.m_page2->m_templateList;
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
}

// Pictures and code are stored in the library as base64, which keeps their bytes clear of the XML
// syntax around them.
wxString Base64Of(const std::string& bytes)
{
    return wxBase64Encode(bytes.data(), bytes.size());
}

// Encodes a blank picture in memory; only its size matters here. wxImage needs its PNG handler
// registered before this is called.
std::string Png(int width, int height)
{
    wxImage image(width, height);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    const std::vector<unsigned char> bytes = testutil::StreamBytes(out);
    return std::string(bytes.begin(), bytes.end());
}

// Points the wizard at a library of the test's own for as long as the object lives. The
// destructor's body runs before the member dir is destroyed, so the path is reset while the file's
// directory object still exists.
struct CLibraryFile
{
    testutil::CTempDir dir;
    explicit CLibraryFile(const wxString& text)
    {
        wxFFile file(dir.File("forms.dat"), "wb");
        file.Write(text, wxConvUTF8);
        // Closed before the path is announced, so that the wizard finds the whole text on disk.
        file.Close();
        CFormWizard::SetFormsDataPath(dir.File("forms.dat"));
    }
    ~CLibraryFile() { CFormWizard::SetFormsDataPath(wxString()); }
};
} // namespace

// Applies A, then B, then A again by going back and forth in one wizard run. This shows that each
// template replaces what the one before it left, and that only the last one counts at Finish.
TEST(FormWizardTemplates, TheTemplateAppliedLastBringsItsCodeOrNone)
{
    const std::string code = "<?php\n// own processing\n?>";
    // A has a picture, code and an action with an escaped ampersand. B has neither picture nor
    // code, writes its method in lower case and contains SLIDER, which is no known control type.
    CLibraryFile library(
        "<LIBRARY>"
        "<FORM_TEMPLATE title=\"A with code\" name=\"a\" action=\"a.php?x=1&amp;y=2\" encodingtype=\"text/plain\" "
        "method=\"POST\"><FORM_PREVIEW>" +
        Base64Of(Png(400, 100)) + "</FORM_PREVIEW><FORM_PROCESSING_CODE>" + Base64Of(code) +
        "</FORM_PROCESSING_CODE><FORM_CONTROL type=\"EDITBOX\" label=\"Name:\" name=\"name\"/></FORM_TEMPLATE>"
        "<FORM_TEMPLATE title=\"B without\" name=\"b\" method=\"get\"><FORM_CONTROL type=\"RADIOBUTTON\" "
        "name=\"gender\"/><FORM_CONTROL type=\"SLIDER\"/></FORM_TEMPLATE>"
        "</LIBRARY>");
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "index", 1);
    auto* form = new CWebForm(wxRect(10, 10, 100, 50));
    doc.Add(item, form);

    ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) -> int {
        auto* wizard = wxDynamicCast(&dialog, CFormWizard);
        if (!wizard)
            return wxID_OK; // the label dialog, as shown

        CFormWizardPage2* page2 = wizard->m_page2;
        CFormWizardPage3* page3 = wizard->m_page3;
        Press(wizard->FindWindow(wxID_FORWARD));
        EXPECT_EQ(page2->m_templateList->GetCount(), 2u);
        Choose(*wizard, 0);
        // The 400 x 100 picture is scaled to a width of 198, a factor of 0.495; the height of 49.5
        // is cut to 49.
        EXPECT_EQ(page2->m_preview->GetBitmap().GetSize(), wxSize(198, 49));
        Press(wizard->FindWindow(wxID_FORWARD));
        EXPECT_EQ(page3->m_processingCode, wxString(code));
        // The settings are in the form as soon as the list page is left, before the wizard is
        // finished.
        EXPECT_EQ(form->m_strFormName, "a");
        EXPECT_EQ(form->m_strAction, "a.php?x=1&y=2");
        EXPECT_EQ(form->m_strEncodingType, "text/plain");
        // POST is stored as 0, and the "get" of template B below as 1.
        EXPECT_EQ(form->m_nMethod, 0);

        Press(wizard->FindWindow(wxID_BACKWARD));
        Choose(*wizard, 1);
        EXPECT_FALSE(page2->m_preview->GetBitmap().IsOk()) << "a template without a picture shows none";
        Press(wizard->FindWindow(wxID_FORWARD));
        EXPECT_TRUE(page3->m_processingCode.empty()) << "the code of the template before is gone";
        EXPECT_EQ(page3->GetRowCount(), 1) << "a control of an unknown type is skipped";
        EXPECT_EQ(page3->GetRowText(0, 0), "RadioButton");
        EXPECT_EQ(form->m_nMethod, 1);
        // A radio button added later joins the template's group.
        EXPECT_TRUE(page3->AddControl(CFormWizardPage3::ID_ADD_RADIO_BUTTON));
        EXPECT_EQ(page3->GetRowCount(), 2);

        // B has cleared the code by now, so applying A once more must bring it back.
        Press(wizard->FindWindow(wxID_BACKWARD));
        Choose(*wizard, 0);
        Press(wizard->FindWindow(wxID_FORWARD));
        // The Forward before this applied A again; these three lead through the remaining pages to
        // Finish.
        Press(wizard->FindWindow(wxID_FORWARD));
        Press(wizard->FindWindow(wxID_FORWARD));
        Press(wizard->FindWindow(wxID_FORWARD));
        return wizard->GetReturnCode();
    });
    {
        // The inner block destroys the wizard before the document is examined, so the checks below
        // see only what the document itself has kept.
        CFormWizard wizard(nullptr, 10145, wxDefaultPosition);
        wizard.m_form = form;
        const bool finished = wizard.Run();
        SetModalDialogRunner(previous);
        ASSERT_TRUE(finished);
        wizard.OnWizardFinish();
    }
    // The snippet is expected as the last object of the page; the cast gives null if something
    // else is there.
    CWebHtml* snippet = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebHtml);
    ASSERT_NE(snippet, nullptr);
    EXPECT_EQ(snippet->m_strHtml, wxString(code));
    EXPECT_EQ(snippet->m_nType, CWebHtml::TypeStartOfPage);
    // GetRight is the last column inside the form, so 1 steps outside it and 4 is the gap: a form
    // at x 10 with a width of 100 gives 109 + 1 + 4 = 114. The form's present rectangle is used,
    // not the one it was created with.
    EXPECT_EQ(snippet->m_rect, wxRect(form->m_rect.GetRight() + 1 + 4, 10, 105, 100));
    // The page writes the code at its start.
    EXPECT_EQ(item->m_Page.GetPageHtml(CWebHtml::TypeStartOfPage), wxString(code));
    for (CBriselPageItem* node : doc.m_arrPageItems)
        delete node;
    doc.m_arrPageItems.clear();
}
