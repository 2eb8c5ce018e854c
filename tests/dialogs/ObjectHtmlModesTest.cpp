// The "Object HTML" dialog as each kind opens it: pictures and shapes offer
// the attributes of their link ("Inside Anchor") when they have one, other
// kinds the plain texts; what is typed reaches the preview at once, goes
// back into the object on OK as one undo step, and is published where the
// preview showed it.
#include "dialogs/ObjectHtmlDlg.h"
#include "model/EventEx.h"
#include "model/PageChange.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/stc/stc.h>

#include <functional>

namespace
{
// The real dialog, opened as the main window opens it, driven by a test.
class CDialogUi : public CBriselUi
{
public:
    explicit CDialogUi(wxWindow* parent) : m_pParent(parent) { CBriselUi::Install(this); }
    ~CDialogUi() override { CBriselUi::Install(nullptr); }
    CDialogUi(const CDialogUi&) = delete;
    CDialogUi& operator=(const CDialogUi&) = delete;

    bool EditObjectHtml(CHtmlPreview::SObjectHtml& html) override
    {
        CObjectHtmlDlg dialog(m_pParent, html, 10145, "Object HTML");
        dialog.UpdateHtml();
        if (!m_drive(dialog))
            return false;
        dialog.TransferDataFromWindow();
        html = dialog.m_Html;
        return true;
    }

    wxWindow* m_pParent;
    std::function<bool(CObjectHtmlDlg&)> m_drive;
};

std::vector<wxString> Tabs(CObjectHtmlDlg& dialog)
{
    std::vector<wxString> tabs;
    for (size_t i = 0; i < dialog.m_pNotebook->GetPageCount(); ++i)
        tabs.push_back(dialog.m_pNotebook->GetPageText(i));
    return tabs;
}

class ObjectHtmlModes : public ::testing::Test
{
protected:
    void SetUp() override { m_pFrame = new wxFrame(nullptr, wxID_ANY, "Object HTML"); }
    void TearDown() override { m_pFrame->Destroy(); }
    wxFrame* m_pFrame = nullptr;
};

const std::vector<wxString> kAnchorTabs = {"Before Tag", "Inside Tag", "After Tag", "Custom Style", "Inside Anchor"};
const std::vector<wxString> kPlainTabs = {"Before Tag", "Inside Tag", "After Tag", "Custom Style"};
} // namespace

TEST_F(ObjectHtmlModes, TheTextInsideTheLinkIsEditedPreviewedStoredAndPublished)
{
    struct SCase
    {
        const char* kind;
        bool link;
        std::vector<wxString> tabs;
    } cases[] = {
        {"image", true, kAnchorTabs},
        {"image", false, kPlainTabs},
        {"shape", true, kAnchorTabs},
        {"shape", false, kPlainTabs},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s, link %d", c.kind, c.link));
        objecttest::CTestPage page;
        CDialogUi ui(m_pFrame);
        CBriselObject* object = nullptr;
        wxString* insideAnchor = nullptr;
        if (wxString(c.kind) == "image")
        {
            CWebImage* image = page.Add(new CWebImage(wxRect(10, 20, 100, 80)), 1);
            image->m_strID = "Image1";
            image->m_strLinkURL = c.link ? "http://example.com/" : "";
            insideAnchor = &image->m_strLinkTagHTML;
            object = image;
        }
        else
        {
            CWebShape* shape = page.Add(new CWebShape(wxRect(10, 20, 100, 80)), 1);
            shape->m_strID = "Shape1";
            shape->m_strLink = c.link ? "http://example.com/" : "";
            insideAnchor = &shape->m_strAnchorHTML;
            object = shape;
        }
        // A text kept from before: without a link it is neither shown nor lost.
        *insideAnchor = "data-old=\"1\"";
        page.item.m_Page.ClearUndo();
        page.item.m_Page.EnsureUndoBaseline();
        page.doc.Modify(false);
        const size_t steps = page.item.m_Page.m_arrUndo.size();

        // Cancelled after typing: nothing changes.
        ui.m_drive = [&](CObjectHtmlDlg& dialog) {
            EXPECT_EQ(Tabs(dialog), c.tabs);
            dialog.m_pBeforeTag->SetText("<!--gone-->");
            return false;
        };
        object->OnEditHTML();
        EXPECT_EQ(object->m_strBeforeTag, "");
        EXPECT_EQ(page.item.m_Page.m_arrUndo.size(), steps);
        EXPECT_FALSE(page.doc.IsModified());

        // Typed and confirmed.
        ui.m_drive = [&](CObjectHtmlDlg& dialog) {
            const wxString preview = dialog.m_pPreview->GetText();
            // The dialog's markup leaves the stored texts out; it shows them itself.
            EXPECT_EQ(preview.Contains("<a href=\"http://example.com/\" data-old=\"1\">"), c.link) << preview;
            dialog.m_pInsideTag->SetText("lang=\"de\"");
            if (c.link)
            {
                EXPECT_NE(dialog.m_pInsideAnchorOrCell, nullptr);
                dialog.m_pInsideAnchorOrCell->SetText("rel=\"nofollow\"");
                EXPECT_TRUE(dialog.m_pPreview->GetText().Contains("<a href=\"http://example.com/\" rel=\"nofollow\">"))
                    << dialog.m_pPreview->GetText();
            }
            else
                EXPECT_EQ(dialog.m_pInsideAnchorOrCell, nullptr);
            // The inside-tag text goes into the object's own tag, not the link.
            EXPECT_TRUE(dialog.m_pPreview->GetText().Contains(" lang=\"de\">")) << dialog.m_pPreview->GetText();
            EXPECT_FALSE(dialog.m_pPreview->GetText().Contains("nofollow\" lang")) << dialog.m_pPreview->GetText();
            return true;
        };
        object->OnEditHTML();
        EXPECT_EQ(object->m_strInsideTag, "lang=\"de\"");
        EXPECT_EQ(*insideAnchor, c.link ? "rel=\"nofollow\"" : "data-old=\"1\"");
        EXPECT_EQ(page.item.m_Page.m_arrUndo.size(), steps + 1);
        EXPECT_TRUE(page.doc.IsModified());

        const wxString published = object->GetHTMLCode(false);
        EXPECT_EQ(published.Contains("<a href=\"http://example.com/\" rel=\"nofollow\">"), c.link) << published;
        EXPECT_FALSE(published.Contains("data-old")) << published;
        EXPECT_TRUE(published.Contains(" lang=\"de\"")) << published;

        // One undo brings the texts back.
        page.item.m_Page.Undo();
        CBriselObject* restored = page.item.m_Page.m_arrObjects.empty() ? nullptr : page.item.m_Page.m_arrObjects[0];
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->m_strInsideTag, "");
    }
}

TEST_F(ObjectHtmlModes, APictureWithEventsButNoLinkPublishesItsLinkAttributesInItsAnchor)
{
    // The anchor written for the events is the one the dialog shows: what is
    // typed for it is not dropped on publishing.
    objecttest::CTestPage page;
    CWebImage* image = page.Add(new CWebImage(wxRect(10, 20, 100, 80)), 1);
    image->m_strID = "Image1";
    CWebShape* shape = page.Add(new CWebShape(wxRect(10, 120, 100, 80)), 2);
    shape->m_strID = "Shape1";
    for (CBriselObject* object : {static_cast<CBriselObject*>(image), static_cast<CBriselObject*>(shape)})
    {
        CEventEx event;
        event.m_strEvent = "onclick";
        event.m_strTarget = "Text1";
        object->m_arrEvents.Add(event);
        *object->GetInsideAnchorOrCell() = "class=\"zoom\"";
        const wxString bare = object->GetHTMLCode(true);
        const wxString published = object->GetHTMLCode(false);
        ASSERT_TRUE(bare.Contains("<a href=\"#\" ")) << bare;
        EXPECT_FALSE(bare.Contains("zoom")) << bare;
        EXPECT_TRUE(published.Contains(" class=\"zoom\">")) << published;
    }
}
