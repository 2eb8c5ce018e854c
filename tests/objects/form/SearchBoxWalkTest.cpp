// The site search box as a new user meets it in the real main window: one
// box dragged out from the toolbox for each result type, its result type
// chosen in the inspector (one result-target row shows), the target and
// the rows whose labels the box and its results share edited, and the last
// edit undone. After each step the document is checked: one undo step, the
// modified flag, and the page's record of the box reads back the same. The
// window is saved as pictures under artifacts/news-search/.
#include "tests/walks/DesignerWindowTest.h"

#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "frame/PropertyInspector.h"
#include "html/PublishHandOff.h"
#include "model/EventEx.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebSearch.h"

#include <gtest/gtest.h>

#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

namespace
{
std::vector<CWebSearch*> Boxes(CBriselPageItem* item)
{
    std::vector<CWebSearch*> found;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object->GetClassInfo() == wxCLASSINFO(CWebSearch))
            found.push_back(static_cast<CWebSearch*>(object));
    return found;
}

// A publish that keeps a copy of the site it was given.
class CCopyingHandOff : public CPublishHandOff
{
public:
    explicit CCopyingHandOff(const wxString& folder) : m_folder(folder) {}
    bool ChoosePublishTarget(CBriselDoc& /*doc*/, CPublishChoice& /*choice*/) override { return true; }
    bool PublishFolder(CBriselDoc& /*doc*/, const CPublishChoice& /*choice*/, const wxString& folder,
                       const wxString& /*pageAddress*/) override
    {
        return wxCopyDir(folder, m_folder);
    }

private:
    wxString m_folder;
};
} // namespace

class SearchBoxWalk : public DesignerWindow
{
protected:
    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "news-search", name);
    }
    wxPropertyGrid* Grid() const { return m_frame->GetPropertyInspector()->GetGrid(); }
    bool RowShown(const wxString& name) const
    {
        wxPGProperty* row = Grid()->GetPropertyByName(name);
        return row && row->IsVisible();
    }
    void Change(const wxString& name, const wxVariant& value)
    {
        ASSERT_NE(Grid()->GetPropertyByName(name), nullptr) << name;
        ASSERT_TRUE(Grid()->ChangePropertyValue(name, value)) << name;
        FlushIdle();
    }
    // One undo step, the modified flag, and a record that reads back.
    void ExpectOneStep(CBriselPageItem* item, CWebSearch* box, size_t& steps, const wxString& what)
    {
        FlushIdle();
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 1) << what;
        EXPECT_TRUE(m_frame->GetDocument()->IsModified()) << what;
        steps = item->m_Page.m_arrUndo.size();
        const std::vector<unsigned char> record = testutil::StoreRecord(*box);
        CWebSearch read;
        ASSERT_TRUE(testutil::LoadRecord(record, read)) << what;
        EXPECT_EQ(testutil::StoreRecord(read), record) << what;
    }
};

TEST_F(SearchBoxWalk, ABoxForEachResultTypeEditedInTheInspectorAndUndone)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    size_t steps = item->m_Page.m_arrUndo.size();

    const struct
    {
        const char* target; // the row that shows for the type
        wxVariant value;
    } types[] = {{"Result Popup Settings", wxVariant()},
                 {"Result Frame", wxVariant(wxString("frame1"))},
                 {"Result ID", wxVariant(wxString("Layer1"))},
                 {"Result Page", wxVariant(wxString("results.html"))}};
    const char* const targets[] = {"Result Popup Settings", "Result Frame", "Result ID", "Result Page"};
    for (int type = 0; type < 4; ++type)
    {
        SCOPED_TRACE(type);
        PickTool(ID_TOOL_SITE_SEARCH);
        Drag(wxPoint(40, 40 + 60 * type), wxPoint(260, 64 + 60 * type), 4);
        ASSERT_EQ(Boxes(item).size(), size_t(type + 1));
        CWebSearch* box = Boxes(item).back();
        EXPECT_EQ(box->m_strID, wxString::Format("SiteSearch%d", type + 1));
        EXPECT_EQ(box->m_hintText, "Search this website");
        ExpectOneStep(item, box, steps, "inserted");

        View()->Select(box, false);
        FlushIdle();
        Change("Result Type", wxVariant(long(type)));
        EXPECT_EQ(box->m_resultType, type);
        for (const char* row : targets)
            EXPECT_EQ(RowShown(row), wxString(row) == types[type].target) << row;
        ExpectOneStep(item, box, steps, "result type");
        if (!types[type].value.IsNull())
        {
            Change(types[type].target, types[type].value);
            ExpectOneStep(item, box, steps, types[type].target);
        }

        // The box's own and the results' rows of one label edit their own field.
        const wxColour text = box->m_colText;
        Change("Results Text Color", WXVARIANT(wxColour(200, 0, 0)));
        EXPECT_EQ(box->m_resultsTextColor, wxColour(200, 0, 0));
        EXPECT_EQ(box->m_colText, text);
        ExpectOneStep(item, box, steps, "results text colour");
        Change("Hint Text", wxVariant(wxString::Format("Find %d", type)));
        EXPECT_EQ(box->m_hintText, wxString::Format("Find %d", type));
        ExpectOneStep(item, box, steps, "hint");
        Shot(wxString::Format("search-%d-type-%d", type + 1, type));
    }
    CWebSearch* object = Boxes(item)[2];
    EXPECT_EQ(object->m_resultId, "Layer1");
    EXPECT_EQ(Boxes(item)[1]->m_resultFrame, "frame1");
    EXPECT_EQ(Boxes(item)[3]->m_resultPage, "results.html");

    // The last edit undone: the hint of the last box goes back.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    item = m_frame->GetPageItem();
    ASSERT_EQ(Boxes(item).size(), 4u);
    EXPECT_EQ(Boxes(item)[3]->m_hintText, "Search this website");
    EXPECT_EQ(Boxes(item)[3]->m_resultPage, "results.html");
    Shot("search-5-undone");
}

// A box inserted from the toolbox comes with its "Search" button beside it,
// in the same step, and switches on the site's search index; published, the
// button searches the site in the browser.
TEST_F(SearchBoxWalk, AnInsertedBoxComesWithItsButtonThatSearchesThePublishedSite)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    item->m_Page.m_strTitle = "Apples and pears";
    item->m_Page.m_strKeywords = "apple pear orchard";
    doc->m_nSearchIndexSource = 0;
    doc->m_bGenerateSearchIndex = false;
    const size_t before = item->m_Page.m_arrObjects.size();
    size_t steps = item->m_Page.m_arrUndo.size();

    PickTool(ID_TOOL_SITE_SEARCH);
    Drag(wxPoint(40, 40), wxPoint(260, 64), 4);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), before + 2);
    ASSERT_EQ(Boxes(item).size(), 1u);
    CWebSearch* box = Boxes(item).front();
    EXPECT_EQ(box->m_rect, wxRect(40, 40, 220, 24));
    CWebButton* button = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_rect, wxRect(40 + 220 + 3, 40, 96, 25));
    EXPECT_EQ(button->m_buttonKind, CWebButton::PushButton);
    EXPECT_EQ(button->m_stateOrType, 0) << "a plain button, neither submit nor reset";
    EXPECT_EQ(button->m_value, "Search");
    EXPECT_EQ(button->m_fieldName, "Search");
    ASSERT_EQ(button->m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(button->m_arrEvents[0].m_strEvent, "onclick");
    EXPECT_EQ(button->m_arrEvents[0].m_nAction, int(CEventEx::ActionJavascript));
    EXPECT_EQ(button->m_arrEvents[0].m_strScript, "searchPage()");
    // The box is the selection, not its button.
    EXPECT_TRUE(View()->IsSelected(box));
    EXPECT_FALSE(View()->IsSelected(button));
    EXPECT_TRUE(doc->m_bGenerateSearchIndex);
    ExpectOneStep(item, box, steps, "inserted");
    Shot("search-6-with-button");

    // Undone, both go in that one step.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    item = m_frame->GetPageItem();
    EXPECT_EQ(item->m_Page.m_arrObjects.size(), before);
    ASSERT_TRUE(Command(ID_REDO));
    FlushIdle();
    item = m_frame->GetPageItem();
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), before + 2);
    const wxString buttonId = item->m_Page.m_arrObjects.back()->m_strID;
    const wxString boxId = Boxes(item).front()->m_strID;

    // Published: the button stands beside the box and finds the page.
    testutil::CTempDir out;
    const wxString site = out.File("site");
    CCopyingHandOff handOff(site);
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(doc->PublishSite(choice, handOff, error)) << error;
    wxString page = item->m_strName + "." + item->m_Page.m_strExtension;
    ASSERT_TRUE(wxFileExists(site + "/" + page)) << page;
    std::vector<wxString> args{site, page,
                               "eval:[document.getElementById('" + buttonId + "').value, "
                               "document.getElementById('" + buttonId + "').type].join()",
                               "eval:Math.round(document.getElementById('" + buttonId +
                                   "').getBoundingClientRect().left - document.getElementById('" + boxId +
                                   "').getBoundingClientRect().right)",
                               "fill:#" + boxId + "=orchard", "click:#" + buttonId, "wait:400",
                               "popup:document.body.innerText", "eval:location.pathname"};
    wxArrayString lines;
    ASSERT_TRUE(sitecheck::RunTool("drive-search.js", args, lines, error)) << error << wxJoin(lines, '\n');
    std::vector<wxString> evals;
    for (const wxString& line : lines)
    {
        EXPECT_FALSE(line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR") || line.StartsWith("CONSOLE"))
            << line;
        if (line.StartsWith("EVAL\t"))
            evals.push_back(line.Mid(5));
    }
    ASSERT_EQ(evals.size(), 4u) << wxJoin(lines, '\n');
    EXPECT_EQ(evals[0], "\"Search,button\"");
    EXPECT_EQ(evals[1], "3") << "the button is not 3 pixels right of the box";
    EXPECT_NE(evals[2].Find("1 result(s) found for search term: orchard"), wxNOT_FOUND) << evals[2];
    EXPECT_NE(evals[2].Find("Apples and pears"), wxNOT_FOUND) << evals[2];
    EXPECT_EQ(evals[3], "\"/" + page + "\"") << "the click sent the page away";
}
