// The hot-spot editor reads its link as the link editor does: a new hot spot
// waits for a page to be chosen, a relative path whose file is a page of the
// site is that page, and every link confirmed untouched comes back as it was.
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/LinkForm.h"
#include "objects/image/ui/HotSpotAddRectangleDlg.h"
#include "objects/script/WebBookmark.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

namespace
{
class HotSpotLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Hot spot link");
        m_pIndex = AddPage("index", 1);
        m_pContact = AddPage("Contact", 2);
        CWebBookmark* bookmark = new CWebBookmark;
        bookmark->m_strName = "top";
        m_doc.Add(m_pContact, bookmark);
    }
    void TearDown() override
    {
        SetModalDialogRunner({});
        m_pFrame->Destroy();
    }

    CBriselPageItem* AddPage(const wxString& name, int id)
    {
        CBriselPageItem* node = new CBriselPageItem;
        node->m_strName = name;
        node->m_nPageID = id;
        node->m_Page.m_pDoc = &m_doc;
        node->m_Page.m_pPageItem = node;
        m_doc.m_arrPageItems.push_back(node);
        return node;
    }

    template <class T>
    T* Control(CHotSpotAddRectangleDlg& editor, int id)
    {
        T* control = wxDynamicCast(editor.FindWindow(id), T);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    CBriselDoc m_doc;
    CBriselPageItem* m_pIndex = nullptr;
    CBriselPageItem* m_pContact = nullptr;
    wxFrame* m_pFrame = nullptr;
};
} // namespace

TEST_F(HotSpotLink, OpensAsTheLinkEditorReadsItAndKeepsAnUntouchedLink)
{
    struct SCase
    {
        const char* link;
        int type;          // shown link type
        wxString shown;    // the address field
        bool anchorOpen;   // the anchor list can be used
    } cases[] = {
        // A new hot spot waits for a page, it is no web address "".
        {"", CLinkForm::TypePage, _("Click 'Select' to choose a page"), true},
        // A page of the site by its published path, any case, any folder.
        {"./contact.html", CLinkForm::TypePage, "Contact", true},
        {"./folder/CONTACT.html", CLinkForm::TypePage, "Contact", true},
        // No page of that name, a path with an anchor, an address.
        {"./gone.html", CLinkForm::TypeWebSite, "./gone.html", false},
        {"http://example.com/./contact.html", CLinkForm::TypeWebSite, "http://example.com/./contact.html", false},
        {"smartlink://page00099", CLinkForm::TypePage, _("(missing page)"), true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.link);
        CHotSpotAddRectangleDlg editor(m_pFrame, CHotSpotAddRectangleDlg::KindRectangle, 10014, "Edit HotSpot");
        editor.m_pDoc = &m_doc;
        editor.m_pPageItem = m_pIndex;
        editor.m_strURL = c.link;
        editor.m_strTarget = "";
        editor.OnInitDialog();
        EXPECT_EQ(Control<wxChoice>(editor, CHotSpotAddRectangleDlg::LinkTypeId)->GetSelection(), c.type);
        wxTextCtrl* url = Control<wxTextCtrl>(editor, CHotSpotAddRectangleDlg::UrlId);
        EXPECT_EQ(url->GetValue(), c.shown);
        EXPECT_EQ(url->IsEnabled(), c.type != CLinkForm::TypePage);
        EXPECT_EQ(Control<wxComboBox>(editor, CHotSpotAddRectangleDlg::AnchorId)->IsEnabled(), c.anchorOpen);
        editor.OnOK();
        EXPECT_EQ(editor.m_strURL, c.link);
        EXPECT_EQ(editor.m_strTarget, "");
    }
}

TEST_F(HotSpotLink, APageNamedByItsPathTakesAnAnchorOfThatPageAndKeepsItsPath)
{
    CHotSpotAddRectangleDlg editor(m_pFrame, CHotSpotAddRectangleDlg::KindCircle, 10014, "Edit HotSpot");
    editor.m_pDoc = &m_doc;
    editor.m_pPageItem = m_pIndex;
    editor.m_strURL = "./folder/contact.html";
    editor.OnInitDialog();
    // The anchors offered are those of the linked page.
    wxComboBox* anchor = Control<wxComboBox>(editor, CHotSpotAddRectangleDlg::AnchorId);
    ASSERT_NE(anchor->FindString("top"), wxNOT_FOUND);
    anchor->SetValue("top");
    wxChoice* kind = Control<wxChoice>(editor, CHotSpotAddRectangleDlg::TargetKindId);
    kind->SetSelection(CLinkForm::TargetNew);
    wxCommandEvent chosen(wxEVT_CHOICE, CHotSpotAddRectangleDlg::TargetKindId);
    editor.OnTargetTypeSelected(chosen);
    editor.OnOK();
    EXPECT_EQ(editor.m_strURL, "./folder/contact.html#top");
    EXPECT_EQ(editor.m_strTarget, "_blank");

    // A new hot spot confirmed after only a target was chosen still has no
    // link: nothing was picked, nothing is made up.
    CHotSpotAddRectangleDlg fresh(m_pFrame, CHotSpotAddRectangleDlg::KindRectangle, 10014, "Edit HotSpot");
    fresh.m_pDoc = &m_doc;
    fresh.m_pPageItem = m_pIndex;
    fresh.OnInitDialog();
    Control<wxChoice>(fresh, CHotSpotAddRectangleDlg::TargetKindId)->SetSelection(CLinkForm::TargetNew);
    fresh.OnTargetTypeSelected(chosen);
    fresh.OnOK();
    EXPECT_EQ(fresh.m_strURL, "");
    EXPECT_FALSE(fresh.m_strURL.StartsWith("http"));
}

TEST_F(HotSpotLink, LightboxSettingsOtherThanNameValuePairsAreRefused)
{
    CHotSpotAddRectangleDlg editor(m_pFrame, CHotSpotAddRectangleDlg::KindRectangle, 10014, "Edit HotSpot");
    editor.m_strURL = "page.html";
    editor.OnInitDialog();
    Control<wxChoice>(editor, CHotSpotAddRectangleDlg::TargetKindId)->SetSelection(CLinkForm::TargetLightbox);
    wxCommandEvent chosen(wxEVT_CHOICE, CHotSpotAddRectangleDlg::TargetKindId);
    editor.OnTargetTypeSelected(chosen);

    // Script in the settings is refused with a message and asked again;
    // pairs typed over lines with blanks are stored on one line.
    const char* const typed[] = {"width:1});alert(1", "width: 250,\nheight:250"};
    int asked = 0, messages = 0;
    SetModalDialogRunner([&](wxDialog& dialog) -> int {
        if (auto* entry = dynamic_cast<wxTextEntryDialog*>(&dialog))
        {
            entry->SetValue(typed[std::min(asked++, 1)]);
            return wxID_OK;
        }
        if (dynamic_cast<wxMessageDialog*>(&dialog))
            ++messages;
        return wxID_OK;
    });
    wxCommandEvent click(wxEVT_BUTTON, CHotSpotAddRectangleDlg::SettingsId);
    editor.OnPopupPropertiesClick(click);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(messages, 1);
    editor.OnOK();
    EXPECT_EQ(editor.m_strURL, "javascript:displaylightbox('page.html',{width:250,height:250})");
    EXPECT_EQ(editor.m_strTarget, "");

    // Cancelled at once: the settings stay as they were.
    asked = 0;
    SetModalDialogRunner([&](wxDialog&) -> int {
        ++asked;
        return wxID_CANCEL;
    });
    editor.OnPopupPropertiesClick(click);
    editor.OnOK();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(editor.m_strURL, "javascript:displaylightbox('page.html',{width:250,height:250})");
}
