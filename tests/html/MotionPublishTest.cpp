// Publishing a site whose objects and styles name animations the library
// lacks: the pages are published without them, and the user is told which
// names are missing and where they are used. Likewise for object IDs a page
// shares with its master page.
#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "html/PublishHandOff.h"
#include "model/AnimationKeyFrames.h"
#include "model/AnimationLibraryCheck.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/Style.h"
#include "objects/layer/WebLayer.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <vector>

namespace
{
// Collects the warnings logged while it is the active log target.
class CWarningCollector : public wxLog
{
public:
    CWarningCollector()
        : m_pPrevious(wxLog::SetActiveTarget(this))
    {
    }
    ~CWarningCollector() override { wxLog::SetActiveTarget(m_pPrevious); }

    std::vector<wxString> m_arrWarnings;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& /*info*/) override
    {
        if (level == wxLOG_Warning)
            m_arrWarnings.push_back(message);
    }

private:
    wxLog* m_pPrevious;
};

// Copies the generated folder where the test can read it, as publishing to
// a local folder does.
class CCopyHandOff : public CPublishHandOff
{
public:
    explicit CCopyHandOff(const wxString& target)
        : m_strTarget(target)
    {
    }
    bool ChoosePublishTarget(CBriselDoc& /*doc*/, CPublishChoice& /*choice*/) override { return true; }
    bool PublishFolder(CBriselDoc& /*doc*/, const CPublishChoice& /*choice*/, const wxString& folder,
                       const wxString& /*pageAddress*/) override
    {
        return wxCopyDir(folder, m_strTarget);
    }

private:
    wxString m_strTarget;
};

wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// A library of one entry, "fade-out", for the length of a test.
class COneEntryLibrary
{
public:
    COneEntryLibrary()
        : m_Saved(CBriselApp::GetAnimations())
    {
        CArrayAnimationKeyFrames& library = CBriselApp::GetAnimations();
        library.Clear();
        CAnimationKeyFrames fade;
        fade.m_strName = "fade-out";
        CAnimationKeyFrame from;
        from.m_strProperty = "opacity";
        from.m_strValue = "1";
        fade.m_arrKeyFrames.Add(from);
        library.Add(fade);
    }
    ~COneEntryLibrary() { CBriselApp::GetAnimations() = m_Saved; }

private:
    CArrayAnimationKeyFrames m_Saved;
};

// A site: a master page with an animated header, "index" using it, "about"
// below "index", and "draft", which is not published; the objects name
// library animations and missing ones.
struct CAnimatedSite
{
    CAnimatedSite()
    {
        master = AddPage("master", 1, nullptr);
        index = AddPage("index", 2, nullptr);
        about = AddPage("about", 3, index);
        draft = AddPage("draft", 4, nullptr);
        draft->m_Page.m_bDoNotPublish = true;
        index->m_Page.m_bMasterPage = true;
        index->m_Page.m_strMasterPage = wxString::Format("smartlink://page%05d", master->m_nPageID);

        Animate(master, "Header1", {"wobble"});
        Animate(index, "Box1", {"fade-out", "bounce-in", "bounce-in", "Fade-Out"});
        Animate(index, "Box2", {"bounce-in"});
        Animate(about, "Box3", {"spin"});
        Animate(draft, "Box4", {"ghost"});
        CStyle glow;
        glow.m_strName = "Glow";
        glow.m_strAnimationName = "pulse";
        doc.m_arrStyles.Add(glow);
        CStyle plain;
        plain.m_strName = "Plain";
        doc.m_arrStyles.Add(plain);
    }

    CBriselPageItem* AddPage(const wxString& name, int id, CBriselPageItem* parent)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_nPageID = id;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strTitle = name;
        if (parent)
            parent->m_arrChildren.push_back(item);
        else
            doc.m_arrPageItems.push_back(item);
        return item;
    }

    void Animate(CBriselPageItem* item, const wxString& id, const std::vector<wxString>& names)
    {
        CWebLayer* layer = new CWebLayer(wxRect(10, 10 + 50 * static_cast<int>(item->m_Page.m_arrObjects.size()), 40, 40));
        doc.Add(item, layer);
        layer->m_strID = id;
        for (const wxString& name : names)
        {
            CAnimation animation;
            animation.m_strName = name;
            layer->m_arrAnimations.Add(animation);
        }
    }

    CBriselDoc doc;
    CBriselPageItem* master = nullptr;
    CBriselPageItem* index = nullptr;
    CBriselPageItem* about = nullptr;
    CBriselPageItem* draft = nullptr;
};

wxString Listed(const std::vector<CAnimationLibraryCheck::CMissing>& missing)
{
    wxString text;
    for (const CAnimationLibraryCheck::CMissing& entry : missing)
        text += entry.m_strName + "@" + entry.m_strPage + "/" + entry.m_strUser + " ";
    return text.Trim();
}
} // namespace

TEST(MotionPublish, MissingAnimationsAreFoundWhereThePagesUseThem)
{
    COneEntryLibrary library;
    CAnimatedSite site;
    const CArrayAnimationKeyFrames& entries = CBriselApp::GetAnimations();

    struct SScope
    {
        std::vector<CBriselPageItem*> pages;
        const char* expected;
    } scopes[] = {
        // Names compare exactly, as in the CSS: "Fade-Out" is not "fade-out".
        // Each name once per object; the master page counts for the page
        // that uses it; the unpublished draft does not count.
        {{site.master, site.index, site.about, site.draft},
         "wobble@master/Header1 bounce-in@index/Box1 Fade-Out@index/Box1 bounce-in@index/Box2 spin@about/Box3 "
         "pulse@/Glow"},
        {{site.index}, "bounce-in@index/Box1 Fade-Out@index/Box1 bounce-in@index/Box2 wobble@master/Header1 "
                       "pulse@/Glow"},
        {{site.about}, "spin@about/Box3 pulse@/Glow"},
        {{site.draft}, "pulse@/Glow"},
    };
    for (const SScope& scope : scopes)
        EXPECT_EQ(Listed(CAnimationLibraryCheck::FindMissing(site.doc, scope.pages, entries)), scope.expected);

    // With every name in the library there is nothing to tell.
    CArrayAnimationKeyFrames full = entries;
    for (const char* name : {"wobble", "bounce-in", "Fade-Out", "spin", "pulse"})
    {
        CAnimationKeyFrames entry;
        entry.m_strName = name;
        full.Add(entry);
    }
    const auto none = CAnimationLibraryCheck::FindMissing(site.doc, {site.master, site.index, site.about}, full);
    EXPECT_TRUE(none.empty()) << Listed(none);
    EXPECT_EQ(CAnimationLibraryCheck::Describe(none), "");

    // A long list names the first uses and counts the rest.
    std::vector<CAnimationLibraryCheck::CMissing> many;
    for (size_t i = 0; i < CAnimationLibraryCheck::MaxListed + 5; ++i)
        many.push_back({wxString::Format("gone%zu", i), "index", wxString::Format("Box%zu", i)});
    const wxString told = CAnimationLibraryCheck::Describe(many);
    wxArrayString lines = wxSplit(told, '\n');
    ASSERT_EQ(lines.size(), CAnimationLibraryCheck::MaxListed + 2) << told;
    EXPECT_EQ(lines[1], "\"gone0\" of \"Box0\" on the page \"index\"");
    EXPECT_EQ(lines.Last(), "and 5 more");
}

TEST(MotionPublish, PublishingTellsWhichAnimationsTheLibraryLacks)
{
    COneEntryLibrary library;
    struct SCase
    {
        int scope;
        bool selectAbout;
        std::vector<const char*> told;
        std::vector<const char*> notTold;
    } cases[] = {
        {0, false, {"\"bounce-in\" of \"Box1\" on the page \"index\"", "\"wobble\" of \"Header1\" on the page \"master\"",
                    "\"spin\" of \"Box3\" on the page \"about\"", "\"pulse\" of the style \"Glow\""},
         {"ghost"}},
        {1, false, {"\"bounce-in\" of \"Box2\" on the page \"index\"", "\"wobble\""}, {"spin", "ghost"}},
        {2, false, {"\"bounce-in\"", "\"spin\" of \"Box3\" on the page \"about\""}, {"ghost"}},
        {1, true, {"\"spin\" of \"Box3\" on the page \"about\""}, {"bounce-in", "wobble"}},
    };
    for (const SCase& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << "scope " << entry.scope << (entry.selectAbout ? " about" : " index"));
        CAnimatedSite site;
        testutil::CTempDir out;
        CCopyHandOff handOff(out.Path());
        CPublishChoice choice;
        choice.m_nScope = entry.scope;
        choice.m_pPage = entry.selectAbout ? site.about : site.index;
        wxString error;
        CWarningCollector warnings;
        // Publishing goes on: the warning is no failure.
        ASSERT_TRUE(site.doc.PublishSite(choice, handOff, error)) << error;
        ASSERT_EQ(warnings.m_arrWarnings.size(), 1u);
        const wxString& told = warnings.m_arrWarnings[0];
        EXPECT_TRUE(told.StartsWith("These animations are not in the animation library")) << told;
        for (const char* part : entry.told)
            EXPECT_TRUE(told.Contains(part)) << part << "\n" << told;
        for (const char* part : entry.notTold)
            EXPECT_FALSE(told.Contains(part)) << part << "\n" << told;

        // The page itself runs what the library holds and names nothing else.
        if (!entry.selectAbout)
        {
            const wxString html = ReadText(out.File("index.html"));
            EXPECT_TRUE(html.Contains("@keyframes fade-out")) << html;
            EXPECT_TRUE(html.Contains("animation: fade-out ")) << html;
            EXPECT_FALSE(html.Contains("bounce-in")) << html;
        }
    }

    // A site whose animations are all in the library publishes without a word.
    CAnimatedSite site;
    for (CBriselPageItem* item : {site.master, site.index, site.about, site.draft})
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            object->m_arrAnimations.Clear();
    site.doc.m_arrStyles.Clear();
    testutil::CTempDir out;
    CCopyHandOff handOff(out.Path());
    CPublishChoice choice;
    wxString error;
    CWarningCollector warnings;
    ASSERT_TRUE(site.doc.PublishSite(choice, handOff, error)) << error;
    EXPECT_TRUE(warnings.m_arrWarnings.empty());
}

// A page whose object has the ID of an object of its master page (both end
// up in one HTML file) is published, and the user is told which ID on which
// pages; pages that do not share one are not named.
TEST(MotionPublish, PublishingNamesIDsAPageSharesWithItsMasterPage)
{
    COneEntryLibrary library;
    CAnimatedSite site;
    site.Animate(site.index, "Header1", {});
    site.Animate(site.about, "Header1", {});
    testutil::CTempDir out;
    CCopyHandOff handOff(out.Path());
    CPublishChoice choice;
    wxString error;
    CWarningCollector warnings;
    ASSERT_TRUE(site.doc.PublishSite(choice, handOff, error)) << error;
    std::vector<wxString> shared;
    for (const wxString& told : warnings.m_arrWarnings)
        if (told.Contains("shown with it"))
            shared.push_back(told);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_TRUE(shared[0].Contains("'index' and the page 'master'")) << shared[0];
    EXPECT_TRUE(shared[0].Contains("\"Header1\"")) << shared[0];
    EXPECT_FALSE(shared[0].Contains("'about'")) << shared[0];
    EXPECT_TRUE(wxFileExists(out.File("index.html")));
}
