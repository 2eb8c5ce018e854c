// Link... and Remove Link on a selected object that carries a link of its
// own (no text edited): the link dialog sets address and target in one undo
// step of the page; Remove Link empties them where the kind offers it.
#include "TextEditorFixture.h"

#include "dialogs/LinkDlg.h"
#include "model/LinkForm.h"
#include "objects/image/WebImage.h"
#include "objects/jqueryui/WebjQueryButton.h"
#include "objects/master/WebMergedObject.h"
#include "objects/shape/WebShape.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

TEST_F(TextEditorFixture, LinkDialogAndRemoveLinkReachTheKindsThatCarryALink)
{
    struct SCase
    {
        const char* className;
        bool insert;    // Link... offered
        bool removable; // Remove Link offered
        std::function<wxString(CBriselObject*)> link; // "address|target"
    };
    const SCase cases[] = {
        {"CWebImage", true, true,
         [](CBriselObject* o) {
             auto* image = static_cast<CWebImage*>(o);
             return image->m_strLinkURL + "|" + image->m_strLinkTarget;
         }},
        {"CWebShape", true, true,
         [](CBriselObject* o) {
             auto* shape = static_cast<CWebShape*>(o);
             return shape->m_strLink + "|" + shape->m_strLinkTarget;
         }},
        {"CWebMergedObject", true, false,
         [](CBriselObject* o) {
             auto* merged = static_cast<CWebMergedObject*>(o);
             return merged->m_strLink + "|" + merged->m_strTarget;
         }},
        {"CWebjQueryButton", true, false,
         [](CBriselObject* o) {
             auto* button = static_cast<CWebjQueryButton*>(o);
             return button->m_linkURL + "|" + button->m_linkTarget;
         }},
        // An image map links each hot spot on its own.
        {"CWebImageMap", false, false, nullptr},
        {"CWebBookmark", false, false, nullptr},
    };
    m_answer = [](wxDialog& dialog) {
        // The jQuery button, a "Normal Button", asks whether to become a
        // "Link Button": it is kept as it is, with its link.
        if (dynamic_cast<wxMessageDialog*>(&dialog))
            return static_cast<int>(wxID_NO);
        auto* link = dynamic_cast<CLinkDlg*>(&dialog);
        if (!link)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(link->GetTitle(), "Link");
        link->m_pLinkType->SetSelection(CLinkForm::TypeWebSite);
        link->OnSelchangeType();
        link->m_pUrl->ChangeValue("https://example.com/Offer?A=1");
        link->m_pTargetType->SetSelection(CLinkForm::TargetNew);
        wxCommandEvent choice(wxEVT_CHOICE, CLinkDlg::ID_TARGET_TYPE);
        choice.SetInt(CLinkForm::TargetNew);
        link->GetEventHandler()->ProcessEvent(choice);
        return static_cast<int>(wxID_OK);
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.className);
        const wxClassInfo* info = wxClassInfo::FindClass(c.className);
        ASSERT_NE(info, nullptr);
        auto* object = static_cast<CBriselObject*>(info->CreateObject());
        object->m_rect = wxRect(600, 450, 120, 80);
        doc->Add(item, object);
        object->m_pView = view;
        page().CheckPointIfChanged();
        doc->Modify(false);
        view->Select(object, false);

        wxUpdateUIEvent insert(ID_INSERT_LINK);
        canvas()->OnUpdateInsertLink(insert);
        EXPECT_EQ(insert.GetEnabled(), c.insert);
        wxUpdateUIEvent remove(ID_FORMAT_REMOVE_LINK);
        canvas()->OnUpdateFormatRemoveLink(remove);
        EXPECT_EQ(remove.GetEnabled(), c.removable);

        const size_t steps = UndoSteps();
        const std::vector<unsigned char> before = PageBytes();
        MenuCommand(ID_INSERT_LINK);
        if (!c.insert)
        {
            EXPECT_EQ(PageBytes(), before);
            EXPECT_EQ(UndoSteps(), steps);
        }
        else
        {
            EXPECT_EQ(c.link(object), "https://example.com/Offer?A=1|_blank");
            EXPECT_EQ(UndoSteps(), steps + 1);
            EXPECT_TRUE(doc->IsModified());
        }

        const std::vector<unsigned char> linked = PageBytes();
        MenuCommand(ID_FORMAT_REMOVE_LINK);
        if (c.removable)
        {
            EXPECT_EQ(c.link(object), "|");
            EXPECT_EQ(UndoSteps(), steps + 2);
            // One undo brings the link back.
            Command(ID_UNDO);
            EXPECT_EQ(PageBytes(), linked);
        }
        else
        {
            EXPECT_EQ(PageBytes(), linked) << "Remove Link is not offered";
        }
        view->Select(nullptr, false);
    }
}
